/*
 * Counts a prop's seconds down to the grant of one more prop. A button enters itself in a table by
 * prop type when it wakes; its start then resumes a stored countdown, less the time the game was
 * closed. Frame steps and skipped time both lower the same remaining value, and both end in one
 * finish step once it is below zero. The preference doubles as the state: a stored value equal to
 * the full length means that no countdown is running.
 */
#include "board/PropCooldown.h"

#include <cmath>

#include "board/OfflineTimeManager.h"
#include "board/StarGameMainView.h"
#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "host/T.h"

namespace {
// Indexed by the prop type's number. A second button of the same type overwrites the first one's
// entry.
std::array<PropCooldown*, 4> live{};
// Frame times come in whole microseconds: sixty frames of a second may add up to a hair less.
constexpr double kRounding = 1e-4;
}

PropCooldown::Setup PropCooldown::Setup::FromLayout(const nlohmann::json& fields) {
    using engine::LayoutField::String;
    Setup s;
    s.timeBG = String(fields, "timeBG", s.timeBG);
    s.GameCountTimeText = String(fields, "GameCountTimeText", s.GameCountTimeText);
    return s;
}

PropCooldown::~PropCooldown() {
    // Cleared only while it still points here: a newer button of this type may have taken the slot
    // before the old one goes.
    if (live[static_cast<std::size_t>(type_)] == this) live[static_cast<std::size_t>(type_)] = nullptr;
}

PropCooldown* PropCooldown::Of(PropType type) { return live[static_cast<std::size_t>(type)]; }

int PropCooldown::Duration() const {
    switch (type_) {
        case PropType::Shuffle: return T::exchangeStarDJS;
        case PropType::Colour: return T::changeColorDJS;
        case PropType::Hammer: return T::deleteStarDJS;
        case PropType::Bomb: return T::zhadanStarDJS;
    }
    return T::deleteStarDJS;
}

// 605 s gives 10 minutes and a rest of 5, padded to "10:05".
std::string PropCooldown::FormatTime(float remaining) {
    const int minutes = static_cast<int>(remaining / 60.0f);
    const long seconds = std::lround(std::fmod(remaining, 60.0f));
    return std::to_string(minutes) + ":" + (seconds < 10 && seconds >= 0 ? "0" : "") + std::to_string(seconds);
}

void PropCooldown::Awake() {
    live[static_cast<std::size_t>(type_)] = this;
    engine::Node& node = GetNode();
    timeBG = node.Find(setup_.timeBG);
    if (engine::Node* text = node.Find(setup_.GameCountTimeText)) GameCountTimeText = text->GetComponent<engine::Text>();
    if (!timeBG || !GameCountTimeText) {
        engine::Log::Error("prop cooldown on '" + node.Name() + "' lacks '" + setup_.timeBG + "' or its text");
    }
    if (timeBG) timeBG->SetActive(false);
    // Without a stored value the full length is read, which the start step takes as idle.
    GameTime = static_cast<float>(GetServices().Prefs().GetInt(InfoOf(type_).cooldownKey, Duration()));
    Show(GameTime);
}

void PropCooldown::Start() {
    // Stored below its full length: a countdown was running when the game went.
    const int stored = static_cast<int>(GameTime);
    // Taken before the early return, so an idle prop uses up its share too. Otherwise a countdown
    // begun later in the run could lose the closed time when its button is made again.
    const int offline = OfflineTimeManager::TakeOfflineSecondsAtStart(type_);
    if (stored >= Duration()) return;
    StartTime(stored);
    // Must follow StartTime, since Skip does nothing while no countdown runs. With 100 s stored
    // and 130 s away the rest is -30, and the prop is granted at once.
    Skip(offline);
}

void PropCooldown::OnDestroy() {
    if (live[static_cast<std::size_t>(type_)] == this) live[static_cast<std::size_t>(type_)] = nullptr;
}

void PropCooldown::OnApplicationPause(bool paused) {
    if (paused || !isStartTime || !OfflineTimeManager::Instance) return;
    // A clock set back gives a negative time, which counts as none.
    Skip(std::max(0, OfflineTimeManager::Instance->GetOfflineTimeToInt(TimeType::Second)));
}

void PropCooldown::Skip(int seconds) {
    if (seconds <= 0 || !isStartTime) return;
    GameTime -= static_cast<float>(seconds);
    // Strictly below zero: 10 s left and 10 s away leaves 0, and the next whole-second step ends
    // it.
    if (GameTime < 0.0f) {
        Finish();
        return;
    }
    StoreRemaining();
    Show(GameTime);
}

void PropCooldown::StartTime(int seconds) {
    GameTime = static_cast<float>(seconds);
    timer = 0.0;
    isStartTime = true;
    if (timeBG) timeBG->SetActive(true);
    StoreRemaining();
    Show(GameTime);
}

void PropCooldown::CloseDJS() {
    isStartTime = false;
    GameTime = static_cast<float>(Duration());
    StoreRemaining();
    if (timeBG) timeBG->SetActive(false);
    Show(GameTime);
}

void PropCooldown::Update(float dt) {
    if (!isStartTime) return;
    const float shown = GameTime;
    timer += static_cast<double>(dt);
    // Sixty frames of 16,666 microseconds make 0.99996 s, which passes the 0.9999 limit, so the
    // step does not slip to the next frame.
    if (timer >= 1.0 - kRounding) {
        timer = 0.0;  // a long frame still moves it by one second
        GameTime -= 1.0f;
        StoreRemaining();
        // The text gets the value from before the step: from 600 it stores 599 and still shows
        // "10:00".
        Show(shown);
    }
    if (GameTime < 0.0f) Finish();
}

void PropCooldown::Finish() {
    // The full length is stored first: a finished countdown must not resume.
    CloseDJS();
    if (StarGameMainView::Instance) {
        StarGameMainView::Instance->AddPropNum(type_);
    } else {
        engine::Log::Warning("a prop cooldown ended without a board; its prop goes to the stock");
        // The increment goes through the reference, so the global stock and the stored one get the
        // same number.
        GetServices().Prefs().SetInt(InfoOf(type_).stockKey, ++PropStock(type_));
    }
}

void PropCooldown::StoreRemaining() {
    GetServices().Prefs().SetInt(InfoOf(type_).cooldownKey, static_cast<int>(GameTime));
}

void PropCooldown::Show(float remaining) {
    if (GameCountTimeText) GameCountTimeText->text = FormatTime(remaining);
}
