#include "engine/input/SdlInputBackend.h"

#include <SDL2/SDL.h>

#include "engine/core/Application.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"

namespace engine {

namespace {

// The centre of the window pixel (x, y down) in screen pixels (y up).
Vector2 ScreenPoint(int x, int y) {
    return {static_cast<float>(x) + 0.5f,
            static_cast<float>(Screen::Height()) - static_cast<float>(y) - 0.5f};
}

void Mouse(InputEvent::Kind kind, int x, int y) {
    InputEvent e;
    e.kind = kind;
    e.pointerId = 0;
    e.isMouse = true;
    e.position = ScreenPoint(x, y);
    Input::Enqueue(std::move(e));
}

void Key(KeyCode key) {
    InputEvent e;
    e.kind = InputEvent::Kind::KeyDown;
    e.key = key;
    Input::Enqueue(std::move(e));
}

}  // namespace

SdlInputBackend::SdlInputBackend() {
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
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT)
                Mouse(event.type == SDL_MOUSEBUTTONDOWN ? InputEvent::Kind::PointerDown
                                                        : InputEvent::Kind::PointerUp,
                      event.button.x, event.button.y);
            break;
        case SDL_MOUSEMOTION:
            Mouse(InputEvent::Kind::PointerMove, event.motion.x, event.motion.y);
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat)
                break;
            switch (event.key.keysym.sym) {
                case SDLK_ESCAPE:
                case SDLK_AC_BACK:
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
        case SDL_TEXTINPUT: {
            InputEvent e;
            e.kind = InputEvent::Kind::Text;
            e.text = event.text.text;
            Input::Enqueue(std::move(e));
            break;
        }
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                    Screen::SetSize(event.window.data1, event.window.data2);
                    break;
                case SDL_WINDOWEVENT_FOCUS_LOST:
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

}  // namespace engine
