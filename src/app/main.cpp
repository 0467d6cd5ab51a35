#include <cstdio>
#include <malloc.h>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include "app/Driver.h"
#include "app/Options.h"
#include "app/WindowApp.h"

namespace {

// What the play command shows on a machine without a display.
constexpr const char* kDemoScript =
    "wait 2.5\n"
    "state\n"
    "tap 0 0\n"
    "wait 1.5\n"
    "state\n";

int RunHeadless(const Options& options) {
    Driver driver(options, std::cout);
    if (options.script.empty() || options.script == "-") return driver.Run(std::cin);
    std::error_code error;
    if (std::filesystem::is_directory(options.script, error)) {
        std::fprintf(stderr, "starfold: the script '%s' is a folder\n", options.script.c_str());
        return 2;
    }
    std::ifstream file(options.script);
    if (!file) {
        std::fprintf(stderr, "starfold: cannot read script '%s'\n", options.script.c_str());
        return 2;
    }
    return driver.Run(file);
}

int RunDemo(const Options& options) {
    std::printf("starfold: no display found, so no window can open. Running a short headless demo instead\n"
                "(see README.md for the driver); set DISPLAY or run under Xvfb to play.\n");
    Options demo = options;
    demo.splash = true;  // the start a player sees
    Driver driver(demo, std::cout);
    std::istringstream script(kDemoScript);
    return driver.Run(script);
}

}  // namespace

int main(int argc, char** argv) {
    // Pictures come and go at many sizes over a session, some made on other threads. A fixed threshold keeps
    // glibc from raising it as they are freed, so large pixel buffers always go back to the system instead
    // of staying in a heap or a thread's arena.
    mallopt(M_MMAP_THRESHOLD, 128 * 1024);
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto opts = ParseOptions(args, error);
    if (!opts) {
        std::fprintf(stderr, "starfold: %s\n%s", error.c_str(), UsageText().c_str());
        return 2;
    }
    if (opts->help) {
        std::printf("%s", UsageText().c_str());
        return 0;
    }
    if (opts->headless) return RunHeadless(*opts);
    int code = RunWindowApp(*opts);
    return code < 0 ? RunDemo(*opts) : code;
}
