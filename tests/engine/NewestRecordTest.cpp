/*
 * Checks that records kept for a later reader stay bounded when nobody reads them, first on the
 * container and then on two of its users.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/NewestRecord.h"
#include "hostapp/RecordingBridge.h"
#include "hostapp/ScriptedHost.h"

TEST(NewestRecord, KeepsOnlyTheNewestEntriesWhenNobodyAsks) {
    engine::NewestRecord<int, 4> record;
    for (int i = 0; i < 10; ++i) record.Add(i);
    // Ten entries into room for four drop 0 to 5. Take returns the rest oldest first and leaves
    // the record empty.
    EXPECT_EQ(record.Take(), (std::vector<int>{6, 7, 8, 9}));
    EXPECT_TRUE(record.Take().empty());
    record.Add(10);
    EXPECT_EQ(record.Take(), std::vector<int>{10});
}

TEST(NewestRecord, TheSoundsAndTheHostCallsOfALongRunAreBounded) {
    engine::AssetStore assets(engine::AssetStore::DefaultRoot());
    engine::SoundPlayer sound(assets, nullptr);
    RecordingBridge host(std::make_unique<ScriptedHost>());
    // The host check also needs this loop to reach kCallsKept; raising that above three times
    // kPlayedKept would make it fail.
    for (std::size_t i = 0; i < 3 * engine::SoundPlayer::kPlayedKept; ++i) {
        sound.Play("Resources://Music/pop");
        host.Call(HostMethodNamed("report"), {std::string("game_start")});
    }
    EXPECT_EQ(sound.TakePlayed().size(), engine::SoundPlayer::kPlayedKept);
    EXPECT_EQ(host.TakeCalls().size(), RecordingBridge::kCallsKept);
}
