/*
 * Covers three small components: an error box fed from the log, a button that plays haptics and a
 * label that hides itself. For the box, the fixture builds its whole tree by hand, stores a
 * configuration that switches it on and steps one frame so that it subscribes. The tests then
 * write log lines, click the real buttons and read the waiting messages and the two texts.
 */
#include <gtest/gtest.h>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"
#include "support/FakeDevice.h"
#include "ui/QuarloButtonHaptics.h"
#include "ui/QuarloErrorBox.h"
#include "ui/QuarloLabelAwaker.h"

namespace {

class ErrorBoxTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        DisableLogCheck();  // the box is fed with Error lines on purpose
        QuarloConfig config;
        config.game.showErrorBox = true;
        config.game.errorBoxExcludedErrors = {"Ignorable"};
        // Stored before the component exists, because the flag has to be in place when Start
        // decides whether to subscribe.
        QuarloConfigManager::Store(config);

        auto* root = engine::GameObject::Create("ErrorBox", &ui.canvasObject->Transform(), true);
        errorBox = &root->AddComponent<QuarloErrorBox>();
        auto* boxObject = engine::GameObject::Create("Box", &root->Transform(), true);
        errorBox->box = static_cast<engine::RectTransform*>(&boxObject->Transform());
        primary = &engine::GameObject::Create("Primary", &boxObject->Transform(), true)
                       ->AddComponent<engine::Text>();
        secondary = &engine::GameObject::Create("Secondary", &boxObject->Transform(), true)
                         ->AddComponent<engine::Text>();
        errorBox->primaryErrorText = primary;
        errorBox->secondaryErrorText = secondary;
        errorBox->closeButton = &MakeButton(boxObject->Transform(), "Close", {0, 0, 100, 50});
        errorBox->closeAllButton = &MakeButton(boxObject->Transform(), "All", {200, 0, 100, 50});
        errorBox->closeSessionButton =
            &MakeButton(boxObject->Transform(), "Session", {400, 0, 100, 50});
        Step();  // Start: the view, the buttons, the subscriptions
    }
    // The box is a child of the object that carries the component, so hiding it leaves the
    // component active and listening.
    bool BoxShown() const { return errorBox->box->GameObject().ActiveSelf(); }

    QuarloErrorBox* errorBox = nullptr;
    engine::Text* primary = nullptr;
    engine::Text* secondary = nullptr;
};

TEST_F(ErrorBoxTest, OnlyErrorsThatAreNotExcludedReachTheBoxOldestFirst) {
    EXPECT_FALSE(BoxShown());
    QuarloLogger::Warn("A warning");
    // An excluded word counts wherever it stands in the message.
    QuarloLogger::Error("Ignorable network hiccup");
    EXPECT_TRUE(errorBox->Messages().empty());
    EXPECT_FALSE(BoxShown());

    QuarloLogger::Error("First failure");
    QuarloLogger::Error("Second failure");
    engine::Log::Write(engine::LogType::Exception, "Third failure", "at Somewhere()");
    // The message itself is harmless here; the excluded word is in the stack trace, which is
    // searched too. Of the four errors written since the last check, three remain.
    engine::Log::Write(engine::LogType::Error, "Fourth", "in Ignorable code");
    ASSERT_EQ(errorBox->Messages().size(), 3u);
    EXPECT_TRUE(BoxShown());
    // Lines sent through QuarloLogger are looked for inside the text, while the one written
    // straight to the engine log is compared whole below.
    EXPECT_NE(primary->GetText().find("First failure"), std::string::npos);

    // Closing drops the oldest message and shows the next, so the box stays open while messages
    // are left.
    finger.Click(errorBox->closeButton->GameObject());
    EXPECT_NE(primary->GetText().find("Second failure"), std::string::npos);
    StepFor(engine::Seconds(2));  // the button's double-click protection
    finger.Click(errorBox->closeButton->GameObject());
    EXPECT_EQ(primary->GetText(), "Third failure");
    EXPECT_EQ(secondary->GetText(), "at Somewhere()");
    // This is a different button, so the test doesn't wait again. It clears whatever is left and
    // hides the box.
    finger.Click(errorBox->closeAllButton->GameObject());
    EXPECT_FALSE(BoxShown());
}

TEST_F(ErrorBoxTest, ClosingForTheSessionStopsListeningUntilAReload) {
    QuarloLogger::Error("Before");
    finger.Click(errorBox->closeSessionButton->GameObject());
    EXPECT_FALSE(BoxShown());
    QuarloLogger::Error("After");
    // Empty for two reasons: closing for the session dropped "Before", and "After" was no longer
    // heard.
    EXPECT_TRUE(errorBox->Messages().empty());

    // The reload event makes the box listen again. Only the later line is counted, so nothing was
    // saved up in between.
    QO::C().Get<QuarloReloadController>().OnReload.Invoke();
    QuarloLogger::Error("After the reload");
    EXPECT_EQ(errorBox->Messages().size(), 1u);
}

TEST_F(ErrorBoxTest, WithoutTheFlagTheBoxNeverListens) {
    // The fixture's own box has subscribed by now, so a second one is created under the default
    // configuration, and only that one is checked.
    QuarloConfigManager::Store(QuarloConfig());
    auto* other = engine::GameObject::Create("Other", &ui.canvasObject->Transform(), true);
    auto& quiet = other->AddComponent<QuarloErrorBox>();
    Step();
    QuarloLogger::Error("Unseen");
    EXPECT_TRUE(quiet.Messages().empty());
}

class SmallComponentsTest : public UiFixture {};

TEST_F(SmallComponentsTest, ButtonHapticsPlayTheirPresetOnPress) {
    FakeDevice device;
    device.Install();
    engine::Button& button = MakeButton(ui.canvasObject->Transform(), "B", {100, 100, 200, 80});
    auto& haptics = button.GameObject().AddComponent<QuarloButtonHaptics>();
    haptics.hapticPattern = HapticPresetKind::MediumImpact;
    // Gives the component a frame to start before the click.
    Step();
    finger.Click(button.GameObject());
    // A click is a press and a release, yet only one haptic may be played.
    ASSERT_EQ(device.Haptics().Entries().size(), 1u);
    EXPECT_EQ(device.Haptics().Entries().back().kind, device::HapticKind::MediumImpact);
}

TEST_F(SmallComponentsTest, ALabelAwakerHidesItsObjectWhenCreated) {
    auto* label = engine::GameObject::Create("Label", &ui.canvasObject->Transform(), true);
    // No frame is stepped before the check: the object must be inactive as soon as the component
    // is added, so that the label is never drawn.
    label->AddComponent<QuarloLabelAwaker>();
    EXPECT_FALSE(label->ActiveSelf());
}

}  // namespace
