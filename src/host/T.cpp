#include "host/T.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/prefs/PrefStore.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/HostCallbacks.h"

bool T::ReadSwitch(const engine::PrefStore& prefs, const char* key) { return prefs.GetString(key, "True") == "True"; }
void T::SaveSwitch(engine::PrefStore& prefs, const char* key, bool on) { prefs.SetString(key, on ? "True" : "False"); }

void T::Load(const engine::PrefStore& prefs) {
    changeColor = prefs.GetInt("ChangeColor", changeColor);
    exchangeStar = prefs.GetInt("ExchangeStar", exchangeStar);
    deleteStar = prefs.GetInt("DeleteStar", deleteStar);
    zdstar = prefs.GetInt("ZdStar", zdstar);
    playerYuE = prefs.GetFloat("playerYuE", playerYuE);
    giveHB = prefs.GetInt("GiveHB", 0);
    startGuild = prefs.GetInt("StartGuild", 0);
    newplayerGuildNum = prefs.GetInt("NewplayerGuildNum", 0);
    pfhbshow = prefs.GetInt("Pfhbshow", pfhbshow);
    maxlevel = prefs.GetInt("MaxLevel", 1);
    leijiQDHB = prefs.GetInt("LeiJiQDHB", leijiQDHB);
    reportlevel = prefs.GetInt("Reportlevel", reportlevel);
    musicOn = ReadSwitch(prefs, "musicOn");
    soundsOn = ReadSwitch(prefs, "soundsOn");
    shockOn = ReadSwitch(prefs, "shockOn");
    AdUtility::SetAudioSwitch(soundsOn);
}

void T::FreshProUI(engine::PrefStore& prefs) {
    if (prefs.GetInt("HaveReceiveIbu", 0) == 1) return;
    engine::PrefStore::Batch batch(prefs);
    prefs.SetInt("HaveReceiveIbu", 1);
    if (AndroidCallBack::isIbu) return;  // cash mode keeps the starting stock
    changeColor = zdstar = deleteStar = exchangeStar = 0;
    prefs.SetInt("ChangeColor", changeColor);
    prefs.SetInt("ZdStar", zdstar);
    prefs.SetInt("DeleteStar", deleteStar);
    prefs.SetInt("ExchangeStar", exchangeStar);
    if (AndroidCallBack::routes.propCountsChanged) AndroidCallBack::routes.propCountsChanged();
}

std::string T::JudgeGG(const std::string& name) {
    AndroidCallBack* receiver = AndroidCallBack::Instance;
    if (!receiver || !AdUtility::isBeyondMaxCurDay()) return "false";
    receiver->InitActon([name](const std::string& status) {
        const char* answer = status == "suss" ? "suss" : status == "NoAd" ? "no ad" : "false";
        if (HostCallbacks* callbacks = HostCallbacks::Instance()) callbacks->Post(name, "VideoCallback", {answer});
    });
    AdUtility::playRewardedVideo(0, false, name);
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
