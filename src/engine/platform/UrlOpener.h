// Opens web pages in the system browser. The window app opens them for real;
// headless runs only remember what they were asked to open, so a test or a
// script can check it without a browser popping up.
#pragma once

#include <memory>
#include <string>
#include <vector>

namespace engine {

class UrlOpener {
public:
    virtual ~UrlOpener() = default;
    // False (logged) when the page could not be handed to a browser.
    virtual bool Open(const std::string& url) = 0;
};

class RecordingUrlOpener final : public UrlOpener {
public:
    bool Open(const std::string& url) override;
    // The addresses asked for since the last call, in order.
    std::vector<std::string> TakeOpened();

private:
    std::vector<std::string> opened_;
};

// The system browser, through SDL.
std::unique_ptr<UrlOpener> MakeSystemUrlOpener();

// A file:// address for a local file, with everything but unreserved
// characters and "/" percent-encoded.
std::string FileUrl(const std::string& absolutePath);

}  // namespace engine
