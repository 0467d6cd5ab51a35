// The settings dialog of the board: music, sound effects and vibration
// switches, the user id with the login's avatar and name, links to the privacy
// policy, the terms of use and the prize address form, and two hidden
// switches. Twenty presses on an unmarked corner show three
// language-channel buttons (one choice per opening); six presses on each of
// two inconspicuous controls force cash mode and reload the game scene.
// Opened by the board through the dialog host; closing only hides it.
#pragma once

#include <string>

#include "views/Dialog.h"

class StarSettingView : public Dialog {
public:
    static constexpr int kIndex = BoardDialogs::kSetting;
    static constexpr const char* kName = "StarSettingView";
    static constexpr int kHiddenPresses = 20;
    static constexpr int kSecondSwitchPresses = 5;  // each counter must pass this
    // The switch sprites (right-to-left ones in the Arabic layout).
    StarSettingView(std::string onSprite, std::string offSprite)
        : Dialog("Main"), onSpr(std::move(onSprite)), offSpr(std::move(offSprite)) {}
    const std::string onSpr;
    const std::string offSpr;

    // The addresses of the two pages, set by the app.
    static void ConfigureLinks(std::string privacyPolicy, std::string termsOfUse);
    static const std::string& PrivacyUrl();
    static const std::string& TermsUrl();

    int houmenCount = 0;
    bool canClick = false;
    int index = 0;
    int index2 = 0;
    bool isClick = false;

    void CloseAnimator();
    void BtnClick();
    void BtnClick2();

    // The game scene the second hidden switch loads for a language value.
    static const char* GameSceneFor(Language language);

protected:
    void Awake() override;
    void Start() override;
    void OnOpened() override;

private:
    void MusicClick();
    void SoundsClick();
    void ShockClick();
    void PrivacyClick();
    void TermsClick();
    // The prize address form.
    void AddressClick();
    // The avatar and name of the login, when there is one.
    void ShowAccount();
    void OpenPage(const std::string& url);
    void HouMenClick();
    void ChooseArab();
    void ChooseIndonesian();
    void ChooseEnglish();
    // The part every language button shares; false when this opening already chose.
    bool TakeLanguageChoice(Language language);
    void SecondSwitchPressed();
    void ShowSwitch(const char* path, bool on);
    void ShowLanguageButtons(bool shown);
};
static_assert(BoardDialogs::Names(StarSettingView::kIndex, StarSettingView::kName));
