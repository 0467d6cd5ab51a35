/*
 * Keeps cash mode's overlay in step with text messages from the host. Awake looks up the first
 * parts and puts neutral values in them; Start finds the rest, wires the buttons and installs the
 * receiver's routes and the football hook, and after that has the receiver deliver what it kept
 * and asks the host for a balance. Messages reach the overlay through the static `instance`, so
 * one that arrives with no overlay alive is dropped. Parts are named by layout paths and may be
 * missing: lookups log that and return null, and the code that uses them skips a null part.
 */
#include "board/StarGameMainNewView.h"

#include <algorithm>
#include <filesystem>
#include <regex>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/Services.h"
#include "engine/core/Log.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/assets/AssetStore.h"
#include "engine/assets/PictureStore.h"
#include "engine/net/HttpClient.h"
#include "engine/platform/UrlOpener.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/CallbackText.h"
#include "host/ReceiverState.h"
#include "views/GameRoot.h"

namespace {


// Takes null, so that the result of a lookup can be passed straight in.
void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

// A bar drawn up to its goal: past it the bar is simply full.
float BarFill(float progress) { return std::clamp(progress, 0.0f, 1.0f); }

// Empty pieces are kept: "@@0" gives "", "" and "0". The result has at least one piece, even for
// an empty text, so callers may read parts[0] without a check.
std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at = text.find(separator); at != std::string::npos; at = text.find(separator, from)) {
        parts.push_back(text.substr(from, at - from));
        from = at + 1;
    }
    // What follows the last separator, or the whole text when there is none.
    parts.push_back(text.substr(from));
    return parts;
}

// The amount of a text with the dirham sign, shown after the sign: the first
// piece between signs that is not empty. Texts stay in logical order and are
// shaped as they are drawn, so the sign written after the amount is drawn to
// its left, as the shaped sign written before the amount would be.
std::string BehindDirham(const std::string& text) {
    // Static, so the pattern is compiled once and not for each balance.
    static const std::regex sign("د.إ", std::regex::icase);
    // The -1 makes the iterator yield the text between the signs instead of the signs. A text that
    // begins with the sign yields an empty piece first, which is passed over: the sign followed by
    // "50" comes back as "50" followed by the sign.
    for (std::sregex_token_iterator it(text.begin(), text.end(), sign, -1), end; it != end; ++it) {
        if (it->length() > 0) return it->str() + "د.إ";
    }
    // An empty text, or one made of nothing but signs, becomes the sign alone.
    return "د.إ";
}

}  // namespace

// Takes over just the paths. The nodes are looked up later, relative to the component's own node,
// which does not exist for this static method.
StarGameMainNewView::Setup StarGameMainNewView::Setup::FromLayout(const nlohmann::json& f) {
    using engine::LayoutField::String;
    Setup s;
    s.moneyTxt = String(f, "moneyTxt");
    s.txpro_dis = String(f, "txpro_dis");
    s.txpro_disNumTxt = String(f, "txpro_disNumTxt");
    s.txpro_can = String(f, "txpro_can");
    s.txpro_canNumTxt = String(f, "txpro_canNumTxt");
    s.logo_canNumTxt = String(f, "logo_canNumTxt");
    s.logo_canWithDrawTxt = String(f, "logo_canWithDrawTxt");
    s.txfillImg = String(f, "txfillImg");
    s.littleLogo = String(f, "littleLogo");
    s.bigLogo = String(f, "bigLogo");
    s.logoColorImg = String(f, "logoColorImg");
    s.boxBtn = String(f, "boxBtn");
    s.canWithDrawBtn = String(f, "canWithDrawBtn");
    return s;
}

// Compares first, because a newer overlay may have taken `instance` over in its Awake.
StarGameMainNewView::~StarGameMainNewView() {
    if (instance == this) instance = nullptr;
}

// An empty path and a path with no node both give null and a warning, so callers need not log
// again. UpdateBalance and ChangeLogo look their parts up on each message, so a part the layout
// lacks is reported each time.
engine::Node* StarGameMainNewView::Find(const std::string& path) const {
    engine::Node* node = path.empty() ? nullptr : GetNode().Find(path);
    if (!node) engine::Log::Warning("the overlay's part '" + path + "' is not in the board's layout");
    return node;
}

