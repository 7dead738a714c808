/*
 * Translates SDL events into Input events, and window events into Application and Screen calls.
 * PumpEvents drains the SDL queue into Handle, which sends fingers to Finger and builds the mouse,
 * key, wheel and text events itself or through small helpers. Positions are turned into screen
 * pixels with y up on the way. Input events are only queued here and take effect in the next input
 * phase. The multi-touch switch decides whether a new finger arrives as its own pointer or as
 * SDL's made-up mouse events, so both paths check it.
 */
#include "engine/input/SdlInputBackend.h"

#include <SDL2/SDL.h>

#include <algorithm>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

// The centre of the window pixel (x, y down) in screen pixels (y up).
Vector2 ScreenPoint(int x, int y) {
    // Adding half a pixel hits the pixel's centre, and y is flipped: in a window 600 high, (10, 0)
    // becomes (10.5, 599.5) and (10, 599) becomes (10.5, 0.5).
    return {static_cast<float>(x) + 0.5f,
            static_cast<float>(Screen::Height()) - static_cast<float>(y) - 0.5f};
}

void Mouse(InputEvent::Kind kind, int x, int y) {
    InputEvent e;
    e.kind = kind;
    // Id 0 makes the mouse the primary pointer, the same id the first finger gets.
    e.pointerId = 0;
    e.isMouse = true;
    e.position = ScreenPoint(x, y);
    Input::Enqueue(std::move(e));
}

void Key(KeyCode key, uint16_t mod = 0) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.key = key;
    e.shift = (mod & KMOD_SHIFT) != 0;
    // The GUI key (Command on a Mac) counts as Control, so the editing shortcuts work with either.
    e.control = (mod & (KMOD_CTRL | KMOD_GUI)) != 0;
    Input::Enqueue(std::move(e));
}

// One wheel notch scrolls about a line of text.
constexpr float kPixelsPerWheelNotch = 40;

}  // namespace

SdlInputBackend::SdlInputBackend() {
    // SDL sends SDL_TEXTINPUT only while text input is on; the destructor turns it off again.
    SDL_StartTextInput();
}

SdlInputBackend::~SdlInputBackend() {
    SDL_StopTextInput();
}

int SdlInputBackend::PumpEvents() {
    int count = 0;
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        Handle(event);
        ++count;
    }
    return count;
}

