// The daily dividend's run: while it runs, each second adds the balance's
// tier step to the envelope balance, 0.003 below 90, 0.0008 from 90 to below
// 99 and nothing from 99 on. A server day starts one free run of 300 s; up to
// three more runs a day are bought by watched videos, one after the other.
// The balance counts whole hundredths, so the steps are earned in
// ten-thousandths ("FenHongAccrual") and every whole hundredth is credited as
// it is made; each second stores its count, its earnings and its credit in
// one batch, so a kill keeps a whole second or none of it.
#pragma once

#include <array>

namespace engine {
class PrefStore;
}

class DividendRun {
public:
    static constexpr int kRunSeconds = 300;  // addtime_0 … addtime_2
    static constexpr int kVideoRuns = 3;     // limittimes
    // The tiers' limits in hundredths (rewardLimit_1, rewardLimit_2) and steps in ten-thousandths a second.
    static constexpr int kLimit1 = 9000;
    static constexpr int kLimit2 = 9900;
    static constexpr std::array<int, 3> kSteps{30, 8, 0};

    // The tier of a balance: 0 below kLimit1, 1 below kLimit2, 2 from there on.
    static int Tier(int balanceHundredths);

    explicit DividendRun(engine::PrefStore& prefs);
    DividendRun(const DividendRun&) = delete;
    DividendRun& operator=(const DividendRun&) = delete;

    // A new server day: the old day's seconds are dropped, a free run starts, no video run is used.
    void NewDay();
    // The same day (or no answer from the server): the stored run resumes.
    void Resume();
    // The day is known and the run may count.
    bool Started() const { return started_; }
    int SecondsLeft() const { return seconds_; }
    int VideoRunsUsed() const { return runs_; }
    // The balance is in the last tier: a run would add nothing.
    static bool Full();
    // Whether a video may buy a run now: the run is over, a video run is left and a run adds something.
    bool CanBuy() const;
    // A watched video's run; false, and nothing changes, when none may be bought.
    bool BuyRun();
    // Frame time: whole seconds of a run count.
    void Tick(float dt);

private:
    void Second();

    engine::PrefStore& prefs_;
    bool started_ = false;
    int seconds_ = 0;
    int runs_ = 0;
    float sinceSecond_ = 0.0f;
};
