// The player's language, decided once at start from the host's locale text,
// and its number format. It outlives scene loads. Also carries the settings
// screen's hidden channel switch and the currency hand-over of the splash.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/NumberFormat.h"
#include "host/Language.h"

namespace engine {
class PrefStore;
}

// What GetLanguage holds, as a fresh process starts with it: a reset is `state = {}`.
struct GetLanguageState {
    // Scene settings.
    bool isLanguage = true;                  // false: `setlanguage`, no detection
    Language setlanguage = Language::English;
    bool isrelease = false;                  // release build: the log echo goes quiet

    Language current = Language::English;    // the detected language
    std::string language = "English";        // its name, as the driver reports it
    std::string myLanguage;                  // the host's locale text as received
    engine::NumberFormat nfi;                // that of "en" until detected
    bool isHouMen = false;                   // the hidden channel switch was used
    std::string moneyType;                   // currency handed over by the splash
    std::string numCount;                    // the host's number pattern
    bool isArChannel = false;
};

class GetLanguage {
public:
    struct Detection {
        Language language = Language::English;
        std::string culture = "en";  // whose number format the language uses
    };
    // The first row of the detection table that the host's locale text matches
    // (case-sensitive; "in_ID" is English).
    static Detection Detect(const std::string& hostLocale);

    using State = GetLanguageState;
    static inline State state;

    // The fields under their own names.
    static inline bool& isLanguage = state.isLanguage;
    static inline Language& setlanguage = state.setlanguage;
    static inline bool& isrelease = state.isrelease;
    static inline const Language& current = state.current;
    static inline const std::string& language = state.language;  // follows `current`
    static inline std::string& myLanguage = state.myLanguage;
    static inline engine::NumberFormat& nfi = state.nfi;
    static inline bool& isHouMen = state.isHouMen;
    static inline std::string& moneyType = state.moneyType;
    static inline std::string& numCount = state.numCount;
    static inline bool& isArChannel = state.isArChannel;

    // The detected language and its name together.
    static void SetLanguage(Language value);

    // Start: the log switch, the host's "getLanguage" answer, detection.
    static void Start(const engine::PrefStore& prefs);
    // Back to the values of a fresh process, scene settings included.
    static void ResetToInitial() { state = {}; }
};
