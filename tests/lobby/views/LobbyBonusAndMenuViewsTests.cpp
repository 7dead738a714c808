// The Lobby's hourly bonus panel and daily bonus button, the side menu and
// the settings popup, from their shipped templates, pressed as a player
// presses them, with the claims answered by the fake game server and the
// settings stored by the real audio, haptics and notifications services.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "TimedBonusFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "lobby/views/DailyBonusButtonView.h"
#include "lobby/views/DailyBonusPopupView.h"
#include "lobby/views/LobbyHourlyBonusView.h"
#include "lobby/views/MenuPanelView.h"
#include "lobby/views/SettingsPopupView.h"
#include "lobby/views/SettingsToggleView.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/audio/QuarloNotificationsController.h"
#include "support/TestZones.h"
#include "ui/NotificationDeviceSyncer.h"

namespace {

using namespace std::chrono_literals;
using json = engine::Json;

// Presses the lobby's bonus views, side menu and settings popup and checks what reaches the
// models, the stored preferences, the analytics events and the recorded device calls. The bonus
// tests first load their bonuses into the shared model and then place a view, which reads them
// while its first frames run. Claims travel to the fake server, so a test pumps until the answer
// has taken effect and settles before it checks. Two clocks are involved: stepping frames drives
// animations and button protection, while the wall clock can be moved ahead separately for bonuses
// that fall due.
class LobbyBonusViewsTest : public TimedBonusFixture {
protected:
    template <typename View>
    View* Place(const char* key) {
        engine::GameObject* made = engine::Instantiate(key, &canvas->Transform());
        EXPECT_NE(made, nullptr) << key;
        // In the middle of the screen, clear of the global canvas's corners.
        auto* rect = made ? dynamic_cast<engine::RectTransform*>(&made->Transform()) : nullptr;
        // Only a view anchored to a single point is moved. One pinned to a corner, with both
        // anchors at (0, 1), goes to the middle, while one stretched from (0, 0) to (1, 1) keeps
        // its anchors and with them its size.
        if (rect != nullptr && rect->AnchorMin() == rect->AnchorMax()) {
            rect->SetAnchorMin({0.5f, 0.5f});
            rect->SetAnchorMax({0.5f, 0.5f});
        }
        // The view's start-up has run by the time the caller gets it. Settings that must be in
        // place before the first frame therefore cannot be made through this helper.
        StepFrames(3);
        return made != nullptr ? made->GetComponent<View>() : nullptr;
    }
    static std::string Text(engine::Transform& root, const std::string& path) {
        engine::Transform* found = root.FindByPath(path);
        auto* text = found ? found->GameObject().GetComponent<engine::Text>() : nullptr;
        return text ? text->GetText() : "<none>";
    }
    // Counts exact name matches instead of just looking for one, so that an event sent twice is
    // noticed.
    size_t Events(const std::string& name) const {
        return std::count_if(events.begin(), events.end(),
                             [&](const AnalyticsEvent& e) { return e.Name == name; });
    }
};

}  // namespace

TEST_F(LobbyBonusViewsTest, TheHourlyPanelShowsOnlyABonusOfItsGoodType) {
    UseBonuses(json::array({json{
        {"bTe", 1}, {"iEd", 1}, {"nSIl", 0}, {"gLt", json::array({TestZones::Good("EG", 5)})}}}));
    auto* panel = Place<LobbyHourlyBonusView>("LobbyHourlyBonus");
    ASSERT_NE(panel, nullptr);
    // Pins the good type set in the template: the bonus above gives only "EG", so a panel for "C"
    // has nothing to show and must switch itself off.
    EXPECT_EQ(panel->_currentGoodType, "C");
    EXPECT_FALSE(panel->GameObject().ActiveSelf())
        << "an energy-only bonus is not the coins panel's";

    UseBonuses(json::array());
    auto* none = Place<LobbyHourlyBonusView>("LobbyHourlyBonus");
    EXPECT_FALSE(none->GameObject().ActiveSelf());
}

