/*
 * Measures how long the game was away and hands that time out once per prop. Pausing and quitting
 * store the local time as text under LastTime; the first Awake compares it with the clock and
 * keeps the seconds in offlineAtStart. TakeOfflineSecondsAtStart then gives that same figure to
 * each prop type once, until ResetToInitial clears both.
 */
#include "board/OfflineTimeManager.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Scene.h"
#include "host/PrefKeys.h"

namespace {
constexpr std::int64_t kTicksPerMicro = 10;
constexpr std::int64_t kTicksTo1970 = 621355968000000000;  // 0001-01-01 to 1970-01-01
}  // namespace

void OfflineTimeManager::ResetToInitial() {
    offlineAtStart.reset();
    taken = {};
}

OfflineTimeManager::~OfflineTimeManager() {
    if (Instance == this) Instance = nullptr;
}

void OfflineTimeManager::Awake() {
    Instance = this;
    // Measured once, before a pause of this run stamps a newer time.
    if (!offlineAtStart) offlineAtStart = std::max(0, GetOfflineTimeToInt(TimeType::Second));
}

void OfflineTimeManager::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void OfflineTimeManager::OnApplicationPause(bool paused) {
    if (paused) Stamp();
}

void OfflineTimeManager::OnApplicationQuit() { Stamp(); }

void OfflineTimeManager::Stamp() {
    GetServices().Prefs().SetString(PrefKey::LastTime, StampText(GetScene().GetClock().LocalTime()));
}

std::string OfflineTimeManager::StampText(std::int64_t localMicros) {
    // A tick is a tenth of a microsecond. One second after 1970 began is 1000000 microseconds,
    // stored as 621355968010000000.
    return std::to_string(localMicros * kTicksPerMicro + kTicksTo1970);
}

std::optional<std::int64_t> OfflineTimeManager::StampMicros(const std::string& text) {
    std::int64_t ticks = 0;
    auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), ticks);
    // The whole text must be one non-negative number; anything left over after the digits rejects
    // it.
    if (ec != std::errc{} || end != text.data() + text.size() || ticks < 0) return std::nullopt;
    return (ticks - kTicksTo1970) / kTicksPerMicro;
}

double OfflineTimeManager::GetOfflineTimeToDouble(TimeType type) const {
    const std::int64_t now = GetScene().GetClock().LocalTime();
    const std::string text = GetServices().Prefs().GetString(PrefKey::LastTime);
    // Starting from now makes a missing or unreadable stamp come out as zero time away.
    std::int64_t since = now;
    if (!text.empty()) {
        if (auto stamped = StampMicros(text)) {
            since = *stamped;
        } else {
            engine::Log::Warning("stored \"LastTime\" is not a time: " + text + "; no offline time");
        }
    }
    const double seconds = static_cast<double>(now - since) / 1e6;
    switch (type) {
        case TimeType::Hour: return seconds / 3600.0;
        case TimeType::Second: return seconds;
        case TimeType::Minute: break;
    }
    return seconds / 60.0;
}

int OfflineTimeManager::GetOfflineTimeToInt(TimeType type) const {
    // A stamp from far away (a wrong clock) must not overflow.
    return static_cast<int>(std::clamp(std::trunc(GetOfflineTimeToDouble(type)), -2147483647.0, 2147483647.0));
}

int OfflineTimeManager::TakeOfflineSecondsAtStart(PropType type) {
    bool& once = taken[static_cast<std::size_t>(type)];
    if (once) return 0;
    // Marked before the measurement is looked at, so a call made without one also uses up this
    // type's turn and returns 0.
    once = true;
    if (!offlineAtStart) engine::Log::Warning("no OfflineTimeManager in the scene: a cooldown resumes without offline time");
    return offlineAtStart.value_or(0);
}
