#include "host/T.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/prefs/PrefStore.h"
#include "engine/prefs/RangeRead.h"
#include "host/AdUtility.h"
#include "host/ReceiverState.h"
#include "host/RewardedVideo.h"
#include "host/HostCallbacks.h"

bool T::ReadSwitch(const engine::PrefStore& prefs, const char* key) { return prefs.GetString(key, "True") == "True"; }
void T::SaveSwitch(engine::PrefStore& prefs, const char* key, bool on) { prefs.SetString(key, on ? "True" : "False"); }

void T::Load(engine::PrefStore& prefs) {
    using engine::ReadIntInRange;
    changeColor = ReadIntInRange(prefs, "ChangeColor", changeColor, 0, maxProps);
    exchangeStar = ReadIntInRange(prefs, "ExchangeStar", exchangeStar, 0, maxProps);
    deleteStar = ReadIntInRange(prefs, "DeleteStar", deleteStar, 0, maxProps);
    zdstar = ReadIntInRange(prefs, "ZdStar", zdstar, 0, maxProps);
    playerYuE = engine::ReadFloatInRange(prefs, "playerYuE", playerYuE, 0.0f, 1.0e6f);
    giveHB = ReadIntInRange(prefs, "GiveHB", 0, 0, 1);
    startGuild = ReadIntInRange(prefs, "StartGuild", 0, 0, 1);
    newplayerGuildNum = ReadIntInRange(prefs, "NewplayerGuildNum", 0, 0, 1);
    pfhbshow = ReadIntInRange(prefs, "Pfhbshow", pfhbshow, 0, 1);
    maxlevel = ReadIntInRange(prefs, "MaxLevel", 1, 1, maxLevel);
    leijiQDHB = ReadIntInRange(prefs, "LeiJiQDHB", leijiQDHB, 0, 7);
    reportlevel = ReadIntInRange(prefs, "Reportlevel", reportlevel, 1, maxLevel);
    musicOn = ReadSwitch(prefs, "musicOn");
    soundsOn = ReadSwitch(prefs, "soundsOn");
    shockOn = ReadSwitch(prefs, "shockOn");
    AdUtility::SetAudioSwitch(soundsOn);
}

void T::FreshProUI(engine::PrefStore& prefs) {
    if (prefs.GetInt("HaveReceiveIbu", 0) == 1) return;
    engine::PrefStore::Batch batch(prefs);
    prefs.SetInt("HaveReceiveIbu", 1);
    if (ReceiverState::isIbu) return;  // cash mode keeps the starting stock
    changeColor = zdstar = deleteStar = exchangeStar = 0;
    prefs.SetInt("ChangeColor", changeColor);
    prefs.SetInt("ZdStar", zdstar);
    prefs.SetInt("DeleteStar", deleteStar);
    prefs.SetInt("ExchangeStar", exchangeStar);
    if (ReceiverState::routes.propCountsChanged) ReceiverState::routes.propCountsChanged();
}

std::string T::JudgeGG(const std::string& name) {
    RewardedVideo* video = RewardedVideo::Instance;
    if (!video || !AdUtility::isBeyondMaxCurDay()) return "false";
    video->InitActon([name](const std::string& status) {
        const char* answer = status == "suss" ? "suss" : status == "NoAd" ? "no ad" : "false";
        if (HostCallbacks* callbacks = HostCallbacks::Instance()) callbacks->Post(name, "VideoCallback", {answer});
    });
    video->Play(false, name);
    return "true";
}

std::string T::JudgeQPGG(const std::string& name) { return JudgeGG(name); }

void T::PlayMusic(engine::SoundPlayer& sound) {
    sound.PlayMusic("Music/bg", true);
    sound.SetMusicVolume(0.3f);
}

void T::ButtonSound(engine::SoundPlayer& sound) {
    if (soundsOn) sound.Play("Resources://Music/button");
}

void T::ResetToInitial() { state = State{}; }
