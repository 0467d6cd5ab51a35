/*
 * Checks the rules of a row of sign-in cards kept in preferences, where state 0 is not yet open, 1
 * is claimable and 2 is claimed. A board reads its cards from the store when it is made;
 * TakeServerDate then says whether the server's date begins a new day, and that answer goes into
 * Offer, which picks the card to show. Claim marks a card and saves it. Several tests make a
 * second board on the same store, so that what they compare is the saved state and not the first
 * board's memory.
 */
#include "bonus/SignInBoard.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "../LogWatch.h"
#include "engine/prefs/PrefStore.h"

namespace {

constexpr const char* kItemKey = "Sign_SignInPanelItem";
constexpr const char* kDayKey = "ServerTimeSignInPanel";

// Writes the cards as the board stores them: one card {2, true} gives
// {"itemList":[{"state":2,"isAdReward":true}]}.
std::string Stored(const std::vector<SignInBoard::Card>& cards) {
    std::string list;
    for (const SignInBoard::Card& card : cards) {
        if (!list.empty()) list += ",";
        list += R"({"state":)" + std::to_string(card.state) + R"(,"isAdReward":)" + (card.isAdReward ? "true" : "false") + "}";
    }
    return R"({"itemList":[)" + list + "]}";
}

std::vector<int> States(const SignInBoard& board) {
    std::vector<int> states;
    for (const SignInBoard::Card& card : board.Cards()) states.push_back(card.state);
    return states;
}

class SignInBoardTest : public testing::Test {
protected:
    // A fresh store for each test, shared by all the boards made in it; boards are built on a
    // reference to it and must not outlive it.
    std::unique_ptr<engine::PrefStore> prefs = engine::PrefStore::OpenInMemory();
    // The name "SignInPanel" is the ending of the date key and part of the card key above, so the
    // three have to change together.
    SignInBoard Board(std::size_t cards = 4) { return SignInBoard(*prefs, "SignInPanel", cards); }
};

TEST_F(SignInBoardTest, ANewBoardOffersItsFirstCard) {
    SignInBoard board = Board();
    EXPECT_EQ(States(board), (std::vector<int>{1, 0, 0, 0}));
    // On the same day Offer only looks for a claimable card, and a new board already has one at
    // index 0.
    EXPECT_EQ(board.Offer(false), 0u);
}

TEST_F(SignInBoardTest, AStoredListLongerThanTheCardsIsReadAsFarAsThereAreCards) {
    // Six cards are stored for a board of four; the last two are claimed and must not appear or be
    // written past the end.
    prefs->SetString(kItemKey, Stored({{2, true}, {1, false}, {0, false}, {0, false}, {2, true}, {2, true}}));
    SignInBoard board = Board();
    EXPECT_EQ(States(board), (std::vector<int>{2, 1, 0, 0}));
    EXPECT_TRUE(board.Cards()[0].isAdReward);
}

TEST_F(SignInBoardTest, UnreadableStatesStartTheBoardAtItsFirstCardWithALogLine) {
    // Three ways to be unreadable: no JSON at all, a list of the wrong type, and an object without
    // the list.
    for (const char* stored : {"not json", R"({"itemList": 3})", R"({"other": []})"}) {
        SCOPED_TRACE(stored);
        prefs->SetString(kItemKey, stored);
        // The watch has to exist before the board, because the states are read, and the complaint
        // logged, while the board is being made.
        LogWatch log(kItemKey);
        SignInBoard board = Board();
        EXPECT_EQ(States(board), (std::vector<int>{1, 0, 0, 0}));
        EXPECT_FALSE(log.seen.empty());
    }
}

TEST_F(SignInBoardTest, WhatANewDayOffers) {
    struct Case {
        const char* name;
        std::vector<SignInBoard::Card> stored;
        // An index from 0, or nothing when no card can be offered.
        std::optional<std::size_t> offered;
        std::vector<int> after;
    };
    const std::vector<Case> cases = {
        {"the card after the last claimed", {{2, true}, {2, true}, {0, false}, {0, false}}, 2, {2, 2, 1, 0}},
        {"yesterday's unclaimed card once more", {{2, true}, {1, false}, {0, false}, {0, false}}, 1, {2, 1, 0, 0}},
        {"the first card when none is claimed", {{1, false}, {0, false}, {0, false}, {0, false}}, 0, {1, 0, 0, 0}},
        {"a new cycle after the last card", {{2, true}, {2, true}, {2, true}, {2, true}}, 0, {1, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prefs->SetString(kItemKey, Stored(c.stored));
        SignInBoard board = Board();
        // Offer(true) is the new day: it opens at most one card, and a claimable card left from
        // yesterday takes that place.
        EXPECT_EQ(board.Offer(true), c.offered);
        EXPECT_EQ(States(board), c.after);
        // Stored as offered: a board closed now and made again shows the same.
        EXPECT_EQ(States(Board()), c.after);
    }
}

TEST_F(SignInBoardTest, ANewCycleKeepsTheCardsVideoMarks) {
    prefs->SetString(kItemKey, Stored({{2, true}, {2, false}, {2, true}, {2, true}}));
    SignInBoard board = Board();
    // All four are claimed, so this starts a new cycle: the states go back, while isAdReward stays
    // as it was on each card.
    board.Offer(true);
    EXPECT_TRUE(board.Cards()[0].isAdReward);
    EXPECT_FALSE(board.Cards()[1].isAdReward);
}

TEST_F(SignInBoardTest, OnTheSameDayTheFirstClaimableCardIsOfferedOrNone) {
    // The card at index 1 is not open and is passed over; of the two claimable ones the lower
    // index wins.
    prefs->SetString(kItemKey, Stored({{2, true}, {0, false}, {1, false}, {1, false}}));
    EXPECT_EQ(Board().Offer(false), 2u);
    prefs->SetString(kItemKey, Stored({{2, true}, {2, true}, {0, false}, {0, false}}));
    // The card after the last claimed one stays shut until a new day.
    EXPECT_EQ(Board().Offer(false), std::nullopt);
}

TEST_F(SignInBoardTest, AClaimIsStoredWithItsVideoMark) {
    SignInBoard board = Board();
    // Claim takes no video mark, yet stores one: the card had none before.
    board.Claim(0);
    EXPECT_EQ(States(Board()), (std::vector<int>{2, 0, 0, 0}));
    EXPECT_TRUE(Board().Cards()[0].isAdReward);
    // Claiming does not open the next card; only a new day's Offer does that.
    EXPECT_FALSE(Board().HasClaimable());
}

TEST_F(SignInBoardTest, OnlyALaterServerDateIsANewDay) {
    struct Case {
        const char* stored;
        const char* date;
        bool newDay;
        const char* keptDate;
    };
    // The pairs across a month and a year end have a smaller day number on the later date, so only
    // the whole date gives the right order. Text that is no date counts as no day taken yet.
    const std::vector<Case> cases = {
        {"", "2027-01-04", true, "2027-01-04"},
        {"2027-01-04", "2027-01-04", false, "2027-01-04"},
        {"2026-12-31", "2027-01-01", true, "2027-01-01"},
        {"2027-01-31", "2027-02-01", true, "2027-02-01"},
        {"2027-01-05", "2027-01-04", false, "2027-01-05"},  // the server went back: no day granted twice
        {"garbage", "2027-01-04", true, "2027-01-04"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.stored) + " -> " + c.date);
        prefs->SetString(kDayKey, c.stored);
        EXPECT_EQ(Board().TakeServerDate(c.date), c.newDay);
        // An earlier date must not replace the stored one, or the next correct date would look
        // like a new day.
        EXPECT_EQ(prefs->GetString(kDayKey), c.keptDate);
    }
}

TEST_F(SignInBoardTest, ServerDaysThatRepeatOrGoBackNeverGrantADayTwiceNorLoseAClaim) {
    SignInBoard board = Board();
    ASSERT_TRUE(board.TakeServerDate("2027-01-04"));
    ASSERT_EQ(board.Offer(true), 0u);
    board.Claim(0);
    // Back to the 3rd and forward to the 4th again: the stored 4th is kept throughout, so neither
    // step opens a card.
    for (const char* date : {"2027-01-04", "2027-01-03", "2027-01-04"}) {
        SCOPED_TRACE(date);
        EXPECT_EQ(board.Offer(board.TakeServerDate(date)), std::nullopt);
        EXPECT_EQ(States(board), (std::vector<int>{2, 0, 0, 0}));
    }
    // TakeServerDate runs first and its answer decides what Offer does; a later day opens the card
    // after the claimed one.
    EXPECT_EQ(board.Offer(board.TakeServerDate("2027-01-05")), 1u);
    EXPECT_EQ(States(Board()), (std::vector<int>{2, 1, 0, 0}));
}

}  // namespace