void SdlInputBackend::Handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            Application::Quit();
            break;
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP:
            Finger(event.tfinger, event.type);
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // With the switch off, this test fails and the made-up mouse event goes on as touch 0,
            // which is why Finger turns new fingers away in that case.
            if (event.button.which == SDL_TOUCH_MOUSEID && Input::MultiTouchEnabled())
                break;  // the finger itself is the touch
            if (event.button.button == SDL_BUTTON_LEFT)
                Mouse(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown
                                                        : InputEvent::Kind::PointerUp,
                      event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which == SDL_TOUCH_MOUSEID && Input::MultiTouchEnabled())
                break;
            // Sent whether or not a button is held, which is what lets the mouse hover.
            Mouse(InputEvent::Kind::PointerMove, event.motion.x, event.motion.y);
            break;
        case SDL_MOUSEWHEEL: {
            int x = 0;
            int y = 0;
            SDL_GetMouseState(&x, &y);
            InputEvent e;
            e.kind = InputEvent::Kind::Scroll;
            e.isMouse = true;
            e.position = ScreenPoint(x, y);
            // A flipped wheel reports opposite signs, so they are turned back: a flipped y of 2
            // becomes 2 * -1 * 40 = -80 pixels.
            const float flip = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -1.0f : 1.0f;
            e.scroll = {static_cast<float>(event.wheel.x) * flip * kPixelsPerWheelNotch,
                        static_cast<float>(event.wheel.y) * flip * kPixelsPerWheelNotch};
            Input::Enqueue(std::move(e));
            break;
        }
        case SDL_KEYDOWN: {
            // Editing keys repeat while held; the others act once.
            const uint16_t mod = event.key.keysym.mod;
            // This switch runs before the repeat check below, so a held arrow or Backspace sends a
            // key event for each repeat.
            switch (event.key.keysym.sym) {
                case SDLK_LEFT:
                    Key(KeyCode::LeftArrow, mod);
                    break;
                case SDLK_RIGHT:
                    Key(KeyCode::RightArrow, mod);
                    break;
                case SDLK_HOME:
                    Key(KeyCode::Home, mod);
                    break;
                case SDLK_END:
                    Key(KeyCode::End, mod);
                    break;
                case SDLK_BACKSPACE:
                    Key(KeyCode::Backspace, mod);
                    break;
                case SDLK_DELETE:
                    Key(KeyCode::Delete, mod);
                    break;
                case SDLK_a:
                case SDLK_c:
                case SDLK_v:
                case SDLK_x:
                    // These letters count only as shortcuts. Without Control or GUI they send no
                    // key event and arrive as typed text, and holding Ctrl+V pastes once.
                    if (!event.key.repeat && (mod & (KMOD_CTRL | KMOD_GUI)) != 0) {
                        const SDL_Keycode sym = event.key.keysym.sym;
                        Key(sym == SDLK_a   ? KeyCode::A
                            : sym == SDLK_c ? KeyCode::C
                            : sym == SDLK_v ? KeyCode::V
                                            : KeyCode::X,
                            mod);
                    }
                    break;
                default:
                    break;
            }
            if (event.key.repeat)
                break;
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
                    // No modifiers are passed for Escape and Return, so shift and control stay
                    // false in their events.
                    Key(KeyCode::Escape);
                    break;
                case SDLK_RETURN:
                case SDLK_KP_ENTER:
                    Key(KeyCode::Return);
                    break;
                default:
                    break;
            }
            break;
        }
        case SDL_TEXTINPUT: {
            InputEvent e;
            e.kind = InputEvent::Kind::Text;
            // Assigning to the std::string copies the characters out of the SDL event, whose
            // buffer is reused by the next poll.
            e.text = event.text.text;
            Input::Enqueue(std::move(e));
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    // SDL sends this for a size change by the user and for one made through its
                    // API; data1 is the width and data2 the height.
                    Screen::SetSize(event.window.data1, event.window.data2);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
                    // Focus goes before the pause, and coming back undoes the two in reverse
                    // order, so the application is already running again when it regains focus.
                    Application::SetFocused(false);
                    Application::SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_FOCUS_GAINED:
                    Application::SetPaused(false);
                    Application::SetFocused(true);
                    break;
                case SDL_WINDOWEVENT_MINIMIZED:
                    Application::SetPaused(true);
                    break;
                case SDL_WINDOWEVENT_RESTORED:
                    Application::SetPaused(false);
                    break;
                case SDL_WINDOWEVENT_CLOSE:
                    Application::Quit();
                    break;
                default:
                    break;
            }
            break;
        default:
            break;
    }
}

void SdlInputBackend::Finger(const SDL_TouchFingerEvent& finger, Uint32 type) {
    auto known = m_fingers.find(finger.fingerId);
    if (type == SDL_FINGERDOWN) {
        // A finger turned away here is not recorded, so its later motion and up are dropped by the
        // lookup too, even if the switch goes on in the meantime.
        if (known != m_fingers.end() || !Input::MultiTouchEnabled())
            return;
        int32_t id = 0;  // the lowest free one
        // Counts up until no finger holds the id. With 0 and 2 taken the new finger gets 1; if
        // finger 0 has lifted while 1 is still down, the next one gets 0 and becomes the primary
        // pointer.
        while (std::any_of(m_fingers.begin(), m_fingers.end(),
                           [id](const auto& taken) { return taken.second == id; }))
            ++id;
        known = m_fingers.emplace(finger.fingerId, id).first;
    } else if (known == m_fingers.end()) {
        return;
    }
    InputEvent e;
    e.kind = type == SDL_FINGERDOWN ? InputEvent::Kind::PointerDown
             : type == SDL_FINGERUP ? InputEvent::Kind::PointerUp
                                    : InputEvent::Kind::PointerMove;
    e.pointerId = known->second;
    // SDL gives the finger as a fraction of the window, y down.
    e.position = {finger.x * static_cast<float>(Screen::Width()),
                  (1.0f - finger.y) * static_cast<float>(Screen::Height())};
    // Erased only now, because the id had to be read through this iterator first. From here the id
    // is free for the next finger.
    if (type == SDL_FINGERUP)
        m_fingers.erase(known);
    Input::Enqueue(std::move(e));
}

}  // namespace engine
