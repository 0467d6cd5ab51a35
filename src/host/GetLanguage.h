// The player's language, decided once at start from the host's locale text,
// and its number format. It outlives scene loads. Also carries the settings
// screen's hidden channel switch and the currency hand-over of the splash.
#pragma once

#include <string>
#include <string_view>

#include "engine/text/NumberFormat.h"

namespace engine {
class PrefStore;
}

enum class Language {
    English, Indonesian, Arabic, Japanese, Korean, Hindi, Portuguese, Filipino, Malayan, Thai, Chinese, Russia
};

class GetLanguage {
public:
    // The language name screens compare against ("Malayan", "Russia" as spelled).
    static std::string_view LanguageName(Language value);

    struct Detection {
        Language language = Language::English;
        std::string culture = "en";  // whose number format the language uses
    };
    // The first row of the detection table that the host's locale text matches
    // (case-sensitive; "in_ID" is English).
    static Detection Detect(const std::string& hostLocale);

    // Scene settings.
    static inline bool isLanguage = true;                  // false: `setlanguage`, no detection
    static inline Language setlanguage = Language::English;
    static inline bool isrelease = false;                  // release build: the log echo goes quiet

    static inline std::string language = "English";
    static inline std::string myLanguage;                  // the host's locale text as received
    static inline engine::NumberFormat nfi;                // that of "en" until detected
    static inline bool isHouMen = false;                   // the hidden channel switch was used
    static inline std::string moneyType;                   // currency handed over by the splash
    static inline std::string numCount;                    // the host's number pattern
    static inline bool isArChannel = false;

    // Start: the log switch, the host's "getLanguage" answer, detection.
    static void Start(const engine::PrefStore& prefs);
    // Back to the values of a fresh process, scene settings included.
    static void ResetToInitial();
};
