// The Lobby's timed bonuses and side menu in the whole app: the hourly
// bonus panel and the daily bonus button on the Lobby after the start-up
// against the loopback game server, their claims as they leave the process,
// the daily bonus popup a tap opens, the side menu the menu icon slides in,
// and the settings popup.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Toggle.h"
#include "lobby/model/QuarloBonusController.h"
#include "lobby/model/QuarloDailyBonus.h"
#include "lobby/views/DailyBonusButtonView.h"
#include "lobby/views/DailyBonusPopupView.h"
#include "lobby/views/LobbyHourlyBonusView.h"
#include "lobby/views/MenuPanelView.h"
#include "lobby/views/OpenMenuPanelButton.h"
#include "lobby/views/SettingsPopupView.h"
#include "lobby/views/SettingsToggleView.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeBonusClaims.h"
#include "ui/QuarloPopupsManager.h"

namespace {

using namespace std::chrono_literals;

using LobbyBonusAndSideMenuTest = AppStartupFixture;

template <typename T>
T* OnlyActive() {
    for (T* view : engine::FindObjectsOfType<T>())
        if (view->GameObject().ActiveInHierarchy())
            return view;
    return nullptr;
}

std::vector<int> ClaimedKinds(const FakeGameServer& server) {
    std::vector<int> kinds;
    for (const auto& body : server.Received("claimBonusPrize"))
        kinds.push_back(body.value("bTe", 0));
    return kinds;
}

}  // namespace

TEST_F(LobbyBonusAndSideMenuTest, TheLobbysBonusesClaimAndItsMenuSlidesIn) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    const std::filesystem::path build = std::filesystem::path(GONDEL_SOURCE_DIR) / "build";
    server.EditLogin([](engine::Json& login) {
        login["bos"] = engine::Json::array(
            {FakeBonusClaims::DailyBonus(3, true, 0), FakeBonusClaims::HourlyBonus(true, 0, 250)});
    });
    FakeBonusClaims::AnswerTimedClaims(server);
    Boot();
    ASSERT_TRUE(ReachLobby());

    // The hourly bonus, ready: one tap claims it and its countdown starts.
    LobbyHourlyBonusView* hourly = nullptr;
    ASSERT_TRUE(
        PumpForGameTime([&] { return (hourly = OnlyActive<LobbyHourlyBonusView>()); }, 40s));
    const engine::Vector2 claim =
        PointerInjector::ScreenCenterOf(hourly->_claimButton->GameObject());
    // Once the start-up screen has gone, a tap there reaches the button or
    // its caption.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            const engine::GameObject* hit = PointerInjector::Hit(claim);
            return hit != nullptr &&
                   (hit == &hourly->_claimButton->GameObject() ||
                    hit->Transform().Parent() == &hourly->_claimButton->Transform());
        },
        20s));
    StepFor(engine::Seconds(1));
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(build / "lobby-hourly-bonus.png"));
    finger.Click(claim);
    ASSERT_TRUE(PumpForGameTime([&] { return ClaimedKinds(server) == std::vector<int>{1}; }, 40s));
    ASSERT_TRUE(
        PumpForGameTime([&] { return hourly->_tooltipButton->GameObject().ActiveSelf(); }, 40s));
    StepFor(engine::Seconds(1));
    EXPECT_EQ(hourly->_timerText->GetText().rfind("Next in 59:", 0), 0u)
        << hourly->_timerText->GetText();

    // The daily bonus button opens the popup; its big button claims day 3.
    DailyBonusButtonView* daily = OnlyActive<DailyBonusButtonView>();
    ASSERT_NE(daily, nullptr);
    EXPECT_TRUE(daily->_collectButtonBg->ActiveSelf());
    finger.Click(daily->GameObject());
    DailyBonusPopupView* popup = nullptr;
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            popup = QueuedPopup<DailyBonusPopupView>();
            return popup != nullptr && !popup->IsAnimating() && popup->DayViews().size() == 7;
        },
        40s));
    StepFor(engine::Seconds(1));
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(build / "daily-bonus-popup.png"));
    finger.Click(popup->claimButton->GameObject());
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            return ClaimedKinds(server) == std::vector<int>{1, 12};
        },
        40s));
    ASSERT_TRUE(PumpForGameTime([&] { return popup->IsTimerRunning(); }, 40s));
    auto* model = dynamic_cast<QuarloDailyBonus*>(
        QO::C().Bonus().Model()->FindBonus(QuarloBonus::BonusTypes::Daily));
    ASSERT_NE(model, nullptr);
    EXPECT_EQ(model->NextStep(), 4);
    StepFor(engine::Seconds(1));
    finger.Click(popup->closeButton->GameObject());
    ASSERT_TRUE(PumpForGameTime([] { return QueuedPopup<DailyBonusPopupView>() == nullptr; }, 40s));
    StepFor(engine::Seconds(1));

    // The menu icon slides the side menu in, with its entries.
    OpenMenuPanelButton* icon = OnlyActive<OpenMenuPanelButton>();
    ASSERT_NE(icon, nullptr);
    ASSERT_EQ(MenuPanelView::Instances().size(), 1u);
    MenuPanelView* menu = MenuPanelView::Instances().front();
    finger.Click(icon->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return menu->CatchesTaps(); }, 20s));
    EXPECT_EQ(Count(MenuPanelView::ICON_CLICKED_EVENT), 1);
    EXPECT_FALSE(menu->_cheatsButton->GameObject().ActiveSelf()) << "never in a player's menu";
    StepFor(engine::Seconds(1));
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(build / "side-menu.png"));
    // Its daily bonus entry opens the popup, which slides the menu out.
    engine::Transform* entry = menu->Transform().FindByPath("Panel/Entries/DailyBonus");
    ASSERT_NE(entry, nullptr);
    finger.Click(entry->GameObject());
    ASSERT_TRUE(PumpForGameTime([] { return QueuedPopup<DailyBonusPopupView>() != nullptr; }, 40s));
    ASSERT_TRUE(PumpForGameTime(
        [&] { return !menu->CatchesTaps() && !menu->IsCurrentlyAnimating(); }, 20s));
    QueuedPopup<DailyBonusPopupView>()->CloseButtonPressed();
    ASSERT_TRUE(PumpForGameTime([] { return QueuedPopup<DailyBonusPopupView>() == nullptr; }, 40s));

    // The settings popup, by its key: a tap on music switches it off.
    auto opened = QuarloPopupsManager::Instance()->CreatePopup(
        SettingsPopupView::PopupKey(), QuarloPopupAddMode::ShowImmediatelyAndCloseAllOthers, true,
        true, false, false, false);
    ASSERT_TRUE(PumpForGameTime([&] { return opened.Completed(); }, 40s));
    ASSERT_NE(opened.Result(), nullptr);
    StepFor(engine::Seconds(1));
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(build / "settings-popup.png"));
    engine::Transform* music = opened.Result()->Transform().FindByPath("Panel/Toggles/Music");
    ASSERT_NE(music, nullptr);
    finger.Click(music->GameObject());
    StepFrames(2);
    EXPECT_EQ(engine::Prefs::Store().GetInt("MusicStatus", -1), 0);
    EXPECT_FALSE(music->GameObject().GetComponent<engine::Toggle>()->IsOn());
}
