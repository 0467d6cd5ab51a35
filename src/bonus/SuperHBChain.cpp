/*
 * Rebuilds the progress of three linked tasks from the preference store, applies day changes and
 * writes confirmations back. JudgeTask fills the public fields that the other methods and callers
 * read, so it comes before NextStep or Done. Each task opens only after the one before it is
 * confirmed, and the server day drives both the resets and the payment mark.
 */
#include "bonus/SuperHBChain.h"

#include <cstdlib>

#include "bonus/DayTally.h"
#include "engine/prefs/PrefStore.h"
#include "host/PrefKeys.h"

namespace {

constexpr const char* kHasSendA = "HasSendA";
constexpr const char* kHasSendB = "HasSendB";
constexpr const char* kHasSendC = "HasSendC";
constexpr const char* kDayCount = "DayCount";
constexpr const char* kAdCount = "AdCount";
constexpr const char* kTimeDay = "TimeDay";
// The days played before A was confirmed: B counts the days after them.
constexpr const char* kDaysBefore = "DayCountFrom";
constexpr const char* kPaidDay = "SuperHBPaidDay";

bool IsTrue(const engine::PrefStore& prefs, const char* key) { return prefs.GetString(key) == "true"; }

}  // namespace

int SuperHBChain::Pieces() const { return prefs_.GetInt(PrefKey::JudgeDeleteStar); }

int SuperHBChain::Today() const {
    // "yyyy-MM-dd" → yyyyMMdd: a whole date, so the 5th of two months are two days.
    const std::string day = DayTally::Day(prefs_);
    std::string digits;
    for (char c : day) {
        if (c >= '0' && c <= '9') digits += c;
    }
    // Anything but eight digits, such as an empty day, becomes 0, which callers treat as unknown.
    return digits.size() == 8 ? std::atoi(digits.c_str()) : 0;
}

void SuperHBChain::JudgeTask() {
    hasSendA = hasSendA || IsTrue(prefs_, kHasSendA);
    hasSendB = hasSendB || IsTrue(prefs_, kHasSendB);
    hasSendC = IsTrue(prefs_, kHasSendC);
    days = prefs_.GetInt(kDayCount);
    adClikCount = prefs_.GetInt(kAdCount);
    taskAIsCom = Pieces() > kPieces;
    taskBIsCom = taskCIsCom = false;
    if (!taskAIsCom || !hasSendA) return;
    // An unknown day leaves the stored counts and confirmations as they are.
    if (const int today = Today(); today != 0) CountDays(today);
    if (days < kDays) return;
    taskBIsCom = true;
    if (hasSendB) taskCIsCom = adClikCount >= kVideos;
}

void SuperHBChain::CountDays(int today) {
    engine::PrefStore::Batch batch(prefs_);
    const int played = DayTally::DaysPlayed(prefs_);
    // A count stored before the days played were kept goes on from where it was.
    if (!prefs_.HasKey(kDaysBefore)) prefs_.SetInt(kDaysBefore, played - days);
    // With 2 days stored and 10 played, the base above becomes 8 and days stays 2; the next played
    // day makes it 3.
    days = played - prefs_.GetInt(kDaysBefore);
    const int lastDay = prefs_.GetInt(kTimeDay);
    // A lastDay of 0 means no day was recorded yet, so nothing is reset.
    if (lastDay != 0 && lastDay != today) {
        hasSendC = false;
        prefs_.SetString(kHasSendC, "false");
        if (days > kDays) {
            adClikCount = 0;
            prefs_.SetInt(kAdCount, 0);
        }
    }
    prefs_.SetInt(kDayCount, days);
    prefs_.SetInt(kTimeDay, today);
}

void SuperHBChain::Confirm() {
    JudgeTask();
    {
        engine::PrefStore::Batch batch(prefs_);
        // One call confirms at most one new link: B needs A confirmed, and C needs B confirmed,
        // when JudgeTask ran above.
        if (taskAIsCom && !hasSendA) {
            hasSendA = true;
            prefs_.SetString(kHasSendA, "true");
            // Today counts when the player has played on it.
            const bool playedToday = DayTally::Count(prefs_, GameEventKind::PiecesCleared) > 0;
            // With 5 days played including today the base is 4, so today is day 1; without a move
            // today it is 5 and counting starts at 0.
            prefs_.SetInt(kDaysBefore, DayTally::DaysPlayed(prefs_) - (playedToday ? 1 : 0));
        }
        if (taskBIsCom) {
            hasSendB = true;
            prefs_.SetString(kHasSendB, "true");
        }
        if (taskCIsCom) {
            hasSendC = true;
            prefs_.SetString(kHasSendC, "true");
        }
    }
    JudgeTask();
}

void SuperHBChain::AddadClikCount() {
    JudgeTask();
    // Videos count once B is complete, even before it is confirmed.
    if (!taskBIsCom || taskCIsCom) return;
    prefs_.SetInt(kAdCount, ++adClikCount);
    if (hasSendB) taskCIsCom = adClikCount >= kVideos;
}

bool SuperHBChain::PaidToday() const {
    const int today = Today();
    // The zero test keeps an unknown day from matching a stored 0.
    return today != 0 && prefs_.GetInt(kPaidDay) == today;
}

void SuperHBChain::MarkPaid() { prefs_.SetInt(kPaidDay, Today()); }

SuperHBChain::Hint SuperHBChain::NextStep() const {
    const Hint claim{"superHB.hintClaim", 0};
    // Completion needs 101 pieces, so 40 cleared leaves 61 to go.
    if (!taskAIsCom) return {"superHB.hintA", kPieces + 1 - Pieces()};
    if (!hasSendA) return claim;
    if (!taskBIsCom) return {"superHB.hintB", kDays - days};
    if (!hasSendB) return claim;
    if (!taskCIsCom) return {"superHB.hintC", kVideos - adClikCount};
    if (!hasSendC || !PaidToday()) return claim;
    return {};
}
