// The reference canvas every screen is laid out and drawn on, in pixels:
// rendering scales it to its target, input maps taps back onto it.
#pragma once

namespace engine {

inline constexpr float kCanvasWidth = 1080.0f;
inline constexpr float kCanvasHeight = 1920.0f;

}  // namespace engine
