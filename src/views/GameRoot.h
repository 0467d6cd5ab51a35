// The game scene's root. When it starts it makes the football effect layer,
// the view cache and the view stack, which enters the main menu, and writes
// the first cup record; it takes the views down when it goes. It also keeps
// the football and cup counters with their targets, the cup levels and the
// one-second click guard, and hears the host's callbacks addressed to it.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/scene/Component.h"
#include "engine/scene/PressLock.h"
#include "host/HostCallbacks.h"

namespace engine {
class Node;
}

class GameRoot : public engine::Component {
public:
    static inline GameRoot* Instance = nullptr;
    explicit GameRoot(std::vector<int> cupLevels = {}, int footBallTargetCount = 1, int cupTargetCount = 1)
        : cupLevel(std::move(cupLevels)), footBallTarget(footBallTargetCount), cupTarget(cupTargetCount) {}
    ~GameRoot() override;

    static constexpr const char* kFootballLayer = "FootBallCanvas";
    // The layer football effects fly in, made when the scene starts.
    engine::Node* footballEffCanvas = nullptr;
    // The coin pool's yesterday panel, shown by the board's coin-pool control;
    // none until the scene's layout has one.
    engine::Node* yesterdayPanel = nullptr;
    // The levels whose pass awards a cup (from the layout).
    std::vector<int> cupLevel;
    // The counts the football target's cash-out asks for (from the layout).
    int footBallTarget;
    int cupTarget;
    // The click guard: held for one second after OnclickWait.
    static inline engine::PressLock iswaitzerofive;

    int Cup() const;
    void SetCup(int value);
    // The footballs that reached the football target, stored.
    int FootBall() const;
    // Stores the count and tells onFootBallChanged (the overlay shows it).
    void SetFootBall(int value);
    std::function<void()> onFootBallChanged;

    // The football target's amount as text: the host's "getFakeMoney", "$100" when it answers nothing.
    static std::string fakeMoney();
    // "FootBall": the count in red over its target ("<color=red>3</color>/10"); any other type the cups'.
    std::string GetFakeValue(const std::string& type) const;
    // "FootBall": the count over its target; any other type the cups'. Not clamped.
    float GetFakeProgress(const std::string& type) const;
    bool FakeTargetsReached() const;
    // The cash-out tip, in the board's language: how many footballs are still
    // missing, once they are in how many cups; nullopt once both targets are reached.
    std::optional<std::string> GetTips() const;
    void OnclickWait();
    // The host's money callback "a,b" (both numbers, not used): the reward
    // dialog shows the amounts the host gave it, if any.
    void MoneyCallback(const std::string& curtotal);

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    HostSubscriptions hostCallbacks_;
};
