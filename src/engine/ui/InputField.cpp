/*
 * Holds the text typed into a field and mirrors it, through Show, onto the child nodes "Text",
 * "Placeholder" and "Focus", each of which may be absent. One shared pointer names the focused
 * field; a press moves it, and disabling or destroying that field clears it.
 */
#include "engine/ui/InputField.h"

#include <utility>

#include "engine/scene/Node.h"
#include "engine/ui/Text.h"

namespace engine {

namespace {

InputField* g_focused = nullptr;

bool IsContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

}  // namespace

InputField::~InputField() {
    if (g_focused == this) g_focused = nullptr;
}

InputField* InputField::Focused() { return g_focused; }

void InputField::Start() { Show(); }

void InputField::OnDisable() {
    if (g_focused == this) g_focused = nullptr;
}

void InputField::PointerDown() {
    InputField* before = std::exchange(g_focused, this);
    // The old field redraws only after the pointer has moved, or its "Focus" node would stay on.
    if (before && before != this) before->Show();
    Show();
}

void InputField::SetValue(std::string text) {
    text_ = std::move(text);
    Show();
}

void InputField::Type(std::string_view typed) {
    text_ += typed;
    Show();
}

void InputField::Backspace() {
    if (text_.empty()) return;
    // Steps back to the lead byte so a whole code point goes: for C3 A9, `end` moves from 1 to 0.
    std::size_t end = text_.size() - 1;
    while (end > 0 && IsContinuationByte(text_[end])) --end;
    text_.erase(end);
    Show();
}

void InputField::Show() {
    if (Node* shown = GetNode().Find("Text")) {
        if (auto* label = shown->GetComponent<Text>()) {
            label->text = text_;
            label->keepEnd = true;
        }
    }
    if (Node* placeholder = GetNode().Find("Placeholder")) placeholder->SetActive(text_.empty());
    if (Node* focus = GetNode().Find("Focus")) focus->SetActive(g_focused == this);
}

}  // namespace engine
