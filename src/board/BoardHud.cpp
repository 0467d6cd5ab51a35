/*
 * Puts the board's state into the scene nodes and texts it was given. Each call acts on its
 * arguments alone, and null parts are skipped, so a layout without some part loses just that
 * display.
 */
#include "board/BoardHud.h"

#include "engine/scene/Node.h"
#include "engine/ui/Animator.h"
#include "engine/ui/Text.h"

namespace {
// IbuObject entries that outside cash mode stay as they are.
constexpr bool KeepsStateOutsideCash(std::size_t entry) { return entry >= 7 && entry <= 9; }

void SetShown(engine::Node* node, bool shown) {
    if (node) node->SetActive(shown);
}

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->text = value;
}
}  // namespace

void BoardHud::ShowCashMode(bool cash) {
    if (cash) {
        for (engine::Node* object : parts_.IbuObject) SetShown(object, true);
        SetShown(parts_.levelPart, false);
        return;
    }
    // Entering cash mode shows every entry, 7 to 9 included, and these stay shown on leaving; of
    // ten entries, 0 to 6 are hidden here.
    for (std::size_t i = 0; i < parts_.IbuObject.size(); ++i) {
        if (!KeepsStateOutsideCash(i)) SetShown(parts_.IbuObject[i], false);
    }
    SetShown(parts_.deleteStar, false);
}

void BoardHud::ShowLevel(int level) { SetText(parts_.txtIbuLevel, std::to_string(level)); }

void BoardHud::ShowMoney(const std::string& coins, const std::string& cash) {
    SetText(parts_.goldTxt, coins);
    SetText(parts_.goldTxt2, cash);
}

void BoardHud::ShowSecondMoney(bool shown) {
    constexpr std::size_t kSecondMoney = 1;
    // The list comes from the layout and may be shorter than two, so its size is checked before
    // indexing.
    if (parts_.IbuObject.size() > kSecondMoney) SetShown(parts_.IbuObject[kSecondMoney], shown);
}

void BoardHud::ShowFirstWithdrawal(bool done) {
    // The two buttons take turns: done as false shows showtiBtn and hides dailiangBtn, and true
    // swaps them.
    SetShown(parts_.showtiBtn, !done);
    SetShown(parts_.dailiangBtn, done);
}

void BoardHud::ShowEnvelopeBalance(const std::string& balance) { SetText(parts_.yuETxt, balance); }

void BoardHud::SetBarReward(bool on) {
    engine::Animator* animation = parts_.hbAni;
    if (!animation) return;
    animation->SetEnabled(on);
    if (!on) {
        // Back to rest: a stopped animation keeps its last pose.
        animation->GetNode().scale = {1.0f, 1.0f};
        animation->GetNode().rotation = 0.0f;
    }
}
