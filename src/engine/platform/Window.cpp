/*
 * Makes the game's window, turns SDL's events into the engine's own and paces the frames.
 * PollEvents empties SDL's queue, sending mouse and touch positions through the pointer mapper,
 * which may drop them. WaitFrame then sleeps for what is left of the frame, measured from the end
 * of its previous call. The refresh period it uses is read at the start and again when the window
 * changes display.
 */
#include "engine/platform/Window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr float kDisplayShare = 0.85f;
constexpr float kAspect = 9.0f / 16.0f;
// A still screen runs 15 frames a second: a timed change (a hint appearing) shows within 67 ms.
constexpr double kStillPeriod = 1.0 / 15.0;

}  // namespace

std::unique_ptr<Window> Window::Create(const std::string& title) {
    // Used when the display's bounds cannot be read; also 9 to 16.
    int w = 540;
    int h = 960;
    SDL_Rect usable{};
    if (SDL_GetDisplayUsableBounds(0, &usable) == 0 && usable.w > 0 && usable.h > 0) {
        // The tallest 9:16 shape that fits both ways, then shrunk. A usable area of 1920 x 1080
        // gives min(1080, 3413) * 0.85 = 918 high and 516 wide.
        float height = std::min(static_cast<float>(usable.h), static_cast<float>(usable.w) / kAspect) * kDisplayShare;
        h = static_cast<int>(std::lround(height));
        w = static_cast<int>(std::lround(height * kAspect));
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w, h,
                                          SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        Log::Error(std::string("window could not be made: ") + SDL_GetError());
        return nullptr;
    }
    return std::unique_ptr<Window>(new Window(window));
}

Window::Window(SDL_Window* window) : window_(window), frameStart_(SDL_GetPerformanceCounter()) {
    ReadRefreshPeriod();
}

Window::~Window() { SDL_DestroyWindow(window_); }

// In window units, not pixels, which can differ on a high-density display. SDL's mouse positions
// use the same units, so the two fit together.
Vec2 Window::Size() const {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {static_cast<float>(w), static_cast<float>(h)};
}

void Window::ReadRefreshPeriod() {
    SDL_DisplayMode mode{};
    // SDL gives a negative index on failure; the first display stands in for it.
    int display = std::max(SDL_GetWindowDisplayIndex(window_), 0);
    bool known = SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0;
    // A rate SDL does not know is reported as 0, so 60 is taken and the division stays sound.
    refreshPeriod_ = 1.0 / (known ? mode.refresh_rate : 60);
}

// Gives a finger the number of its slot plus one, as 0 is the mouse's id and also the answer for
// an unknown finger. Only a press claims a slot, the first free one: with fingers 1 and 2 down,
// lifting the first lets the next take 1 while the other stays 2.
int Window::FingerId(std::int64_t finger, bool pressing) {
    auto slot = std::find(fingers_.begin(), fingers_.end(), finger);
    if (slot == fingers_.end() && pressing) {
        slot = std::find(fingers_.begin(), fingers_.end(), std::nullopt);
        if (slot == fingers_.end()) slot = fingers_.insert(fingers_.end(), std::nullopt);
        *slot = finger;
    }
    return slot == fingers_.end() ? 0 : static_cast<int>(slot - fingers_.begin()) + 1;
}

