// Reads the file behind a file:// address as the http client answers it: the
// address names a regular file on this machine (a device such as /dev/zero,
// a pipe that never ends or a folder is refused before a byte is read), and
// a file of more than the limit is refused without reading it whole.
#pragma once

#include <cstddef>
#include <string>

#include "engine/net/HttpClient.h"

namespace engine {

HttpResult ReadFileUrl(const std::string& url, std::size_t maxBytes);

}  // namespace engine
