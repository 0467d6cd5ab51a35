// What the window's input does to the game: pointers press, typing goes to the
// focused field, and the back keys are the host's back key, as on a phone.
#pragma once

#include "engine/platform/InputEvent.h"

class StarfoldGame;

// Hands one window event to the game; false when the window is to close.
bool HandToGame(StarfoldGame& game, const engine::InputEvent& event);
