/*
 * Turns the JSON description of a clip into tracks of time-sorted keys and computes a track's
 * value at a given time. FromLayout hands each track to ReadTrack, which either returns a complete
 * track or names the first problem for the log. Sample relies on the key order that ReadTrack sets
 * up, and so does Length; tracks built by other means must be sorted as well.
 */
#include "engine/ui/AnimationClip.h"

#include <algorithm>
#include <optional>
#include <utility>

#include "engine/core/Log.h"

namespace engine {

namespace {

using json = nlohmann::json;

std::optional<AnimProperty> PropertyByName(std::string_view name) {
    static constexpr std::pair<std::string_view, AnimProperty> kNames[] = {
        {"scale", AnimProperty::Scale}, {"pos", AnimProperty::Position}, {"rotation", AnimProperty::Rotation},
        {"alpha", AnimProperty::Alpha}, {"active", AnimProperty::Active},
    };
    for (const auto& [n, p] : kNames) {
        if (n == name) return p;
    }
    return std::nullopt;
}

std::optional<Ease> EaseByName(std::string_view name) {
    static constexpr std::pair<std::string_view, Ease> kNames[] = {
        {"Linear", Ease::Linear},       {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},
        {"InOutQuad", Ease::InOutQuad}, {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic},
        {"InOutCubic", Ease::InOutCubic}, {"InSine", Ease::InSine},     {"OutSine", Ease::OutSine},
        {"InOutSine", Ease::InOutSine}, {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},
        {"InOutBack", Ease::InOutBack}, {"InBounce", Ease::InBounce},   {"OutBounce", Ease::OutBounce},
        {"InOutBounce", Ease::InOutBounce}, {"OutElastic", Ease::OutElastic},
    };
    for (const auto& [n, e] : kNames) {
        if (n == name) return e;
    }
    return std::nullopt;
}

// A key's value as the property takes it; nullopt when it does not fit.
std::optional<Vec2> KeyValue(const json& v, AnimProperty property) {
    // The size is tested before the elements are touched, since indexing a const JSON array past
    // its end is undefined.
    bool pair = v.is_array() && v.size() == 2 && v[0].is_number() && v[1].is_number();
    switch (property) {
        case AnimProperty::Position:
            if (pair) return Vec2{v[0].get<float>(), v[1].get<float>()};
            return std::nullopt;
        case AnimProperty::Scale:
            if (pair) return Vec2{v[0].get<float>(), v[1].get<float>()};
            if (v.is_number()) return Vec2{v.get<float>(), v.get<float>()};
            return std::nullopt;
        case AnimProperty::Active:
            if (v.is_boolean()) return Vec2{v.get<bool>() ? 1.0f : 0.0f, 0.0f};
            // Anything but true or false is tried as a number, so 1 and 0 work too.
            [[fallthrough]];
        case AnimProperty::Rotation:
        case AnimProperty::Alpha:
            if (v.is_number()) return Vec2{v.get<float>(), 0.0f};
            return std::nullopt;
    }
    return std::nullopt;
}

// The first problem found ends the reading, with `problem` set for the caller to log. A missing
// "path" or "ease" is no problem: the track keeps its defaults, the animator's own node and
// Linear.
std::optional<AnimTrack> ReadTrack(const json& t, std::string& problem) {
    if (!t.is_object()) {
        problem = "a track must be an object";
        return std::nullopt;
    }
    AnimTrack track;
    if (auto path = t.find("path"); path != t.end()) {
        if (!path->is_string()) {
            problem = "'path' must be a string";
            return std::nullopt;
        }
        track.path = path->get<std::string>();
    }
    auto property = t.find("property");
    auto named = property != t.end() && property->is_string() ? PropertyByName(property->get<std::string>()) : std::nullopt;
    if (!named) {
        problem = "unknown property " + (property != t.end() ? property->dump() : std::string("(none)"));
        return std::nullopt;
    }
    // Must be known before the keys are read, because it decides which values KeyValue accepts:
    // [1, 2] fits a position but not a rotation.
    track.property = *named;
    if (auto ease = t.find("ease"); ease != t.end()) {
        auto e = ease->is_string() ? EaseByName(ease->get<std::string>()) : std::nullopt;
        if (!e) {
            problem = "unknown ease " + ease->dump();
            return std::nullopt;
        }
        track.ease = *e;
    }
    auto keys = t.find("keys");
    if (keys == t.end() || !keys->is_array() || keys->empty()) {
        problem = "'keys' must be a non-empty list";
        return std::nullopt;
    }
    for (const auto& k : *keys) {
        auto value = k.is_array() && k.size() == 2 && k[0].is_number() ? KeyValue(k[1], track.property) : std::nullopt;
        // One bad key drops the whole track, not just that key.
        if (!value) {
            problem = "bad key " + k.dump();
            return std::nullopt;
        }
        track.keys.push_back({k[0].get<float>(), *value});
    }
    // Keys may be listed in any order. The stable sort keeps keys of equal time as written, which
    // allows a jump: with [0, 0], [1, 5], [1, 9] a linear track rises towards 5 and gives 9 from
    // second 1 on.
    std::stable_sort(track.keys.begin(), track.keys.end(),
                     [](const AnimKey& a, const AnimKey& b) { return a.time < b.time; });
    return track;
}

}  // namespace

Vec2 AnimTrack::Sample(float t) const {
    if (keys.empty()) return {};
    if (t <= keys.front().time) return keys.front().value;
    for (std::size_t i = 1; i < keys.size(); ++i) {
        const AnimKey& next = keys[i];
        // Skipping every key at or before `t` leaves prev.time <= t < next.time. The span below is
        // therefore above zero even when several keys share a time.
        if (t >= next.time) continue;
        const AnimKey& prev = keys[i - 1];
        // Holds the earlier key until the next one is reached: with 1 at 0 s and 0 at 0.5 s, the
        // value is still 1 at 0.4 s.
        if (property == AnimProperty::Active) return prev.value;
        float span = next.time - prev.time;
        // With keys 1.1 at 0.2 s and 1 at 0.3 s, t = 0.25 is half of the segment; the ease is
        // given 0.5 and its result weighs the two values.
        return Lerp(prev.value, next.value, Evaluate(ease, (t - prev.time) / span));
    }
    return keys.back().value;
}

// The last key of a track is its latest, as the keys are sorted, so the longest track decides. A
// clip without keys has length 0, and key times below zero do not make it negative.
float AnimationClip::Length() const {
    float length = 0.0f;
    for (const auto& t : tracks) {
        if (!t.keys.empty()) length = std::max(length, t.keys.back().time);
    }
    return length;
}

// A description that is no object gives an empty clip. Tracks that fail to read are dropped one by
// one, and "then" is read whatever became of them.
AnimationClip AnimationClip::FromLayout(const json& description, std::string_view name) {
    AnimationClip clip;
    if (!description.is_object()) {
        Log::Warning("animation clip '" + std::string(name) + "' must be an object");
        return clip;
    }
    if (auto tracks = description.find("tracks"); tracks != description.end() && tracks->is_array()) {
        for (const auto& t : *tracks) {
            std::string problem;
            if (auto track = ReadTrack(t, problem)) {
                clip.tracks.push_back(std::move(*track));
            } else {
                Log::Warning("animation clip '" + std::string(name) + "' skips a track: " + problem);
            }
        }
    }
    if (auto then = description.find("then"); then != description.end()) {
        if (then->is_string()) {
            clip.then = then->get<std::string>();
        } else {
            Log::Warning("animation clip '" + std::string(name) + "': 'then' must name a clip");
        }
    }
    return clip;
}

}  // namespace engine
