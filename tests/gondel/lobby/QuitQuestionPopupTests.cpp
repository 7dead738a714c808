// The game's quit question, the shipped "QuitGameQuestionPopup", as the
// match's nav-bar step opens it (NavBarFixture: the real popups manager and
// the table's socket on the loopback game server): its buttons pressed by
// the labels the player reads, the walk through its screens, "G7" on the
// socket, and the table level's art behind it.
#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cardgame/records/MomentumState.h"
#include "cardgame/views/NavBarFixture.h"
#include "engine/core/Destroy.h"
#include "engine/core/Transform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "gondel/flow/endgame/UniqueLevelController.h"
#include "gondel/flow/endgame/UniqueLevelModel.h"
#include "gondel/flow/match/GondelMomentumFlow.h"
#include "gondel/flow/revive/ReviveScreenView.h"
#include "gondel/presentation/screens/GondelQuitQuestionPopup.h"
#include "gondel/rules/phases/MomentumModel.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;

// Drives the match's quit question as a player would: a momentum model and a table level are put
// in shared globals, a nav-bar step is started, its resign button is clicked, and the popup is
// read back from the front of the popups queue. The captions below find the buttons to press.
// Outcomes are read from the quits counter fed by QuitRequested, the "G7" commands that arrive
// over the socket, and the fixture's sent list. The globals outlive a test, so they are set before
// the popup opens and cleared in teardown.
constexpr const char* QUIT = "Quit";
constexpr const char* PLAY_ON = "Play on!";

class QuitQuestionPopupTest : public NavBarFixture {
protected:
    void SetUp() override {
        NavBarFixture::SetUp();
        // A fatal assertion in the base SetUp returns only from that function, so it has to be
        // checked here before carrying on.
        if (HasFatalFailure())
            return;
        quitSeen = InitNavBarGameStep::QuitRequested().AddScoped([this] { ++quits; });
    }
    void TearDown() override {
        // The callback captures this and the event is reached without an instance, so the
        // subscription is dropped before anything else is taken down.
        quitSeen = {};
        GondelMomentumFlow::PreGameMomentumModel() = nullptr;
        UniqueLevelController::Instance().SetUniqueLevelModel(nullptr);
        NavBarFixture::TearDown();
    }

    // The pre-game momentum of the match: in state A its screen shows.
    static void Momentum(bool active) {
        auto model = std::make_shared<MomentumModel>();
        model->InitModel(active ? MomentumState::A : MomentumState::N, 0, 3, 5, false);
        // The lambda holds the shared pointer by value, which keeps the model alive for as long as
        // the provider is installed.
        GondelMomentumFlow::PreGameMomentumModel() = [model] { return model; };
    }
    static void TableLevel(UniqueLevels level) {
        auto model = std::make_shared<UniqueLevelModel>();
        model->Level = level;
        UniqueLevelController::Instance().SetUniqueLevelModel(model);
    }

    // A fresh match's step, and its resign button pressed.
    GondelQuitQuestionPopup* Open() {
        // Tests that loop over cases call this repeatedly; the previous case's step goes first, so
        // its bar is not left beside the new one.
        if (step != nullptr)
            engine::Destroy(&step->GameObject());
        step = StartStep();
        if (step == nullptr)
            return nullptr;
        engine::GameObject* resign = InBar(*step, "Resign");
        // ASSERT_NE needs a function returning void, so the failure is recorded here and null is
        // returned by hand. Callers must check the result.
        EXPECT_NE(resign, nullptr);
        if (resign == nullptr)
            return nullptr;
        finger.Click(*resign);
        Settle();
        return Popup();
    }
    GondelQuitQuestionPopup* Popup() const {
        // front() on an empty queue is undefined, hence the count check. Only the front entry is
        // looked at, so a question waiting behind another is not found.
        if (popups->ShownPopups() == 0)
            return nullptr;
        return popups->Queue().front()->GetComponent<GondelQuitQuestionPopup>();
    }
    // The shown button whose caption reads label, or null.
    engine::GameObject* Labelled(const std::string& label) const {
        GondelQuitQuestionPopup* popup = Popup();
        if (popup == nullptr)
            return nullptr;
        for (engine::Text* text : popup->GameObject().GetComponentsInChildren<engine::Text>()) {
            // A matching caption on a hidden screen is passed over, so a press can only land on
            // what the player sees.
            if (text->GetText() != label || !text->GameObject().ActiveInHierarchy())
                continue;
            // Climbs from the caption itself to the nearest ancestor holding a Button. A caption
            // with no button above it is not a match, and the search goes on to the next text.
            for (engine::Transform* at = &text->Transform(); at != nullptr; at = at->Parent())
                if (at->GameObject().GetComponent<engine::Button>() != nullptr)
                    return &at->GameObject();
        }
        return nullptr;
    }
    void PressLabelled(const std::string& label) {
        engine::GameObject* button = Labelled(label);
        // This ends only the helper on failure; the calling test records the failure and
        // continues.
        ASSERT_NE(button, nullptr) << label;
        finger.Click(*button);
        Settle();
    }
    // The names of the shown screens.
    static std::string Shown(const GondelQuitQuestionPopup& popup) {
        std::string shown;
        // Names are joined with "+", so two screens left active together read as
        // "GiveOpponentCard+MomentumPanel" and fail a comparison with either single name.
        for (const auto& screen : popup.screenViews)
            if (screen && screen->GameObject().ActiveSelf())
                shown += (shown.empty() ? "" : "+") + screen->GameObject().Name();
        return shown;
    }
    // Keeps only the screens named, in that order, as a template would, and
    // opens on the first.
    void Arrange(GondelQuitQuestionPopup& popup, const std::vector<std::string>& names) {
        std::vector<engine::Ref<ReviveScreenView>> kept;
        // The outer loop runs over the names, so the kept order is the caller's and not the
        // popup's.
        for (const std::string& name : names)
            for (const auto& screen : popup.screenViews)
                if (screen && screen->GameObject().Name() == name)
                    kept.push_back(screen);
        // A name matching no screen leaves the list short, which stops the helper before the popup
        // has been changed.
        ASSERT_EQ(kept.size(), names.size());
        // Must run while the old list is still in place: a screen left out of the new one could no
        // longer be reached through it to be hidden.
        for (const auto& screen : popup.screenViews)
            screen->GameObject().SetActive(false);
        popup.screenViews = kept;
        engine::Task<void> shown = popup.ShowScreen(0);
        // No frames are stepped here, so the first screen has to be up by the time the call
        // returns.
        ASSERT_TRUE(shown.Completed());
    }

