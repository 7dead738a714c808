// The development tools in the whole app of a development build, against the
// loopback peers: five taps on the table's cheats area open the match cheats
// popup, whose cheats leave the process on the match socket; the side menu's
// cheats entry opens the lobby panels, whose cheats reach the game server
// over HTTP; the in-app-message data viewer shows the login's document.
// Offscreen snapshots go to build/ for a look.
#include <gtest/gtest.h>

#ifdef GONDEL_DEV_TOOLS

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "OnlineMatchFixture.h"
#include "cardgame/table/TableView.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Text.h"
#include "gondel/lobby/cheats/GondelMomentumLobbyCheatsView.h"
#include "gondel/presentation/cheats/GondelInGameCheatsCardSelectorButtonView.h"
#include "gondel/presentation/cheats/GondelInGameCheatsCardsSelectorView.h"
#include "gondel/presentation/cheats/GondelInGameCheatsPopup.h"
#include "gondel/presentation/cheats/GondelInGameGeneralCheatsView.h"
#include "lobby/views/MenuPanelView.h"
#include "messaging/popups/IMSZoneViewer.h"
#include "messaging/popups/QuarloIMSDataView.h"
#include "messaging/popups/QuarloIMSItemDataView.h"
#include "support/ImsFixtures.h"
#include "ui/QuarloPopupsManager.h"

namespace {

using namespace online_match;

// Built on the compile-time source directory, so the snapshots land in the same place whatever
// directory the test runs from.
const std::filesystem::path kBuild = std::filesystem::path(GONDEL_SOURCE_DIR) / "build";

// A tap on the named child's button, as a player makes it.
void Tap(PointerInjector& finger, engine::GameObject& root, const std::string& path) {
    // The path is relative to root, so the same helper serves a popup, a panel group or a single
    // card button. A path that finds nothing fails the test, but the ASSERT returns from this
    // helper only and the calling test carries on.
    engine::Transform* found = root.Transform().FindByPath(path);
    ASSERT_NE(found, nullptr) << path;
    finger.Click(found->GameObject());
}

class DevelopmentCheatsAppTest : public OnlineMatchRoadFixture {
protected:
    // Does nothing while renderer is null, so a test still checks its logic when there is no
    // renderer to draw with. Each test sets renderer first.
    void Snapshot(const std::string& name) {
        if (renderer != nullptr)
            EXPECT_TRUE(renderer->Snapshot(kBuild / name));
    }
    // The frames are grouped by code in the order of the list, not by arrival: all C1 frames come
    // first, then C2, and so on. The last element is therefore the newest frame only if no later
    // code in the list has been received; a C3 frame is at the back only while there is no C5 or
    // C6.
    std::vector<std::string> CheatFrames() const {
        std::vector<std::string> frames;
        for (const char* code : {"C1", "C2", "C3", "C5", "C6"})
            for (const std::string& frame : tcp.Received(code))
                frames.push_back(frame);
        return frames;
    }
};

TEST_F(DevelopmentCheatsAppTest, FiveTapsOnTheTableOpenTheCheatsPopupWhoseCheatsReachThePeer) {
    renderer = UseSnapshotRenderer(1920, 1080);
    ASSERT_NO_FATAL_FAILURE(ToTheTable());
    ASSERT_TRUE(PumpForGameTime([&] { return ClientMayMove(); }, 120s));
    const auto tables = engine::FindObjectsOfType<TableView>();
    ASSERT_EQ(tables.size(), 1u);
    TableView& table = *tables.front();
    ASSERT_NE(table._cheatsButtonImage.Get(), nullptr) << "the table has a cheats area";
    engine::GameObject& area = table._cheatsButtonImage->GameObject();
    StepFor(1s);
    Snapshot("table-cheats-area.png");

    // Two frames pass after each tap so that the taps are handled one by one. Four taps must count
    // to 4 and reveal the text without queueing the popup; the fifth, below, opens it.
    for (int tap = 1; tap <= 4; ++tap) {
        finger.Click(area);
        StepFrames(2);
    }
    EXPECT_EQ(table.CheatButtonAreaClicks(), 4);
    EXPECT_TRUE(table._cheatsButtonText->GameObject().ActiveSelf()) << "the fourth tap shows it";
    EXPECT_EQ(QueuedPopup<GondelInGameCheatsPopup>(), nullptr);
    finger.Click(area);
    GondelInGameCheatsPopup* popup = nullptr;
    // The lambda looks the popup up anew on each pass and leaves it in popup for the steps below.
    // It also waits for the opening animation to end, because the next taps land on the popup's
    // children.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            popup = QueuedPopup<GondelInGameCheatsPopup>();
            return popup != nullptr && !popup->IsAnimating();
        },
        40s));
    auto* general = popup->GameObject().GetComponentInChildren<GondelInGameGeneralCheatsView>();
    ASSERT_NE(general, nullptr);

    // The colour row: the tapped colour is marked.
    Tap(finger, popup->GameObject(), "General/Colours/Red");
    StepFor(1s);
    EXPECT_EQ(general->SelectedColor(), CheatSelectedColor::Red);
    Snapshot("ingame-cheats-popup.png");

    // The card selector over the panel, two cards chosen.
    Tap(finger, popup->GameObject(), "General/EditMyHand");
    // The search includes inactive objects, so it finds the selector even if the tap on EditMyHand
    // has not shown it yet; the wait below then checks that it becomes active.
    auto* selector =
        popup->GameObject().GetComponentInChildren<GondelInGameCheatsCardsSelectorView>(
            engine::IncludeInactive::Yes);
    ASSERT_NE(selector, nullptr);
    ASSERT_TRUE(PumpForGameTime([&] { return selector->GameObject().ActiveInHierarchy(); }, 20s));
    StepFor(1s);
    // Each entry is one tap on Add: the inner loop stops at the first button of that card type. Y7
    // stands twice in the list, so its button is tapped twice and the card is chosen twice.
    for (const char* card : {"Y7", "Y7", "LK"}) {
        for (auto* button :
             selector->GameObject()
                 .GetComponentsInChildren<GondelInGameCheatsCardSelectorButtonView>())
            if (button->CardType() == card) {
                Tap(finger, button->GameObject(), "Add");
                break;
            }
        StepFrames(2);
    }
    StepFor(1s);
    Snapshot("ingame-cheats-card-selector.png");
    // Counted before Confirm, so that the wait ends on a new frame and not on one already
    // received.
    const std::size_t before = CheatFrames().size();
    Tap(finger, popup->GameObject(), "CardsSelector/Confirm");
    ASSERT_TRUE(PumpForGameTime([&] { return CheatFrames().size() > before; }, 40s));
    // The cards appear in the order they were chosen, with the repeated one written out twice: Y7,
    // Y7, LK become Y7|Y7|LK.
    EXPECT_EQ(CheatFrames().back(), "C3{Y7|Y7|LK,0}");
    ASSERT_TRUE(
        PumpForGameTime([] { return QueuedPopup<GondelInGameCheatsPopup>() == nullptr; }, 40s))
        << "a cheat sent closes the popup";
}

