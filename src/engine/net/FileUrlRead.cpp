#include "engine/net/FileUrlRead.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <memory>

namespace engine {
namespace {

struct UrlFree {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};
struct TextFree {
    void operator()(char* text) const { curl_free(text); }
};

// The local path of a file:// address (percent escapes decoded); empty when
// it is no such address (curl's parser also refuses one of another machine).
std::string LocalPath(const std::string& url, std::string& why) {
    std::unique_ptr<CURLU, UrlFree> parsed(curl_url());
    if (!parsed || curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK) {
        why = "not a file address of this machine";
        return {};
    }
    char* raw = nullptr;
    // A decoded %00 would cut the path short: curl refuses to decode it.
    if (curl_url_get(parsed.get(), CURLUPART_PATH, &raw, CURLU_URLDECODE) != CURLUE_OK || !raw) {
        why = "a file address whose path cannot be read";
        return {};
    }
    std::unique_ptr<char, TextFree> path(raw);
    return path.get();
}

struct FdClose {
    int fd;
    ~FdClose() { close(fd); }
};

}  // namespace

HttpResult ReadFileUrl(const std::string& url, std::size_t maxBytes) {
    HttpResult result;
    const std::string path = LocalPath(url, result.error);
    if (path.empty()) return result;
    // Non-blocking: opening a pipe no one writes to would wait for ever. The
    // type is checked on what was opened, so a swap after the check changes nothing.
    const int fd = open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) {
        result.error = "cannot open " + path + ": " + std::strerror(errno);
        return result;
    }
    FdClose closer{fd};
    struct stat status {};
    if (fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        result.error = path + " is not a regular file";
        return result;
    }
    if (static_cast<std::uintmax_t>(status.st_size) > maxBytes) {
        result.error = "the file is larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    // The size may change under us: read at most one byte past the limit to know.
    std::string body(static_cast<std::size_t>(status.st_size) + 1, '\0');
    std::size_t filled = 0;
    for (;;) {
        if (filled == body.size()) {
            if (body.size() > maxBytes) break;
            body.resize(std::min(maxBytes + 1, body.size() * 2));
        }
        const ssize_t got = read(fd, body.data() + filled, body.size() - filled);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            result.error = "cannot read " + path + ": " + std::strerror(errno);
            return result;
        }
        if (got == 0) break;
        filled += static_cast<std::size_t>(got);
    }
    if (filled > maxBytes) {
        result.error = "the file is larger than " + std::to_string(maxBytes) + " bytes";
        return result;
    }
    body.resize(filled);
    result.ok = true;
    result.body = std::move(body);
    return result;
}

}  // namespace engine
