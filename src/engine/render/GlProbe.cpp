/*
 * Start forks a child that tries to make an accelerated renderer and writes the outcome into a
 * pipe; Choice reads the pipe to its end, collects the child and turns the outcome into a renderer
 * choice. child_ and answers_ are -1 when there is nothing to wait for or close, and whichever
 * method collects the child resets them, so the destructor doesn't kill or wait twice.
 */
#include "engine/render/GlProbe.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

// llvmpipe answers in about 0.1 s; a driver that takes far longer is not worth waiting for.
constexpr auto kLongestWait = std::chrono::seconds(5);
// Marks success apart from the name, which may be empty: "gl " alone still means a renderer was
// made, while "none" means it was not.
constexpr std::string_view kGlAnswer = "gl ";

// In the child: an accelerated renderer on a hidden window, as the game's window would ask for one.
[[noreturn]] void AnswerInChild(int out) {
    std::string answer = "none";
    if (SDL_Init(SDL_INIT_VIDEO) == 0) {
        SDL_Window* window = SDL_CreateWindow("", SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED, 1, 1,
                                              SDL_WINDOW_HIDDEN);
        if (window && SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED)) {
            answer = std::string(kGlAnswer) + GlRendererName();
        }
    }
    // write may take only part of the text, so the rest is offered again; on an error the parent
    // gets what was written so far.
    for (std::size_t written = 0; written < answer.size();) {
        ssize_t n = write(out, answer.data() + written, answer.size() - written);
        if (n <= 0) break;
        written += static_cast<std::size_t>(n);
    }
    // Nothing of the parent's is run or freed here.
    _exit(0);
}

}  // namespace

bool IsSoftwareRasteriser(std::string_view glRenderer) {
    for (std::string_view name : {"llvmpipe", "softpipe", "swrast", "Software Rasterizer"}) {
        if (glRenderer.find(name) != std::string_view::npos) return true;
    }
    return false;
}

std::string GlRendererName() {
    // glGetString needs a current context.
    if (!SDL_GL_GetCurrentContext()) return {};
    using GetString = const unsigned char* (*)(unsigned int);
    constexpr unsigned int kGlRenderer = 0x1F01;
    auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    return name ? reinterpret_cast<const char*>(name) : "";
}

GlProbe GlProbe::Start() {
    if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return {-1, -1};
    int ends[2];
    // Close-on-exec keeps the pipe out of programs this process may start later.
    if (pipe2(ends, O_CLOEXEC) != 0) return {-1, -1};
    pid_t child = fork();
    if (child == 0) {
        close(ends[0]);
        AnswerInChild(ends[1]);
    }
    // The parent must give up its own writing end: while it stays open, read never reports the end
    // of the pipe and Choice would wait out its full time.
    close(ends[1]);
    if (child < 0) {
        close(ends[0]);
        Log::Warning("the OpenGL check could not start a process; the window decides itself");
        return {-1, -1};
    }
    return {child, ends[0]};
}

// The source is left with -1 in both, so its destructor neither kills the child nor closes the
// pipe.
GlProbe::GlProbe(GlProbe&& other) noexcept
    : child_(std::exchange(other.child_, -1)),
      answers_(std::exchange(other.answers_, -1)),
      found_(std::move(other.found_)) {}

GlProbe::~GlProbe() {
    // Killed first, because the waitpid in Reap has no time limit and would hang on a stuck
    // driver.
    if (child_ > 0) kill(child_, SIGKILL);
    Reap();
}

void GlProbe::Reap() {
    if (answers_ >= 0) close(answers_);
    answers_ = -1;
    if (child_ > 0) waitpid(child_, nullptr, 0);
    child_ = -1;
}

RendererChoice GlProbe::Choice() {
    // Also the result of a second call, since the first one collects the child.
    if (child_ <= 0) return RendererChoice::Auto;
    std::string answer;
    bool ended = false;
    // One deadline for the whole loop, so interruptions and partial reads don't extend it: after 2
    // s, poll gets the remaining 3000 ms.
    auto deadline = std::chrono::steady_clock::now() + kLongestWait;
    while (!ended) {
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) break;
        pollfd wait{answers_, POLLIN, 0};
        int ready = poll(&wait, 1, static_cast<int>(left.count()));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char part[256];
        ssize_t n = read(answers_, part, sizeof part);
        if (n > 0) answer.append(part, static_cast<std::size_t>(n));
        // The answer may arrive in pieces; it is complete only when read gives 0, once the child's
        // end is closed.
        ended = n == 0 || (n < 0 && errno != EINTR);
    }
    if (!ended) {
        found_ = "the OpenGL check did not answer in 5 s";
        Log::Warning(found_ + ": the window draws in software");
        kill(child_, SIGKILL);
        Reap();
        return RendererChoice::Software;
    }
    int status = 0;
    // Waited for here because Reap throws the status away; with child_ at -1, Reap then only
    // closes the pipe.
    waitpid(child_, &status, 0);
    child_ = -1;
    Reap();
    // A child ended by a signal did not exit normally, so its answer is dropped even if it was
    // written in full.
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) {
        found_ = "the OpenGL check crashed";
        Log::Warning(found_ + ": the window draws in software");
        return RendererChoice::Software;
    }
    if (!answer.starts_with(kGlAnswer)) {
        found_ = "no accelerated renderer here";
        Log::Info(found_ + ": the window draws in software");
        return RendererChoice::Software;
    }
    std::string name = answer.substr(kGlAnswer.size());
    found_ = "OpenGL is " + (name.empty() ? std::string("unnamed") : name);
    if (IsSoftwareRasteriser(name)) {
        Log::Info(found_ + ", a software rasteriser: the window draws in software");
        return RendererChoice::Software;
    }
    Log::Info(found_ + ": the window uses it");
    return RendererChoice::Gl;
}

}  // namespace engine
