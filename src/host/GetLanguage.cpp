/*
 * Maps the host's locale text to a language and a number-format culture through an ordered table.
 * Start sets the log echo, reads the locale, applies the scene's language, and then replaces it
 * with the detected one if isLanguage is set. Changes of language go through SetLanguage, which
 * keeps the enum and its name in step.
 */
#include "host/GetLanguage.h"

#include <array>

#include "engine/core/Log.h"
#include "engine/prefs/PrefStore.h"
#include "host/HostCall.h"
#include "host/PrefKeys.h"

namespace {

struct Row {
    std::array<std::string_view, 4> equals;  // empty slots unused
    std::string_view contains;               // empty: no containment test
    Language language;
    std::string_view culture;
};

// First match wins; the order matters ("zh" before "ar", "ru" before "ar").
constexpr std::array<Row, 11> kTable{{
    {{"in_id"}, {}, Language::Indonesian, "id-ID"},
    {{"ja_jp", "ja_JP"}, {}, Language::Japanese, "ja-JP"},
    {{"ko_kr", "ko_KR"}, {}, Language::Korean, "ko-KR"},
    {{"hi_in", "hi_IN"}, {}, Language::Hindi, "hi-IN"},
    {{"pt_br", "pt_BR", "pt_PT", "pt_pt"}, {}, Language::Portuguese, "pt-BR"},
    {{"tl_ph", "tl_PH", "fil_ph"}, {}, Language::Filipino, "en-PH"},
    {{"zh_cn", "zh_CN"}, "zh", Language::Chinese, "zh_CN"},
    {{"th_TH", "th_th"}, {}, Language::Thai, "th_TH"},
    {{"ms_my", "ms_MY"}, {}, Language::Malayan, "ms_MY"},
    {{}, "ru", Language::Russia, "ru"},
    {{}, "ar", Language::Arabic, "ar"},
}};

// Empty fields must be skipped: an unused slot would equal an empty locale, and find() with an
// empty text succeeds at position 0, so every locale would match the first row.
bool Matches(const Row& row, const std::string& locale) {
    for (std::string_view text : row.equals) {
        if (!text.empty() && locale == text) return true;
    }
    return !row.contains.empty() && locale.find(row.contains) != std::string::npos;
}

}  // namespace

void GetLanguage::SetLanguage(Language value) {
    state.current = value;
    state.language = std::string(LanguageName(value));
}

// "zh_TW" equals no entry but contains "zh", so it gives Chinese with culture "zh_CN". With no
// match the defaults of Detection stand: English and "en".
GetLanguage::Detection GetLanguage::Detect(const std::string& hostLocale) {
    for (const Row& row : kTable) {
        if (Matches(row, hostLocale)) return {row.language, std::string(row.culture)};
    }
    return {};
}

void GetLanguage::Start(const engine::PrefStore& prefs) {
    // The log switch silences only the echo: listeners (crash reports) keep every message.
    if (prefs.GetInt(PrefKey::SetLogIndex, 0) == 0) {
        // With the switch at 0 the echo follows the build, off for release; a nonzero value turns
        // it on even there.
        engine::Log::SetEcho(!isrelease, false);
    } else {
        engine::Log::SetEcho(true, false);
    }
    myLanguage = HostCall::GetString("getLanguage");
    isArChannel = false;
    SetLanguage(setlanguage);
    // Without detection nfi is left as it was, whatever setlanguage says.
    if (!isLanguage) return;
    Detection detected = Detect(myLanguage);
    SetLanguage(detected.language);
    nfi = engine::NumberFormat::ForCulture(detected.culture);
}
