// A one-line text the player types into. A press gives it the keyboard; what
// is typed goes to that field until another takes it. Its child "Text" shows
// the text (its end, where the caret is, when it is longer than the box), its
// child "Placeholder" shows while the text is empty, its child "Focus" (a
// mark, if it has one) while it has the keyboard.
#pragma once

#include <string>
#include <string_view>

#include "engine/ui/Selectable.h"

namespace engine {

class InputField : public Selectable {
public:
    ~InputField() override;

    const std::string& Value() const { return text_; }
    // Replaces the text (as the game fills a form) and shows it.
    void SetValue(std::string text);
    // What the player typed (UTF-8), added at the end.
    void Type(std::string_view typed);
    // Removes the last character.
    void Backspace();

    // The field that has the keyboard, or null.
    static InputField* Focused();

protected:
    void Start() override;
    void OnDisable() override;
    void PointerDown() override;

private:
    void Show();
    std::string text_;
};

}  // namespace engine