TEST_F(LobbyBonusViewsTest, TheHourlyPanelClaimsAndCountsDownToTheNextOne) {
    UseBonuses(json::array({FakeBonusClaims::HourlyBonus(true, 0, 250)}));
    auto* panel = Place<LobbyHourlyBonusView>("LobbyHourlyBonus");
    ASSERT_NE(panel, nullptr);
    ASSERT_TRUE(panel->GameObject().ActiveSelf());
    EXPECT_TRUE(panel->_claimButton->IsInteractable());
    EXPECT_FALSE(panel->_tooltipButton->GameObject().ActiveSelf());
    const int64_t before = User().GetBalance("C");
    // The call count is noted before the click, since the device may already have recorded calls
    // that have nothing to do with the claim.
    const size_t haptics = device.Calls().size();
    finger.Click(panel->_claimButton->GameObject());
    // Waits for both sides: the server counts the claim when the request arrives, but the model
    // gives up its entitlement only once the answer is handled. The count alone could let the test
    // go on too early.
    ASSERT_TRUE(PumpUntil([&] { return Claims(1) == 1 && !Hourly()->IsEntitled(); }, 10s));
    Settle();
    EXPECT_GT(device.Calls().size(), haptics) << "the claim's haptic";
    EXPECT_EQ(User().GetBalance("C"), before + 250);
    EXPECT_TRUE(panel->_tooltipButton->GameObject().ActiveSelf()) << "the countdown view";
    EXPECT_FALSE(panel->_claimButton->Interactable());
    // Searching backwards from position 0 can match only at the start, so this is a prefix test.
    // The seconds are left out because they depend on how long the claim took.
    EXPECT_EQ(panel->_timerText->GetText().rfind("Next in 59:", 0), 0u)
        << panel->_timerText->GetText();

    // The tooltip: open, then closed by a press anywhere before 2 s.
    EXPECT_TRUE(panel->_tooltipButton->IsInteractable());
    finger.Click(panel->_tooltipButton->GameObject());
    StepFrames(3);
    ASSERT_TRUE(panel->IsTooltipOpen());
    EXPECT_TRUE(Shown(panel->_tooltipPanel->Transform().FindByPath("Bubble")
                          ? &panel->_tooltipPanel->Transform().FindByPath("Bubble")->GameObject()
                          : nullptr));
    // A point away from the panel, which Place has put in the middle of the screen, so the press
    // lands on neither the tooltip nor its button.
    finger.Click(engine::Vector2{100, 900});
    StepFrames(3);
    EXPECT_FALSE(panel->IsTooltipOpen()) << "closed well before its 2 s";
    // Without this pause the second press on the same button would be dropped as a double click
    // and the tooltip would stay closed.
    StepFor(engine::Milliseconds(1600));  // past the button's protection
    finger.Click(panel->_tooltipButton->GameObject());
    StepFrames(3);
    ASSERT_TRUE(panel->IsTooltipOpen());
    StepFor(engine::Milliseconds(2100));
    EXPECT_FALSE(panel->IsTooltipOpen()) << "closed after its 2 s";

    // The hour passes in real time: ready again at the next tick.
    AdvanceWallClock(std::chrono::hours(1));
    // Moving the wall clock does not run any frames. Just over a second of them is needed for the
    // countdown's next tick to notice that the hour is over.
    StepFor(engine::Milliseconds(1100));
    EXPECT_TRUE(Hourly()->IsEntitled());
    EXPECT_TRUE(panel->_claimButton->Interactable());
    EXPECT_FALSE(panel->_tooltipButton->GameObject().ActiveSelf());
}

TEST_F(LobbyBonusViewsTest, APastNextTimeOrAnIntervalOfZeroKeepsThePanelReady) {
    // Not entitled, but its time has come: ready at once.
    UseBonuses(json::array({FakeBonusClaims::HourlyBonus(false, 0, 100)}));
    // Moves the clock beyond the bonus's due time before the panel is placed, so the panel meets a
    // time already past instead of a countdown about to end.
    AdvanceWallClock(std::chrono::seconds(1));
    auto* panel = Place<LobbyHourlyBonusView>("LobbyHourlyBonus");
    ASSERT_NE(panel, nullptr);
    EXPECT_TRUE(Hourly()->IsEntitled());
    EXPECT_TRUE(panel->_claimButton->Interactable());

    // A claim answered with interval 0 leaves it ready.
    FakeBonusClaims::AnswerTimedClaims(server, 0);
    StepFor(engine::Seconds(2));  // past the button's protection
    // Goes to the handler directly; the claim button stays usable throughout, so only the effect
    // of the answer is of interest here.
    panel->OnClaimButtonClicked();
    // Only the server's count can be awaited here. With an interval of 0 the bonus is still
    // entitled after the claim, so the model gives no sign that the answer has arrived; settling
    // afterwards lets it be handled.
    ASSERT_TRUE(PumpUntil([&] { return Claims(1) == 1; }, 10s));
    Settle();
    EXPECT_TRUE(Hourly()->IsEntitled());
    EXPECT_TRUE(panel->_claimButton->Interactable());
    EXPECT_FALSE(panel->_tooltipButton->GameObject().ActiveSelf());
}

