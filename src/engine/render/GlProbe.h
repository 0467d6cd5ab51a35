// Which renderer a window should get, found by asking OpenGL in a child
// process. Once a process has made an OpenGL context its driver stays loaded:
// Mesa's llvmpipe keeps about 50 MB resident, all of it wasted when the game
// then draws in software. A driver that crashes while it starts takes only
// the child with it.
#pragma once

#include <string>
#include <string_view>

#include "engine/render/SdlRenderer.h"

namespace engine {

// Whether a GL_RENDERER text names a software rasteriser (llvmpipe, softpipe, swrast).
bool IsSoftwareRasteriser(std::string_view glRenderer);
// The GL_RENDERER text of the current OpenGL context; empty without one.
std::string GlRendererName();

class GlProbe {
public:
    // Starts the child. It must come before this process starts SDL's video
    // (the child starts its own); after that there is no child and the
    // window decides in process.
    static GlProbe Start();
    ~GlProbe();
    GlProbe(GlProbe&& other) noexcept;
    GlProbe(const GlProbe&) = delete;
    GlProbe& operator=(const GlProbe&) = delete;
    GlProbe& operator=(GlProbe&&) = delete;

    // Waits for the answer (a few seconds at most) and logs it. Gl for a real
    // GPU; Software for a rasteriser, for no OpenGL at all and for a child that
    // crashed or did not answer; Auto when there was no child.
    RendererChoice Choice();
    // What the answer was, for the log: "OpenGL is llvmpipe (LLVM 15.0.6, 256 bits)".
    const std::string& Found() const { return found_; }

private:
    GlProbe(int child, int answers) : child_(child), answers_(answers) {}
    void Reap();

    int child_ = -1;
    int answers_ = -1;
    std::string found_;
};

}  // namespace engine
