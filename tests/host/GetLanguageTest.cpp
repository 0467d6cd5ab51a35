/*
 * Checks how the host's locale text picks the game's language and number format, and how that
 * format shapes money text. Detect maps a locale to a language and culture; Start asks the host
 * for the locale and stores the outcome in GetLanguage's static fields, which
 * AdUtility::GetUserMoney then depends on. Because those fields outlive a test, the rig resets
 * them before and after. The file also covers the reset itself and the two spellings of language
 * names.
 */
#include <gtest/gtest.h>

#include "engine/prefs/PrefStore.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/GetLanguage.h"
#include "hostapp/RecordingBridge.h"
#include "hostapp/ScriptedHost.h"

namespace {

// A scripted host answering "getLanguage" with `locale`, and a fresh detector.
struct LanguageRig {
    // The bridge is declared before the reference below, as members are initialised in that order
    // and the reference reaches into the bridge. The cast holds because the bridge was given a
    // ScriptedHost.
    RecordingBridge bridge{std::make_unique<ScriptedHost>()};
    ScriptedHost& host = static_cast<ScriptedHost&>(bridge.Host());
    std::unique_ptr<engine::PrefStore> prefs = engine::PrefStore::OpenInMemory();

    // Resets first, so values left by an earlier test cannot leak in. A test that changes a static
    // field therefore does it after making the rig.
    LanguageRig() {
        GetLanguage::ResetToInitial();
        AndroidCallBack::ResetToInitial();
        AdUtility::switchedCallsOn = true;
        AdUtility::SetBridge(&bridge);
    }
    ~LanguageRig() {
        AdUtility::SetBridge(nullptr);
        GetLanguage::ResetToInitial();
        AndroidCallBack::ResetToInitial();
    }
    // The answer is scripted before Start, which asks for it at once. The preferences live in
    // memory, so no stored file is touched.
    void Start(const std::string& locale) {
        host.SetAnswer("getLanguage", locale);
        GetLanguage::Start(*prefs);
    }
};

}  // namespace

// Row order matters where two rows could match: "ar_zh" is Chinese and "ru_ar" is Russia, though
// both contain "ar". Matching is case-sensitive, so "in_id" is Indonesian but "in_ID" falls
// through to English, as do empty and unknown locales. Portuguese always gets the culture "pt-BR"
// here, even for "pt_PT".
TEST(GetLanguage, TheFirstMatchingRowOfTheTableDecides) {
    struct Case {
        const char* locale;
        const char* language;
        const char* culture;
    };
    for (const Case& c : {
             Case{"in_id", "Indonesian", "id-ID"},  Case{"in_ID", "English", "en"},
             Case{"id_ID", "English", "en"},        Case{"ja_jp", "Japanese", "ja-JP"},
             Case{"ja_JP", "Japanese", "ja-JP"},    Case{"JA_JP", "English", "en"},
             Case{"ko_kr", "Korean", "ko-KR"},      Case{"ko_KR", "Korean", "ko-KR"},
             Case{"hi_in", "Hindi", "hi-IN"},       Case{"hi_IN", "Hindi", "hi-IN"},
             Case{"pt_br", "Portuguese", "pt-BR"},  Case{"pt_BR", "Portuguese", "pt-BR"},
             Case{"pt_PT", "Portuguese", "pt-BR"},  Case{"pt_pt", "Portuguese", "pt-BR"},
             Case{"tl_ph", "Filipino", "en-PH"},    Case{"tl_PH", "Filipino", "en-PH"},
             Case{"fil_ph", "Filipino", "en-PH"},   Case{"fil_PH", "English", "en"},
             Case{"zh_cn", "Chinese", "zh_CN"},     Case{"zh_CN", "Chinese", "zh_CN"},
             Case{"zh_TW", "Chinese", "zh_CN"},     Case{"ar_zh", "Chinese", "zh_CN"},
             Case{"th_TH", "Thai", "th_TH"},        Case{"th_th", "Thai", "th_TH"},
             Case{"ms_my", "Malayan", "ms_MY"},     Case{"ms_MY", "Malayan", "ms_MY"},
             Case{"ru_RU", "Russia", "ru"},         Case{"ru", "Russia", "ru"},
             Case{"ru_ar", "Russia", "ru"},         Case{"ar_EG", "Arabic", "ar"},
             Case{"ar_AE", "Arabic", "ar"},         Case{"en_US", "English", "en"},
             Case{"", "English", "en"},             Case{"de_DE", "English", "en"},
         }) {
        SCOPED_TRACE(c.locale);
        GetLanguage::Detection detected = GetLanguage::Detect(c.locale);
        EXPECT_EQ(LanguageName(detected.language), c.language);
        EXPECT_EQ(detected.culture, c.culture);
    }
}

// The decimal separator follows the detected language and not the raw locale: "in_ID" counts as
// English and gets a point, while "in_id" gets a comma. An Arabic locale does not set isArChannel.
TEST(GetLanguage, StartAsksTheHostAndTakesTheLanguagesNumberFormat) {
    struct Case {
        const char* locale;
        const char* language;
        const char* decimal;
    };
    for (const Case& c : {Case{"in_id", "Indonesian", ","}, Case{"pt_PT", "Portuguese", ","},
                          Case{"ru_RU", "Russia", ","}, Case{"ar_EG", "Arabic", "."}, Case{"in_ID", "English", "."}}) {
        SCOPED_TRACE(c.locale);
        LanguageRig rig;
        rig.Start(c.locale);
        EXPECT_EQ(GetLanguage::myLanguage, c.locale);
        EXPECT_EQ(GetLanguage::language, c.language);
        EXPECT_EQ(GetLanguage::nfi.DecimalSeparator(), c.decimal);
        EXPECT_FALSE(GetLanguage::isArChannel);
    }
}

