#include "engine/platform/UrlOpener.h"

#include <SDL.h>

#include <cctype>
#include <cstdio>

#include "engine/core/Log.h"

namespace engine {

namespace {

class SystemUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override {
        if (SDL_OpenURL(url.c_str()) != 0) {
            Log::Warning("the browser could not open '" + url + "': " + SDL_GetError());
            return false;
        }
        return true;
    }
};

bool Unreserved(unsigned char c) { return std::isalnum(c) || c == '-' || c == '.' || c == '_' || c == '~'; }

}  // namespace

bool RecordingUrlOpener::Open(const std::string& url) {
    opened_.push_back(url);
    return true;
}

std::vector<std::string> RecordingUrlOpener::TakeOpened() {
    std::vector<std::string> out;
    out.swap(opened_);
    return out;
}

std::unique_ptr<UrlOpener> MakeSystemUrlOpener() { return std::make_unique<SystemUrlOpener>(); }

std::string FileUrl(const std::string& absolutePath) {
    std::string url = "file://";
    // Bytes are read as unsigned, which std::isalnum and %02X need: a space becomes %20, and the
    // two UTF-8 bytes of é become %C3%A9.
    for (unsigned char c : absolutePath) {
        if (Unreserved(c) || c == '/') {
            url += static_cast<char>(c);
        } else {
            // Room for the percent sign, two hex digits and the closing zero.
            char escaped[4];
            std::snprintf(escaped, sizeof escaped, "%%%02X", c);
            url += escaped;
        }
    }
    return url;
}

}  // namespace engine
