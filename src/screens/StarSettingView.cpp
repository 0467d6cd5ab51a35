#include "screens/StarSettingView.h"

#include <functional>

#include <nlohmann/json.hpp>

#include "engine/Services.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/platform/UrlOpener.h"
#include "engine/prefs/PrefStore.h"
#include "engine/scene/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/PressTarget.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/GetLanguage.h"
#include "host/T.h"
#include "screens/GameScenes.h"
#include "screens/Tools.h"

namespace {

std::string g_privacyUrl;
std::string g_termsUrl;

}  // namespace

StarSettingView::Setup StarSettingView::Setup::FromLayout(const nlohmann::json& f) {
    using engine::LayoutField::String;
    Setup s;
    s.main = String(f, "main", s.main);
    s.musicbtn = String(f, "musicbtn", s.musicbtn);
    s.soundsbtn = String(f, "soundsbtn", s.soundsbtn);
    s.shockbtn = String(f, "shockbtn", s.shockbtn);
    s.onSpr = String(f, "onSpr", s.onSpr);
    s.offSpr = String(f, "offSpr", s.offSpr);
    s.ysbtn = String(f, "ysbtn", s.ysbtn);
    s.yhbtn = String(f, "yhbtn", s.yhbtn);
    s.closeBtn = String(f, "closeBtn", s.closeBtn);
    s.userIDTxt = String(f, "userIDTxt", s.userIDTxt);
    s.houmenBtn = String(f, "houmenBtn", s.houmenBtn);
    s.arabBtn = String(f, "arabBtn", s.arabBtn);
    s.inBtn = String(f, "inBtn", s.inBtn);
    s.englishBtn = String(f, "englishBtn", s.englishBtn);
    s.btnClick = String(f, "btnClick", s.btnClick);
    s.btnClick2 = String(f, "btnClick2", s.btnClick2);
    return s;
}

void StarSettingView::ConfigureLinks(std::string privacyPolicy, std::string termsOfUse) {
    g_privacyUrl = std::move(privacyPolicy);
    g_termsUrl = std::move(termsOfUse);
}
const std::string& StarSettingView::PrivacyUrl() { return g_privacyUrl; }
const std::string& StarSettingView::TermsUrl() { return g_termsUrl; }

const char* StarSettingView::GameSceneFor(Language language) {
    if (language == Language::Arabic) return "Game_Arab";
    if (language == Language::Indonesian) return "Game_Indonesia";
    return "Game_English";
}

StarSettingView::~StarSettingView() {
    if (Instance == this) Instance = nullptr;
}

void StarSettingView::Awake() {
    AnimateView::Awake();
    Instance = this;
    engine::Node& self = GetNode();
    constexpr const char* kOwner = "the settings dialog";
    auto node = [&](const std::string& path) { return engine::FindFromOrLog(self, path, kOwner, engine::LogType::Error); };
    auto image = [&](const std::string& path) {
        return engine::ComponentFromOrLog<engine::Image>(self, path, kOwner, engine::LogType::Error);
    };
    main = node(setup_.main);
    musicbtn = image(setup_.musicbtn);
    soundsbtn = image(setup_.soundsbtn);
    shockbtn = image(setup_.shockbtn);
    userIDTxt = engine::ComponentFromOrLog<engine::Text>(self, setup_.userIDTxt, kOwner, engine::LogType::Error);
    arabBtn = node(setup_.arabBtn);
    inBtn = node(setup_.inBtn);
    englishBtn = node(setup_.englishBtn);
    ShowSwitch(musicbtn, T::musicOn);
    ShowSwitch(soundsbtn, T::soundsOn);
    ShowSwitch(shockbtn, T::shockOn);

    // Wired here rather than at the first frame, so a press right after loading counts.
    auto wire = [&](const std::string& path, void (StarSettingView::*press)()) {
        engine::Node* n = node(path);
        if (!n) return;
        auto act = [this, press] { (this->*press)(); };
        if (auto* button = n->GetComponent<engine::Button>()) {
            button->onClick = act;
        } else if (auto* target = n->GetComponent<engine::PressTarget>()) {
            target->onDown = act;
        } else {
            engine::Log::Error("settings dialog: '" + path + "' is not a control");
        }
    };
    wire(setup_.musicbtn, &StarSettingView::MusicClick);
    wire(setup_.soundsbtn, &StarSettingView::SoundsClick);
    wire(setup_.shockbtn, &StarSettingView::ShockClick);
    wire(setup_.ysbtn, &StarSettingView::PrivacyClick);
    wire(setup_.yhbtn, &StarSettingView::TermsClick);
    wire(setup_.closeBtn, &StarSettingView::CloseAnimator);
    wire(setup_.houmenBtn, &StarSettingView::HouMenClick);
    wire(setup_.arabBtn, &StarSettingView::ChooseArab);
    wire(setup_.inBtn, &StarSettingView::ChooseIndonesian);
    wire(setup_.englishBtn, &StarSettingView::ChooseEnglish);
    wire(setup_.btnClick, &StarSettingView::BtnClick);
    wire(setup_.btnClick2, &StarSettingView::BtnClick2);
}

