// The level targets' milestones over a store of their own: which pass makes
// which claimable, claims that stay, the closing 300 and the tracker that
// hears every pass.
#include <gtest/gtest.h>

#include <memory>

#include "../TestAssets.h"
#include "bonus/TargetMilestones.h"
#include "bonus/TargetTracker.h"
#include "engine/prefs/PrefStore.h"
#include "host/GameEvents.h"

namespace {

using States = TargetMilestones::States;

// The order of the members matters: prefs is opened inside dir, so dir has to be built first, and
// being declared first it is also destroyed last, after the store has closed its file.
struct Store {
    TempDir dir;
    std::unique_ptr<engine::PrefStore> prefs = engine::PrefStore::Open(dir.Path() / "prefs.db");
};

}  // namespace

TEST(TargetMilestones, APassMakesClaimableOnlyTheMilestoneItCompletes) {
    struct Case {
        int level;  // the level the pass reached
        States states;
    };
    // The six states stand for levels 5, 10, 25, 50, 100 and 300, and a pass that reaches level n
    // has completed n - 1. So 6 makes the first claimable, while 7 completes level 6 and 300
    // completes level 299, neither of them a milestone.
    for (const Case& c : {Case{6, {1, 0, 0, 0, 0, 0}}, Case{7, {0, 0, 0, 0, 0, 0}}, Case{5, {0, 0, 0, 0, 0, 0}},
                          Case{11, {0, 1, 0, 0, 0, 0}}, Case{26, {0, 0, 1, 0, 0, 0}}, Case{51, {0, 0, 0, 1, 0, 0}},
                          Case{101, {0, 0, 0, 0, 1, 0}}, Case{301, {0, 0, 0, 0, 0, 1}}, Case{300, {0, 0, 0, 0, 0, 0}}}) {
        SCOPED_TRACE(c.level);
        Store s;
        TargetMilestones::IsComplete(*s.prefs, c.level);
        EXPECT_EQ(TargetMilestones::Read(*s.prefs), c.states);
        const bool any = c.states != States{};
        EXPECT_EQ(TargetMilestones::AnyClaimable(*s.prefs), any);
        // The flag is a string, and it stays unset, not "False", as long as nothing has become
        // claimable.
        EXPECT_EQ(s.prefs->GetString(TargetMilestones::kTipsIsOpen), any ? "True" : "");
    }
}

TEST(TargetMilestones, AClaimedMilestoneStaysClaimedThroughAStartOverAndASecondPass) {
    Store s;
    engine::PrefStore& prefs = *s.prefs;
    // Claim takes the milestone's index and not its level: 0 is the one for level 5, 5 the one for
    // level 300.
    EXPECT_FALSE(TargetMilestones::Claim(prefs, 0)) << "not claimable before its pass";
    TargetMilestones::IsComplete(prefs, 6);
    ASSERT_TRUE(TargetMilestones::Claim(prefs, 0));
    EXPECT_EQ(prefs.GetInt("LevelTrue5"), 1);
    // The claimed milestone was the sole claimable one, so the claim also turns the flag off.
    EXPECT_EQ(prefs.GetString(TargetMilestones::kTipsIsOpen), "False");
    TargetMilestones::IsComplete(prefs, 6);  // started over at level 1 and passed level 5 again
    EXPECT_EQ(TargetMilestones::Read(prefs), (States{2, 0, 0, 0, 0, 0}));
    EXPECT_FALSE(TargetMilestones::Claim(prefs, 0)) << "paid once";
    EXPECT_FALSE(TargetMilestones::AnyClaimable(prefs));
}

TEST(TargetMilestones, TheClaimKeysHoldWhenTheListIsLostOrUnreadable) {
    // The lists are an empty one, text that is no JSON, a number where the array belongs, and a
    // short array with a state outside 0 to 2 and an entry without one.
    for (const char* list : {"", "not json", R"({"targetItems": 3})", R"({"targetItems": [{"state": 7}, {}]})"}) {
        SCOPED_TRACE(list);
        Store s;
        TargetMilestones::IsComplete(*s.prefs, 11);
        ASSERT_TRUE(TargetMilestones::Claim(*s.prefs, 1));
        // This makes the 25 milestone claimable, a state held in the list alone. Once the list is
        // overwritten it reads 0 again, whereas the claimed 10 milestone comes back as 2 from its
        // own key.
        TargetMilestones::IsComplete(*s.prefs, 26);
        s.prefs->SetString(TargetMilestones::kTargetReward, list);
        EXPECT_EQ(TargetMilestones::Read(*s.prefs), (States{0, 2, 0, 0, 0, 0})) << "the 10 milestone from LevelTrue10";
    }
}

TEST(TargetMilestones, ClaimingTheThreeHundredMilestoneClosesTheFeatureForGood) {
    Store s;
    engine::PrefStore& prefs = *s.prefs;
    TargetMilestones::IsComplete(prefs, 101);
    // The 100 milestone is still claimable at this point and is left so: closing the feature does
    // not wait for the earlier ones.
    TargetMilestones::IsComplete(prefs, 301);
    ASSERT_TRUE(TargetMilestones::Claim(prefs, 5));
    EXPECT_TRUE(TargetMilestones::Closed(prefs));
    EXPECT_EQ(prefs.GetString("AllResult"), "True");
    EXPECT_EQ(prefs.GetInt("LevelTrue300"), 1);
    const std::string list = prefs.GetString(TargetMilestones::kTargetReward);
    // Reaching level 6 would otherwise make the 5 milestone claimable and change the list, so an
    // unchanged list shows that the pass was ignored.
    TargetMilestones::IsComplete(prefs, 6);
    EXPECT_EQ(prefs.GetString(TargetMilestones::kTargetReward), list) << "a closed feature takes no more passes";
}

TEST(TargetMilestones, TheLevelsCompletedAreTheHighestLevelReachedLessOne) {
    struct Case {
        int maxLevel, level, done;
    };
    // The larger of the two stored levels counts, less one and not below 0: 7 and 2 give 6, 3 and
    // 9 give 8. A 0 in the table leaves that key unset.
    for (const Case& c : {Case{0, 0, 0}, Case{1, 1, 0}, Case{7, 2, 6}, Case{3, 9, 8}}) {
        Store s;
        if (c.maxLevel) s.prefs->SetInt("MaxLevel", c.maxLevel);
        if (c.level) s.prefs->SetInt("Level", c.level);
        EXPECT_EQ(TargetMilestones::LevelsDone(*s.prefs), c.done) << c.maxLevel << " " << c.level;
    }
}

TEST(TargetTracker, HearsEveryPassWhileItLives) {
    Store s;
    {
        // The inner block ends the tracker's life before the last pass, which reaches level 11 and
        // must therefore not make the 10 milestone claimable. The cleared pieces are an event of
        // another kind and change nothing.
        TargetTracker tracker(*s.prefs);
        GameEvents::Emit({GameEventKind::PiecesCleared, 5});
        GameEvents::Emit({GameEventKind::LevelPassed, 1, 6});
    }
    GameEvents::Emit({GameEventKind::LevelPassed, 1, 11});
    EXPECT_EQ(TargetMilestones::Read(*s.prefs), (States{1, 0, 0, 0, 0, 0}));
}
