/*
 * Exercises a pool that hands out copies of a prefab and takes them back after a delay. Preload
 * fills the queue, GetObject takes a copy out, and PutObject queues it again or destroys it,
 * depending on how full the queue is when the delay ends. The tests run the scene forward for the
 * delays to pass.
 */
#include <gtest/gtest.h>

#include "../ServicesFixture.h"
#include "effects/ObjectPool.h"

namespace {

struct Pool : ::testing::Test, ServicesFixture {
    ObjectPool* pool = nullptr;
    Pool() {
        // The prefab is requested by its path, Effect/Burst, but its queue is counted under the
        // name Burst.
        dir.Write("Effect/Burst.json", R"({"name": "Burst", "size": [10, 10]})");
        pool = &scene.Root().CreateChild("Pool").AddComponent<ObjectPool>();
    }
    std::size_t Queued() const { return pool->QueuedCount("Burst"); }
};

}  // namespace

TEST_F(Pool, MaxCountIsClampedToTen) {
    for (auto [given, kept] : {std::pair{-3, 0}, {0, 0}, {7, 7}, {10, 10}, {25, 10}}) {
        pool->SetMaxCount(given);
        EXPECT_EQ(pool->MaxCount(), kept) << given;
    }
}

TEST_F(Pool, PreloadIgnoresTheLimitButReturnsRespectIt) {
    pool->Preload("Effect/Burst", 15);
    EXPECT_EQ(Queued(), 15u);
    auto get = [&] { return pool->GetObject("Effect/Burst", nullptr, {0, 0}, 0, {0, 0}); };

    // A reference is kept instead of the pointer because the node is destroyed during the wait;
    // the reference then tests false, where a pointer would dangle.
    engine::NodeRef refused = get()->Ref();
    pool->PutObject(*refused.Get(), 0.6);  // 14 queued: the pool is full
    RunSeconds(0.65);
    EXPECT_FALSE(refused) << "a copy handed back to a full pool is destroyed after its delay";
    EXPECT_EQ(Queued(), 14u);

    std::vector<engine::Node*> out;
    for (int i = 0; i < 5; ++i) out.push_back(get());
    // 14 queued less the five taken leaves 9, one below the limit of 10 that applies here without
    // a SetMaxCount call.
    EXPECT_EQ(Queued(), 9u);
    pool->PutObject(*out[0], 0.6);  // 9 queued: taken back
    RunSeconds(0.65);
    EXPECT_EQ(Queued(), 10u);
    engine::NodeRef second = out[1]->Ref();
    pool->PutObject(*out[1], 0.6);  // 10 queued: full again
    RunSeconds(0.65);
    EXPECT_EQ(Queued(), 10u);
    EXPECT_FALSE(second);
}

TEST_F(Pool, ReturnedCopiesWaitTheirDelayThenComeBackInactive) {
    engine::Node* burst = pool->GetObject("Effect/Burst", nullptr, {100, 200}, 45, {0, 0});
    ASSERT_NE(burst, nullptr);
    EXPECT_EQ(burst->Name(), "Burst");
    EXPECT_EQ(burst->WorldPosition(), (engine::Vec2{100, 200}));
    EXPECT_EQ(burst->rotation, 45);
    pool->PutObject(*burst, 0.6);
    RunSeconds(0.55);
    EXPECT_TRUE(burst->ActiveSelf());
    // 0.55 s and 0.1 s add up to 0.65 s, past the 0.6 s delay, so the copy goes inactive within
    // this second wait.
    RunSeconds(0.1);
    EXPECT_FALSE(burst->ActiveSelf());
    EXPECT_EQ(Queued(), 1u);
    engine::Node* again = pool->GetObject("Effect/Burst", nullptr, {-50, 10}, 90, {5, 0});
    EXPECT_EQ(again, burst) << "the queued copy is reused";
    EXPECT_TRUE(again->ActiveSelf());
    EXPECT_EQ(again->WorldPosition(), (engine::Vec2{-45, 10})) << "placed, then moved by the offset";
    EXPECT_EQ(again->rotation, 45) << "a reused copy keeps its rotation";
}
