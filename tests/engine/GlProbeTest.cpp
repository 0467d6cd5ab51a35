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

// What a window deciding for itself takes, asked in a process of its own so
// that this one never loads a driver (whose leaks the leak checker would see
// at exit): 1 for OpenGL, 0 for software.
int DecidedForItself() {
    pid_t child = fork();
    if (child == 0) {
        bool gl = false;
        if (SDL_Init(SDL_INIT_VIDEO) == 0) {
            SDL_Window* window = SDL_CreateWindow("", 0, 0, 1, 1, SDL_WINDOW_HIDDEN);
            gl = window && SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED) &&
                 !engine::IsSoftwareRasteriser(engine::GlRendererName());
        }
        _exit(gl ? 1 : 0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST(GlProbe, AnswersAsTheWindowWouldHaveDecidedForItself) {
    LogWatch said("the window");
    RendererChoice asked = engine::GlProbe::Start().Choice();
    ASSERT_TRUE(NoChildLeft());
    ASSERT_EQ(said.seen.size(), 1u);
    const int decided = DecidedForItself();
    ASSERT_NE(decided, -1);
    EXPECT_EQ(asked, decided == 1 ? RendererChoice::Gl : RendererChoice::Software) << said.seen[0];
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