// Null also when the node is there but carries no Text; that case is not logged here.
engine::Text* StarGameMainNewView::TextAt(const std::string& path) const {
    engine::Node* node = Find(path);
    return node ? node->GetComponent<engine::Text>() : nullptr;
}

engine::Image* StarGameMainNewView::ImageAt(const std::string& path) const {
    engine::Node* node = Find(path);
    return node ? node->GetComponent<engine::Image>() : nullptr;
}

void StarGameMainNewView::Awake() {
    moneyTxt = TextAt(setup_.moneyTxt);
    SetText(moneyTxt, "0");
    // LoadLogo shows each of them again once its picture is in.
    for (const std::string& logo : {setup_.littleLogo, setup_.bigLogo}) SetShown(Find(logo), false);
    instance = this;
    // No amounts until the host sends them: a made-up remaining amount would be shown as true.
    UpdateBalance("@@0");
    paoMaDeng = Find(kLine);
    pmdTxt = TextAt(kLineText);
    SetShown(paoMaDeng, false);
}

void StarGameMainNewView::Start() {
    fakeBtn = Find(kFakeBtn);
    footBallMoneyTxt = TextAt(kTargetMoney);
    footBallTxt = TextAt(kFootballCount);
    // kSlider is relative to the button, so the two paths are joined. Without the button the
    // slider is not searched for, which would log the same gap twice.
    fakeSlider = fakeBtn ? ImageAt(std::string(kFakeBtn) + "/" + kSlider) : nullptr;
    fakePanel = Find(kFakePanel);
    flyCup = Find(kFlyCup);
    SetText(footBallMoneyTxt, GameRoot::fakeMoney());
    // Draws the present count now, since the hook that redraws it is installed further down.
    ShowFootBall();
    SetShown(Find(kMoneyLogo), false);
    // Must be read before the first flight: FlyCup moves the node and returns it to this position
    // at the start of each flight.
    if (flyCup) cupStartPos = flyCup->AnchoredPosition();
    WireButtons();
    // The function captures no overlay and looks `instance` up at the time of the call, so it
    // cannot hold on to a destroyed one. Operations are matched by name, and an unknown name is
    // logged and otherwise ignored.
    ReceiverState::routes.overlay = [](const std::string& method, const std::string& text) {
        if (!instance) return;
        if (method == "UpdateBalance") instance->UpdateBalance(text);
        else if (method == "ChangeLogo") instance->ChangeLogo(text);
        else if (method == "FreshMoneyTxt") instance->FreshMoneyTxt(text);
        else if (method == "GetAnnouncements") instance->GetAnnouncements(text);
        else if (method == "CupFlyAnim") instance->CupFlyAnim();
        else engine::Log::Warning("the overlay has no operation '" + method + "'");
    };
    // Ends the box button's lock ahead of the time PressBox gave it.
    ReceiverState::routes.allowOverlayTaps = [] {
        if (instance) instance->boxLock_.Release();
    };
    if (GameRoot* root = GameRoot::Instance) {
        root->onFootBallChanged = [] {
            if (instance) instance->ShowFootBall();
        };
    }
    // The logos and an announcement the host sent before the board was made.
    ReceiverState::OverlayStarted();
    // The host's first balance may have come before the board was made: ask again.
    if (ReceiverState::isIbu) AdUtility::SendMesToAndriod("callUpdateBalance");
}

// An overlay that has already been replaced leaves here at once; otherwise its late destruction
// would remove the routes its successor installed.
void StarGameMainNewView::OnDestroy() {
    if (instance != this) return;
    ReceiverState::routes.overlay = nullptr;
    ReceiverState::routes.allowOverlayTaps = nullptr;
    if (GameRoot* root = GameRoot::Instance) root->onFootBallChanged = nullptr;
    instance = nullptr;
}

