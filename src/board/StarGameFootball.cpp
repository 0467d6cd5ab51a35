// Cash mode's footballs: each piece a move pops leaves a football on the
// scene root's football layer, and the move's settle sequence flies them one
// after another to the football target, where each one counts.
#include <cmath>

#include "board/MoveRules.h"
#include "board/Star.h"
#include "board/StarGameMainView.h"
#include "effects/BurstEffect.h"
#include "effects/ObjectPool.h"
#include "engine/Services.h"
#include "engine/prefs/PrefStore.h"
#include "host/PrefKeys.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Text.h"
#include "views/GameRoot.h"
#include "views/WorldUnits.h"

namespace {
constexpr double kSecondsPerUnit = 0.008;  // of flight, per world unit of distance
constexpr double kBurstLife = 0.6;
constexpr float kBurstSize = 0.6f;
constexpr double kBurstsHiddenAfter = 0.4;  // after the last launch
constexpr int kGreen = 1;

// A football that has done: hidden at once and back to the pool.
void Retire(engine::Node& football) {
    football.SetActive(false);
    if (ObjectPool::me) ObjectPool::me->PutObject(football, 0.0);
}
}  // namespace

// Footballs come from the effect pool, as the bursts do, and go back to it when they arrive.
void StarGameMainView::MakeFootball(const Star& piece) {
    GameRoot* root = GameRoot::Instance;
    engine::Node* layer = root ? root->footballEffCanvas : nullptr;
    if (!layer || !ObjectPool::me) return;
    const engine::Vec2 at = piece.GetNode().WorldPosition();
    engine::Node* football = ObjectPool::me->GetObject(setup_.football_Effect, layer, at, 0.0f, {0.0f, 0.0f});
    if (!football) return;
    if (football->Parent() != layer) {
        football->SetParent(*layer);
        football->SetWorldPosition(at);
    }
    allFootBallEff.push_back(football->Ref());
}

void StarGameMainView::FlyFootballEffect() {
    if (allFootBallEff.empty()) return;
    StartCoroutine(FootballFlight(std::move(allFootBallEff)));
    allFootBallEff.clear();
}

engine::Task StarGameMainView::FootballFlight(std::vector<engine::NodeRef> footballs) {
    const double interval = MoveRules::FootballLaunchInterval(static_cast<int>(footballs.size()));
    struct Burst {
        engine::NodeRef node;
        engine::Micros returned;  // when the pool takes it back
    };
    auto bursts = std::make_shared<std::vector<Burst>>();
    engine::NodeRef target = footballFlyTarget ? footballFlyTarget->Ref() : engine::NodeRef{};
    // The flight's counts in one commit instead of one per football.
    engine::PrefStore::Batch countWrites(Svc().Prefs(), {PrefKey::UserFootBallCount});
    for (std::size_t i = 0; i < footballs.size(); ++i) {
        if (i > 0) co_await engine::WaitSeconds(interval);
        engine::Node* football = footballs[i].Get();
        engine::Node* to = target.Get();
        if (!football || football->IsDestroying()) continue;
        if (!to) {
            Retire(*football);
            continue;
        }
        const engine::Vec2 end = to->WorldPosition();
        const engine::Vec2 start = football->WorldPosition();
        const double distance = std::hypot(end.x - start.x, end.y - start.y) / kWorldUnit;
        engine::NodeRef flying = football->Ref();
        engine::Scene* scene = &GetScene();
        engine::DoMove(*football, end, kSecondsPerUnit * distance).OnComplete([scene, flying, end, bursts] {
            GameRoot* root = GameRoot::Instance;
            if (root) root->SetFootBall(root->FootBall() + 1);
            if (Instance) Instance->ShowFootballCount();
            engine::Node* layer = root ? root->footballEffCanvas : nullptr;
            if (ObjectPool::me && layer) {
                const std::string green = MoveRules::BurstTemplate(kGreen);
                if (engine::Node* burst = ObjectPool::me->GetObject(green, layer, end, 0.0f, {0.0f, 0.0f})) {
                    if (burst->Parent() != layer) burst->SetParent(*layer);
                    burst->SetWorldPosition(end);
                    if (auto* effect = burst->GetComponent<BurstEffect>()) effect->Play(kBurstSize);
                    ObjectPool::me->PutObject(*burst, kBurstLife);
                    const engine::Micros now = scene->GetClock().EventTime();
                    bursts->push_back({burst->Ref(), now + engine::SecondsToMicros(kBurstLife)});
                }
            }
            if (engine::Node* arrived = flying.Get()) Retire(*arrived);
        });
    }
    co_await engine::WaitSeconds(kBurstsHiddenAfter);
    // Bursts the pool has taken back may already serve another piece.
    const engine::Micros now = GetScene().GetClock().EventTime();
    for (const Burst& burst : *bursts) {
        engine::Node* node = burst.node.Get();
        if (node && now < burst.returned) node->SetActive(false);
    }
}
