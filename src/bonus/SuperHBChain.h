// The super envelope's chain of three tasks, kept in the preference store:
// A clear more than 100 pieces, B play on 3 days, C watch more than 10
// rewarded videos, each confirmed by the player. Counting starts where the
// task before it was confirmed: B's days are the days played (the day tally's
// days with a move) since A was confirmed, C's videos those watched while B
// is complete. From the fourth day on, each new server day starts C's videos
// again, and every new day un-confirms C. A complete, confirmed chain pays
// one envelope a server day. No engine, no view: the panel, its entry and
// the video tracker each read the same stored chain.
#pragma once

#include <string>

namespace engine {
class PrefStore;
}

class SuperHBChain {
public:
    static constexpr int kPieces = 100;  // task A needs more than this
    static constexpr int kDays = 3;
    static constexpr int kVideos = 11;

    explicit SuperHBChain(engine::PrefStore& prefs) : prefs_(prefs) {}

    bool taskAIsCom = false, taskBIsCom = false, taskCIsCom = false;  // complete
    bool hasSendA = false, hasSendB = false, hasSendC = false;        // confirmed
    int days = 0;         // days played since A was confirmed
    int adClikCount = 0;  // videos counted for C

    // The chain as stored now, with the server day's resets applied and stored.
    void JudgeTask();
    // Every complete task becomes confirmed (the panel's button, the host's
    // "onTaskCompleted"); stored, then judged again.
    void Confirm();
    // One rewarded video watched: counted while B is complete and C is not; stored.
    void AddadClikCount();

    // The pieces cleared, as the board stores them.
    int Pieces() const;
    // The server day as yyyyMMdd, 0 before the day tally's first answer.
    int Today() const;
    // The whole chain is complete and confirmed.
    bool Done() const { return taskCIsCom && hasSendC; }
    // Today's envelope of a done chain was paid.
    bool PaidToday() const;
    // Marks today's envelope paid (inside the payment's batch).
    void MarkPaid();

    // The entry's hint: its string key and number; an empty key when nothing is left to do.
    struct Hint {
        std::string key;
        int count = 0;
    };
    Hint NextStep() const;

private:
    void CountDays(int today);

    engine::PrefStore& prefs_;
};
