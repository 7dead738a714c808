// The Lobby's play buttons in the whole app against the fake game server: a
// level-5 player (who gets the pre-game popup) sees the main button on the
// "Tables" page with its level and no cost, presses it, and the shipped
// bets popup opens for the highest table once its data came over loopback,
// with the press's tracking event 100 at the server. An offscreen snapshot
// of the popup is written to build/pregame-popup.png for a look.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "engine/render/SdlRenderer.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/pregame/GondelLobbyPlayEnergyButtonView.h"
#include "gondel/lobby/pregame/LobbyPlayMomentumTableButtonView.h"
#include "gondel/lobby/pregame/MomentumInfoPopupView.h"
#include "gondel/lobby/pregame/PreGamePopupView.h"
#include "lobby/model/LobbyModels.h"
#include "platform/common/QuarloNumericFormattingExtensions.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/widgets/CurrencyBalanceView.h"
#include "support/UiTestHelpers.h"
#include "ui/QuarloPopupsManager.h"

namespace {

using namespace std::chrono_literals;

template <typename T>
T* OnlyOne() {
    const auto found = engine::FindObjectsOfType<T>();
    return found.size() == 1 ? found.front() : nullptr;
}

class PreGamePopupStartupTest : public AppStartupFixture {
protected:
    // A level-5 player boots into the Lobby; its main play button once it
    // knows its table, else null.
    GondelLobbyPlayEnergyButtonView* BootToPlayButton() {
        server.EditLogin([](engine::Json& login) { login["plr"]["lel"] = 5; });
        Boot();
        if (!ReachLobby())
            return nullptr;
        GondelLobbyPlayEnergyButtonView* play = nullptr;
        PumpForGameTime(
            [&] {
                play = OnlyOne<GondelLobbyPlayEnergyButtonView>();
                return play != nullptr && play->_tableModel != nullptr;
            },
            40s);
        return play != nullptr && play->_tableModel != nullptr ? play : nullptr;
    }
};

}  // namespace

TEST_F(PreGamePopupStartupTest, ALevelFivePlayerPressesPlayAndTheBetsPopupOpens) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    GondelLobbyPlayEnergyButtonView* play = BootToPlayButton();
    ASSERT_NE(play, nullptr);
    EXPECT_EQ(play->_tableModel->TableId, 8) << "the highest table at level 5";
    EXPECT_EQ(play->_levelText->GetText().rfind("Level ", 0), 0u) << play->_levelText->GetText();
    EXPECT_FALSE(play->_energyObject->ActiveSelf()) << "the popup's button shows the cost";
    LobbyPlayMomentumTableButtonView* table = OnlyOne<LobbyPlayMomentumTableButtonView>();
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->_entryCostText->GetText(), "Play");

    const size_t tracked = server.Received("trackEvent").size();
    // The start-up screen fades out over the Lobby first.
    StepFor(engine::Seconds(2));
    finger.Click(play->GameObject());
    PreGamePopupView* popup = AwaitSettledPopup<PreGamePopupView>();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->GameObject().Name(), "PreGamePopupV2");
    const auto asked = server.Received("getPreGamePopupData", "game/pregamepopup");
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].value("tId", -1), 8);
    ASSERT_TRUE(
        PumpForGameTime([&] { return server.Received("trackEvent").size() > tracked; }, 20s));
    EXPECT_EQ(server.Received("trackEvent").back()["eId"], 100);
    EXPECT_EQ(popup->enterGameButton->_tableModel->TableId, 8);

    // A first momentum showing opens its info popup over it: closed by its
    // button, as a player would.
    MomentumInfoPopupView* info = nullptr;
    ASSERT_TRUE(
        PumpForGameTime([&] { return (info = OnlyOne<MomentumInfoPopupView>()) != nullptr; }, 20s));
    StepFor(engine::Seconds(1));
    engine::Transform* ok = info->Transform().FindChild("Close");
    ASSERT_NE(ok, nullptr);
    finger.Click(ok->GameObject());
    ASSERT_TRUE(
        StepUntil([] { return OnlyOne<MomentumInfoPopupView>() == nullptr; }, engine::Seconds(3)));
    EXPECT_EQ(QueuedPopup<PreGamePopupView>(), popup);

    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer for the snapshot";
    StepFor(engine::Seconds(1));
    const auto build = std::filesystem::path(GONDEL_SOURCE_DIR) / "build";
    EXPECT_TRUE(renderer->Snapshot(build / "pregame-popup.png"));
}

// The popup's balance panel in the whole app: the signed-in player's coins,
// gems and energy from the login, followed live. Written to
// build/pregame-balances.png for a look.
TEST_F(PreGamePopupStartupTest, ThePopupShowsThePlayersBalancesLive) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    GondelLobbyPlayEnergyButtonView* play = BootToPlayButton();
    ASSERT_NE(play, nullptr);
    StepFor(engine::Seconds(2));
    finger.Click(play->GameObject());
    PreGamePopupView* popup = AwaitSettledPopup<PreGamePopupView>();
    ASSERT_NE(popup, nullptr);
    QuarloPlatformUserModel* user = QO::M().User();
    ASSERT_NE(user, nullptr);
    const auto shown = [&] {
        std::vector<std::pair<std::string, std::string>> texts;
        for (CurrencyBalanceView* view :
             popup->GameObject().GetComponentsInChildren<CurrencyBalanceView>())
            texts.emplace_back(view->CurrencyType,
                               view->balanceText ? view->balanceText->GetText() : "<none>");
        return texts;
    };
    const auto balances = [&] {
        std::vector<std::pair<std::string, std::string>> texts;
        for (const char* code : {"C", "G", "EG"})
            texts.emplace_back(code, QuarloNumericFormattingExtensions::FormatAbbreviation(
                                         user->GetBalance(code)));
        return texts;
    };
    EXPECT_EQ(shown(), balances()) << "the energy economy's coins, gems and energy";
    user->SetBalance("G", user->GetBalance("G") + 25);
    StepFor(engine::Seconds(2));
    EXPECT_EQ(shown(), balances()) << "a change while the popup is up";
    EXPECT_EQ(Logs().CountContaining("Attempted to initialize currency view with missing type"),
              0u);

    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer for the snapshot";
    // Past the momentum's first-showing info popup, which covers the panel.
    if (auto* info = OnlyOne<MomentumInfoPopupView>())
        if (engine::Transform* ok = info->Transform().FindChild("Close"))
            finger.Click(ok->GameObject());
    StepFor(engine::Seconds(2));
    const auto build = std::filesystem::path(GONDEL_SOURCE_DIR) / "build";
    EXPECT_TRUE(renderer->Snapshot(build / "pregame-balances.png"));
}
