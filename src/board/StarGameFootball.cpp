// Cash mode's footballs: each piece a move pops leaves a football on the
// scene root's football layer, and the move's settle sequence flies them one
// after another to the football target, where each one counts.
#include <cmath>
#include <memory>
#include <optional>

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
    engine::Node* football = ObjectPool::me->GetObjectUnder(setup_.football_Effect, *layer, piece.GetNode().WorldPosition());
    if (!football) return;
    allFootBallEff.push_back(football->Ref());
}

void StarGameMainView::FlyFootballEffect() {
    if (allFootBallEff.empty()) return;
    StartCoroutine(FootballFlight(std::move(allFootBallEff)));
    allFootBallEff.clear();
}

// What a flight's arrivals share with it.
struct StarGameMainView::Flight {
    struct Burst {
        engine::NodeRef node;
        engine::Micros returned;  // when the pool takes it back
    };
    std::vector<Burst> bursts;
    // The flight's counts committed together, with its move's writes when the
    // move is still open, once the last football is in.
    std::optional<engine::PrefStore::Batch> countWrites;
    int flying = 0;
    bool launched = false;
    void Landed() {
        if (--flying == 0 && launched) countWrites.reset();
    }
};

engine::Task StarGameMainView::FootballFlight(std::vector<engine::NodeRef> footballs) {
    const double interval = MoveRules::FootballLaunchInterval(static_cast<int>(footballs.size()));
    auto flight = std::make_shared<Flight>();
    flight->countWrites.emplace(Svc().Prefs(), std::vector<std::string>{PrefKey::UserFootBallCount});
    engine::NodeRef target = footballFlyTarget ? footballFlyTarget->Ref() : engine::NodeRef{};
    engine::Scene* scene = &GetScene();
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
        engine::NodeRef ball = football->Ref();
        ++flight->flying;
        engine::DoMove(*football, end, kSecondsPerUnit * distance).OnComplete([scene, ball, end, flight] {
            FootballArrived(*scene, end, *flight);
            if (engine::Node* arrived = ball.Get()) Retire(*arrived);
        });
    }
    flight->launched = true;
    if (flight->flying == 0) flight->countWrites.reset();
    co_await engine::WaitSeconds(kBurstsHiddenAfter);
    flight->countWrites.reset();
    // Bursts the pool has taken back may already serve another piece.
    const engine::Micros now = scene->GetClock().EventTime();
    for (const Flight::Burst& burst : flight->bursts) {
        engine::Node* node = burst.node.Get();
        if (node && now < burst.returned) node->SetActive(false);
    }
}

void StarGameMainView::FootballArrived(engine::Scene& scene, engine::Vec2 at, Flight& flight) {
    GameRoot* root = GameRoot::Instance;
    if (root) root->SetFootBall(root->FootBall() + 1);
    flight.Landed();
    engine::Node* layer = root ? root->footballEffCanvas : nullptr;
    if (!ObjectPool::me || !layer) return;
    engine::Node* burst = ObjectPool::me->GetObjectUnder(MoveRules::BurstTemplate(kGreen), *layer, at);
    if (!burst) return;
    if (auto* effect = burst->GetComponent<BurstEffect>()) effect->Play(kBurstSize);
    ObjectPool::me->PutObject(*burst, kBurstLife);
    flight.bursts.push_back({burst->Ref(), scene.GetClock().EventTime() + engine::SecondsToMicros(kBurstLife)});
}
