/*
 * Keeps the counters in memory and in the preferences in step. The constructor loads them, and the
 * add methods go through the Add template, which raises a field and writes it under its key.
 */
#include "bonus/NewAddHbData.h"

#include <type_traits>

#include "engine/prefs/PrefStore.h"

NewAddHbData::NewAddHbData(engine::PrefStore& prefs) : prefs_(prefs) { ReadData(); }

void NewAddHbData::ReadData() {
    // Each field is its own fallback, so a missing key leaves the value as it was.
    newPlayerHb = prefs_.GetFloat(kNewPlayerHb, newPlayerHb);
    moneyhb = prefs_.GetFloat(kMoneyHb, moneyhb);
    passlevel = prefs_.GetInt(kPassLevel, passlevel);
    finishTask = prefs_.GetInt(kFinishTask, finishTask);
    watchVideo = prefs_.GetInt(kWatchVideo, watchVideo);
}

template <class V>
void NewAddHbData::Add(V& field, const char* key, V adds) {
    field += adds;
    // Decided at compile time: float amounts and int counts need different setters.
    if constexpr (std::is_same_v<V, float>) {
        prefs_.SetFloat(key, field);
    } else {
        prefs_.SetInt(key, field);
    }
}

void NewAddHbData::AddNewPlayerHb(float money) { Add(newPlayerHb, kNewPlayerHb, money); }

void NewAddHbData::AddMoneyHb(float money) { Add(moneyhb, kMoneyHb, money); }

void NewAddHbData::AddPassLevel(int levels, int adds) {
    // With 5 stored, passing level 5 again adds nothing, while level 6 counts and becomes the new
    // mark.
    if (prefs_.GetInt(kHighestLevel) >= levels) return;
    engine::PrefStore::Batch batch(prefs_);
    Add(passlevel, kPassLevel, adds);
    prefs_.SetInt(kHighestLevel, levels);
}

void NewAddHbData::AddFinishTask(int adds) { Add(finishTask, kFinishTask, adds); }

void NewAddHbData::AddWatchVideo(int adds) { Add(watchVideo, kWatchVideo, adds); }

double NewAddHbData::Progress(int task) const {
    switch (task) {
        case 0: return moneyhb;
        case 1: return passlevel;
        case 2: return finishTask;
        case 3: return watchVideo;
        default: return 0.0;
    }
}
