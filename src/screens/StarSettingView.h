// The settings dialog of the board: music, sound effects and vibration
// switches, the user id, links to the privacy policy and the terms of use,
// and two hidden switches. Twenty presses on an unmarked corner show three
// language-channel buttons (one choice per opening); six presses on each of
// two inconspicuous controls force cash mode and reload the game scene.
// Loaded once by the board and reopened; closing only hides it.
#pragma once

#include <string>

#include <nlohmann/json_fwd.hpp>

#include "screens/BaseView.h"

namespace engine {
class Image;
class Node;
class Text;
}

class StarSettingView : public StackedScreenView {
public:
    // Paths from the dialog's node, and the switch sprites.
    struct Setup {
        std::string main = "Main";
        std::string musicbtn = "Main/Music/Switch";
        std::string soundsbtn = "Main/Sound/Switch";
        std::string shockbtn = "Main/Vibration/Switch";
        std::string onSpr = "Image/ui/toggle_on";
        std::string offSpr = "Image/ui/toggle_off";
        std::string ysbtn = "Main/Privacy";
        std::string yhbtn = "Main/Terms";
        std::string closeBtn = "Main/Close";
        std::string userIDTxt = "Main/UserID";
        std::string houmenBtn = "Main/Corner";
        std::string arabBtn = "Main/Languages/Arab";
        std::string inBtn = "Main/Languages/Indonesian";
        std::string englishBtn = "Main/Languages/English";
        // The controls of the second hidden switch.
        std::string btnClick = "Main/Title";
        std::string btnClick2 = "Main/Badge";
        static Setup FromLayout(const nlohmann::json& fields);
    };
    static constexpr int kHiddenPresses = 20;
    static constexpr int kSecondSwitchPresses = 5;  // each counter must pass this

    explicit StarSettingView(Setup setup) : setup_(std::move(setup)) {}
    ~StarSettingView() override;
    static inline StarSettingView* Instance = nullptr;

    // The addresses of the two pages, set by the app.
    static void ConfigureLinks(std::string privacyPolicy, std::string termsOfUse);
    static const std::string& PrivacyUrl();
    static const std::string& TermsUrl();

    int houmenCount = 0;
    bool canClick = false;
    int index = 0;
    int index2 = 0;
    bool isClick = false;

    void OpenPanel();
    void CloseAnimator();
    void BtnClick();
    void BtnClick2();

    // The game scene the second hidden switch loads for a language value.
    static const char* GameSceneFor(Language language);

protected:
    void Awake() override;
    void Start() override;
    void OnEnable() override;
    void OnDestroy() override;

private:
    void MusicClick();
    void SoundsClick();
    void ShockClick();
    void PrivacyClick();
    void TermsClick();
    void OpenPage(const std::string& url);
    void HouMenClick();
    void ChooseArab();
    void ChooseIndonesian();
    void ChooseEnglish();
    // The part every language button shares; false when this opening already chose.
    bool TakeLanguageChoice(Language language);
    void SecondSwitchPressed();
    void ShowSwitch(engine::Image* image, bool on);
    void ShowLanguageButtons(bool shown);

    Setup setup_;
    engine::Node* main = nullptr;
    engine::Image* musicbtn = nullptr;
    engine::Image* soundsbtn = nullptr;
    engine::Image* shockbtn = nullptr;
    engine::Text* userIDTxt = nullptr;
    engine::Node* arabBtn = nullptr;
    engine::Node* inBtn = nullptr;
    engine::Node* englishBtn = nullptr;
};
