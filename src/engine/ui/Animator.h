// A small animation state machine: named clips (see AnimationClip.h), one
// playing at a time. A trigger plays the clip of its name from the start; a
// clip may hand over to another when it ends ("then"), which carries the
// leftover time so chains and loops keep exact timing. The default clip plays
// each time the animator is enabled. Time is the scene's scaled game time.
#pragma once

#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/ui/AnimationClip.h"

namespace engine {

class CanvasGroup;

class Animator : public Component {
public:
    using Clips = std::map<std::string, AnimationClip, std::less<>>;

    explicit Animator(Clips clips, std::string defaultClip = {});

    // Plays the clip named `name`; an unknown name is ignored (and logged once).
    // The name is remembered either way, so tests can ask what was fired.
    void SetTrigger(std::string_view name);

    bool IsPlaying() const { return playing_; }
    const std::string& CurrentClip() const { return currentName_; }  // "" before any
    const std::string& LastTrigger() const { return lastTrigger_; }
    bool HasClip(std::string_view name) const { return states_.find(name) != states_.end(); }

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update(float dt) override;

private:
    struct Target {
        NodeRef node;
        CanvasGroup* group = nullptr;  // for alpha tracks; lives as long as `node`
    };
    struct State {
        AnimationClip clip;
        std::vector<Target> targets;  // one per track, found when first played
        bool bound = false;
    };

    using States = std::map<std::string, State, std::less<>>;

    void Play(States::iterator state, Micros startAt);
    void Bind(State& state);
    void Advance(Micros now);
    // Poses the targets at `t` seconds into the clip; false when switching a
    // node stopped this animator or made it play something else.
    bool Pose(State& state, float t);

    States states_;
    std::string defaultClip_;
    std::string currentName_;
    std::string lastTrigger_;
    State* current_ = nullptr;
    Micros start_ = 0;
    bool playing_ = false;
    std::uint64_t plays_ = 0;  // counts Play calls, to notice one from inside Pose
    std::set<std::string, std::less<>> reportedUnknown_;
};

}  // namespace engine
