/*
 * Feeds hand-built SDL events to SdlInputBackend and checks what arrives in Input, Screen,
 * Application and the buttons. SDL counts y down from the top of the window and the engine counts
 * it up from the bottom, so a window row of 930 in a height of 1080 means a screen height of about
 * 150. Touches, keys and text are read after a Step, while window and quit events show their
 * effect as soon as Handle returns.
 */
#include <gtest/gtest.h>

#include <SDL2/SDL.h>

#include <cstring>

#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/input/Input.h"
#include "engine/input/SdlInputBackend.h"
#include "engine/ui/Button.h"
#include "support/EngineFixture.h"
#include "support/UiTestHelpers.h"

namespace {

// The which field stays 0, an ordinary mouse; a test that wants SDL's copy of a touch sets it to
// SDL_TOUCH_MOUSEID.
SDL_Event MouseButton(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    return e;
}

// The repeat field stays 0, so this is a fresh press and not a held key.
SDL_Event KeyDown(SDL_Keycode key) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    return e;
}

SDL_Event Window(Uint8 event, int data1 = 0, int data2 = 0) {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = event;
    e.window.data1 = data1;
    e.window.data2 = data2;
    return e;
}

// A finger at a fraction of the window (y down), as SDL reports it.
SDL_Event Finger(Uint32 type, SDL_FingerID id, float x, float y) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.fingerId = id;
    e.tfinger.x = x;
    e.tfinger.y = y;
    return e;
}

using SdlInputBackendTest = EngineFixture;

TEST_F(SdlInputBackendTest, FingersAreTouchesOfTheirOwnWhileMultiTouchIsOn) {
    UiRoot ui = MakeUi();
    // Two buttons, left and right, at screen heights 100..200 (y up).
    engine::Button& left = MakeButton(*ui.rect, "Left", {100, 100, 200, 100});
    engine::Button& right = MakeButton(*ui.rect, "Right", {1500, 100, 200, 100});
    int leftClicks = 0;
    int rightClicks = 0;
    left.OnClick().AddListener([&] { ++leftClicks; });
    right.OnClick().AddListener([&] { ++rightClicks; });
    engine::SdlInputBackend backend;
    ASSERT_TRUE(engine::Input::MultiTouchEnabled());

    // Window row 930 of 1080 is screen height 150.
    backend.Handle(Finger(SDL_FINGERDOWN, 71, 200.0f / 1920, 930.0f / 1080));
    backend.Handle(Finger(SDL_FINGERDOWN, 72, 1600.0f / 1920, 930.0f / 1080));
    // SDL's own mouse copy of the first finger is not a third pointer.
    SDL_Event copy = MouseButton(SDL_MOUSEBUTTONDOWN, 200, 930);
    copy.button.which = SDL_TOUCH_MOUSEID;
    backend.Handle(copy);
    Step();
    ASSERT_EQ(engine::Input::TouchCount(), 2);
    // SDL's ids 71 and 72 are replaced by small numbers in the order the fingers came down.
    EXPECT_EQ(engine::Input::GetTouch(0).FingerId, 0) << "the first finger is the primary one";
    EXPECT_EQ(engine::Input::GetTouch(1).FingerId, 1);
    EXPECT_FLOAT_EQ(engine::Input::GetTouch(1).Position.x, 1600);
    EXPECT_FLOAT_EQ(engine::Input::GetTouch(1).Position.y, 150);
    EXPECT_TRUE(engine::Input::PrimaryWentDownThisFrame());

    // Moves 3 units across and 2 down, still on the button and too little for a drag, so the
    // release clicks.
    backend.Handle(Finger(SDL_FINGERMOTION, 72, 1603.0f / 1920, 932.0f / 1080));
    backend.Handle(Finger(SDL_FINGERUP, 72, 1603.0f / 1920, 932.0f / 1080));
    backend.Handle(Finger(SDL_FINGERUP, 71, 200.0f / 1920, 930.0f / 1080));
    // The release of the mouse copy has to be ignored like its press, or the left button would
    // count a second click.
    copy.type = SDL_MOUSEBUTTONUP;
    backend.Handle(copy);
    Step();
    EXPECT_EQ(leftClicks, 1);
    EXPECT_EQ(rightClicks, 1);
    Step();
    EXPECT_EQ(engine::Input::TouchCount(), 0);

    // With the switch off, fingers are not touches: SDL's mouse copy is the
    // one pointer.
    engine::Input::SetMultiTouchEnabled(false);
    // The finger is on the right button and the mouse copy on the left, so the click counts below
    // tell which of the two was used.
    backend.Handle(Finger(SDL_FINGERDOWN, 73, 1600.0f / 1920, 930.0f / 1080));
    SDL_Event mouse = MouseButton(SDL_MOUSEBUTTONDOWN, 200, 930);
    mouse.button.which = SDL_TOUCH_MOUSEID;
    backend.Handle(mouse);
    Step();
    EXPECT_EQ(engine::Input::TouchCount(), 1);
    backend.Handle(Finger(SDL_FINGERUP, 73, 1600.0f / 1920, 930.0f / 1080));
    mouse.type = SDL_MOUSEBUTTONUP;
    backend.Handle(mouse);
    Step();
    EXPECT_EQ(leftClicks, 2);
    EXPECT_EQ(rightClicks, 1);
    // The switch is set through a static call and belongs to no fixture object, so the test puts
    // back the value it started with.
    engine::Input::SetMultiTouchEnabled(true);
}