// Relies on Start having found fakeBtn already. A null node was reported by Find, so `bind` warns
// just about a node that exists but has no Button.
void StarGameMainNewView::WireButtons() {
    auto bind = [this](engine::Node* node, std::function<void()> action) {
        auto* button = node ? node->GetComponent<engine::Button>() : nullptr;
        if (button) {
            button->onClick = std::move(action);
        } else if (node) {
            engine::Log::Warning("the overlay's '" + node->Path() + "' is no button");
        }
    };
    bind(fakeBtn, [this] { OpenTarget(); });
    bind(Find(setup_.boxBtn), [this] { PressBox(); });
    bind(Find(setup_.canWithDrawBtn), [] { AdUtility::OpenTXPanel(0); });
    bind(Find(kLineClose), [this] { CloseLine(); });
}

void StarGameMainNewView::OpenTarget() {
    SetShown(fakePanel, true);
    AdUtility::Report("fakeBtnClick");
}

void StarGameMainNewView::PressBox() {
    // While the lock is held a further press ends here, so a double tap reports one click and asks
    // for one dialog.
    if (!boxLock_.TryTake()) return;
    AdUtility::Report("Box_Click");
    AdUtility::ShowRewardDialog(2);
    StartCoroutine(boxLock_.HoldFor(kBoxLock));
}

// Without a GameRoot the count and bar keep what they last showed.
void StarGameMainNewView::ShowFootBall() {
    GameRoot* root = GameRoot::Instance;
    if (!root) return;
    SetText(footBallTxt, std::to_string(root->FootBall()));
    if (fakeSlider) fakeSlider->fillAmount = BarFill(root->GetFakeProgress("FootBall"));
}

void StarGameMainNewView::UpdateBalance(const std::string& str) {
    const std::vector<std::string> parts = SplitAt(str, '@');
    std::optional<double> progress = parts.size() == 3 ? ParseCallbackNumber(parts[2]) : std::nullopt;
    if (!progress) {
        engine::Log::Warning("host balance is not 'remaining@withdrawable@progress': '" + ShortenedForLog(str) + "'");
        return;
    }
    // Exactly 1 counts as reached. The parts are switched in opposite pairs, so one of each pair
    // is visible.
    const bool reached = *progress >= 1.0;
    SetShown(Find(setup_.txpro_dis), !reached);
    SetShown(Find(setup_.logo_canNumTxt), !reached);
    SetShown(Find(setup_.txpro_can), reached);
    SetShown(Find(setup_.logo_canWithDrawTxt), reached);
    std::string remaining = parts[0];
    std::string withdrawable = parts[1];
    // The remaining amount alone decides the currency; when it carries the sign, both amounts are
    // rewritten.
    if (remaining.find("د.إ") != std::string::npos) {
        remaining = BehindDirham(remaining);
        withdrawable = BehindDirham(withdrawable);
    }
    SetText(TextAt(setup_.txpro_disNumTxt), remaining);
    SetText(TextAt(setup_.txpro_canNumTxt), withdrawable);
    SetText(TextAt(setup_.logo_canNumTxt), withdrawable);
    if (engine::Image* fill = ImageAt(setup_.txfillImg)) fill->fillAmount = BarFill(static_cast<float>(*progress));
}

// Missing pieces differ in effect: "a.png" alone sets the small logo in both its places, passes an
// empty path that hides the big logo, and leaves the colour as it was.
void StarGameMainNewView::ChangeLogo(const std::string& str) {
    const std::vector<std::string> parts = SplitAt(str, ',');
    LoadLogo({ImageAt(setup_.littleLogo), ImageAt(kMoneyLogo)}, parts[0], "littleLogo");
    LoadLogo({ImageAt(setup_.bigLogo)}, parts.size() > 1 ? parts[1] : std::string(), "bigLogo");
    if (parts.size() > 2) {
        std::optional<engine::Color> colour = engine::Color::Parse(parts[2]);
        engine::Image* coloured = ImageAt(setup_.logoColorImg);
        if (colour && coloured) {
            coloured->color = *colour;
        } else if (!colour) {
            engine::Log::Warning("host logo colour is no colour: '" + ShortenedForLog(parts[2]) + "'");
        }
    }
}

