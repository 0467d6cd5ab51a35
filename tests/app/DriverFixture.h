// Runs driver scripts in-process against a fresh data folder.
#pragma once

#include <chrono>
#include <functional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "../TestAssets.h"
#include "app/Driver.h"
#include "app/StarfoldGame.h"
#include "engine/Services.h"
#include "engine/assets/AssetStore.h"
#include "engine/net/HttpClient.h"

// The bridge in front of every run's host: none, or in the JNI tests the
// Java host class, which forwards to the desktop host app.
inline Driver::HostFront& TestHostFront() {
    static Driver::HostFront front;
    return front;
}

struct DriverRun {
    TempDir data;
    std::ostringstream out;
    Driver driver;

    explicit DriverRun(std::uint64_t seed = 1, const std::function<void(Options&)>& adjust = {})
        : driver(MakeOptions(seed, data, adjust), out, TestHostFront()) {}
    // `host` "script" answers only what `answer` sets (so cash mode is off).
    DriverRun(std::uint64_t seed, const std::string& host)
        : DriverRun(seed, [host](Options& o) { o.host = host; }) {}

    // Runs the lines and returns the answers they printed.
    std::vector<nlohmann::json> Run(const std::string& script) {
        out.str("");
        std::istringstream in(script);
        driver.Run(in);
        std::vector<nlohmann::json> answers;
        std::istringstream lines(out.str());
        for (std::string line; std::getline(lines, line);) answers.push_back(nlohmann::json::parse(line));
        return answers;
    }
    nlohmann::json One(const std::string& script) {
        auto answers = Run(script);
        return answers.size() == 1 ? answers.front() : nlohmann::json{{"answers", answers}};
    }
    // The arguments of the host calls of `method` since the last look at the calls.
    std::vector<nlohmann::json> CallsTo(const std::string& method) {
        std::vector<nlohmann::json> found;
        const nlohmann::json calls = One("calls\n")["calls"];
        for (const nlohmann::json& call : calls) {
            if (call["method"] == method) found.push_back(call["args"]);
        }
        return found;
    }

private:
    static Options MakeOptions(std::uint64_t seed, const TempDir& dir, const std::function<void(Options&)>& adjust) {
        Options o;
        o.headless = true;
        o.seed = seed;
        o.dataDir = dir.Path().string();
        if (adjust) adjust(o);
        return o;
    }
};

// Frames until the run's web requests (and file reads) are answered and the
// pictures they brought decoded; a bounded real wait for the worker threads
// only, never a timing check.
inline bool FramesUntilAnswered(DriverRun& run) {
    engine::HttpClient* http = run.driver.Game().GetServices().Http();
    engine::PictureStore& pictures = run.driver.Game().GetServices().Assets().Pictures();
    auto limit = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while ((http && http->Pending() > 0) || pictures.Pending() > 0) {
        if (std::chrono::steady_clock::now() > limit) return false;
        run.Run("frames 1\n");
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}
