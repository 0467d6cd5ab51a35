// Cash mode's overlay on the board: the host account's money, the withdrawal
// progress and logos the host sends, the announcement line, the box and
// withdraw buttons, and the football target with its panel and the cup that
// flies into it. It sits on the board's own node (one layout); the host's
// callbacks reach it through the receiver's `routes.overlay`.
#pragma once

#include <chrono>
#include <cstddef>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/PressLock.h"
#include "engine/scene/Task.h"
#include "engine/scene/Tween.h"

namespace engine {
class Image;
class Node;
class Text;
}  // namespace engine

class StarGameMainNewView : public engine::Component {
public:
    // Layout paths of the parts set on the template, relative to the board.
    struct Setup {
        std::string moneyTxt;
        std::string txpro_dis, txpro_disNumTxt, txpro_can, txpro_canNumTxt;
        std::string logo_canNumTxt, logo_canWithDrawTxt, txfillImg;
        std::string littleLogo, bigLogo, logoColorImg;
        std::string boxBtn, canWithDrawBtn;
        static Setup FromLayout(const nlohmann::json& fields);
    };
    // The parts found by their fixed paths.
    static constexpr const char* kFakeBtn = "FakePart/FakeBtn";
    static constexpr const char* kTargetMoney = "FakePart/FakeBtn/MoneyBg/TargetMoneyTxt";
    static constexpr const char* kFootballCount = "FakePart/FakeBtn/FootballCountTxt";
    static constexpr const char* kMoneyLogo = "FakePart/FakeBtn/MoenyIcon";
    static constexpr const char* kSlider = "SliderBg/Slider";
    static constexpr const char* kFakePanel = "FakePart/FakePanel";
    static constexpr const char* kFlyCup = "FakePart/FlyCup";
    static constexpr const char* kLine = "Coin/PMD";
    static constexpr const char* kLineText = "Coin/PMD/Mask/Txt";
    static constexpr const char* kLineClose = "Coin/PMD/CloseBtn";

    static constexpr double kBoxLock = 2.0;
    static constexpr std::chrono::milliseconds kLogoRead{5000};
    static constexpr float kScrollSpeed = 80.0f;  // units per second
    // The characters of an announcement the line keeps: at 80 units a second
    // they scroll through in about a minute, and the host sends the next one
    // within two; the rest would never be read.
    static constexpr std::size_t kMaxAnnouncementCharacters = 256;
    static constexpr double kLineGrowth = 0.5;
    static constexpr double kLineRepeat = 3.0;
    static constexpr float kLineTextHidden = 1010.0f;  // the text's height while the line grows
    static constexpr double kCupFlight = 0.6;
    static constexpr double kCupShrink = 0.3;
    static constexpr float kCupArrivedScale = 0.2f;

    explicit StarGameMainNewView(Setup setup) : setup_(std::move(setup)) {}
    ~StarGameMainNewView() override;

    static inline StarGameMainNewView* instance = nullptr;

    // The host's callbacks.
    // "remaining@withdrawable@progress": the withdrawal progress.
    void UpdateBalance(const std::string& str);
    // "small logo path,big logo path,#colour": the host's logos (local files) and colour.
    void ChangeLogo(const std::string& str);
    // The money texts: the host's user money and the target amount.
    void FreshMoneyTxt(const std::string& str);
    // A new announcement replaces the running one at once; an empty one is ignored.
    void GetAnnouncements(const std::string& s);
    // The cup toast's cup flies into the target button.
    void CupFlyAnim();

    // The football count and its bar on the target button.
    void ShowFootBall();
    // How long the running announcement scrolls, in seconds (0 when none has).
    double ScrollSeconds() const { return scrollSeconds_; }

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    engine::Node* Find(const std::string& path) const;
    engine::Text* TextAt(const std::string& path) const;
    engine::Image* ImageAt(const std::string& path) const;
    void WireButtons();
    void OpenTarget();
    void PressBox();
    // Reads the logo file at `path` through its file:// address and shows it in `images` as the picture `name`.
    void LoadLogo(std::vector<engine::Image*> images, const std::string& path, const char* name);
    // The announcement line.
    void CloseLine();
    void StopLine();
    // Shows the line (a new text, or the last one when empty) and repeats it 3 s after each pass.
    engine::Task RunLine(std::string s);
    float LineTextWidth() const;
    engine::Task FlyCup();

    Setup setup_;
    engine::Text* moneyTxt = nullptr;
    engine::Text* footBallMoneyTxt = nullptr;
    engine::Text* footBallTxt = nullptr;
    engine::Image* fakeSlider = nullptr;
    engine::Node* fakeBtn = nullptr;
    engine::Node* fakePanel = nullptr;
    engine::Node* flyCup = nullptr;
    engine::Vec2 cupStartPos;
    engine::Node* paoMaDeng = nullptr;
    engine::Text* pmdTxt = nullptr;
    engine::CoroutineId t = 0;       // the line's running animation and its repeat
    engine::TweenHandle lineStep_;   // the step of it under way
    engine::CoroutineId cupFlight_ = 0;
    double scrollSeconds_ = 0.0;
    // The box button's lock: held for 2 s after a press, or until the host's level reward.
    engine::PressLock boxLock_;
};