// With isLanguage off, the language comes from setlanguage and the locale is stored but not used.
// The number format keeps its reset value "en", even though Malayan has a culture of its own.
TEST(GetLanguage, WithoutDetectionTheFixedLanguageIsUsedAndTheFormatStaysEnglish) {
    LanguageRig rig;
    GetLanguage::isLanguage = false;
    GetLanguage::setlanguage = Language::Malayan;
    rig.Start("in_id");
    EXPECT_EQ(GetLanguage::myLanguage, "in_id") << "the host is still asked";
    EXPECT_EQ(GetLanguage::language, "Malayan");
    EXPECT_EQ(GetLanguage::nfi.CultureName(), "en");
    ASSERT_EQ(rig.bridge.TakeCalls().size(), 1u);
}

// The host answers with a decimal point, the text is written in the language's format without
// thousands separators, and closing zeros are then cut: "12.50" becomes "12,50" and then "Rp12,5".
// Whole numbers keep their zeros, so "100" stays "Rp100". The unit is joined on without a space.
TEST(GetLanguage, MoneyTextIsWrittenInTheLanguagesFormatAndTrimmed) {
    struct Case {
        const char* locale;
        const char* answer;
        const char* text;
    };
    for (const Case& c : {Case{"in_id", "12.50", "Rp12,5"}, Case{"in_id", "3.00", "Rp3"},
                          Case{"in_id", "1234.5", "Rp1234,5"}, Case{"pt_BR", "0.10", "Rp0,1"},
                          Case{"pt_PT", "100", "Rp100"}, Case{"ru_RU", "7.25", "Rp7,25"},
                          Case{"ar_EG", "12.5", "Rp12.5"}, Case{"en_US", "12.50", "Rp12.5"},
                          Case{"in_id", "0", "Rp0"}}) {
        SCOPED_TRACE(std::string(c.locale) + " " + c.answer);
        LanguageRig rig;
        rig.Start(c.locale);
        rig.host.SetAnswer("getMoneyUnit", "Rp");
        rig.host.SetAnswer("getUserMoney", c.answer);
        EXPECT_EQ(AdUtility::GetUserMoney(), c.text);
    }
}

// Zeros are cut from the end until a separator is reached; that separator goes too and trimming
// ends there. So "1.000,00" loses ",00" and keeps the zeros of "1.000", while "100" has no
// separator and is left whole.
TEST(GetLanguage, TrimmingStopsAtEitherSeparator) {
    struct Case {
        const char* formatted;
        const char* trimmed;
    };
    for (const Case& c : {Case{"12,50", "12,5"}, Case{"3,00", "3"}, Case{"3,", "3"}, Case{"100", "100"},
                          Case{"1.000,00", "1.000"}}) {
        EXPECT_EQ(TrimMoneyText(c.formatted), c.trimmed) << c.formatted;
    }
}

// Each field first gets a value other than its initial one, so a field that the reset misses shows
// up below. Give a new field a line in both halves.
TEST(GetLanguage, AResetGivesEveryFieldItsFirstValueThroughItsOwnName) {
    GetLanguage::isLanguage = false;
    GetLanguage::setlanguage = Language::Thai;
    GetLanguage::isrelease = true;
    GetLanguage::SetLanguage(Language::Arabic);
    GetLanguage::myLanguage = "ar_EG";
    GetLanguage::nfi = engine::NumberFormat::ForCulture("ar");
    GetLanguage::isHouMen = true;
    GetLanguage::moneyType = "EGP";
    GetLanguage::numCount = "0.00";
    GetLanguage::isArChannel = true;
    // SetLanguage was called through the class, yet the value is read from the state object, which
    // shows that both reach the same storage.
    EXPECT_EQ(GetLanguage::state.language, "Arabic") << "the names are the fields of the one state";
    GetLanguage::ResetToInitial();
    EXPECT_TRUE(GetLanguage::isLanguage);
    EXPECT_EQ(GetLanguage::setlanguage, Language::English);
    EXPECT_FALSE(GetLanguage::isrelease);
    EXPECT_EQ(GetLanguage::current, Language::English);
    EXPECT_EQ(GetLanguage::language, "English");
    EXPECT_EQ(GetLanguage::myLanguage, "");
    EXPECT_EQ(GetLanguage::nfi.CultureName(), "en");
    EXPECT_FALSE(GetLanguage::isHouMen);
    EXPECT_EQ(GetLanguage::moneyType, "");
    EXPECT_EQ(GetLanguage::numCount, "");
    EXPECT_FALSE(GetLanguage::isArChannel);
}

// Each language must survive the trip to its flavour name and back, which also means that no two
// languages can share one. Each needs a string table tag as well.
TEST(Language, BothSpellingsNameEveryLanguageAndOnlyTheScenesOnesAreFlavours) {
    for (Language language : kLanguages) {
        EXPECT_EQ(LanguageFromFlavour(FlavourName(language)), language) << LanguageName(language);
        EXPECT_FALSE(StringTableTag(language).empty());
    }
    EXPECT_EQ(FlavourName(Language::Arabic), "Arab");
    EXPECT_EQ(LanguageName(Language::Arabic), "Arabic");
    EXPECT_EQ(LanguageName(Language::Malayan), "Malayan");
    EXPECT_EQ(LanguageName(Language::Russia), "Russia");
    // The match is exact, including case. "Arabic" is the ordinary name and not the flavour
    // "Arab", and "Russian" and "Malay" are refused because the names in use are "Russia" and
    // "Malayan".
    for (const char* notAFlavour : {"Arabic", "arab", "Russian", "Malay", ""}) {
        EXPECT_EQ(LanguageFromFlavour(notAFlavour), std::nullopt) << notAFlavour;
    }
}
