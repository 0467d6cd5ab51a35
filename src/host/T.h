// The game's global state: prop stock, sound switches, the envelope balance,
// level counters, reward constants and the flags screens pass to each other.
// Its persistent part is loaded from the preference store when the board sets up.
#pragma once

#include <string>

namespace engine {
class PrefStore;
class SoundPlayer;
}

class T {
public:
    // Persistent fields, read by Load.
    static inline int changeColor = 2;
    static inline int exchangeStar = 2;
    static inline int deleteStar = 2;
    static inline int zdstar = 2;
    static inline float playerYuE = 0.0f;
    static inline int giveHB = 0;
    static inline int startGuild = 0;
    static inline int newplayerGuildNum = 0;
    static inline int pfhbshow = 0;
    static inline int maxlevel = 0;
    static inline int leijiQDHB = 0;
    static inline int reportlevel = 1;
    static inline bool musicOn = true;
    static inline bool soundsOn = true;
    static inline bool shockOn = true;

    // Constants.
    static constexpr int changeColorDJS = 600;
    static constexpr int exchangeStarDJS = 600;
    static constexpr int deleteStarDJS = 600;
    static constexpr int zhadanStarDJS = 600;
    static constexpr int starBlastInterval = 10;
    static constexpr int weixinTXNum1 = 100;
    static constexpr int weixinTXNum2 = 150;
    static constexpr int weixinTXNum3 = 200;
    static constexpr int weixinTXNum4 = 300;
    static constexpr int giveStartHB = 66;
    static constexpr float rewardLimit1 = 66.0f;
    static constexpr float rewardLimit2 = 90.0f;
    static constexpr float rewardLimit3 = 95.0f;
    static constexpr float rewardLimit4 = 99.9f;
    static constexpr float lower1 = 1.0f, upper1 = 2.0f;
    static constexpr float lower2 = 0.1f, upper2 = 0.1f;
    static constexpr float lower3 = 0.01f, upper3 = 0.01f;
    static constexpr float lower4 = 0.0f, upper4 = 0.0f;
    static inline int panelManger = -1;
    // Ranges of stored values: the targets of levels up to maxLevel fit an
    // int, and a score below maxScore can take a level's points and bonus.
    static constexpr int maxLevel = 1000000;
    static constexpr int maxScore = 2000000000;
    static constexpr int maxProps = 1000000;

    // Run-time fields.
    static inline int score = 0;
    static inline int level = 0;
    static inline bool isStart = true;
    static inline bool isDeleteCanvas = false;
    static inline bool isGiveHB = false;
    static inline bool isQPHB = false;
    static inline bool isDJSHB = false;
    static inline bool OpenRedRainPanel = false;
    static inline int allADShow = 0;
    static inline bool finishLevel = false;
    static inline bool isnowGuoGuan = false;   // a level is being finished: the settings stay shut
    static inline bool isSettingPanel = false;  // the settings dialog is open

    // Reads every persistent field from the store (keys and defaults as stored
    // by the screens; a value out of its range is logged and replaced by its
    // default), then tells the host whether sounds are on.
    static void Load(engine::PrefStore& prefs);
    // First launch: in plain mode the player starts without props. Runs once
    // per install, when the callback receiver first runs.
    static void FreshProUI(engine::PrefStore& prefs);
    // Whether a rewarded video can be played for the screen `name`: "true"
    // when the host has one ready, and the video is then requested at once;
    // its result reaches `name`'s VideoCallback as "suss", "no ad" or "false".
    // "false" when there is none.
    static std::string JudgeGG(const std::string& name);
    // The same for the bubble's placements.
    static std::string JudgeQPGG(const std::string& name);
    // Plays the looping background music at volume 0.3; callers check musicOn.
    static void PlayMusic(engine::SoundPlayer& sound);
    // The button click, when sounds are on.
    static void ButtonSound(engine::SoundPlayer& sound);

    // Back to the values a new process starts with (a new run in the same process).
    static void ResetToInitial();

    // The switches are stored as the texts "True"/"False"; anything else is off.
    static bool ReadSwitch(const engine::PrefStore& prefs, const char* key);
    static void SaveSwitch(engine::PrefStore& prefs, const char* key, bool on);
};