TEST_F(DevelopmentCheatsAppTest, TheSideMenusCheatsEntryOpensTheLobbyPanels) {
    renderer = UseSnapshotRenderer(1920, 1080);
    // A level-5 player gets the pre-game popup, whose table the momentum
    // cheat names.
    server.EditLogin([](engine::Json& login) { login["plr"]["lel"] = 5; });
    // The login has to be edited before this call, because the app logs in on its way to the
    // Lobby.
    Boot();
    ASSERT_TRUE(ReachLobby());
    GondelLobbyPlayEnergyButtonView* play = nullptr;
    ASSERT_TRUE(PumpForGameTime([&] { return (play = PlayButton()) != nullptr; }, 40s));
    StepFor(2s);
    finger.Click(play->GameObject());
    // The request's arrival at the server is the sign that the tap on play took effect; the popup
    // itself is not looked at, and is cleared away below before the side menu is used.
    ASSERT_TRUE(PumpForGameTime(
        [&] { return !server.Received("getPreGamePopupData", "game/pregamepopup").empty(); }, 40s));
    StepFor(2s);
    QuarloPopupsManager::Instance()->RemoveAllPopups();
    StepFor(1s);

    ASSERT_EQ(MenuPanelView::Instances().size(), 1u);
    // The entry's handler is called directly, so this step does not test a tap on the menu itself.
    MenuPanelView::Instances().front()->OnCheatsClick();
    GondelMomentumLobbyCheatsView* momentum = nullptr;
    // More than one copy of the view may exist for a moment, so only an active one is accepted.
    // That there is a single copy is checked after two more frames.
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            for (auto* view : engine::FindObjectsOfType<GondelMomentumLobbyCheatsView>())
                if (view->GameObject().ActiveInHierarchy())
                    momentum = view;
            return momentum != nullptr;
        },
        40s));
    StepFrames(2);
    EXPECT_EQ(engine::FindObjectsOfType<GondelMomentumLobbyCheatsView>().size(), 1u)
        << "only the overlay's copy of the panels is left";
    // The parent holds the sibling panels too, which is why the paths tapped below start with a
    // panel's name, such as Momentum or BattlePass.
    engine::GameObject& panels = momentum->Transform().Parent()->GameObject();
    StepFor(1s);
    // Filled in for the snapshot without a tap on the button. The count of one request further
    // down also shows that typing alone sends nothing.
    momentum->_inputSetMomentum->SetText("12");
    StepFor(1s);
    Snapshot("lobby-cheats.png");

    // The two inputs that must be refused come first and the valid one last. Once the request for
    // 12 has arrived, and another second has passed, a request from "abc" or the empty text would
    // have shown up in the count as well.
    for (const char* typed : {"abc", "", "12"}) {
        momentum->_inputSetMomentum->SetText(typed);
        Tap(finger, panels, "Momentum/SetMomentum");
        StepFrames(2);
    }
    ASSERT_TRUE(PumpForGameTime(
        [&] { return !server.Received("setMomentumWinGames", "lobby/cheat").empty(); }, 40s));
    StepFor(1s);
    const auto cheats = server.Received("setMomentumWinGames", "lobby/cheat");
    ASSERT_EQ(cheats.size(), 1u) << "only the whole number was sent";
    // The default of -1 turns a missing field into a failed comparison with 8 or 12.
    EXPECT_EQ(cheats[0].value("tId", -1), 8);
    EXPECT_EQ(cheats[0].value("wGs", -1), 12);

    // Earlier resets are counted first, so the wait is for exactly one more, caused by the tap.
    const std::size_t resets = battlePass.Received(FakeBattlePassServer::RESET).size();
    Tap(finger, panels, "BattlePass/RestorePlans");
    ASSERT_TRUE(PumpForGameTime(
        [&] { return battlePass.Received(FakeBattlePassServer::RESET).size() == resets + 1; },
        40s));

    // The panels' way to the in-app-message data viewer.
    Tap(finger, panels, "InAppMessages");
    ASSERT_TRUE(PumpForGameTime([] { return QueuedPopup<QuarloIMSDataView>() != nullptr; }, 40s));
}

