/*
 * Drives the settings dialog: each switch flips a flag in T, redraws its sprite and stores the new
 * value, while the page links go through OpenPage. Awake binds every button once, and OnOpened
 * resets what belongs to a single opening. Two press counters lead to a language change or a scene
 * reload, and both paths clear T::isSettingPanel themselves because they leave without
 * CloseAnimator.
 */
#include "screens/StarSettingView.h"

#include "engine/Services.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/PrefStore.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/GetLanguage.h"
#include "host/PrefKeys.h"
#include "host/T.h"
#include "screens/AddressUI.h"
#include "screens/GameScenes.h"
#include "screens/WeChatCallBack.h"
#include "views/DialogHost.h"
#include "views/Singleton.h"

namespace {

// Kept outside the dialog so the addresses can be set before one exists; both stay empty until
// ConfigureLinks runs, and OpenPage refuses an empty one.
std::string g_privacyUrl;
std::string g_termsUrl;

}  // namespace

void StarSettingView::ConfigureLinks(std::string privacyPolicy, std::string termsOfUse) {
    g_privacyUrl = std::move(privacyPolicy);
    g_termsUrl = std::move(termsOfUse);
}
const std::string& StarSettingView::PrivacyUrl() { return g_privacyUrl; }
const std::string& StarSettingView::TermsUrl() { return g_termsUrl; }

const char* StarSettingView::GameSceneFor(Language language) {
    if (language == Language::Arabic) return "Game_Arab";
    if (language == Language::Indonesian) return "Game_Indonesia";
    // Every language other than Arabic and Indonesian ends up in the English scene.
    return "Game_English";
}

void StarSettingView::Awake() {
    AnimateView::Awake();
    ShowSwitch("Main/Music/Switch", T::musicOn);
    ShowSwitch("Main/Sound/Switch", T::soundsOn);
    ShowSwitch("Main/Vibration/Switch", T::shockOn);
    // Bound here rather than at the first frame, so a press right after loading counts.
    Bind("Main/Music/Switch", &StarSettingView::MusicClick, Click::Silent);
    Bind("Main/Sound/Switch", &StarSettingView::SoundsClick, Click::Silent);
    Bind("Main/Vibration/Switch", &StarSettingView::ShockClick);
    Bind("Main/Privacy", &StarSettingView::PrivacyClick);
    Bind("Main/Terms", &StarSettingView::TermsClick);
    Bind("Main/Address", &StarSettingView::AddressClick);
    Bind("Main/Close", &StarSettingView::CloseAnimator, Click::Silent);
    Bind("Main/Corner", &StarSettingView::HouMenClick, Click::Silent);
    Bind("Main/Languages/Arab", &StarSettingView::ChooseArab, Click::Silent);
    Bind("Main/Languages/Indonesian", &StarSettingView::ChooseIndonesian, Click::Silent);
    Bind("Main/Languages/English", &StarSettingView::ChooseEnglish, Click::Silent);
    Bind("Main/Title", &StarSettingView::BtnClick, Click::Silent);
    Bind("Main/Badge", &StarSettingView::BtnClick2, Click::Silent);
}

// With showUserId off the label is hidden; with it on but IsAd() false, the label keeps whatever
// text the layout gave it.
void StarSettingView::Start() {
    auto* userIDTxt = Part<engine::Text>("Main/UserID");
    if (!userIDTxt) return;
    if (!AndroidCallBack::showUserId) {
        userIDTxt->GetNode().SetActive(false);
    } else if (AdUtility::IsAd()) {
        userIDTxt->text = AdUtility::GetString("getUserId");
    }
}

// Runs per opening, so the language choice and the corner count start afresh. index, index2 and
// isClick are not reset here, so those presses add up over several openings of the same dialog.
void StarSettingView::OnOpened() {
    canClick = true;
    AdUtility::ShowCardAd(1);
    AdUtility::SendMesToAndriod("destroyBanner");
    houmenCount = 0;
    // Has to come before ShowAccount: hiding the buttons does not bring the account name back,
    // ShowAccount does.
    ShowLanguageButtons(false);
    ShowAccount();
}

void StarSettingView::ShowAccount() {
    engine::PrefStore& prefs = GetServices().Prefs();
    const std::string name = prefs.GetString(PrefKey::UserName);
    if (auto* label = Part<engine::Text>("Main/AccountName")) {
        label->text = name;
        label->GetNode().SetActive(!name.empty());
    }
    // The picture of the login that is stored; none after a logout.
    const std::string avatar = WeChatCallBack::instance && !prefs.GetString(PrefKey::UserWeChat).empty()
                                   ? WeChatCallBack::instance->AvatarSprite()
                                   : std::string();
    if (auto* image = Part<engine::Image>("Main/Avatar")) {
        image->SetSprite(avatar);
        image->GetNode().SetActive(!avatar.empty());
    }
}

void StarSettingView::AddressClick() {
    if (DialogHost* dialogs = Singleton<DialogHost>::Instance()) dialogs->Open(AddressUI::kName);
}

// The flag in T is cleared in the callback given to ClosePanel, not at the press, so the dialog
// counts as open until that callback runs. The banner is asked back only when isIbu is off.
void StarSettingView::CloseAnimator() {
    if (!AndroidCallBack::isIbu) AdUtility::SendMesToAndriod("showBanner");
    AdUtility::DestroyCardAd();
    ClosePanel([this] {
        ClickSound();
        T::isSettingPanel = false;
    });
}

