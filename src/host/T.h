// The game's global state: prop stock, sound switches, the envelope balance,
// level counters, reward constants and the flags screens pass to each other.
// Its persistent part is loaded from the preference store when the board sets up.
#pragma once

#include <string>
#include <string_view>

namespace engine {
class PrefStore;
class SoundPlayer;
}

class T {
public:
    // Every changeable field, with the value a new process starts with, so
    // that a reset is one assignment. The fields below are its names.
    struct State {
        // Persistent, read by Load.
        int changeColor = 2;
        int exchangeStar = 2;
        int deleteStar = 2;
        int zdstar = 2;
        float playerYuE = 0.0f;
        int giveHB = 0;
        int startGuild = 0;
        int newplayerGuildNum = 0;
        int pfhbshow = 0;
        int maxlevel = 0;
        int leijiQDHB = 0;
        int reportlevel = 1;
        bool musicOn = true;
        bool soundsOn = true;
        bool shockOn = true;
        // Run-time.
        int panelManger = -1;
        int score = 0;
        int level = 0;
        bool isStart = true;
        bool isDeleteCanvas = false;
        bool isGiveHB = false;
        bool isQPHB = false;
        bool isDJSHB = false;
        bool OpenRedRainPanel = false;
        int allADShow = 0;
        bool finishLevel = false;
        bool isnowGuoGuan = false;   // a level is being finished: the settings stay shut
        bool isSettingPanel = false;  // the settings dialog is open
    };
    static State state;

    // Persistent fields, read by Load.
    static inline int& changeColor = state.changeColor;
    static inline int& exchangeStar = state.exchangeStar;
    static inline int& deleteStar = state.deleteStar;
    static inline int& zdstar = state.zdstar;
    static inline float& playerYuE = state.playerYuE;
    static inline int& giveHB = state.giveHB;
    static inline int& startGuild = state.startGuild;
    static inline int& newplayerGuildNum = state.newplayerGuildNum;
    static inline int& pfhbshow = state.pfhbshow;
    static inline int& maxlevel = state.maxlevel;
    static inline int& leijiQDHB = state.leijiQDHB;
    static inline int& reportlevel = state.reportlevel;
    static inline bool& musicOn = state.musicOn;
    static inline bool& soundsOn = state.soundsOn;
    static inline bool& shockOn = state.shockOn;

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
    // From rewardLimit4 on an envelope still pays 0.01, so envelopes reach the withdrawal line.
    static constexpr float lower4 = 0.01f, upper4 = 0.01f;
    static inline int& panelManger = state.panelManger;
    // Ranges of stored values: the targets of levels up to maxLevel fit an
    // int, and a score below maxScore can take a level's points and bonus.
    static constexpr int maxLevel = 1000000;
    static constexpr int maxScore = 2000000000;
    static constexpr int maxProps = 1000000;

    // Run-time fields.
    static inline int& score = state.score;
    static inline int& level = state.level;
    static inline bool& isStart = state.isStart;
    static inline bool& isDeleteCanvas = state.isDeleteCanvas;
    static inline bool& isGiveHB = state.isGiveHB;
    static inline bool& isQPHB = state.isQPHB;
    static inline bool& isDJSHB = state.isDJSHB;
    static inline bool& OpenRedRainPanel = state.OpenRedRainPanel;
    static inline int& allADShow = state.allADShow;
    static inline bool& finishLevel = state.finishLevel;
    static inline bool& isnowGuoGuan = state.isnowGuoGuan;
    static inline bool& isSettingPanel = state.isSettingPanel;

    // Reads every persistent field from the store (keys and defaults as stored
    // by the screens; a value out of its range is logged and replaced by its
    // default; a prop stock below 0 reads as 0), then tells the host whether sounds are on.
    static void Load(engine::PrefStore& prefs);
    // The envelope balance alone, for what settles it before the board loads the rest.
    static void LoadYuE(engine::PrefStore& prefs);
    // First launch: in plain mode the player starts without props. Runs once
    // per install, when the callback receiver first runs.
    static void FreshProUI(engine::PrefStore& prefs);
    // A prop's stock under `key`, `count` when missing or past maxProps, 0 below 0 (both logged and stored).
    static int ReadStock(engine::PrefStore& prefs, const char* key, int count);
    // Whether a rewarded video can be played for the screen `name`: "true"
    // when the host has one ready, and the video is then requested at once;
    // its result reaches `name`'s VideoCallback as "suss", "no ad" or "false".
    // "false" when there is none.
    static std::string JudgeGG(const std::string& name);
    // The same for the bubble's placements.
    static std::string JudgeQPGG(const std::string& name);
    // Plays the looping background music at volume 0.3; callers check musicOn.
    static void PlayMusic(engine::SoundPlayer& sound);
    // The back key handed on by the board: an empty hook.
    static void OnBackPressed() {}
    // A sound effect by resource path, when sounds are on.
    static void PlaySound(engine::SoundPlayer& sound, std::string_view path);
    // The button click, when sounds are on.
    static void ButtonSound(engine::SoundPlayer& sound);

    // Empty report hook of a prop use: it accepts its texts and sends nothing.
    static void ReportUse(const std::string& /*item*/, const std::string& /*amount*/, const std::string& /*coin*/,
                          const std::string& /*level*/, const std::string& /*userlevel*/) {}

    // Back to the values a new process starts with (a new run in the same process).
    static void ResetToInitial();

    // The switches are stored as the texts "True"/"False"; anything else is off.
    static bool ReadSwitch(const engine::PrefStore& prefs, const char* key);
    static void SaveSwitch(engine::PrefStore& prefs, const char* key, bool on);
};

// Defined after the class: State's member initialisers are complete only there.
inline T::State T::state;