TEST_F(LobbyBonusViewsTest, TheDailyButtonCountsWholeHoursAndOpensThePopup) {
    UseBonuses(json::array({FakeBonusClaims::DailyBonus(2, false, 25 * 3600)}));
    auto* button = Place<DailyBonusButtonView>("DailyBonusButton");
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->IsCountingDown());
    // 25 hours are 90,000 seconds. A few frames have passed by the time the text is read, so the
    // last full second shown is 24:59:59.
    EXPECT_EQ(button->_buttonText->GetText().rfind("24:59:59", 0), 0u)
        << button->_buttonText->GetText();
    StepFrames(2);
    EXPECT_FALSE(Shown(button->_collectButtonBg.Get()));
    // One second more makes up for the frames Place steps: of 90,001 seconds a little over 90,000
    // are left, which read as exactly 25:00:00. Hours that wrapped at a day would give 01:00:00.
    UseBonuses(json::array({FakeBonusClaims::DailyBonus(2, false, 25 * 3600 + 1)}));
    auto* exact = Place<DailyBonusButtonView>("DailyBonusButton");
    EXPECT_EQ(exact->_buttonText->GetText(), "25:00:00") << "the day part is kept in the hours";

    finger.Click(exact->GameObject());
    Settle();
    EXPECT_NE(Top<DailyBonusPopupView>(), nullptr) << "opened whatever the state";
}

TEST_F(LobbyBonusViewsTest, TheDailyButtonHidesOrWaitsForTheFirstDataSet) {
    // Hidden when not collectable and told to.
    UseBonuses(json::array({FakeBonusClaims::DailyBonus(2, false, 600)}));
    // Instantiated by hand because the flag must be set before the button's first frame; Place
    // would already have stepped three.
    engine::GameObject* made = engine::Instantiate("DailyBonusButton", &canvas->Transform());
    made->GetComponent<DailyBonusButtonView>()->_hideWhenNotCollectable = true;
    StepFrames(3);
    EXPECT_FALSE(made->ActiveSelf());

    // A model without a list yet: the button waits for the first data set.
    QO::C().Bonus().Model()->SetBonuses(std::nullopt);
    // No list at all differs from an empty one: the data has not come yet, so the button may
    // neither count down nor report a missing bonus.
    auto* waiting = Place<DailyBonusButtonView>("DailyBonusButton");
    ASSERT_NE(waiting, nullptr);
    const std::string placed = waiting->_buttonText->GetText();
    EXPECT_FALSE(waiting->IsCountingDown());
    json bos = json::array({FakeBonusClaims::DailyBonus(4, true, 0)});
    // Fills the same model the waiting button was placed with. The button is not placed again, so
    // it has to react to the data by itself.
    QO::C().Bonus().Model()->ParseBonuses(&bos);
    StepFrames(2);
    EXPECT_TRUE(Shown(waiting->_collectButtonBg.Get())) << "collectable now";
    // The log must hold no complaint from the time before the data came, when a missing list could
    // be mistaken for a missing daily bonus.
    EXPECT_EQ(CountLines("Daily bonus missing"), 0u);
}

