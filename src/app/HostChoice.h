// Which host app the game talks to, from the command line.
#pragma once

#include <filesystem>
#include <memory>

#include "app/Options.h"
#include "host/HostBridge.h"

std::unique_ptr<HostBridge> MakeHost(const Options& options, const std::filesystem::path& dataDir);