void StarSettingView::Start() {
    if (!userIDTxt) return;
    if (!AndroidCallBack::showUserId) {
        userIDTxt->GetNode().SetActive(false);
    } else if (AdUtility::isAd) {
        userIDTxt->text = AdUtility::GetString("getUserId");
    }
}

void StarSettingView::OnEnable() {
    canClick = true;
    if (main) Tools::OpenPanelAnimator(*main);
    AdUtility::ShowCardAd(1);
    AdUtility::SendMesToAndriod("destroyBanner");
    houmenCount = 0;
    ShowLanguageButtons(false);
}

void StarSettingView::OnDestroy() {
    if (Instance == this) Instance = nullptr;
}

void StarSettingView::OpenPanel() { GetNode().SetActive(true); }

void StarSettingView::CloseAnimator() {
    if (!AndroidCallBack::isIbu) AdUtility::SendMesToAndriod("showBanner");
    AdUtility::DestroyCardAd();
    auto hide = [this] {
        T::ButtonSound(GetServices().Sound());
        T::isSettingPanel = false;
        GetNode().SetActive(false);
    };
    if (main) {
        Tools::ClosePanelAnimator(*main, hide);
    } else {
        hide();
    }
}

void StarSettingView::ShowSwitch(engine::Image* image, bool on) {
    if (image) image->SetSprite(on ? setup_.onSpr : setup_.offSpr);
}

void StarSettingView::MusicClick() {
    T::musicOn = !T::musicOn;
    engine::SoundPlayer& sound = GetServices().Sound();
    T::ButtonSound(sound);
    ShowSwitch(musicbtn, T::musicOn);
    if (T::musicOn) {
        T::PlayMusic(sound);
    } else {
        sound.StopMusic();
    }
    T::SaveSwitch(GetServices().Prefs(), "musicOn", T::musicOn);
}

void StarSettingView::SoundsClick() {
    T::soundsOn = !T::soundsOn;
    ShowSwitch(soundsbtn, T::soundsOn);
    AdUtility::SetAudioSwitch(T::soundsOn);
    T::ButtonSound(GetServices().Sound());  // after the switch: only turning sounds on clicks
    T::SaveSwitch(GetServices().Prefs(), "soundsOn", T::soundsOn);
}

void StarSettingView::ShockClick() {
    T::ButtonSound(GetServices().Sound());
    T::shockOn = !T::shockOn;
    ShowSwitch(shockbtn, T::shockOn);
    T::SaveSwitch(GetServices().Prefs(), "shockOn", T::shockOn);
}

void StarSettingView::PrivacyClick() { OpenPage(PrivacyUrl()); }
void StarSettingView::TermsClick() { OpenPage(TermsUrl()); }

void StarSettingView::OpenPage(const std::string& url) {
    T::ButtonSound(GetServices().Sound());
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
    for (engine::Node* button : {arabBtn, inBtn, englishBtn}) {
        if (button) button->SetActive(shown);
    }
}

void StarSettingView::HouMenClick() {
    if (++houmenCount < kHiddenPresses) return;
    houmenCount = 0;
    ShowLanguageButtons(true);
}

bool StarSettingView::TakeLanguageChoice(Language language) {
    if (!canClick) return false;
    canClick = false;
    GetLanguage::isHouMen = true;
    T::isnowGuoGuan = false;
    T::isSettingPanel = false;
    AndroidCallBack::UseLanguage(language, GetServices().Strings());
    return true;
}

void StarSettingView::ChooseArab() {
    if (!TakeLanguageChoice(Language::Arabic)) return;
    AdUtility::AndriodMessage("forceArChannel");
}

void StarSettingView::ChooseIndonesian() {
    if (!TakeLanguageChoice(Language::Indonesian)) return;
    GetServices().Prefs().SetInt("SetLogIndex", 1);
    AdUtility::AndriodMessage("forceIdChannel");
}

void StarSettingView::ChooseEnglish() {
    if (!TakeLanguageChoice(Language::English)) return;
    GameScenes::LoadAsync(GetServices(), "Game_English");
}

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
    if (index <= kSecondSwitchPresses || index2 <= kSecondSwitchPresses) return;
    isClick = true;
    AdUtility::DestroyCardAd();
    AdUtility::SendMesToAndriod("destroyBanner");
    GetLanguage::isHouMen = true;
    // The flag outlives the scene: left set, the new board's settings button would never open again.
    T::isSettingPanel = false;
    GameScenes::LoadAsync(GetServices(), GameSceneFor(GetLanguage::current));
}
