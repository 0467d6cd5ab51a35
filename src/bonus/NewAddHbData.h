// The novice benefits' stored counters: the claimed amounts, and the four
// tasks' progress (envelope money collected, levels passed, tasks finished,
// videos watched). Each add stores its field at once.
#pragma once

namespace engine {
class PrefStore;
}

class NewAddHbData {
public:
    static constexpr const char* kNewPlayerHb = "NewAddPanel_NewPlayerHb";
    static constexpr const char* kMoneyHb = "NewAddPanel_MoneyHb";
    static constexpr const char* kPassLevel = "NewAddPanel_PassLevel";
    static constexpr const char* kFinishTask = "NewAddPanel_FinishTask";
    static constexpr const char* kWatchVideo = "NewAddPanel_WatchVideo";
    static constexpr const char* kHighestLevel = "HighestLevel";

    explicit NewAddHbData(engine::PrefStore& prefs);

    float newPlayerHb = 0.0f;
    float moneyhb = 0.0f;
    int passlevel = 0;
    int finishTask = 0;
    int watchVideo = 0;

    void ReadData();
    void AddNewPlayerHb(float money);
    void AddMoneyHb(float money);
    // Counts `adds` when `levels` is above the highest level counted so far, which it then becomes.
    void AddPassLevel(int levels, int adds);
    void AddFinishTask(int adds);
    void AddWatchVideo(int adds);
    // Task `task`'s progress (0 envelope money, 1 levels, 2 tasks, 3 videos).
    double Progress(int task) const;

private:
    template <class V>
    void Add(V& field, const char* key, V adds);

    engine::PrefStore& prefs_;
};
