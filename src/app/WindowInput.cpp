/*
 * Translates one window event into a call on the game or on the focused text field, and returns
 * false only for a quit, which tells the caller to stop its loop.
 */
#include "app/WindowInput.h"

#include "app/StarfoldGame.h"
#include "engine/ui/InputField.h"

bool HandToGame(StarfoldGame& game, const engine::InputEvent& e) {
    switch (e.type) {
        case engine::InputEvent::Quit: return false;
        case engine::InputEvent::PointerDown: game.PointerDown(e.canvasPos); break;
        case engine::InputEvent::PointerUp: game.PointerUp(e.canvasPos); break;
        case engine::InputEvent::Paused: game.Pause(true); break;
        case engine::InputEvent::Resumed: game.Pause(false); break;
        case engine::InputEvent::TextTyped:
            // Text typed while no field has the focus is dropped.
            if (engine::InputField* field = engine::InputField::Focused()) field->Type(e.text);
            break;
        case engine::InputEvent::Backspace:
            // In a field it deletes; elsewhere it is a back key, once however long it is held.
            if (engine::InputField* field = engine::InputField::Focused()) {
                // Key repeats pass through here, so holding the key keeps deleting.
                field->Backspace();
            } else if (!e.repeat) {
                game.BackKey();
            }
            break;
        // Goes to the game even while a field has the focus, unlike Backspace.
        case engine::InputEvent::Back: game.BackKey(); break;
        case engine::InputEvent::PointerMove:
        case engine::InputEvent::Resized: break;
    }
    return true;
}
