#include "app/HostChoice.h"

#include "hostapp/ScriptedHost.h"

std::unique_ptr<HostBridge> MakeHost(const Options& options, const std::filesystem::path& /*dataDir*/) {
    auto host = std::make_unique<ScriptedHost>();
    if (options.host == "sim") host->SetAnswer("isIBU", options.cash);
    return host;
}
