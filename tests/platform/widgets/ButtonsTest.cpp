/*
 * Clicks, hovers and touches controls under a stepped clock and checks when they react, ignore
 * input or close. The first group covers the protection that blocks a button for 1.5 s after a
 * click, the second the hover and press scaling that can set up such a protection itself, and the
 * third a panel that closes on a touch once a grace time is over. Most timing checks bracket a
 * limit, with one step ending just before it and the next at or after it.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>
#include "WidgetFixture.h"

#include "engine/assets/Assets.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PointerEventData.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"
#include "platform/widgets/ButtonsOverView.h"
#include "platform/widgets/TouchToClosePseudoButton.h"

namespace {

using engine::Seconds;

class ProtectionTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        button = &MakeButton(*ui.rect, "Play", {100, 100, 200, 80});
        // Creates the protection on the first call and returns the same one later, so the tests
        // can hold on to this pointer. Actions added through it count the clicks that get through.
        protection = &ButtonUtils::GetButtonDoubleClickProtection(*button);
        protection->AddButtonClickedAction([this] { ++clicks; });
        Step();
    }

    engine::Button* button = nullptr;
    ButtonDoubleClickProtection* protection = nullptr;
    int clicks = 0;
};

TEST_F(ProtectionTest, ASecondClickWithinTheDelayIsIgnored) {
    EXPECT_EQ(&ButtonUtils::GetButtonDoubleClickProtection(*button), protection)
        << "one protection per button";
    finger.Click(button->GameObject());
    StepFor(Seconds(0.2));
    finger.Click(button->GameObject());
    EXPECT_EQ(clicks, 1);
    EXPECT_FALSE(button->Interactable());

    // 1.5 s of game time from the first click.
    StepFor(Seconds(1.2));
    // The clock is at 1.4 s here and reaches 1.5 s with the next step. Had the ignored click at
    // 0.2 s restarted the delay, the button would stay blocked until 1.7 s.
    EXPECT_FALSE(button->Interactable());
    StepFor(Seconds(0.1));
    EXPECT_TRUE(button->Interactable());
    finger.Click(button->GameObject());
    EXPECT_EQ(clicks, 2);
}

TEST_F(ProtectionTest, TheWantedStateSetDuringAProtectionIsAppliedAtItsEnd) {
    for (bool wanted : {false, true}) {
        SCOPED_TRACE(wanted);
        finger.Click(button->GameObject());
        ASSERT_TRUE(protection->IsProtecting());
        // The wanted state is remembered, while the SetButtonInteractable call after it is
        // dropped. In the pass with false, the button therefore ends up off although true was
        // asked for last.
        protection->SetButtonEnabled(wanted);
        protection->SetButtonInteractable(true);
        EXPECT_FALSE(button->Interactable()) << "ignored while protecting";
        StepFor(Seconds(1.6));
        EXPECT_EQ(button->Interactable(), wanted);
        // Turns the button on again for the next pass, which needs a click that starts a new
        // protection.
        protection->SetButtonEnabled(true);
        EXPECT_TRUE(button->Interactable());
    }
}

TEST_F(ProtectionTest, RemoveAllOtherListenersKeepsOnlyTheProtection) {
    protection->RemoveAllOtherListeners();
    // The one listener left is the protection's own, which is why a click still blocks the button
    // while the test's counter stays at 0.
    EXPECT_EQ(button->OnClick().ListenerCount(), 1u);
    finger.Click(button->GameObject());
    EXPECT_EQ(clicks, 0);
    EXPECT_FALSE(button->Interactable()) << "the protection still ran";

    engine::SubscriptionId id = protection->AddButtonClickedAction([this] { clicks += 10; });
    protection->RemoveButtonClickedAction(id);
    // An empty action is refused: the returned id tests as false and no listener is added.
    EXPECT_FALSE(protection->AddButtonClickedAction({}));
    EXPECT_EQ(button->OnClick().ListenerCount(), 1u);
}

// Enabling again forgets a protection cut short; the older protection's end
// then leaves the newer one alone.
TEST_F(ProtectionTest, AReEnableEndsAProtection) {
    finger.Click(button->GameObject());
    StepFor(Seconds(0.5));
    // Switching the object off and on happens 0.5 s into the first protection, which would have
    // ended at 1.5 s. The second click then starts one that lasts until 2.0 s.
    button->GameObject().SetActive(false);
    button->GameObject().SetActive(true);
    EXPECT_FALSE(protection->IsProtecting());
    protection->SetButtonEnabled(true);
    EXPECT_TRUE(button->Interactable());
    finger.Click(button->GameObject());
    EXPECT_EQ(clicks, 2);

    // The clock is now at 1.6 s, between the two ends. If the first protection's timer still
    // acted, it would unblock the button 0.4 s early.
    StepFor(Seconds(1.1));  // past the end of the first protection
    EXPECT_TRUE(protection->IsProtecting());
    EXPECT_FALSE(button->Interactable());
    StepFor(Seconds(0.5));
    EXPECT_FALSE(protection->IsProtecting());
    EXPECT_TRUE(button->Interactable());
}

TEST_F(ProtectionTest, WithoutAButtonItWarnsAndChangesNothing) {
    auto* plain = engine::GameObject::Create("Label");
    auto& orphan = plain->AddComponent<ButtonDoubleClickProtection>();
    orphan.SetButtonInteractable(true);
    EXPECT_TRUE(
        Logs().Contains("[ButtonDoubleClickProtection] Button component missing on Label. Cannot "
                        "set interactable."));
    // With no button to listen to, the action is not registered and the id tests as false.
    EXPECT_FALSE(orphan.AddButtonClickedAction([] {}));
}

class ButtonsOverViewTest : public WidgetFixture {};

TEST_F(ButtonsOverViewTest, ScalesFollowTheStates) {
    engine::Button& button = MakeButton(*ui.rect, "Shop", {100, 100, 200, 80});
    auto& over = button.GameObject().AddComponent<ButtonsOverView>();
    over.m_enable_scaling = true;
    Step();
    EXPECT_NE(ButtonsOverView::HandCursor(), nullptr) << "Sprites/HandCursor";

    engine::PointerEventData data;
    auto scale = [&] { return button.Transform().LocalScale().x; };
    over.OnPointerEnter(data);
    EXPECT_FLOAT_EQ(scale(), 1.02f);
    EXPECT_TRUE(over.IsOver());
    over.OnPointerClick(data);
    EXPECT_FLOAT_EQ(scale(), 0.98f);
    // Releasing goes back to the plain scale of 1, not to the hover scale of 1.02, even though the
    // pointer has not left.
    over.OnPointerClickUp();
    EXPECT_FLOAT_EQ(scale(), 1);
    over.OnPointerEnter(data);
    over.OnPointerExit(data);
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FALSE(over.IsOver());

    over.OnPointerEnter(data);
    over.SetEnabled(false);
    EXPECT_FLOAT_EQ(scale(), 1) << "disabling while over restores the scale";
    over.SetEnabled(true);

    // Unlike SetEnabled(false) above, this leaves the component enabled but makes it ignore the
    // pointer, so neither the scale nor the over state changes.
    over.SetDisabled(true);
    over.OnPointerEnter(data);
    over.OnPointerClick();
    EXPECT_FLOAT_EQ(scale(), 1);
    EXPECT_FALSE(over.IsOver());

    over.SetDisabled(false);
    button.SetInteractable(false);
    over.OnPointerEnter(data);
    EXPECT_FALSE(over.IsOver()) << "not on an uninteractable control by default";
    over.showAlsoOnUninteractables = true;
    over.OnPointerEnter(data);
    EXPECT_FLOAT_EQ(scale(), 1.02f);
}

TEST_F(ButtonsOverViewTest, SetsUpAProtectionOnlyOnAButtonWithADelay) {
    struct Case {
        bool isButton;
        float delay;
        bool protects;
    };
    const Case cases[] = {
        {true, 1.5f, true}, {true, 0.7f, true}, {true, 0, false}, {false, 1.5f, false}};
    int index = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(index);
        // Moves each control 50 to the right of the last; at a width of 40 they don't overlap.
        const engine::Rect area{10.0f + 50 * index++, 10, 40, 40};
        engine::GameObject& object = c.isButton ? MakeButton(*ui.rect, "Control", area).GameObject()
                                                : MakeImage(*ui.rect, "Control", area).GameObject();
        auto& over = object.AddComponent<ButtonsOverView>();
        over.SetClickProtectionDelay(-1);  // refused
        // The delay has to be in place before the Step below, after which the protection is
        // expected to exist. A delay of 0 means none is made, and neither is one made on a plain
        // image.
        over.SetClickProtectionDelay(c.delay);
        Step();
        auto* protection = object.GetComponent<ButtonDoubleClickProtection>();
        EXPECT_EQ(protection != nullptr, c.protects);
        EXPECT_EQ(over.ProtectedButton(), protection);
        if (protection != nullptr) {
            EXPECT_FLOAT_EQ(protection->ClickProtectionDelay(), c.delay);
        }
    }
}

TEST_F(ButtonsOverViewTest, TheShippedHandCursorIsAPicture) {
    engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
    auto cursor = engine::Assets::LoadResource<engine::Sprite>(ButtonsOverView::HAND_CURSOR_PATH);
    // The fixture's assets are put back before the first assertion, since a failed ASSERT leaves
    // the test at once and would skip the restore.
    engine::Paths::SetReadOnlyAssets(FixtureAssetsDir());
    ASSERT_NE(cursor, nullptr);
    std::ifstream file(cursor->File(), std::ios::binary);
    // The extra parentheses around the first iterator keep this from being parsed as a function
    // declaration.
    const std::vector<uint8_t> bytes((std::istreambuf_iterator<char>(file)),
                                     std::istreambuf_iterator<char>());
    const auto decoded = engine::ImageCodec::Decode(bytes);
    ASSERT_TRUE(decoded.has_value());
    EXPECT_EQ(decoded->Width(), 32);
}

class TouchToCloseTest : public WidgetFixture {
protected:
    void SetUp() override {
        WidgetFixture::SetUp();
        panel = engine::GameObject::Create("Panel");
        // The panel is inactive when the component is added, so the grace time starts when a test
        // activates it.
        panel->SetActive(false);
        panel->AddComponent<TouchToClosePseudoButton>();
    }
    engine::GameObject* panel = nullptr;
};

TEST_F(TouchToCloseTest, TouchesWithinTheGraceTimeInRealTimeAreIgnored) {
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Detailed);
    // Game time stands still, so the grace time can only run out if it is measured in real time.
    // The touch comes at 0.2 s, the first check at 0.4 s and the next at 0.6 s, around the limit
    // of 0.5 s.
    SetTimeScale(0);
    panel->SetActive(true);
    EXPECT_TRUE(Logs().Contains(
        "waiting for 0.5 before allowing to close with TouchToClosePseudoButton on Panel"));
    StepFor(Seconds(0.2));
    finger.Click(engine::Vector2{50, 50});
    StepFor(Seconds(0.2));
    EXPECT_TRUE(panel->ActiveInHierarchy()) << "a touch ended within the grace time";

    StepFor(Seconds(0.2));
    EXPECT_TRUE(Logs().Contains("now allowing to close with TouchToClosePseudoButton on Panel"));
    EXPECT_TRUE(panel->ActiveInHierarchy());
    finger.Click(engine::Vector2{50, 50});
    EXPECT_FALSE(panel->ActiveInHierarchy());
    SetTimeScale(1);
}

TEST_F(TouchToCloseTest, AFingerHeldWhenTheGraceEndsClosesAtOnceAndReEnablingRestarts) {
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Detailed);
    panel->SetActive(true);
    StepFor(Seconds(0.3));
    panel->SetActive(false);
    EXPECT_TRUE(Logs().Contains("disabled on Panel"));
    panel->SetActive(true);
    EXPECT_TRUE(Logs().Contains(
        "PreventTouchTimer was active in TouchToClosePseudoButton on Panel and turned off."));

    finger.Down({50, 50});
    // This is 0.75 s after the first activation but 0.45 s after the second, so the panel stays
    // open only if the timer restarted. The next 0.1 s passes the limit, and the finger still held
    // down closes the panel without a new touch.
    StepFor(Seconds(0.45));
    EXPECT_TRUE(panel->ActiveInHierarchy()) << "the grace time started again";
    StepFor(Seconds(0.1));
    EXPECT_FALSE(panel->ActiveInHierarchy());
    finger.Up({50, 50});
    Step();
}

}  // namespace
