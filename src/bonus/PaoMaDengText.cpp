/*
 * Tells sentences one at a time in a strip that grows, scrolls and shrinks. Announcements and
 * payout records wait in two stores, and NextSentence empties the announcements first. StartCycle
 * starts the Init coroutine only when none is running and there is something to tell; Init then
 * loops until both stores are empty. Enabling the component or adding a message starts it again.
 */
#include "bonus/PaoMaDengText.h"

#include "engine/Services.h"
#include "engine/assets/AssetStore.h"
#include "engine/core/Random.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/text/StringTable.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/Text.h"
#include "engine/ui/TextWidths.h"
#include "host/AndroidCallBack.h"
#include "screens/CashTexts.h"

void PaoMaDengText::Awake() {
    strip_ = engine::FindFromOrLog(GetNode(), kStrip, "the marquee");
    pmdText_ = engine::ComponentFromOrLog<engine::Text>(GetNode(), fields_.pmdText, "the marquee");
    // Only the y of this position is used later; the x comes from the scroll constants or begin_X.
    if (pmdText_) pos_ = pmdText_->GetNode().AnchoredPosition();
    weiXinName_ = PayoutRecords::Read(PayoutRecords::File(GetServices().Assets().Root()));
    AndroidCallBack::routes.marquee = [this](const std::string& msg) { AddMessage(msg); };
}

// The route's lambda holds this, so it must be cleared before the component goes.
void PaoMaDengText::OnDestroy() { AndroidCallBack::routes.marquee = nullptr; }

void PaoMaDengText::OnEnable() { StartCycle(); }

void PaoMaDengText::OnDisable() {
    // Without this, StartCycle would take the cycle as still running at the next enable and
    // return.
    running_ = false;
    Park();
}

void PaoMaDengText::AddMessage(const std::string& msg) {
    if (msg.empty()) return;
    // Queued before StartCycle, which may do nothing: a running cycle picks the message up after
    // its current sentence, and a disabled component tells it once enabled.
    announcements_.push_back(msg);
    StartCycle();
}

void PaoMaDengText::StartCycle() {
    if (running_ || !IsActiveAndEnabled() || !strip_ || !pmdText_) return;
    if (announcements_.empty() && weiXinName_.empty()) {
        strip_->SetActive(false);  // nothing true to tell
        return;
    }
    running_ = true;
    StartCoroutine(Init());
}

bool PaoMaDengText::Arabic() const { return AndroidCallBack::language == Language::Arabic; }

std::string PaoMaDengText::Sentence(const PayoutRecord& record) const {
    const std::string amount = AndroidCallBack::MoneyType() + fields_.ColorF + CashTexts::Units(record.hundredths) +
                               fields_.ColorS;
    return engine::WithValues(GetServices().Strings().Get("marquee.sentence"),
                              {PayoutRecords::Masked(record.label), amount});
}

std::string PaoMaDengText::NextSentence() {
    if (!announcements_.empty()) {
        std::string next = std::move(announcements_.front());
        announcements_.pop_front();
        return next;
    }
    if (weiXinName_.empty()) return {};
    // The upper bound is exclusive, so with 3 records the draw is 0, 1 or 2. Erasing the drawn one
    // is what keeps a record from being told twice.
    const int drawn = GetServices().Rng().Range(0, static_cast<int>(weiXinName_.size()));
    const PayoutRecord record = weiXinName_[static_cast<std::size_t>(drawn)];
    weiXinName_.erase(weiXinName_.begin() + drawn);
    return Sentence(record);
}

engine::Task PaoMaDengText::Init() {
    for (;;) {
        // The bound is exclusive here too, hence the + 1 to allow a pause of 8 s.
        co_await engine::WaitSeconds(GetServices().Rng().Range(kShortestPause, kLongestPause + 1));
        std::string sentence = NextSentence();
        if (sentence.empty()) {
            // Every record was told: the strip stays hidden until the host announces something.
            strip_->SetActive(false);
            running_ = false;
            co_return;
        }
        paomadeng_ = sentence;
        pmdText_->text = sentence;  // the strip grows in with its sentence, not empty
        // Starts at 430 and ends at -430, or the reverse in Arabic; it's placed before the strip
        // is shown, so the text doesn't jump.
        pmdText_->GetNode().SetAnchoredPosition({Arabic() ? -kScrollFrom : kScrollFrom, pos_.y});
        strip_->scale = {1.0f, 0.0f};
        strip_->SetActive(true);
        co_await engine::DoScale(*strip_, engine::Vec2{1.0f, 1.0f}, kGrowSeconds);
        co_await Marquee(paomadeng_);
    }
}

// Takes the text by value, so the coroutine has its own copy and doesn't depend on paomadeng_,
// which Park clears.
engine::Task PaoMaDengText::Marquee(std::string msg) {
    pos_ = pmdText_->GetNode().AnchoredPosition();
    pmdText_->text = std::move(msg);
    // The line is as wide as its text, so the text stays centred on the place it scrolls through.
    if (engine::TextWidths* widths = GetServices().Widths()) {
        pmdText_->GetNode().SetSize({widths->Width(*pmdText_), pmdText_->GetNode().Size().y});
    }
    co_await engine::DoAnchorPosX(pmdText_->GetNode(), Arabic() ? kScrollFrom : -kScrollFrom, kScrollSeconds)
        .SetEase(engine::Ease::Linear);
    co_await engine::DoScale(*strip_, engine::Vec2{1.0f, 0.0f}, kGrowSeconds);
    // Moves the text back to its resting place once the strip has shrunk to no height.
    pmdText_->GetNode().SetAnchoredPosition({fields_.begin_X, pos_.y});
    strip_->SetActive(false);
}

void PaoMaDengText::Park() {
    if (!pmdText_) return;
    pmdText_->GetNode().SetAnchoredPosition({fields_.begin_X, pos_.y});
    pmdText_->text.clear();
    paomadeng_.clear();
    if (strip_) strip_->SetActive(false);
}
