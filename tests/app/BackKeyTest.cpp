// The back key in the whole app: Escape, as SDL reports it to the window,
// goes through the engine's SDL backend and the app's back-key listener to
// the popups manager, which closes the visible popup as its close button
// would; a popup that shows no close button stays.
#include "AppStartupFixture.h"

#include <SDL2/SDL.h>

#include <chrono>

#include "engine/input/SdlInputBackend.h"
#include "engine/tasks/Forget.h"
#include "lobby/views/LobbyProfileRevampedPopup.h"
#include "lobby/views/UserAvatarView.h"
#include "support/UiTestHelpers.h"
#include "ui/MessagePopupView.h"
#include "ui/QuarloPopupsManager.h"

namespace {

using namespace std::chrono_literals;

class BackKeyTest : public AppStartupFixture {
protected:
    // Escape pressed and let go in the window, then a frame.
    void PressEscape() {
        SDL_Event e{};
        e.type = SDL_KEYDOWN;
        e.key.keysym.sym = SDLK_ESCAPE;
        backend.Handle(e);
        e.type = SDL_KEYUP;
        backend.Handle(e);
        Step();
    }
    static engine::GameObject* TopPopup() {
        QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
        return popups != nullptr && popups->ShownPopups() > 0 ? popups->Queue().front() : nullptr;
    }
    // Opens the profile by a tap on the Lobby's picture, once it takes taps.
    void OpenTheProfile() {
        const auto views = engine::FindObjectsOfType<UserAvatarView>();
        ASSERT_EQ(views.size(), 1u);
        const engine::Vector2 centre = PointerInjector::ScreenCenterOf(views.front()->GameObject());
        ASSERT_TRUE(AwaitTapsReaching(centre, "AvatarPanel"));
        finger.Click(centre);
        ASSERT_TRUE(PumpForGameTime(
            [] {
                engine::GameObject* top = TopPopup();
                return top != nullptr && top->GetComponent<LobbyProfileRevampedPopup>() != nullptr;
            },
            40s));
        StepFor(1s);
    }

    engine::SdlInputBackend backend;
};

TEST_F(BackKeyTest, EscapeClosesTheProfileOpenedFromTheLobby) {
    UseSnapshotRenderer(1280, 720);
    Boot();
    ASSERT_TRUE(ReachLobby());
    ASSERT_NO_FATAL_FAILURE(OpenTheProfile());
    PressEscape();
    EXPECT_TRUE(PumpForGameTime([] { return TopPopup() == nullptr; }, 20s)) << "the profile stays";
    // Escape over the bare Lobby does nothing, and the profile opens again.
    PressEscape();
    StepFor(1s);
    EXPECT_EQ(TopPopup(), nullptr);
    ASSERT_NO_FATAL_FAILURE(OpenTheProfile());
}

// The failed login's popup has no close button, only its "Try again": the
// back key leaves it and runs no retry; a message that shows its close
// button closes on the back key and runs its close.
TEST_F(BackKeyTest, APopupWithoutACloseButtonStaysAndOneWithItCloses) {
    UseSnapshotRenderer(1280, 720);
    Boot();
    ASSERT_TRUE(ReachLobby());
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    ASSERT_NE(popups, nullptr);

    int retries = 0;
    popups->ShowLoginFailedPopup(std::nullopt, [&retries] { ++retries; });
    ASSERT_TRUE(PumpForGameTime([] { return TopPopup() != nullptr; }, 20s));
    engine::GameObject* failed = TopPopup();
    StepFor(1s);
    PressEscape();
    StepFor(2s);
    EXPECT_EQ(TopPopup(), failed);
    EXPECT_EQ(retries, 0);

    int closes = 0;
    engine::Forget(popups->ShowMessagePopup(
                       "A message", std::string("Title"), std::nullopt,
                       QuarloPopupAddMode::ShowImmediatelyAndKeepOther, [&closes] { ++closes; }, {},
                       true, false, false, false, ""),
                   "BackKeyTest.ShowMessagePopup");
    ASSERT_TRUE(
        PumpForGameTime([&] { return TopPopup() != nullptr && TopPopup() != failed; }, 20s));
    StepFor(1s);
    PressEscape();
    EXPECT_TRUE(PumpForGameTime([&] { return TopPopup() == failed; }, 20s)) << "the message stays";
    EXPECT_EQ(closes, 1);
    EXPECT_EQ(retries, 0);
}

}  // namespace