TEST_F(LobbyBonusViewsTest, TheSideMenuSlidesInOnceAndOutForAPopupOrATapOutside) {
    UseBonuses(json::array({FakeBonusClaims::DailyBonus(1, true, 0)}));
    auto* menu = Place<MenuPanelView>("LobbySideMenu");
    engine::GameObject* icon = engine::Instantiate("LobbyMenuIcon", &canvas->Transform());
    ASSERT_NE(menu, nullptr);
    ASSERT_NE(icon, nullptr);
    StepFrames(3);
    EXPECT_FALSE(menu->CatchesTaps());
    EXPECT_FALSE(menu->_cheatsButton->GameObject().ActiveSelf());
    // Taken before the first tap, so that the later comparison counts only the sounds of opening
    // the menu.
    const size_t opened = audio->PlayedClips().size();
    finger.Click(*icon);
    // No frame is stepped between the taps, so the second arrives while the menu is still sliding
    // in. It must neither close the menu again nor add a second event or sound.
    finger.Click(*icon);
    StepFor(engine::Milliseconds(600));
    EXPECT_TRUE(menu->CatchesTaps());
    EXPECT_EQ(Events(MenuPanelView::ICON_CLICKED_EVENT), 1u) << "the second tap was dropped";
    EXPECT_EQ(audio->PlayedClips().size(), opened + 1);
    auto* entries = menu->Transform().FindByPath("Panel/Entries");
    ASSERT_NE(entries, nullptr);
    EXPECT_TRUE(entries->GameObject().ActiveInHierarchy());

    // Any popup slides it out: the exit, 0.4 s, then no tap catching.
    Await(
        QO::C().Bonus().ShowDailyBonusPopup(QuarloPopupAddMode::ShowImmediatelyAndKeepOther, true));
    // Two frames are enough for the exit to begin but not to end, which lets the test see the menu
    // in motion.
    StepFrames(2);
    EXPECT_TRUE(menu->IsCurrentlyAnimating());
    // Barely longer than the 0.4 second exit, so a slide that took noticeably longer would still
    // be running and fail the next check.
    StepFor(engine::Milliseconds(420));
    EXPECT_FALSE(menu->IsCurrentlyAnimating());
    EXPECT_FALSE(menu->CatchesTaps());
    ASSERT_NE(Top<DailyBonusPopupView>(), nullptr);
    // The popup has to be gone before the icon is tapped again, or it could be in the way of that
    // tap.
    Top<DailyBonusPopupView>()->CloseButtonPressed();
    Settle();

    // A tap outside the open panel closes it.
    finger.Click(*icon);
    StepFor(engine::Milliseconds(600));
    ASSERT_TRUE(menu->CatchesTaps());
    finger.Click(engine::Vector2{1700, 500});
    StepFor(engine::Milliseconds(500));
    EXPECT_FALSE(menu->CatchesTaps());
    // Once out, the panel is switched off as well, not merely moved out of view.
    EXPECT_FALSE(menu->Transform().FindByPath("Panel")->GameObject().ActiveSelf());

    // The cheats entry of a development build: no cheats template here.
    ExpectErrors({MenuPanelView::CHEATS_LOAD_FAILED});
    // Called directly because the cheats button is hidden, as checked at the start, and a finger
    // could not reach it.
    menu->OnCheatsClick();
    Settle();
    EXPECT_EQ(CountLines(MenuPanelView::CHEATS_LOAD_FAILED), 1u);
}

