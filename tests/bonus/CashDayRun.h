// A headless game in cash mode on the scripted host, whose server answers the
// day 2027-01-05 from before the start, with the bonus hub's look-ups.
#pragma once

#include <string>

#include "../LoopbackServer.h"
#include "BonusRun.h"

struct ServerOn2027January5 {
    AnsweringServer timeServer;
    ServerOn2027January5() {
        timeServer.Answer(R"({"sysTime1": "20270105100000", "sysTime2": "2027-01-05 10:00:00"})");
    }
};

struct CashDayRun : ServerOn2027January5, BonusRun {
    static constexpr const char* kBoard = "GameRoot/Canvas/StarGameMainView_English/";
    static constexpr const char* kToday = "20270105";

    // `prefs`: setpref lines written before the board is made; `dataDir`: a data folder of the
    // test's own (a later start over the same store), else the run's.
    explicit CashDayRun(const std::string& prefs = {}, const std::string& dataDir = {})
        : BonusRun(1, [this, dataDir](Options& o) {
              o.host = "script";
              o.timeServer = timeServer.Url();
              if (!dataDir.empty()) o.dataDir = dataDir;
          }) {
        Run(prefs + "answer isIBU true\nanswer isRewardAdReady true\nwait 1\n");
        // The start's answers are taken between frames: what counts from them starts at a known frame.
        EXPECT_TRUE(Run("await\n").empty()) << "answered within the limit";
        Run("frames 2\ncalls\n");
    }
    // Opens the hub and presses the entry in `slot`.
    void OpenFromHub(const std::string& slotAndEntry) {
        Run("click " + std::string(kBoard) + "BonusHub/HubBtn\nwait 0.5\nclick " + kBoard +
            "BonusHub/BonusHubPanel/Main/Slots/" + slotAndEntry + "\nwait 0.5\n");
    }
    std::string Dialog() {
        const nlohmann::json dialog = One("state\n")["dialog"];
        return dialog.is_string() ? dialog.get<std::string>() : "";
    }
};
