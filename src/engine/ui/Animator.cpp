/*
 * Plays one named clip at a time by writing its sampled values into the nodes its tracks name. A
 * trigger or OnEnable goes through Play, which poses the clip at once; Update then calls Advance
 * while something plays. Advance works out the position from the clock and `start_`, poses the
 * targets and follows "then" at a clip's end. Switching a node on or off can call back into this
 * object in mid-pose, so Pose reports whether its clip is still the one playing.
 */
#include "engine/ui/Animator.h"

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/NodePath.h"

namespace engine {

namespace {
// Bounds hand-overs within one frame, against a loop of empty clips.
constexpr int kMaxHandOvers = 32;
}  // namespace

// The set of states is fixed from here on, and map entries stay where they are, which keeps
// `current_` valid.
Animator::Animator(Clips clips, std::string defaultClip) : defaultClip_(std::move(defaultClip)) {
    for (auto& [name, clip] : clips) states_.emplace(name, State{std::move(clip), {}, false});
}

void Animator::SetTrigger(std::string_view name) {
    lastTrigger_ = std::string(name);
    auto it = states_.find(name);
    if (it == states_.end()) {
        if (reportedUnknown_.emplace(name).second) {
            Log::Info("animator on '" + GetNode().Path() + "' has no clip for trigger '" + lastTrigger_ + "'");
        }
        return;
    }
    if (!IsActiveAndEnabled()) return;  // a hidden animator has no state to enter
    // The clip counts from EventTime but is posed for Now, so a gap between the two is time
    // already played.
    Play(it, GetScene().GetClock().EventTime());
}

void Animator::OnEnable() {
    if (defaultClip_.empty()) return;
    auto it = states_.find(defaultClip_);
    if (it == states_.end()) {
        Log::Warning("animator on '" + GetNode().Path() + "' has no default clip '" + defaultClip_ + "'");
        return;
    }
    Play(it, GetScene().GetClock().EventTime());
}

void Animator::OnDisable() { playing_ = false; }

void Animator::Update(float) {
    if (playing_) Advance(GetScene().GetClock().Now());
    // Most animators wait for a trigger; the frame walk leaves them out until one plays.
    if (!playing_) SetUpdating(false);
}

void Animator::Play(States::iterator state, Micros startAt) {
    currentName_ = state->first;
    current_ = &state->second;
    start_ = startAt;
    playing_ = true;
    SetUpdating(true);
    // Raised before Advance, so that a Pose further up the call stack can tell that its clip was
    // replaced.
    ++plays_;
    Advance(GetScene().GetClock().Now());
}

// Runs once per state, at its first play; later plays reuse the targets.
void Animator::Bind(State& state) {
    state.bound = true;
    state.targets.clear();
    for (const auto& track : state.clip.tracks) {
        Target target;
        Node* node = FindFrom(GetNode(), track.path);
        if (!node) {
            Log::Warning("animator on '" + GetNode().Path() + "' animates a missing node '" + track.path + "'");
        } else if (track.property == AnimProperty::Alpha) {
            target.group = node->GetComponent<CanvasGroup>();
            if (!target.group) target.group = &node->AddComponent<CanvasGroup>();
        }
        // A missing node still gets an entry, because Pose pairs tracks and targets by index.
        target.node = NodeRef(node);
        state.targets.push_back(target);
    }
}

void Animator::Advance(Micros now) {
    // Each turn handles one clip. If a 0.3 s clip started at 0 and the time is 0.35 s, it is posed
    // at its end, `start_` moves to 0.3 s and the next clip is posed at 0.05 s.
    for (int handOvers = 0; playing_; ++handOvers) {
        State& state = *current_;
        if (!state.bound) Bind(state);
        Micros length = SecondsToMicros(state.clip.Length());
        Micros elapsed = now - start_;
        if (elapsed < length) {
            Pose(state, static_cast<float>(MicrosToSeconds(elapsed)));
            return;
        }
        // The end pose is applied even when the frame jumped past it, so the last keys take
        // effect. On false, `current_` and `start_` may already belong to another play and must be
        // left alone.
        if (!Pose(state, state.clip.Length())) return;
        auto next = state.clip.then.empty() ? states_.end() : states_.find(state.clip.then);
        if (next == states_.end()) {
            if (!state.clip.then.empty()) {
                Log::Warning("animator clip '" + currentName_ + "' hands over to a missing clip '" + state.clip.then + "'");
            }
            playing_ = false;
            return;
        }
        if (handOvers == kMaxHandOvers) {
            Log::Warning("animator clips after '" + currentName_ + "' loop without taking time: stopped");
            playing_ = false;
            return;
        }
        currentName_ = next->first;
        current_ = &next->second;
        start_ += length;
    }
}

bool Animator::Pose(State& state, float t) {
    // `playing_` alone would not reveal a restart, since Play sets it back to true.
    std::uint64_t play = plays_;
    for (std::size_t i = 0; i < state.clip.tracks.size(); ++i) {
        const AnimTrack& track = state.clip.tracks[i];
        Node* node = state.targets[i].node.Get();
        if (!node) continue;
        Vec2 v = track.Sample(t);
        switch (track.property) {
            case AnimProperty::Scale: node->scale = v; break;
            case AnimProperty::Position: node->rect.anchoredPosition = v; break;
            case AnimProperty::Rotation: node->rotation = v.x; break;
            case AnimProperty::Alpha: state.targets[i].group->alpha = v.x; break;
            case AnimProperty::Active:
                node->SetActive(v.x >= 0.5f);
                // SetActive can disable this animator or lead to another trigger. Stopping here
                // keeps the old clip's remaining tracks from overwriting the new pose.
                if (!playing_ || plays_ != play) return false;
                break;
        }
    }
    return true;
}

}  // namespace engine