TEST_F(SdlInputBackendTest, LeftMouseIsTouchZeroWithYFlipped) {
    UiRoot ui = MakeUi();
    // A button at screen (100..300, 100..200), y up: window rows 880..980.
    engine::Button& button = MakeButton(*ui.rect, "Button", {100, 100, 200, 100});
    int clicks = 0;
    button.OnClick().AddListener([&] { ++clicks; });
    engine::SdlInputBackend backend;

    backend.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 150, 930));
    Step();
    EXPECT_TRUE(engine::Input::PrimaryWentDownThisFrame());
    // A mouse position means the middle of its pixel: column 150 becomes 150.5 and row 930 becomes
    // 149.5. Finger positions are fractions of the window and get no such half.
    EXPECT_FLOAT_EQ(engine::Input::PrimaryPointer().Position.x, 150.5f);
    EXPECT_FLOAT_EQ(engine::Input::PrimaryPointer().Position.y, 1080 - 930 - 0.5f);
    // The release is 2 columns and 1 row away from the press, still on the button, so it clicks.
    backend.Handle(MouseButton(SDL_MOUSEBUTTONUP, 152, 931));
    Step();
    EXPECT_EQ(clicks, 1);

    // Other buttons are not touches; a press outside misses.
    backend.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 150, 930, SDL_BUTTON_RIGHT));
    backend.Handle(MouseButton(SDL_MOUSEBUTTONUP, 150, 930, SDL_BUTTON_RIGHT));
    // Row 100 is near the top of the window, at a screen height of about 980, far above the
    // button.
    backend.Handle(MouseButton(SDL_MOUSEBUTTONDOWN, 150, 100));
    backend.Handle(MouseButton(SDL_MOUSEBUTTONUP, 150, 100));
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(SdlInputBackendTest, KeysAndTypedText) {
    engine::SdlInputBackend backend;
    backend.Handle(KeyDown(SDLK_ESCAPE));
    SDL_Event text{};
    text.type = SDL_TEXTINPUT;
    // One plain letter and one character of two UTF-8 bytes, which must come through unchanged.
    // The text has to fit the fixed buffer inside the event.
    std::strcpy(text.text.text, "h\xC3\xA9");
    backend.Handle(text);
    Step();
    // Escape counts as the back key.
    EXPECT_TRUE(engine::Input::BackKeyDownThisFrame());
    EXPECT_FALSE(engine::Input::GetKeyDown(engine::KeyCode::Return));
    EXPECT_EQ(engine::Input::InputString(), "h\xC3\xA9");

    // Enter on the keypad is reported as Return.
    backend.Handle(KeyDown(SDLK_KP_ENTER));
    SDL_Event repeat = KeyDown(SDLK_AC_BACK);
    repeat.key.repeat = 1;  // a held key counts once
    backend.Handle(repeat);
    Step();
    EXPECT_TRUE(engine::Input::GetKeyDown(engine::KeyCode::Return));
    // Also shows that the Escape press of the earlier frame does not carry over into this one.
    EXPECT_FALSE(engine::Input::BackKeyDownThisFrame());
}

TEST_F(SdlInputBackendTest, WindowEventsDriveScreenAndApplication) {
    engine::SdlInputBackend backend;
    backend.Handle(Window(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600));
    EXPECT_EQ(engine::Screen::Width(), 800);
    EXPECT_EQ(engine::Screen::Height(), 600);

    // Losing focus pauses the application as well, and gaining it resumes; minimizing and
    // restoring below switch the pause too.
    backend.Handle(Window(SDL_WINDOWEVENT_FOCUS_LOST));
    EXPECT_FALSE(engine::Application::IsFocused());
    EXPECT_TRUE(engine::Application::IsPaused());
    backend.Handle(Window(SDL_WINDOWEVENT_FOCUS_GAINED));
    EXPECT_TRUE(engine::Application::IsFocused());
    EXPECT_FALSE(engine::Application::IsPaused());
    backend.Handle(Window(SDL_WINDOWEVENT_MINIMIZED));
    EXPECT_TRUE(engine::Application::IsPaused());
    backend.Handle(Window(SDL_WINDOWEVENT_RESTORED));
    EXPECT_FALSE(engine::Application::IsPaused());

    EXPECT_FALSE(engine::Application::IsQuitRequested());
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    backend.Handle(quit);
    // Quitting is only a request that can be read afterwards: Handle returns and the process keeps
    // running.
    EXPECT_TRUE(engine::Application::IsQuitRequested());
}

}  // namespace
