/*
 * Scrolls payout records upward through two text lines that take turns. Awake loads the records
 * once, and OnEnable resets both lines and starts Load, which moves them together on each step.
 * When a move ends, Arrived picks that line's next target and, for a line that has left at the
 * top, its next text. The lines' targets and the running index next_ are the state these methods
 * share.
 */
#include "bonus/PrizeBanner.h"

#include "engine/Services.h"
#include "engine/assets/AssetStore.h"
#include "engine/scene/Node.h"
#include "engine/scene/Tween.h"
#include "engine/text/Script.h"
#include "engine/text/StringTable.h"
#include "engine/ui/NodePath.h"
#include "engine/ui/Text.h"
#include "host/AndroidCallBack.h"
#include "screens/CashTexts.h"

void PrizeBanner::Awake() {
    for (int i = 0; i < 2; ++i) {
        lines_[i].text = engine::ComponentFromOrLog<engine::Text>(GetNode(), kLines[i], "the prize ticker");
    }
    records_ = PayoutRecords::Read(PayoutRecords::File(GetServices().Assets().Root()));
}

// Goes through the records in order, not at random: next_ grows with each call and the remainder
// wraps it to the first record. The empty check also keeps that remainder from dividing by zero.
std::string PrizeBanner::RandomID() {
    if (records_.empty()) return {};
    const PayoutRecord& record = records_[next_++ % records_.size()];
    const std::string shown = record.label.substr(0, engine::LeadingClusters(record.label, kShownCharacters));
    return engine::WithValues(GetServices().Strings().Get("prizeBanner.line"),
                              {shown, AndroidCallBack::MoneyType() + CashTexts::Units(record.hundredths)});
}

// Positions, targets and texts must be set before Load starts, because its first pass uses the
// targets.
void PrizeBanner::OnEnable() {
    if (records_.empty() || !lines_[0].text || !lines_[1].text) {
        GetNode().SetActive(false);  // nothing true to show
        return;
    }
    // Each showing starts over: the first line in place, the second below it.
    next_ = 0;
    lines_[0].text->GetNode().SetAnchoredPosition({0.0f, 0.0f});
    lines_[0].target = kRise;
    lines_[1].text->GetNode().SetAnchoredPosition({0.0f, -kRise});
    lines_[1].target = 0.0f;
    lines_[0].text->text = RandomID();
    lines_[1].text->text = records_.size() > 1 ? RandomID() : "";  // one record is one line, not two
    StartCoroutine(Load());
}

void PrizeBanner::OnDisable() {
    for (Line& line : lines_) line.move.Kill();
}

void PrizeBanner::Arrived(Line& line) {
    if (line.target == kRise) {
        line.text->GetNode().SetAnchoredPosition({0.0f, -kRise});
        line.target = 0.0f;
        const Line& other = &line == &lines_[0] ? lines_[1] : lines_[0];
        // With one record, the line that shows it takes it again while the other stays blank, so
        // it is not on both lines at once.
        line.text->text = records_.size() > 1 || other.text->text.empty() ? RandomID() : "";
    } else {
        line.target = kRise;
    }
}

engine::Task PrizeBanner::Load() {
    for (;;) {
        for (Line& line : lines_) {
            line.move = engine::DoAnchorPosY(line.text->GetNode(), line.target, kMoveSeconds)
                .SetEase(engine::Ease::Linear)
                .OnComplete([this, &line] { Arrived(line); });
        }
        // The wait must stay longer than kMoveSeconds: Arrived has to set the new targets before
        // the next pass reads them. At 5 s and 2 s the lines rest for 3 s.
        co_await engine::WaitSeconds(kStepSeconds);
    }
}
