// The time the game spends closed: the local time is stamped under "LastTime"
// whenever the application pauses or quits, and the time since that stamp is
// the offline time. The cooldowns take the offline time of the start of a run
// once each, so what ran out while the game was closed has ended.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "board/Props.h"
#include "engine/scene/Component.h"

enum class TimeType { Hour = 0, Minute = 1, Second = 2 };

class OfflineTimeManager : public engine::Component {
public:
    static inline OfflineTimeManager* Instance = nullptr;
    ~OfflineTimeManager() override;

    // Whole hours, minutes or seconds (any other value: minutes) since the stamp,
    // truncated toward zero; 0 without a stamp.
    int GetOfflineTimeToInt(TimeType type) const;
    double GetOfflineTimeToDouble(TimeType type) const;

    // Seconds the game was closed before this run, for the cooldown of `type`:
    // the first ask of each prop in a run gets them, later ones 0.
    static int TakeOfflineSecondsAtStart(PropType type);

    // A local time as stored: ticks of 100 ns since 0001-01-01 00:00, as decimal text.
    static std::string StampText(std::int64_t localMicros);
    static std::optional<std::int64_t> StampMicros(const std::string& text);

    // A new run in the same process starts without what the last one took.
    static void ResetToInitial();

protected:
    void Awake() override;
    void OnDestroy() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;

private:
    void Stamp();
    static inline std::optional<int> offlineAtStart;  // of this run, once measured
    static inline std::array<bool, 4> taken{};         // by prop type: its cooldown took it
};
