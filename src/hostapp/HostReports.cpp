#include "hostapp/HostReports.h"

#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

void HostReports::Append(const std::string& method, const HostArgs& args) {
    if (file_.empty()) return;
    nlohmann::ordered_json line{{"method", method}, {"args", nlohmann::ordered_json::array()}};
    for (const HostArg& arg : args) std::visit([&](const auto& v) { line["args"].push_back(v); }, arg);
    std::ofstream out(file_, std::ios::app);
    // Texts from the game may hold anything: write what is not UTF-8 replaced, never throw.
    if (out) out << line.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace) << '\n';
    if (!out && !warned_) {
        warned_ = true;
        engine::Log::Warning("the desktop host cannot write its reports to '" + file_.string() + "'");
    }
}