std::vector<InputEvent> Window::PollEvents() {
    std::vector<InputEvent> events;
    // Kept for the whole batch and read again on a size change, so pointer events queued after a
    // resize are mapped with the new size.
    Vec2 size = Size();
    auto pointer = [&](InputEvent::Type type, Vec2 at, int id) {
        if (auto event = pointers_.Map(type, at, size, id)) events.push_back(*event);
    };
    SDL_Event e;
    while (SDL_PollEvent(&e) != 0) {
        switch (e.type) {
            case SDL_QUIT:
                events.push_back({InputEvent::Quit, {}, 0});
                break;
            case SDL_WINDOWEVENT:
                // Events of other windows in the same process are not ours.
                if (e.window.windowID != SDL_GetWindowID(window_)) break;
                if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) {
                    size = Size();
                    events.push_back({InputEvent::Resized, {}, 0});
                } else if (e.window.event == SDL_WINDOWEVENT_DISPLAY_CHANGED) {
                    ReadRefreshPeriod();
                } else if (e.window.event == SDL_WINDOWEVENT_MINIMIZED) {
                    events.push_back({InputEvent::Paused, {}, 0});
                } else if (e.window.event == SDL_WINDOWEVENT_RESTORED) {
                    events.push_back({InputEvent::Resumed, {}, 0});
                }
                break;
            // Touches also arrive as synthetic mouse events; those are skipped so a tap counts once.
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (e.button.which == SDL_TOUCH_MOUSEID) break;
                // The side button acts on its press; its release is swallowed here.
                if (e.button.button == SDL_BUTTON_X1) {
                    if (e.type == SDL_MOUSEBUTTONDOWN) events.push_back({InputEvent::Back, {}, 0});
                    break;
                }
                if (e.button.button != SDL_BUTTON_LEFT) break;
                pointer(e.type == SDL_MOUSEBUTTONDOWN ? InputEvent::PointerDown : InputEvent::PointerUp,
                        {static_cast<float>(e.button.x), static_cast<float>(e.button.y)}, 0);
                break;
            case SDL_MOUSEMOTION:
                if (e.motion.which == SDL_TOUCH_MOUSEID) break;
                pointer(InputEvent::PointerMove, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}, 0);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERUP:
            case SDL_FINGERMOTION: {
                int id = FingerId(e.tfinger.fingerId, e.type == SDL_FINGERDOWN);
                // A move or release of a finger whose press was not seen has no slot and is
                // dropped.
                if (id == 0) break;
                InputEvent::Type type = e.type == SDL_FINGERDOWN ? InputEvent::PointerDown
                                        : e.type == SDL_FINGERUP ? InputEvent::PointerUp
                                                                 : InputEvent::PointerMove;
                // SDL gives touches as shares of the window from 0 to 1: 0.5 across a window 540
                // wide is 270.
                pointer(type, {e.tfinger.x * size.x, e.tfinger.y * size.y}, id);
                // Freed only after the release has been mapped under its id, and also when the
                // mapper dropped the event, so slots do not pile up.
                if (type == InputEvent::PointerUp) fingers_[id - 1].reset();
                break;
            }
            case SDL_TEXTINPUT:
                events.push_back({InputEvent::TextTyped, {}, 0, e.text.text});
                break;
            case SDL_KEYDOWN:
                if (e.key.keysym.sym == SDLK_BACKSPACE) {
                    // Repeats are passed on and marked, unlike those of the back keys below.
                    events.push_back({InputEvent::Backspace, {}, 0, {}, e.key.repeat != 0});
                }
                // A held back key goes back once.
                if ((e.key.keysym.sym == SDLK_ESCAPE || e.key.keysym.sym == SDLK_AC_BACK) && e.key.repeat == 0) {
                    events.push_back({InputEvent::Back, {}, 0});
                }
                break;
            default:
                break;
        }
    }
    return events;
}

void Window::WaitFrame(bool still, bool presentWaits) {
    double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    double elapsed = static_cast<double>(SDL_GetPerformanceCounter() - frameStart_) / frequency;
    // A still screen waits even when presenting does; otherwise `presentWaits` leaves nothing to
    // wait for here. At 60 Hz with 4 ms used, 12.67 ms remain and the wait is 12 ms.
    double rest = (still ? kStillPeriod : presentWaits ? 0.0 : refreshPeriod_) - elapsed;
    // With no event to fill, SDL leaves the one that ends the wait in its queue for the next
    // PollEvents, so input cuts the sleep short without being lost. A rest under a millisecond
    // would round down to 0 and is skipped.
    if (rest >= 0.001) SDL_WaitEventTimeout(nullptr, static_cast<int>(rest * 1000.0));
    // Taken after the wait, so the next call measures only the time spent since this one.
    frameStart_ = SDL_GetPerformanceCounter();
}

}  // namespace engine