    PointerInjector finger{[this] { Step(); }};
    InitNavBarGameStep* step = nullptr;
    int quits = 0;
    engine::ScopedSubscription quitSeen;
};

}  // namespace

TEST_F(QuitQuestionPopupTest, EachQuitPressWalksOneShowingScreenAndThePressPastTheLastQuits) {
    struct Case {
        const char* what;
        bool momentum;
        // Empty: the shipped screens in their order.
        std::vector<std::string> screens;
        // The screen shown after each press before the one that quits.
        std::vector<std::string> walk;
    };
    const std::vector<Case> cases = {
        {"every screen shows", true, {}, {"GiveOpponentCard", "MomentumPanel", "AreYouSure"}},
        {"the momentum screen declines", false, {}, {"GiveOpponentCard", "AreYouSure"}},
        {"the last screen declines",
         false,
         {"GiveOpponentCard", "AreYouSure", "MomentumPanel"},
         {"GiveOpponentCard", "AreYouSure"}},
        {"a single screen", true, {"AreYouSure"}, {"AreYouSure"}},
    };
    // Received keeps earlier cases' commands, so counts are compared with this running total: the
    // first case expects 0 during its walk and 1 after, the second 1 and then 2.
    size_t sentBefore = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Momentum(c.momentum);
        GondelQuitQuestionPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        if (!c.screens.empty())
            Arrange(*popup, c.screens);
        // The last press destroys the popup and leaves the raw pointer dangling. The Ref turns
        // false instead, so it is tested before each use.
        engine::Ref<GondelQuitQuestionPopup> alive(popup);
        const int quitsBefore = quits;
        // walk[0] is the screen shown before any press, so a walk of three names means three
        // presses: two move on and the third quits.
        for (size_t i = 0; i < c.walk.size(); ++i) {
            SCOPED_TRACE(i);
            ASSERT_TRUE(alive);
            EXPECT_EQ(Shown(*popup), c.walk[i]);
            // Flushing first gives a command sent too early the chance to arrive, so the count
            // below can catch it.
            ASSERT_TRUE(FlushClient());
            EXPECT_EQ(Received("G7").size(), sentBefore) << "nothing sent before the last press";
            PressLabelled(QUIT);
        }
        EXPECT_FALSE(alive) << "the press past the last screen accepted and closed it";
        EXPECT_EQ(quits, quitsBefore + 1);
        ASSERT_TRUE(PumpUntil([&] { return Received("G7").size() == sentBefore + 1; }, 5s));
        sentBefore = Received("G7").size();
        // The command manager is a singleton whose state carries over between cases, so its Game
        // queue is enabled again before the next one.
        QuarloSocketServerCommandManager::Instance().EnableCommandsQueue(QueueTypes::Game, "test");
    }
    EXPECT_TRUE(sent.empty()) << "nobody declined";
}