void StarSettingView::ShowSwitch(const char* path, bool on) {
    if (auto* image = Part<engine::Image>(path)) image->SetSprite(on ? onSpr : offSpr);
}

// The flag flips first, so the sprite, the music and the stored value all follow the new state.
void StarSettingView::MusicClick() {
    T::musicOn = !T::musicOn;
    engine::SoundPlayer& sound = GetServices().Sound();
    ClickSound();
    ShowSwitch("Main/Music/Switch", T::musicOn);
    if (T::musicOn) {
        T::PlayMusic(sound);
    } else {
        sound.StopMusic();
    }
    T::SaveSwitch(GetServices().Prefs(), PrefKey::musicOn, T::musicOn);
}

void StarSettingView::SoundsClick() {
    T::soundsOn = !T::soundsOn;
    ShowSwitch("Main/Sound/Switch", T::soundsOn);
    AdUtility::SetAudioSwitch(T::soundsOn);
    ClickSound();  // after the switch: only turning sounds on clicks
    T::SaveSwitch(GetServices().Prefs(), PrefKey::soundsOn, T::soundsOn);
}

// Plays no click of its own: its binding is not Click::Silent, unlike those of the music and sound
// switches, which call ClickSound themselves.
void StarSettingView::ShockClick() {
    T::shockOn = !T::shockOn;
    ShowSwitch("Main/Vibration/Switch", T::shockOn);
    T::SaveSwitch(GetServices().Prefs(), PrefKey::shockOn, T::shockOn);
}

void StarSettingView::PrivacyClick() { OpenPage(PrivacyUrl()); }
void StarSettingView::TermsClick() { OpenPage(TermsUrl()); }

// A missing address or a run without a browser only leaves a warning in the log; the dialog stays
// as it is.
void StarSettingView::OpenPage(const std::string& url) {
    if (url.empty()) {
        engine::Log::Warning("settings dialog: no address is configured for this page");
        return;
    }
    if (engine::UrlOpener* urls = GetServices().Urls()) {
        urls->Open(url);
    } else {
        engine::Log::Warning("settings dialog: this run has no browser for '" + url + "'");
    }
}

void StarSettingView::ShowLanguageButtons(bool shown) {
    for (const char* path : {"Main/Languages/Arab", "Main/Languages/Indonesian", "Main/Languages/English"}) {
        if (engine::Node* button = Part(path)) button->SetActive(shown);
    }
    // The buttons take the account name's place while they show.
    if (shown) {
        if (engine::Node* name = Part("Main/AccountName")) name->SetActive(false);
    }
}

void StarSettingView::HouMenClick() {
    // With kHiddenPresses at 20, presses 1 to 19 return here; the 20th sets the count back to 0
    // and shows the buttons.
    if (++houmenCount < kHiddenPresses) return;
    houmenCount = 0;
    ShowLanguageButtons(true);
}

// canClick is set by OnOpened and used up by the first choice, so a quick second press on another
// language gets false and its caller stops. The flags in T are cleared here because they outlive
// this scene.
bool StarSettingView::TakeLanguageChoice(Language language) {
    if (!canClick) return false;
    canClick = false;
    GetLanguage::isHouMen = true;
    T::isnowGuoGuan = false;
    T::isSettingPanel = false;
    AndroidCallBack::UseLanguage(language, GetServices().Strings());
    return true;
}

// Arabic and Indonesian only send the host a message after switching the language; English is the
// one choice that loads its scene from here.
void StarSettingView::ChooseArab() {
    if (!TakeLanguageChoice(Language::Arabic)) return;
    AdUtility::AndriodMessage("forceArChannel");
}

void StarSettingView::ChooseIndonesian() {
    if (!TakeLanguageChoice(Language::Indonesian)) return;
    // Stored before the message goes out, so the value is already in place when the host reacts.
    GetServices().Prefs().SetInt(PrefKey::SetLogIndex, 1);
    AdUtility::AndriodMessage("forceIdChannel");
}

void StarSettingView::ChooseEnglish() {
    if (!TakeLanguageChoice(Language::English)) return;
    GameScenes::LoadAsync(GetServices(), "Game_English");
}

// Counts the title's presses until the switch has fired; isClick then stops both counters, so the
// scene is loaded only once.
void StarSettingView::BtnClick() {
    if (isClick) return;
    ++index;
    SecondSwitchPressed();
}

void StarSettingView::BtnClick2() {
    if (isClick) return;
    ++index2;
    SecondSwitchPressed();
}

void StarSettingView::SecondSwitchPressed() {
    // Both counters must pass 5, in whatever order the presses come: 6 and 5 still return, 6 and 6
    // go on.
    if (index <= kSecondSwitchPresses || index2 <= kSecondSwitchPresses) return;
    isClick = true;
    AdUtility::DestroyCardAd();
    AdUtility::SendMesToAndriod("destroyBanner");
    GetLanguage::isHouMen = true;
    // The flag outlives the scene: left set, the new board's settings button would never open again.
    T::isSettingPanel = false;
    // Unlike the language buttons, this keeps the current language and reloads the scene that
    // belongs to it.
    GameScenes::LoadAsync(GetServices(), GameSceneFor(GetLanguage::current));
}
