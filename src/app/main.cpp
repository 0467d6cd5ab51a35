#include <cstdio>
#include <string>
#include <vector>

#include "app/Options.h"

int main(int argc, char** argv) {
    std::vector<std::string> args(argv + 1, argv + argc);
    std::string error;
    auto opts = ParseOptions(args, error);
    if (!opts) {
        std::fprintf(stderr, "starfold: %s\n%s", error.c_str(), UsageText().c_str());
        return 2;
    }
    std::printf("%s", UsageText().c_str());
    return 0;
}