TEST_F(QuitQuestionPopupTest, PlayOnKeepsTheMatchOnAnyScreenAndTheNextResignAsksFromTheStart) {
    Momentum(true);
    GondelQuitQuestionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(Labelled(QUIT), nullptr);
    EXPECT_NE(Labelled(PLAY_ON), nullptr);
    // Moves to the second screen first, so that playing on is tried away from the opening one.
    PressLabelled(QUIT);
    EXPECT_EQ(Shown(*popup), "MomentumPanel");

    PressLabelled(PLAY_ON);
    EXPECT_EQ(popups->ShownPopups(), 0);
    // The whole list is compared, so a second entry would fail as well as a missing one.
    EXPECT_EQ(sent, std::vector<std::string>{"Rec:Game:ResignButton"});
    ASSERT_TRUE(FlushClient());
    EXPECT_TRUE(Received("G7").empty());
    EXPECT_EQ(quits, 0);

    // The match goes on: the resign button asks again, from the first screen.
    finger.Click(*InBar(*step, "Resign"));
    Settle();
    ASSERT_NE(Popup(), nullptr);
    // The same step is used again, since Open would build a new one and could not show that the
    // walk restarts after stopping at MomentumPanel.
    EXPECT_EQ(Shown(*Popup()), "GiveOpponentCard");
}

TEST_F(QuitQuestionPopupTest, TheTableLevelsArtSitsBehindTheQuestionOnlyForADifficultyLevel) {
    struct Case {
        const char* what;
        std::optional<UniqueLevels> level;
        std::vector<std::string> art;
    };
    const std::vector<Case> cases = {
        {"no level", std::nullopt, {}},
        {"a normal table", UniqueLevels::NORMAL, {}},
        {"a hard table", UniqueLevels::HARD, {"QuitPopup_HARD"}},
        {"a freeze table", UniqueLevels::FREEZE, {"QuitPopup_FREEZE"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the level of the previous case, which the "no level" case relies on not seeing.
        UniqueLevelController::Instance().SetUniqueLevelModel(nullptr);
        if (c.level)
            TableLevel(*c.level);
        GondelQuitQuestionPopup* popup = Open();
        ASSERT_NE(popup, nullptr);
        ASSERT_TRUE(popup->uniqueLevelBgHolder);
        std::vector<std::string> art;
        for (engine::Transform* child : popup->uniqueLevelBgHolder->Children())
            art.push_back(child->GameObject().Name());
        // Comparing the full list of children also catches art added twice or under a level that
        // should have none.
        EXPECT_EQ(art, c.art);
        // Without this the old question could still be at the front of the queue when the next
        // case looks for its own.
        Adapter().RemoveAllPopups();
        Settle();
    }
}

TEST_F(QuitQuestionPopupTest, SnapshotOfTheFirstScreenOverATable) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    // A test table on the match's canvas, under the popups.
    engine::Image& felt = MakeImage(*ui.rect, "Felt", {0, 0, 1920, 1080});
    felt.SetColor(engine::Color(0.08f, 0.35f, 0.2f, 1));
    // Cards are 150 wide at a pitch of 170, so they start at 560, 730, 900, 1070 and 1240 with
    // gaps of 20.
    for (int i = 0; i < 5; ++i)
        MakeImage(*ui.rect, "Card", {560.0f + 170.0f * i, 90, 150, 220})
            .SetColor(engine::Color(0.95f, 0.95f, 0.95f, 1));
    MakeImage(*ui.rect, "Pile", {885, 520, 150, 220}).SetColor(engine::Color(0.9f, 0.2f, 0.25f, 1));
    TableLevel(UniqueLevels::HARD);
    GondelQuitQuestionPopup* popup = Open();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(Shown(*popup), "GiveOpponentCard");
    ASSERT_NE(Labelled(QUIT), nullptr);
    ASSERT_NE(Labelled(PLAY_ON), nullptr);
    Step();
    // Only the success of the snapshot is checked; the picture is not compared with a reference.
    EXPECT_TRUE(
        renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "quit-popup.png"));
}

TEST_F(QuitQuestionPopupTest, AQuestionAskedWhileThePlayedOnOneLeavesIsAnsweredToo) {
    Momentum(false);
    ASSERT_NE(Open(), nullptr);
    engine::GameObject* playOn = Labelled(PLAY_ON);
    ASSERT_NE(playOn, nullptr);
    // Clicked directly because PressLabelled also settles, which would let the first question
    // finish leaving.
    finger.Click(*playOn);
    // The first question is still on its way out (its darkening keeps a
    // finger off the bar, not the button's own event): the second waits
    // behind it.
    step->GetNavBarPresenter()->ResignButtonPressed();
    Settle();
    ASSERT_NE(Popup(), nullptr);
    // One popup remains after settling: the first has gone and the second has taken its place.
    EXPECT_EQ(popups->ShownPopups(), 1);
    // With the momentum screen declining, two presses are enough: GiveOpponentCard to AreYouSure,
    // then the quit.
    PressLabelled(QUIT);
    PressLabelled(QUIT);
    EXPECT_EQ(Popup(), nullptr);
    EXPECT_EQ(quits, 1);
    ASSERT_TRUE(PumpUntil([&] { return Received("G7").size() == 1; }, 5s));
}
