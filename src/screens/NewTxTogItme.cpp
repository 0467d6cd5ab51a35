/*
 * Puts one tier's values into the labels and toggle of its template. Set stores the numbers,
 * writes the amount and wires the toggle, but leaves the colour and the count label alone, so the
 * caller sets those separately. Parts are looked up by path at each use, and a missing one is
 * skipped.
 */
#include "screens/NewTxTogItme.h"

#include "engine/core/Log.h"
#include "engine/scene/Node.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"

namespace {
// An unselected tier's amount.
constexpr engine::Color kUnselected{187, 146, 85, 255};
}  // namespace

engine::Text* NewTxTogItme::Label(const char* path) const {
    engine::Node* node = GetNode().Find(path);
    auto* text = node ? node->GetComponent<engine::Text>() : nullptr;
    if (!text) engine::Log::Error(std::string("tier item: no text at '") + path + "'");
    return text;
}

engine::Toggle* NewTxTogItme::GetToggle() const { return GetNode().GetComponent<engine::Toggle>(); }

void NewTxTogItme::Set(int amount, int count, int position, const std::string& moneyText,
                       std::function<void(int)> chosen) {
    money = amount;
    canCount = count;
    index = position;
    if (engine::Text* label = Label(kMoneyPath)) label->text = moneyText;
    if (engine::Toggle* toggle = GetToggle()) {
        // Turning a toggle off reports nothing, so moving the choice from one tier to another
        // calls only the new tier's `chosen`. Assigning replaces the former callback when an item
        // is filled again.
        toggle->onValueChanged = [chosen = std::move(chosen), position](bool on) {
            if (on) chosen(position);
        };
    } else {
        engine::Log::Error("tier item: the template has no toggle");
    }
}

void NewTxTogItme::SetMoneyColor(bool selected) {
    if (engine::Text* label = Label(kMoneyPath)) label->color = selected ? engine::Color::White() : kUnselected;
}

void NewTxTogItme::ShowCount(const std::string& text) {
    if (engine::Node* frame = GetNode().Find(kCountFramePath)) frame->SetActive(true);
    if (engine::Text* label = Label(kCountPath)) label->text = text;
}

void NewTxTogItme::HideCount() {
    if (engine::Node* frame = GetNode().Find(kCountFramePath)) frame->SetActive(false);
}
