#include "host/T.h"

#include "engine/audio/SoundPlayer.h"
#include "engine/prefs/PrefStore.h"

bool T::ReadSwitch(const engine::PrefStore& prefs, const char* key) { return prefs.GetString(key, "True") == "True"; }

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
}

void T::PlayMusic(engine::SoundPlayer& sound) {
    sound.PlayMusic("Music/bg", true);
    sound.SetMusicVolume(0.3f);
}

void T::ButtonSound(engine::SoundPlayer& sound) {
    if (soundsOn) sound.Play("Resources://Music/button");
}

void T::ResetToInitial() {
    changeColor = exchangeStar = deleteStar = zdstar = 2;
    playerYuE = 0.0f;
    giveHB = startGuild = newplayerGuildNum = pfhbshow = maxlevel = leijiQDHB = 0;
    reportlevel = 1;
    musicOn = soundsOn = shockOn = true;
    panelManger = -1;
    score = level = 0;
    isStart = true;
    isDeleteCanvas = isGiveHB = isQPHB = isDJSHB = OpenRedRainPanel = finishLevel = false;
    allADShow = 0;
}
