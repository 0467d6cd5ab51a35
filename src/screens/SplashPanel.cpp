/*
 * Moves a loading bar from empty to full and then starts loading the game scene. Awake empties the
 * bar and subscribes to the login callback; until that callback sets isStartTime, OnFrame does
 * nothing. After that isEnter_ selects the pace: when set, the bar runs to the end and a full bar
 * triggers the load, otherwise it only creeps to about nine tenths. loading_ keeps the load from
 * being started twice.
 */
#include "screens/SplashPanel.h"

#include <algorithm>
#include <array>
#include <utility>

#include "engine/Services.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Node.h"
#include "engine/ui/Image.h"
#include "host/AdUtility.h"
#include "host/GetLanguage.h"
#include "host/HostCallbacks.h"
#include "screens/GameScenes.h"

namespace {

// The first `sp` entry of a language's (splash, loading) pair; -1 keeps the template's.
int PicturesOf(Language language) {
    // Each value is the index of the splash picture, with the loading picture right after it:
    // Korean uses entries 6 and 7. Indonesian has no row and gets -1.
    static const std::array<std::pair<Language, int>, 11> table = {{
        {Language::Arabic, 0}, {Language::English, 2}, {Language::Japanese, 4}, {Language::Korean, 6},
        {Language::Hindi, 8}, {Language::Portuguese, 10}, {Language::Filipino, 12}, {Language::Chinese, 14},
        {Language::Thai, 16}, {Language::Malayan, 18}, {Language::Russia, 20},
    }};
    for (const auto& [name, first] : table) {
        if (language == name) return first;
    }
    return -1;
}

// A step that lands within rounding of the end is the end: 50 steps of 0.02 fill the bar.
float Step(float fill, float by) {
    // Repeated float additions can end just beside 1, and OnFrame waits for a fill of at least 1.
    // Only results within 0.0001 of 1 are snapped; others are returned unclamped.
    float next = fill + by;
    return next > 1.0f - 1e-4f && next < 1.0f + 1e-4f ? 1.0f : next;
}

}  // namespace

void SplashPanel::Awake() {
    slider = Part<engine::Image>("Progress/Bar/Fill");
    if (slider) {
        slider->fillAmount = 0.0f;
        // One splash serves every language: a right-to-left reader's bar fills from the right.
        if (GetLanguage::current == Language::Arabic) slider->fillOrigin = 1;
    }
    // The host addresses the panel by its name as soon as it exists.
    Subscribe("GoogleLoginCallback", [this](const HostCallbacks::Args& args) { GoogleLoginCallback(args[0]); });
    const Language language = GetLanguage::current;
    if (language != Language::Indonesian) ShowLanguagePictures(PicturesOf(language));
}

void SplashPanel::ShowLanguagePictures(int first) {
    // Both entries of the pair must exist, so a list that is too short changes neither picture.
    // The cast comes after the test for negatives because -1 would turn into a huge index.
    if (first < 0 || static_cast<std::size_t>(first) + 1 >= sp_.size()) return;
    const engine::AssetStore& assets = GetServices().Assets();
    auto show = [&](engine::Image* image, const std::string& sprite) {
        if (!image || sprite.empty()) return;
        image->SetSprite(sprite);
        // The node takes the new sprite's size, as pictures of different languages may differ in
        // size; an unknown size leaves the node as it is.
        if (auto size = assets.SpriteSize(sprite)) image->GetNode().rect.sizeDelta = *size;
    };
    show(Part<engine::Image>("Content/Picture"), sp_[static_cast<std::size_t>(first)]);
    show(Part<engine::Image>("Progress/Loading"), sp_[static_cast<std::size_t>(first) + 1]);
}

void SplashPanel::GoogleLoginCallback(const std::string& moneyType) {
    AdUtility::Report("game_splash_load");
    GetLanguage::moneyType = moneyType;
    GetLanguage::numCount = AdUtility::GetString("getNumberOfDigits");
    engine::Node* progress = Part("Progress");
    if (progress) progress->SetActive(true);
    if (AdUtility::GetBool("isIBU")) {
        if (engine::Node* content = Part("Content")) content->SetActive(true);
    }
    AdUtility::Report("user_language", "language", GetLanguage::myLanguage);
    const Language language = GetLanguage::current;
    // Only these two languages have their pictures applied again at login; the others keep what
    // Awake showed.
    if (language == Language::Arabic || language == Language::English) ShowLanguagePictures(PicturesOf(language));
    if (engine::Node* login = Part("LoginBtn")) login->SetActive(false);
    if (progress) progress->SetActive(true);
    isStartTime = true;
}

float SplashPanel::Progress() const { return slider ? slider->fillAmount : 0.0f; }

void SplashPanel::OnFrame(float dt) {
    if (!isStartTime || !slider || loading_) return;
    float& f = slider->fillAmount;
    // The steps count frames, not seconds: 0.005 a frame needs about 140 frames to reach 0.7, and
    // 0.0005 about 400 more to reach 0.9. dt only feeds the time counter.
    if (!isEnter_ && f < 0.7f) {
        time += dt;
        f = Step(f, 0.005f);
    } else if (!isEnter_ && f > 0.7f && f <= 0.9f) {
        f = Step(f, 0.0005f);
    } else if (f >= 1.0f && isEnter_) {
        // Both flags change before the load starts, so no later frame can enter this branch again.
        isStartTime = false;
        loading_ = true;
        GameScenes::LoadAsync(GetServices(), GameScenes::ForLanguage(GetLanguage::current));
    } else if (f < 1.0f && isEnter_) {
        f = Step(f, 0.02f);
    }
}
