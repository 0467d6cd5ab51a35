/*
 * Runs the coin flight as coroutines over pieces made in advance. Awake finds the targets and
 * creates the hidden pieces, OnEnable dresses them for the currency, and Start launches a Flight
 * for the main burst and, when isBack is set, another for the savings burst. The first main coin
 * to land starts the count, guarded by the shared doing flag; after the last one Finish runs, the
 * count is waited for and the node is destroyed. The creator's fields must be set before Start
 * reads them.
 */
#include "screens/CoinAniControll.h"

#include <cmath>
#include <utility>

#include "engine/Services.h"
#include "engine/audio/SoundPlayer.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/layout/ComponentRegistry.h"
#include "engine/layout/LayoutLoader.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "host/AdUtility.h"
#include "host/AndroidCallBack.h"
#include "host/CallbackText.h"
#include "host/GetLanguage.h"
#include "host/Money.h"
#include "views/GameService.h"
#include "host/T.h"

namespace {

constexpr double kShowGap = 0.02;     // between the pieces showing
constexpr double kSendGap = 0.03;     // before each piece leaves
constexpr double kFlightSeconds = 0.5;
constexpr double kCountSeconds = 1.0;
// Longer than kFlightSeconds, so the last coin lands about 0.2 s before Finish. With nine main
// coins Finish comes about 0.94 s after the first one leaves (8 x 0.03 + 0.7), while the count
// runs until about 1.5 s (0.5 + 1.0).
constexpr double kEndAfterLastSent = 0.7;
constexpr double kEndShown = 0.5;     // the whole amount stays this long once counted
constexpr float kSpreadX = 310.0f;    // the pieces start in x [-310, 310], y [-500, 0]
constexpr float kSpreadY = -500.0f;
constexpr const char* kCoinSound = "Resources://Music/coin";

void SetPicture(engine::Node* node, const std::string& sprite) {
    if (auto* image = node ? node->GetComponent<engine::Image>() : nullptr) image->SetSprite(sprite);
}

}  // namespace

CoinAniControll::Art CoinAniControll::Art::FromLayout(const nlohmann::json& f) {
    using engine::LayoutField::String;
    // The member defaults double as the fallbacks for fields the layout leaves out.
    Art a;
    a.aedCoin = String(f, "aedCoin", a.aedCoin);
    a.rpCoin = String(f, "rpCoin", a.rpCoin);
    a.aedBox = String(f, "aedBox", a.aedBox);
    a.rpBox = String(f, "rpBox", a.rpBox);
    return a;
}

// Null covers three cases: the parent is in no scene, the template is not instantiated, or its
// root has no CoinAniControll.
CoinAniControll* CoinAniControll::Create(engine::Node& parent, bool mirrored) {
    const char* layout = mirrored ? kMirroredTemplate : kTemplate;
    engine::Scene* scene = parent.GetScene();
    engine::Node* node = scene ? scene->GetServices().Layouts().Instantiate(layout, parent) : nullptr;
    auto* flight = node ? node->GetComponent<CoinAniControll>() : nullptr;
    if (!flight) engine::Log::Error(std::string("the coin flight '") + layout + "' cannot be made");
    return flight;
}

std::string CoinAniControll::CountText(float value) {
    // A count the game cannot hold shows as nothing, never as a wrapped number.
    return Money::FromUnits(value, "the coin flight's count") ? std::to_string(std::lround(value)) : std::string();
}

std::string CoinAniControll::EndText(const std::string& endMoneyStr) {
    std::optional<double> amount = ParseCallbackNumber(endMoneyStr);
    if (!amount) {
        engine::Log::Warning("coin flight: end text '" + ShortenedForLog(endMoneyStr) + "' is not a number");
        return {};
    }
    return TrimMoneyText(GetLanguage::nfi.FormatGeneral(*amount));
}

void CoinAniControll::Awake() {
    engine::Node& self = GetNode();
    target_ = self.Find("Target");
    savingsTarget_ = self.Find("SavingsTarget");
    engine::Node* label = self.Find("Target/Money");
    moneyLabel_ = label ? label->GetComponent<engine::Text>() : nullptr;
    if (!target_ || !savingsTarget_ || !moneyLabel_) engine::Log::Error("coin flight template lacks its targets or label");
    if (savingsTarget_) savingsTarget_->SetActive(false);
    engine::Services& services = GetServices();
    engine::Random& rng = services.Rng();
    // Indices 0 to 10 fill the savings burst and 11 to 19 the main one, so a failed instantiation
    // shortens the main burst first. Savings pieces are made even when isBack is not set, and then
    // stay hidden.
    for (int i = 0; i < kSavingsPieces + kMainPieces; ++i) {
        engine::Node* piece = services.Layouts().Instantiate(kPiece, self);
        if (!piece) break;
        piece->SetActive(false);
        piece->rect.anchoredPosition = {rng.Range(-kSpreadX, kSpreadX), rng.Range(kSpreadY, 0.0f)};
        (i < kSavingsPieces ? item_Back : item).push_back(piece->Ref());
    }
    // The targets are drawn over the pieces that reach them.
    if (target_) target_->SetAsLastSibling();
    if (savingsTarget_) savingsTarget_->SetAsLastSibling();
}

