/*
 * Runs the app's small popups from their shipped templates: language selection, the notification
 * prompt, loading progress and the forced update. The base fixture installs a fake device, brings
 * up the global canvas and takes the popups manager from it; derived fixtures open the popup they
 * need. The tests click buttons by their path in the template and step frames until the popup has
 * left the manager's queue. They then check the effects outside the popup: language, analytics
 * events, device calls and notification state.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/audio/QuarloPlatformNotificationsController.h"
#include "platform/localisation/QuarloLocalizationControllerCsv.h"
#include "platform/locator/QO.h"
#include "support/FakeDevice.h"
#include "ui/EnabledNotificationPopupView.h"
#include "ui/GlobalUIView.h"
#include "ui/LanguageButtonView.h"
#include "ui/LanguageSelectionPopupView.h"
#include "ui/LoadingProgressPopupView.h"
#include "ui/NotificationDeviceSyncer.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/UpdateGameVersionPopupView.h"

namespace {

using Mode = QuarloPopupAddMode;

// The shipped global canvas and popup templates, with the app's languages.
class SmallPopupsTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        device.Install();
        UseShippedAssets();
        QuarloConfig config;
        config.game.keyedAssets.progressBarContainer = "ProgressBarContainer";
        config.game.keyedAssets.loadingProgressOverlay = "LoadingProgressOverlay";
        config.game.keyedAssets.loadingSimpleOverlay = "LoadingSimpleOverlay";
        config.game.keyedAssets.loadingSocialOverlay = "LoadingSocialOverlay";
        config.game.bundleID = "com.quarlo.gondel";
        // Has to be stored before the canvas is made, since the canvas loads its overlays by these
        // keys.
        QuarloConfigManager::Store(config);
        canvas = MakeGlobalCanvas();
        ASSERT_NE(canvas, nullptr);
        // The overlays load over several frames, and the tests open popups only when that is done.
        ASSERT_TRUE(StepUntil([&] { return canvas->GetComponent<GlobalUIView>()->IsLoaded(); },
                              engine::Seconds(5)));
        manager = QuarloPopupsManager::Instance();
        ASSERT_NE(manager, nullptr);

        // Names ending in .invalid never resolve, so no translations can arrive from the network
        // and change a result.
        QuarloLocalizationControllerCsv::Initialize("https://cdn.invalid", "https://rest.invalid",
                                                    false);
        // A fixed starting language; the language tests compare against it after closing.
        QuarloLocalizationController::Instance()->ChangeLanguage("English");
        QO::C().Analytics().SetInitializedCompleted();
        QO::C().Analytics().OnEventSend.Add([this](const AnalyticsEvent* event) {
            // Events are copied, so a test can still compare them after the popup that sent them
            // has closed.
            if (event != nullptr)
                events.push_back(*event);
        });
    }

    // Creates the popup, waits for the task and gives it two more frames to settle. The result can
    // be null, so callers check it before use.
    engine::GameObject* Open(const std::string& key, Mode mode = Mode::AddToQueueEnd) {
        auto task = manager->CreatePopup(key, mode, true, true, false, false, false);
        EXPECT_TRUE(Finish(task));
        StepFrames(2);
        return task.Result();
    }
    std::vector<std::string> Queue() const {
        std::vector<std::string> names;
        // A null entry becomes "?" rather than being skipped, so the size and the positions of the
        // queue stay true.
        for (engine::GameObject* popup : manager->Queue())
            names.push_back(popup ? popup->Name() : "?");
        return names;
    }
    // Steps until the popup's close flow has handed it back.
    bool Closed(const std::string& name) {
        // True as soon as no popup of that name is queued. For a popup that stays open it steps
        // the full three seconds and returns false, so it also serves to show that something did
        // not close.
        return StepUntil(
            [&] {
                const auto queue = Queue();
                return std::find(queue.begin(), queue.end(), name) == queue.end();
            },
            engine::Seconds(3));
    }
    static engine::GameObject& Child(engine::GameObject& root, const std::string& path) {
        engine::Transform* found = root.Transform().FindByPath(path);
        EXPECT_NE(found, nullptr) << path;
        return found->GameObject();
    }
    static std::string Language() {
        return QuarloLocalizationController::Instance()->CurrentLanguage();
    }

    FakeDevice device;
    engine::GameObject* canvas = nullptr;
    QuarloPopupsManager* manager = nullptr;
    std::vector<AnalyticsEvent> events;
};

class LanguagePopupTest : public SmallPopupsTest {
protected:
    void SetUp() override {
        SmallPopupsTest::SetUp();
        // This mode shows the popup at once, whatever else might be queued.
        popup = Open("LanguageSelectionPopup", Mode::ShowImmediatelyAndRemoveOther);
        ASSERT_NE(popup, nullptr);
        view = popup->GetComponent<LanguageSelectionPopupView>();
        ASSERT_NE(view, nullptr);
    }
    engine::GameObject& Button(const std::string& language) {
        return Child(*popup, "Panel/Languages/" + language);
    }
    void Press(const std::string& language) { finger.Click(Button(language)); }
    // The tick is a child object that is switched on and off, so its active state is the selection
    // the player sees.
    bool Ticked(const std::string& language) {
        return Child(Button(language), "Tick").ActiveSelf();
    }
    bool AcceptEnabled() { return view->acceptButton->Interactable(); }

    engine::GameObject* popup = nullptr;
    LanguageSelectionPopupView* view = nullptr;
};

TEST_F(LanguagePopupTest, OpensOnTheCurrentLanguageWithAcceptDisabled) {
    EXPECT_TRUE(Ticked("English"));
    EXPECT_FALSE(Ticked("German"));
    EXPECT_FALSE(AcceptEnabled());
    auto* english = Button("English").GetComponent<LanguageButtonView>();
    auto* german = Button("German").GetComponent<LanguageButtonView>();
    // Compared with the button's own colour fields, so a new colour in the template doesn't break
    // the test.
    EXPECT_EQ(english->_LanguageBG->Color(), english->selectedColor);
    EXPECT_EQ(german->_LanguageBG->Color(), german->notSelectedColor);
}

TEST_F(LanguagePopupTest, SelectingPreviewsAndAcceptKeepsTheLanguage) {
    Press("German");
    EXPECT_EQ(Language(), "German") << "previewed at once";
    EXPECT_TRUE(Ticked("German"));
    EXPECT_FALSE(Ticked("English"));
    EXPECT_TRUE(AcceptEnabled());

    finger.Click(Child(*popup, "Panel/AcceptButton"));
    ASSERT_TRUE(Closed("LanguageSelectionPopup"));
    EXPECT_EQ(Language(), "German");
    // One event for choosing and one for accepting. Both carry the chosen language, not the one
    // the popup opened with.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].Name, "Languages:Button_pressed");
    EXPECT_EQ(events[1].Name, "Languages:Confirm_pressed");
    for (const AnalyticsEvent& event : events) {
        EXPECT_EQ(event.Parameters, (AnalyticsEvent::ParameterMap{{"Language", "German"}}));
        EXPECT_EQ(event.Channels, (std::vector<std::string>{"Development", "Lobby", "Languages"}));
    }
}

TEST_F(LanguagePopupTest, EveryOtherWayOfClosingRestoresTheOpeningLanguage) {
    struct Case {
        const char* name;
        std::vector<std::string> presses;
        bool acceptEnabled;
    };
    // Accept depends on whether the last choice differs from the opening language, not on whether
    // something was pressed: German and then English ends where it began, so it is disabled again.
    const Case cases[] = {
        {"another language", {"German"}, true},
        {"another then the original", {"German", "English"}, false},
        {"two others", {"Hebrew", "German"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The first round uses the popup opened by SetUp; later rounds open a new one, because the
        // pointer is cleared at the end of each.
        if (popup == nullptr) {
            popup = Open("LanguageSelectionPopup", Mode::ShowImmediatelyAndRemoveOther);
            ASSERT_NE(popup, nullptr);
            view = popup->GetComponent<LanguageSelectionPopupView>();
        }
        for (const std::string& language : c.presses)
            Press(language);
        EXPECT_EQ(Language(), c.presses.back());
        EXPECT_EQ(AcceptEnabled(), c.acceptEnabled);
        finger.Click(Child(*popup, "Panel/CloseButton"));
        ASSERT_TRUE(Closed("LanguageSelectionPopup"));
        // Also the starting point of the next round, which relies on English being the opening
        // language again.
        EXPECT_EQ(Language(), "English");
        popup = nullptr;
    }
}

TEST_F(LanguagePopupTest, AnUnknownLanguageIsMarkedButNotSwitchedTo) {
    auto* hebrew = Button("Hebrew").GetComponent<LanguageButtonView>();
    // Renaming the language on an existing button gives a choice that the localization doesn't
    // know. The popup follows the choice, so tick, Accept and SelectedLanguage() change, but the
    // current language stays as it was.
    hebrew->_Language = "Klingon";
    Press("Hebrew");
    EXPECT_TRUE(Ticked("Hebrew"));
    EXPECT_FALSE(Ticked("English"));
    EXPECT_TRUE(AcceptEnabled());
    EXPECT_EQ(Language(), "English");
    EXPECT_EQ(view->SelectedLanguage(), "Klingon");
}

// The shipped popup with German chosen; written to build/ for a look.
TEST_F(LanguagePopupTest, Snapshot) {
    // Machines without an offscreen renderer skip the test rather than fail it.
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 540);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    StepFrames(2);  // laid out for the new screen
    Press("German");
    StepFor(engine::Seconds(3));  // the darken panel's fade
    const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "language-popup.png";
    EXPECT_TRUE(renderer->Snapshot(path));
    auto image = renderer->Capture();
    ASSERT_TRUE(image.has_value());
    // Drawn at half the reference size; rows counted from the bottom: the
    // tick of German (the second row) is green, English's place for it
    // shows the white of the selected colour no more.
    const auto tick = image->At(610, 540 - 238);
    const auto noTick = image->At(610, 540 - 168);
    EXPECT_GT(tick.g, tick.r);
    EXPECT_NE(tick, noTick);
}

class NotificationPromptTest : public SmallPopupsTest {
protected:
    void SetUp() override {
        SmallPopupsTest::SetUp();
        // The system's refusal is what turns switching on into a prompt, so it is set before the
        // controller is made.
        device.SetNotificationPermission(device::NotificationPermission::Denied, false);
        QO::C().HoldNotifications(std::make_shared<QuarloPlatformNotificationsController>(
            std::make_shared<NotificationDeviceSyncer>()));
        // Two ordinary popups are left open, so that the tests can see the prompt clear them away.
        Open("LoadingProgressPopup");
        Open("UpdateGameVersion");
        ASSERT_EQ(Queue().size(), 2u);
    }
    // Switching notifications on while the system blocks them prompts.
    engine::GameObject* Prompt() {
        QO::C().Notifications()->ToggleNotifications(true);
        EXPECT_TRUE(
            StepUntil([&] { return !Queue().empty() && Queue()[0] == "EnabledNotficationsPopup"; },
                      engine::Seconds(3)));
        StepFrames(2);
        return manager->Queue().at(0);
    }
    bool NotificationsOn() { return QO::C().Notifications()->IsNotificationEnabled(); }
};

TEST_F(NotificationPromptTest, ThePromptClosesEveryOtherPopup) {
    Prompt();
    // Both popups opened by the fixture are gone, not merely moved behind the prompt.
    EXPECT_EQ(Queue(), (std::vector<std::string>{"EnabledNotficationsPopup"}));
}

TEST_F(NotificationPromptTest, EnableOpensTheSettingsAndKeepsNotifications) {
    engine::GameObject* prompt = Prompt();
    finger.Click(Child(*prompt, "Panel/EnableButton"));
    ASSERT_TRUE(Closed("EnabledNotficationsPopup"));
    EXPECT_TRUE(device.Called("System.OpenNotificationSettings()"));
    // The fake device still refuses permission at this point; opening the settings is enough to
    // keep the player's choice.
    EXPECT_TRUE(NotificationsOn());
}

TEST_F(NotificationPromptTest, ClosingWithoutTheSettingsSwitchesNotificationsOff) {
    engine::GameObject* prompt = Prompt();
    finger.Click(Child(*prompt, "Panel/CloseButton"));
    ASSERT_TRUE(Closed("EnabledNotficationsPopup"));
    EXPECT_FALSE(device.Called("System.OpenNotificationSettings()"));
    // Prompt() had switched notifications on, so closing takes that back.
    EXPECT_FALSE(NotificationsOn());
}

TEST_F(SmallPopupsTest, TheLoadingPopupShowsTruncatedPercentagesAndClosesWhenFull) {
    struct Case {
        float progress;
        const char* text;
        bool closes;
    };
    // Progress is held between 0 and 1 and then cut off to whole percent: 0.999 gives 99, -0.5
    // gives 0 and 1.2 gives 100. NaN counts as 0. The full case must come last, because it closes
    // the popup whose view the loop keeps using.
    const Case cases[] = {
        {0.999f, "Loading 99%", false},
        {-0.5f, "Loading 0%", false},
        {std::numeric_limits<float>::quiet_NaN(), "Loading 0%", false},
        {1.2f, "Loading 100%", true},
    };
    engine::GameObject* popup = Open("LoadingProgressPopup");
    ASSERT_NE(popup, nullptr);
    auto* view = popup->GetComponent<LoadingProgressPopupView>();
    view->UpdateView("Getting ready", true);
    // The same text component later shows the percentages, so each progress update replaces this
    // message.
    EXPECT_EQ(view->message->GetText(), "Getting ready");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        view->UpdateProgress(c.progress, false);
        EXPECT_EQ(view->message->GetText(), c.text);
        EXPECT_EQ(Closed("LoadingProgressPopup"), c.closes);
    }
}

TEST_F(SmallPopupsTest, TheForcedUpdatePopupOpensTheStoreAndStays) {
    engine::GameObject* popup = Open("UpdateGameVersion");
    ASSERT_NE(popup, nullptr);
    auto* view = popup->GetComponent<UpdateGameVersionPopupView>();
    view->ShowXButton(false);
    EXPECT_FALSE(Child(*popup, "Panel/CloseButton").ActiveSelf());

    finger.Click(Child(*popup, "Panel/UpdateButton"));
    // Some frames for a close to begin, if the button started one.
    StepFrames(5);
    // The fake device records the link instead of opening it. Its id is the bundle ID that SetUp
    // put in the configuration.
    EXPECT_EQ(
        device.OpenedUrls(),
        (std::vector<std::string>{"https://store.example.com/apps/details?id=com.quarlo.gondel"}));
    // Pressing the button must not close the popup, so the player can't get past a required
    // update.
    EXPECT_EQ(Queue(), (std::vector<std::string>{"UpdateGameVersion"}));
}

}  // namespace