TEST_F(LobbyBonusViewsTest, TheTogglesStoreTheirSettingsThroughTheServices) {
    QuarloNotificationsController::Initialize(std::make_shared<NotificationDeviceSyncer>(), "");
    // The system's refusal is in place before the popup opens, so switching notifications on later
    // meets a blocked system. The controller must have been initialised by the line above before
    // its setting can be changed.
    device.SetNotificationPermission(device::NotificationPermission::Denied, false);
    QuarloNotificationsController::Instance()->SetAreNotificationsEnabled(false);
    EXPECT_EQ(SettingsPopupView::PopupKey(), "SettingsPopup");
    auto opened = popups->CreatePopup(SettingsPopupView::PopupKey(),
                                      QuarloPopupAddMode::ShowImmediatelyAndRemoveOther, true, true,
                                      false, false, false);
    // Creating a popup is asynchronous; its result may be read only after this has pumped it to
    // the end.
    ASSERT_TRUE(Finish(opened));
    ASSERT_NE(opened.Result(), nullptr);
    Settle();
    engine::Transform& root = opened.Result()->Transform();
    const auto toggle = [&](const char* name) {
        return root.FindByPath(std::string("Panel/Toggles/") + name)
            ->GameObject()
            .GetComponent<SettingsToggleView>();
    };
    auto& store = engine::Prefs::Store();
    ASSERT_TRUE(toggle("Music")->Toggle()->IsOn());
    finger.Click(toggle("Music")->GameObject());
    StepFrames(2);
    // The default of -1 separates a setting stored as off, 0, from one that was never stored.
    EXPECT_EQ(store.GetInt("MusicStatus", -1), 0);
    EXPECT_FALSE(QuarloAudioController::Instance()->IsMusicOn());
    EXPECT_FALSE(Shown(toggle("Music")->_onVisuals.Get()));
    EXPECT_TRUE(Shown(toggle("Music")->_offVisuals.Get()));

    ASSERT_TRUE(toggle("Haptics")->Toggle()->IsOn());
    finger.Click(toggle("Haptics")->GameObject());
    StepFrames(2);
    EXPECT_EQ(store.GetInt("HapticsEnabled", -1), 0);
    EXPECT_FALSE(store.HasKey("HapticsEnabledNV")) << "one key for the one setting";
    EXPECT_FALSE(QuarloHapticsController::Instance().IsHapticsEnabled());

    // Switched on while the system blocks notifications: stored, and the
    // player is led to the system's settings by a popup that replaces this
    // one (so the flip is checked at once, as the toggle's own event runs).
    SettingsToggleView* notifications = toggle("Notifications");
    ASSERT_FALSE(notifications->Toggle()->IsOn());
    notifications->Toggle()->SetIsOn(true);
    // Checked before any frame is stepped: the wish is stored even though the system blocks
    // notifications, and the toggle stays on accordingly.
    EXPECT_EQ(store.GetInt("EnableNotificationsStatus", -1), 1);
    EXPECT_TRUE(notifications->Toggle()->IsOn()) << "as the controller is";
    EXPECT_TRUE(Shown(notifications->_onVisuals.Get()));
    Settle();
    auto* prompt = Top<PopupView>();
    ASSERT_NE(prompt, nullptr);
    EXPECT_EQ(prompt->GameObject().Name(), NotificationDeviceSyncer::POPUP_NAME);
    engine::Transform* enable = prompt->Transform().FindByPath("Panel/EnableButton");
    ASSERT_NE(enable, nullptr);
    // Pressing the prompt's button must end in a request to open the system's settings, which the
    // fake device records as text and the search below finds.
    finger.Click(enable->GameObject());
    Settle();
    EXPECT_NE(std::find(device.Calls().begin(), device.Calls().end(),
                        "System.OpenNotificationSettings()"),
              device.Calls().end());
}

TEST_F(LobbyBonusViewsTest, TheTogglesShowWhatAnEarlierRunStored) {
    auto& store = engine::Prefs::Store();
    // Stored before the popup is created, so its toggles have to start from these values. Sound
    // alone is on, which also reveals a toggle that reads another one's key.
    store.SetInt("HapticsEnabled", 0);
    store.SetInt("MusicStatus", 0);
    store.SetInt("SoundStatus", 1);
    store.SetInt("EnableNotificationsStatus", 0);
    // Permission is granted while the stored setting is off, so a toggle showing the system's
    // permission instead of the player's choice would come out on.
    device.SetNotificationPermission(device::NotificationPermission::Granted, true);
    QuarloNotificationsController::Initialize(std::make_shared<NotificationDeviceSyncer>(), "");
    auto opened =
        popups->CreatePopup("SettingsPopup", QuarloPopupAddMode::ShowImmediatelyAndRemoveOther,
                            true, true, false, false, false);
    ASSERT_TRUE(Finish(opened));
    ASSERT_NE(opened.Result(), nullptr);
    Settle();
    engine::Transform& root = opened.Result()->Transform();
    std::vector<bool> shownOn;
    for (const char* name : {"Haptics", "Music", "Sound", "Notifications"}) {
        auto* view = root.FindByPath(std::string("Panel/Toggles/") + name)
                         ->GameObject()
                         .GetComponent<SettingsToggleView>();
        shownOn.push_back(view->Toggle()->IsOn());
        // This check and the next together demand that exactly one of the two visuals is shown,
        // the one matching the toggle.
        EXPECT_EQ(Shown(view->_onVisuals.Get()), view->Toggle()->IsOn()) << name;
        EXPECT_NE(Shown(view->_offVisuals.Get()), view->Toggle()->IsOn()) << name;
    }
    // In the order of the names above: haptics off, music off, sound on, notifications off.
    EXPECT_EQ(shownOn, (std::vector<bool>{false, false, true, false}));
}