void CoinAniControll::OnEnable() {
    // A money type other than AED gets the rp art.
    const bool aed = AndroidCallBack::MoneyType() == "AED";
    const std::string& coin = aed ? art_.aedCoin : art_.rpCoin;
    for (const engine::NodeRef& ref : item) SetPicture(ref.Get(), coin);
    for (const engine::NodeRef& ref : item_Back) SetPicture(ref.Get(), coin);
    if (target_) SetPicture(target_->Find("Icon"), coin);
    if (savingsTarget_) SetPicture(savingsTarget_->Find("Icon"), aed ? art_.aedBox : art_.rpBox);
    doing = false;
}

void CoinAniControll::Start() {
    if (moneyLabel_) moneyLabel_->text = startText.empty() ? CountText(startCoinValue) : startText;
    // Flight holds its list by reference across waits, so it must be given a member that lives as
    // long as the component, not a temporary.
    StartCoroutine(Flight(item, target_, true));
    if (AndroidCallBack::isBack) {
        if (savingsTarget_) savingsTarget_->SetActive(true);
        StartCoroutine(Flight(item_Back, savingsTarget_, false));
    }
}

// The pieces show 0.02 s apart, then leave one after another for the target;
// the main burst has the sound, starts the count and ends the flight.
engine::Task CoinAniControll::Flight(const std::vector<engine::NodeRef>& pieces, engine::Node* target, bool main) {
    for (const engine::NodeRef& ref : pieces) {
        if (engine::Node* piece = ref.Get()) piece->SetActive(true);
        co_await engine::WaitSeconds(kShowGap);
    }
    if (main) T::PlaySound(GetServices().Sound(), kCoinSound);
    for (const engine::NodeRef& ref : pieces) {
        co_await engine::WaitSeconds(kSendGap);
        engine::Node* piece = ref.Get();
        if (!piece || !target) continue;
        // To the target's icon, which is drawn over the coins that reach it.
        engine::Node* icon = target->Find("Icon");
        engine::DoMove(*piece, (icon ? icon : target)->WorldPosition(), kFlightSeconds)
            .SetEase(engine::Ease::Linear)
            .OnComplete([this, ref, main] {
                // Only the first landing starts the count; the later coins find doing set.
                if (main && !doing) StartCount();
                if (engine::Node* landed = ref.Get()) GetScene().Destroy(*landed);
            });
    }
    // The savings burst needs no ending of its own: its eleven coins are down after about 1.05 s
    // (11 x 0.02 + 11 x 0.03 + 0.5), before a full main burst destroys the node.
    if (!main) co_return;
    co_await engine::WaitSeconds(kEndAfterLastSent);
    Finish();
    // The count outlasts the coins: its label stays until it shows the whole amount, and a moment after.
    if (count_.IsActive()) {
        co_await count_;
        co_await engine::WaitSeconds(kEndShown);
    }
    GetScene().Destroy(GetNode());
}

void CoinAniControll::StartCount() {
    doing = true;
    if (!moneyLabel_) return;
    engine::Text* label = moneyLabel_;
    count_ = engine::DoValue(GetNode(), startCoinValue, endCoinValue, kCountSeconds, [label](float value) {
        label->text = CountText(value);
    }).OnComplete([this, label] {
        if (endMoneyStr.empty()) return;
        // An end text that is not a number comes back empty and leaves the last counted value in
        // place.
        if (std::string end = EndText(endMoneyStr); !end.empty()) label->text = end;
    });
}

void CoinAniControll::Finish() {
    doing = false;
    // Emptied before it is called, so the action cannot run twice even if it leads back here.
    if (action) std::exchange(action, nullptr)();
    if (GameService* game = GameService::Current()) {
        game->ShowMoney(AndroidCallBack::newGoldTxt, AndroidCallBack::newGoldTxt2);
        if (AndroidCallBack::routes.cashScreenMoney) AndroidCallBack::routes.cashScreenMoney();
        game->ShowSecondMoney(true);
    }
}