TEST_F(DevelopmentCheatsAppTest, TheDataViewerShowsTheLoginsDocument) {
    renderer = UseSnapshotRenderer(1920, 1080);
    // The login and the later reply carry the same document, so the counts below hold whichever of
    // the two the viewer is showing.
    server.SetLoginIms(ImsFixture("data_viewer.json"));
    server.SetImsReply(ImsFixture("data_viewer.json"));
    Boot();
    ASSERT_TRUE(ReachLobby());
    StepFor(2s);
    auto opened = QuarloPopupsManager::Instance()->CreatePopup(
        QuarloIMSDataView::POPUP_KEY, QuarloPopupAddMode::ShowImmediatelyAndKeepOther, true, true,
        false, false, false);
    // The popup is created asynchronously, so its result is read only after completion, and is
    // checked for null before the view is taken from it.
    ASSERT_TRUE(PumpForGameTime([&] { return opened.Completed(); }, 40s));
    ASSERT_NE(opened.Result(), nullptr);
    auto* view = opened.Result()->GetComponent<QuarloIMSDataView>();
    ASSERT_NE(view, nullptr);
    StepFor(1s);
    // The fixture's document gives two event rows. The first is tapped below, and its two
    // decisions must then fill the second list.
    ASSERT_EQ(view->eventsGroupContent->ChildCount(), 2);
    // The buy page event's decisions, by a tap.
    finger.Click(view->eventsGroupContent->GetChild(0)->GameObject());
    StepFor(1s);
    EXPECT_EQ(view->decisionsGroupContent->ChildCount(), 2);
    Snapshot("ims-data-viewer.png");

    // A zone's panel, over the lists.
    view->LoadZoneById("601");
    StepFor(1s);
    // Checked in the whole hierarchy, so the panel counts as shown only if its parents are active
    // too.
    EXPECT_TRUE(view->zoneViewer->GameObject().ActiveInHierarchy());
    Snapshot("ims-data-viewer-zone.png");
}

}  // namespace

#endif  // GONDEL_DEV_TOOLS
