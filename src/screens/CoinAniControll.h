// The coin flight after a reward: 20 coin pieces at random places, 9 fly one
// after another to the balance icon while the balance counts up beside it, and
// when the reward also filled the savings bag (AndroidCallBack::isBack) the
// other 11 fly to the savings icon. 0.7 s after the last coin leaves, the
// board's balance texts take the host's new balance and the creator's `action`
// runs; the count's label stays until it has shown the whole amount, then the
// flight destroys itself. Made from a template per reward.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/scene/Component.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"

namespace engine {
class Text;
}

class CoinAniControll : public engine::Component {
public:
    static constexpr const char* kTemplate = "Prefab/CoinAni";
    static constexpr const char* kMirroredTemplate = "Prefab/CoinAni_Arab";
    static constexpr const char* kPiece = "Prefab/CoinPiece";
    static constexpr int kSavingsPieces = 11;
    static constexpr int kMainPieces = 9;

    // The coin and box pictures of the two currencies' art (layout fields).
    struct Art {
        std::string aedCoin = "Image/ui/coin_aed", rpCoin = "Image/ui/coin_rp";
        std::string aedBox = "Image/ui/box_aed", rpBox = "Image/ui/box_rp";
        static Art FromLayout(const nlohmann::json& fields);
    };
    explicit CoinAniControll(Art art) : art_(std::move(art)) {}

    // A flight from the template (mirrored for Arabic) under `parent`; null (logged) when it cannot be made.
    static CoinAniControll* Create(engine::Node& parent, bool mirrored);

    // Set by the creator before the first frame.
    float startCoinValue = 0.0f;
    float endCoinValue = 0.0f;
    std::string endMoneyStr;  // the count's last text; empty: the last counted value stays
    std::function<void()> action;
    std::string startText;  // what the count label shows until the first coin lands; empty: the start value

    bool doing = false;  // the count has started
    // The count label (the template's own, beside the balance icon).
    engine::Text* MoneyLabel() const { return moneyLabel_; }
    // The count's text: whole coins (a coin count is no money, so it has no symbol and no cash decimals).
    static std::string CountText(float value);
    // The last text of the count: `endMoneyStr` read as a number, in the
    // language's general format, trailing zeros trimmed ("10.50" -> "10.5").
    static std::string EndText(const std::string& endMoneyStr);

protected:
    void Awake() override;
    void OnEnable() override;
    void Start() override;

private:
    engine::Task Flight(const std::vector<engine::NodeRef>& pieces, engine::Node* target, bool main);
    void StartCount();
    void Finish();

    Art art_;
    engine::Node* target_ = nullptr;
    engine::Node* savingsTarget_ = nullptr;
    engine::Text* moneyLabel_ = nullptr;
    std::vector<engine::NodeRef> item;       // the main burst
    std::vector<engine::NodeRef> item_Back;  // the savings burst
    engine::TweenHandle count_;
};
