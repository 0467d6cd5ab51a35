/*
 * Loads the saved player values and switches into static state, and offers helpers for video
 * requests and sound. Load reads each value within fixed limits, and FreshProUI clears the prop
 * stock at most once per store. JudgeGG joins RewardedVideo to HostCallbacks: it says at once
 * whether a request was started and posts the outcome later.
 */
#include "host/T.h"

#include <string>

#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/RangeRead.h"
#include "host/AdUtility.h"
#include "host/PrefKeys.h"
#include "host/ReceiverState.h"
#include "host/RewardedVideo.h"
#include "host/HostCallbacks.h"

// A missing key means on; stored text other than exactly "True", such as "true" or "1", means off.
bool T::ReadSwitch(const engine::PrefStore& prefs, const char* key) { return prefs.GetString(key, "True") == "True"; }
void T::SaveSwitch(engine::PrefStore& prefs, const char* key, bool on) { prefs.SetString(key, on ? "True" : "False"); }

void T::LoadYuE(engine::PrefStore& prefs) {
    playerYuE = engine::ReadFloatInRange(prefs, PrefKey::playerYuE, playerYuE, 0.0f, 1.0e6f);
}

int T::ReadStock(engine::PrefStore& prefs, const char* key, int count) {
    // Below zero is an empty stock, never the count it had: a damaged key gives no free props.
    if (const int stored = prefs.GetInt(key, count); stored < 0) {
        engine::Log::Warning("stored '" + std::string(key) + "' " + std::to_string(stored) + " is below 0; read as 0");
        // The repaired value is written back, so the next load finds 0 and does not warn again.
        prefs.SetInt(key, 0);
        return 0;
    }
    return engine::ReadIntInRange(prefs, key, count, 0, maxProps);
}

void T::Load(engine::PrefStore& prefs) {
    using engine::ReadIntInRange;
    // Fields passed as their own default keep their present value when the key is missing; the
    // ones given a literal 0 or 1 fall back to that instead.
    changeColor = ReadStock(prefs, PrefKey::ChangeColor, changeColor);
    exchangeStar = ReadStock(prefs, PrefKey::ExchangeStar, exchangeStar);
    deleteStar = ReadStock(prefs, PrefKey::DeleteStar, deleteStar);
    zdstar = ReadStock(prefs, PrefKey::ZdStar, zdstar);
    LoadYuE(prefs);
    giveHB = ReadIntInRange(prefs, PrefKey::GiveHB, 0, 0, 1);
    startGuild = ReadIntInRange(prefs, PrefKey::StartGuild, 0, 0, 1);
    newplayerGuildNum = ReadIntInRange(prefs, PrefKey::NewplayerGuildNum, 0, 0, 1);
    pfhbshow = ReadIntInRange(prefs, PrefKey::Pfhbshow, pfhbshow, 0, 1);
    // `maxlevel` is the loaded field and `maxLevel` its upper limit; the two differ only in case.
    maxlevel = ReadIntInRange(prefs, PrefKey::MaxLevel, 1, 1, maxLevel);
    leijiQDHB = ReadIntInRange(prefs, PrefKey::LeiJiQDHB, leijiQDHB, 0, 7);
    reportlevel = ReadIntInRange(prefs, PrefKey::Reportlevel, reportlevel, 1, maxLevel);
    musicOn = ReadSwitch(prefs, PrefKey::musicOn);
    soundsOn = ReadSwitch(prefs, PrefKey::soundsOn);
    shockOn = ReadSwitch(prefs, PrefKey::shockOn);
    AdUtility::SetAudioSwitch(soundsOn);
}

void T::FreshProUI(engine::PrefStore& prefs) {
    if (prefs.GetInt(PrefKey::HaveReceiveIbu, 0) == 1) return;
    engine::PrefStore::Batch batch(prefs);
    // Set before the mode test, so a first call in cash mode uses up the one run as well and later
    // calls never clear the stock.
    prefs.SetInt(PrefKey::HaveReceiveIbu, 1);
    if (ReceiverState::isIbu) return;  // cash mode keeps the starting stock
    changeColor = zdstar = deleteStar = exchangeStar = 0;
    prefs.SetInt(PrefKey::ChangeColor, changeColor);
    prefs.SetInt(PrefKey::ZdStar, zdstar);
    prefs.SetInt(PrefKey::DeleteStar, deleteStar);
    prefs.SetInt(PrefKey::ExchangeStar, exchangeStar);
    // Called directly and not through Forward, so a board that is not there is passed over without
    // a log line.
    if (ReceiverState::routes.propCountsChanged) ReceiverState::routes.propCountsChanged();
}

std::string T::JudgeGG(const std::string& name) {
    RewardedVideo* video = RewardedVideo::Instance;
    // Tested before InitActon, so a "false" here leaves no loading panel, handler or countdown
    // behind.
    if (!video || !AdUtility::isBeyondMaxCurDay()) return "false";
    video->InitActon([name](const std::string& status) {
        // Both "error" from the timeout and "Error" from a failed video become "false"; only
        // "NoAd" becomes "no ad".
        const char* answer = status == "suss" ? "suss" : status == "NoAd" ? "no ad" : "false";
        // Looked up when the answer comes, since the callbacks object may be gone by then; `name`
        // is captured by value because this runs after JudgeGG may have returned.
        if (HostCallbacks* callbacks = HostCallbacks::Instance()) callbacks->Post(name, "VideoCallback", {answer});
    });
    // Passing false marks the request as one without coin reward, which lets the timeout answer it
    // with "error".
    video->Play(false, name);
    return "true";
}

std::string T::JudgeQPGG(const std::string& name) { return JudgeGG(name); }

void T::PlayMusic(engine::SoundPlayer& sound) {
    sound.PlayMusic("Music/bg", true);
    sound.SetMusicVolume(0.3f);
}

void T::PlaySound(engine::SoundPlayer& sound, std::string_view path) {
    if (soundsOn) sound.Play(path);
}

void T::ButtonSound(engine::SoundPlayer& sound) { PlaySound(sound, "Resources://Music/button"); }

// Puts all of `state` back to its defaults at once; nothing is written to the preferences.
void T::ResetToInitial() { state = State{}; }
