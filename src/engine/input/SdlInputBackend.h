#pragma once

#include <SDL2/SDL_events.h>

#include <cstdint>
#include <map>

namespace engine {

// The input backend of window mode: turns the SDL event queue into engine
// input and application state. Call PumpEvents once before every frame, and
// also while the application is paused (no frame runs then, so nothing else
// would notice the window coming back).
//
//   left mouse button and motion  touch 0 (the mouse), in screen pixels, y up
//   fingers (SDL_FINGER*)         while Input::MultiTouchEnabled, touches of
//                                 their own: each new finger takes the lowest
//                                 free pointer id (the first is the primary
//                                 pointer), and the mouse events SDL makes up
//                                 from touches are dropped; otherwise those
//                                 made-up mouse events are the one touch.
//                                 A finger down before the switch went off
//                                 is still followed to its up.
//   Escape, the device back key   KeyCode::Escape (the back key)
//   Return, keypad Enter          KeyCode::Return
//   text input                    typed text (SDL text input is on)
//   window resized                Screen::SetSize
//   focus lost / gained           Application::SetFocused, and going to (and
//                                 back from) the background, as on a phone
//   minimised / restored          Application::SetPaused
//   window closed, SIGINT         Application::Quit
//
// Events take effect in the input phase of the next frame, like the test
// backend's. Main thread only; needs a current World and SDL's video
// subsystem (the window renderer starts it).
class SdlInputBackend {
public:
    SdlInputBackend();
    ~SdlInputBackend();
    SdlInputBackend(const SdlInputBackend&) = delete;
    SdlInputBackend& operator=(const SdlInputBackend&) = delete;

    // Handles every pending SDL event; returns how many there were.
    int PumpEvents();
    // Handles one event (PumpEvents calls it; tests feed made-up events).
    void Handle(const SDL_Event& event);

private:
    void Finger(const SDL_TouchFingerEvent& finger, Uint32 type);

    // The fingers on the screen and the pointer ids they were given.
    std::map<SDL_FingerID, int32_t> m_fingers;
};

}  // namespace engine