// One read serves all the given images. `name` is kept as a bare pointer until the read ends, so
// it must outlive the call; ChangeLogo passes string literals.
void StarGameMainNewView::LoadLogo(std::vector<engine::Image*> images, const std::string& path, const char* name) {
    // The read finishes later, when a node may be gone. A NodeRef can be asked for that, where a
    // stored Image pointer would dangle.
    std::vector<engine::NodeRef> shown;
    for (engine::Image* image : images) {
        if (image) shown.push_back(image->GetNode().Ref());
    }
    // A logo shows once its picture is in: no path, a missing file or one that holds no picture shows nothing.
    auto show = [shown](const engine::PictureStore::Picture* picture) {
        for (const engine::NodeRef& ref : shown) {
            engine::Node* node = ref.Get();
            if (!node) continue;
            if (picture) node->GetComponent<engine::Image>()->SetSprite(picture->sprite);
            node->SetActive(picture != nullptr);
        }
    };
    // With an error code passed, the file check answers false for a path it cannot examine instead
    // of throwing.
    std::error_code error;
    engine::HttpClient* http = GetServices().Http();
    if (path.empty() || !std::filesystem::is_regular_file(path, error) || !http) {
        if (!path.empty()) engine::Log::Warning("host logo '" + ShortenedForLog(path) + "' is no file the game can read");
        show(nullptr);
        return;
    }
    // Captured by reference in the callback below, so the store has to live until the read is
    // over.
    engine::PictureStore& pictures = GetServices().Assets().Pictures();
    // A file address needs a full path, so a relative one is first resolved against the working
    // directory.
    http->Get(engine::FileUrl(std::filesystem::absolute(path, error).string()), kLogoRead,
              engine::PictureStore::kMaxFileBytes,
              [show, &pictures, name, path](const engine::HttpResult& read) {
                  if (!read.ok) engine::Log::Warning("host logo '" + ShortenedForLog(path) + "' cannot be read: " + read.error);
                  if (!read.ok) return show(nullptr);
                  AdUtility::GetSprite(pictures, name, read.body, show);
              });
}

// The message is just a signal: both amounts are read anew, and its text is ignored. If the user's
// money is not available, the last amount stays.
void StarGameMainNewView::FreshMoneyTxt(const std::string& /*str*/) {
    if (std::optional<std::string> money = AdUtility::GetUserMoney()) SetText(moneyTxt, *money);
    SetText(footBallMoneyTxt, GameRoot::fakeMoney());
}

void StarGameMainNewView::CupFlyAnim() {
    if (!flyCup || !fakeBtn) return;
    engine::Node* money = footBallMoneyTxt ? footBallMoneyTxt->GetNode().Parent() : nullptr;
    auto* bump = money ? money->GetComponent<engine::Animator>() : nullptr;
    if (bump) bump->SetTrigger("Rest");
    // A cup still in flight is abandoned, and the new flight starts from the beginning.
    if (cupFlight_) StopCoroutine(cupFlight_);
    cupFlight_ = StartCoroutine(FlyCup());
}

// Uses flyCup and fakeBtn unchecked, because CupFlyAnim returns before starting it when either is
// null.
engine::Task StarGameMainNewView::FlyCup() {
    // An interrupted flight leaves the cup part way, shrunk and visible, so position and scale are
    // set again each time.
    flyCup->SetAnchoredPosition(cupStartPos);
    flyCup->scale = {1.0f, 1.0f};
    flyCup->SetActive(true);
    // Not awaited, so it runs alongside the move: the cup is down to a fifth of its size after 0.3
    // s and covers the rest of the 0.6 s flight that small.
    engine::DoScale(*flyCup, kCupArrivedScale, kCupShrink);
    co_await engine::DoMove(*flyCup, fakeBtn->WorldPosition(), kCupFlight);
    flyCup->SetActive(false);
    engine::Node* money = footBallMoneyTxt ? footBallMoneyTxt->GetNode().Parent() : nullptr;
    if (auto* bump = money ? money->GetComponent<engine::Animator>() : nullptr) bump->SetTrigger("Arrive");
    // Zero means no flight, so the next CupFlyAnim does not try to stop a finished one.
    cupFlight_ = 0;
}
