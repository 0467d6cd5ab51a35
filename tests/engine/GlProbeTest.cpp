// The renderer question asked in a child process, against the same question
// asked in this one.
#include <gtest/gtest.h>

#include <SDL2/SDL.h>
#include <sys/wait.h>

#include <cstdlib>
#include <optional>
#include <string>

#include "../LogWatch.h"
#include "engine/platform/SdlSystem.h"
#include "engine/render/GlProbe.h"

namespace {

using engine::RendererChoice;

// The video driver the child sees, for as long as it lives.
class VideoDriver {
public:
    explicit VideoDriver(const char* name) {
        if (const char* was = std::getenv("SDL_VIDEODRIVER")) before_ = was;
        setenv("SDL_VIDEODRIVER", name, 1);
    }
    ~VideoDriver() {
        if (before_) setenv("SDL_VIDEODRIVER", before_->c_str(), 1);
        else unsetenv("SDL_VIDEODRIVER");
    }

private:
    std::optional<std::string> before_;
};

bool NoChildLeft() { return waitpid(-1, nullptr, WNOHANG) == -1 && errno == ECHILD; }

TEST(GlProbe, AnswersAsTheWindowWouldHaveDecidedInProcess) {
    LogWatch said("the window");
    RendererChoice asked = engine::GlProbe::Start().Choice();
    ASSERT_TRUE(NoChildLeft());
    ASSERT_EQ(said.seen.size(), 1u);

    engine::SdlSystem sdl({.video = true});
    SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
    ASSERT_NE(window, nullptr);
    SDL_Renderer* gl = SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED);
    RendererChoice expected = gl && !engine::IsSoftwareRasteriser(engine::GlRendererName()) ? RendererChoice::Gl
                                                                                            : RendererChoice::Software;
    if (gl) SDL_DestroyRenderer(gl);
    SDL_DestroyWindow(window);
    EXPECT_EQ(asked, expected) << said.seen[0];
}

TEST(GlProbe, WithoutOpenGlTheWindowDrawsInSoftware) {
    VideoDriver dummy("dummy");
    LogWatch said("no accelerated renderer here");
    EXPECT_EQ(engine::GlProbe::Start().Choice(), RendererChoice::Software);
    EXPECT_EQ(said.seen.size(), 1u);
    EXPECT_TRUE(NoChildLeft());
}

TEST(GlProbe, OnceThisProcessHasStartedVideoTheWindowDecidesItself) {
    engine::SdlSystem sdl({.video = true});
    EXPECT_EQ(engine::GlProbe::Start().Choice(), RendererChoice::Auto);
}

TEST(GlProbe, AnAnswerNotWaitedForTakesItsChildWithIt) {
    { engine::GlProbe::Start(); }
    EXPECT_TRUE(NoChildLeft());
}

TEST(GlProbe, SoftwareRasterisersAreKnownByTheirNames) {
    for (const char* name : {"llvmpipe (LLVM 15.0.6, 256 bits)", "softpipe", "Mesa X11 swrast",
                             "Software Rasterizer"}) {
        EXPECT_TRUE(engine::IsSoftwareRasteriser(name)) << name;
    }
    for (const char* name : {"Mesa Intel(R) UHD Graphics 620 (KBL GT2)", "NVIDIA GeForce RTX 3060/PCIe/SSE2",
                             "AMD Radeon RX 6600 (navi23, LLVM 15.0.6, DRM 3.49, 6.1.0-18-amd64)", ""}) {
        EXPECT_FALSE(engine::IsSoftwareRasteriser(name)) << name;
    }
}

}  // namespace
