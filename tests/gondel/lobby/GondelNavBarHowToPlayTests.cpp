// The game's nav-bar step on a test table (NavBarFixture: the real popups
// manager, a loopback game server) with the shipped in-game nav bar
// ("GondelInGameNavBar") and the shipped "HowToPlay": the popup opened from
// the bar's button and from the booster's info request, and the bar's
// switches.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "cardgame/views/NavBarFixture.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/core/Destroy.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "gondel/flow/steps/GondelInitNavBarGameStep.h"
#include "gondel/presentation/ToggleButton.h"
#include "gondel/presentation/screens/GondelHowToPlayPopup.h"
#include "gondel/presentation/table/GondelInGameNavBarPresenter.h"
#include "platform/audio/QuarloAudioController.h"

namespace {

// Runs the nav-bar step against the fixture's popups manager and reads the outcome from three
// places: the popups in the queue, the step's own popup pointer and the number of log lines. SetUp
// registers the game's types and checks the popup's template; a test then starts the step, presses
// the bar's button or raises the booster's request, waits, and counts. The log counts tell a press
// that was ignored from one that ran but opened nothing. CloseAll goes through the popup's Close,
// while the last test drops the popups through the manager.
class GondelNavBarHowToPlayTest : public NavBarFixture {
protected:
    void SetUp() override {
        NavBarFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function only, so it has to be
        // asked for here before the world is used.
        if (HasFatalFailure())
            return;
        RegisterGondelTypes(engine::Types::Global());
        // Checked up front: a missing template fails here by name, and gtest then skips the test
        // body, instead of each wait for a popup running out.
        ASSERT_FALSE(World()
                         .System<engine::AssetCatalog>()
                         .Locations(GondelInitNavBarGameStep::HOW_TO_PLAY_POPUP, "Template")
                         .empty())
            << "the shipped popup";
    }

    // The game's step with the shipped bar (or `barKey`), started.
    GondelInitNavBarGameStep* StartGondelStep(const std::string& barKey = "GondelInGameNavBar") {
        // Gives null when the start has not completed within five seconds, so callers assert on
        // the result before they use it.
        auto& step =
            engine::GameObject::Create("NavBarStep")->AddComponent<GondelInitNavBarGameStep>();
        // The bar's key has to be in place before InitStep and StartStep run.
        step._gameNavBar = engine::AssetRef<engine::Template>(barKey);
        step.InitStep(nullptr);
        engine::Task<void> start = step.StartStep(nullptr);
        if (!PumpUntil([&] { return start.Completed(); }, std::chrono::seconds(5)))
            return nullptr;
        Settle();
        return &step;
    }
    // The how-to-play popups in the queue.
    std::vector<GondelHowToPlayPopup*> HowToPlays() const {
        // Keeps the queue's order and skips popups of other kinds. The pointers are good only
        // while those popups live, so tests call this again after a close.
        std::vector<GondelHowToPlayPopup*> found;
        for (engine::GameObject* popup : popups->Queue())
            if (auto* view = popup->GetComponent<GondelHowToPlayPopup>())
                found.push_back(view);
        return found;
    }
    // A failed assertion here leaves only this helper; the calling test carries on and fails at
    // its own count.
    void PressHowToPlay(const GondelInitNavBarGameStep& step) {
        engine::GameObject* button = InBar(step, "HowToPlay");
        ASSERT_NE(button, nullptr);
        pointer.Click(*button);
    }
    // The loop walks the vector HowToPlays returned, not the queue itself, so a Close that changes
    // the queue cannot disturb it. With no popup up it passes at once.
    void CloseAll() {
        for (GondelHowToPlayPopup* view : HowToPlays())
            view->Close();
        EXPECT_TRUE(StepUntil([&] { return HowToPlays().empty(); }, engine::Seconds(5)));
    }
    // Waits for the popups to be up (and a second more for any other).
    void WaitForPopups(std::size_t count) {
        // At least count, not exactly: a surplus popup ends the wait and is then caught by the
        // caller's exact size check.
        EXPECT_TRUE(StepUntil([&] { return HowToPlays().size() >= count; }, engine::Seconds(5)));
        Settle();
    }

    PointerInjector pointer{[this] { Step(); }};
};

TEST_F(GondelNavBarHowToPlayTest, TwoQuickPressesOpenOnePopupAndAfterItClosesAPressOpensANewOne) {
    GondelInitNavBarGameStep* step = StartGondelStep();
    ASSERT_NE(step, nullptr);
    NavBarPresenter* bar = step->GetNavBarPresenter();
    // The cast proves the shipped bar carries the game's own presenter class; with another class
    // the button is not wired.
    ASSERT_NE(dynamic_cast<GondelInGameNavBarPresenter*>(bar), nullptr);
    bar->OpenOrCloseNavBar();
    ASSERT_TRUE(bar->IsNavBarOpen());

    PressHowToPlay(*step);
    PressHowToPlay(*step);
    WaitForPopups(1);
    ASSERT_EQ(HowToPlays().size(), 1u);
    EXPECT_FALSE(bar->IsNavBarOpen()) << "the press closes the bar";
    // One line for two presses: the second never reached the handler, rather than reaching it and
    // finding a popup there.
    EXPECT_EQ(CountLines("how to play pressed"), 1u);
    engine::GameObject* first = step->HowToPlayPopupObject();
    EXPECT_EQ(first, &HowToPlays().front()->GameObject());
    EXPECT_FALSE(popups->Queue().front()->GetComponent<PopupView>()->Darken());

    // The button is disarmed while the popup is up; a booster request meets
    // the existing popup.
    InitNavBarGameStep::OnBoosterInfoRequested().Invoke();
    Settle();
    EXPECT_EQ(HowToPlays().size(), 1u);
    // This line shows that the request did arrive and was refused, which the unchanged popup count
    // alone would not.
    EXPECT_EQ(CountLines("how to play popup already exists"), 1u);

    CloseAll();
    ASSERT_TRUE(HowToPlays().empty());
    EXPECT_EQ(step->HowToPlayPopupObject(), nullptr);
    PressHowToPlay(*step);
    WaitForPopups(1);
    ASSERT_EQ(HowToPlays().size(), 1u) << "the close armed the button again";
    EXPECT_NE(step->HowToPlayPopupObject(), nullptr);
    // One line from the first pair of presses and one from the press after the close; the refused
    // booster request added none.
    EXPECT_EQ(CountLines("how to play pressed"), 2u);
}

TEST_F(GondelNavBarHowToPlayTest, TheBoostersRequestEntersBySuperCubeAndTheBarsPressByDefault) {
    GondelInitNavBarGameStep* step = StartGondelStep();
    ASSERT_NE(step, nullptr);
    struct Case {
        const char* from;
        bool fromBooster;
        std::string trigger;
    };
    // The bar's press stands between two booster requests, so a SuperCube trigger left over from
    // the first would show in the second case.
    for (const Case& c : {Case{"booster", true, "SuperCube"}, Case{"bar", false, ""},
                          Case{"booster again", true, "SuperCube"}}) {
        SCOPED_TRACE(c.from);
        if (c.fromBooster)
            InitNavBarGameStep::OnBoosterInfoRequested().Invoke();
        else
            PressHowToPlay(*step);
        WaitForPopups(1);
        ASSERT_EQ(HowToPlays().size(), 1u);
        EXPECT_EQ(HowToPlays().front()->AlternativeEntryTrigger(), c.trigger);
        EXPECT_EQ(HowToPlays().front()->HaveAlternativeEntryAnim(), c.fromBooster);
        CloseAll();
    }
}

TEST_F(GondelNavBarHowToPlayTest, APopupThatCannotBeMadeLeavesTheButtonWorking) {
    GondelInitNavBarGameStep* step = StartGondelStep();
    ASSERT_NE(step, nullptr);
    // Without a popups manager no popup can be made.
    engine::Destroy(popups);
    // The destroyed manager needs a frame to go before Instance is checked.
    Step();
    ASSERT_EQ(QuarloPopupsManager::Instance(), nullptr);
    // Two rounds, because a button left disarmed by the first failure would hold both counts at 1
    // in the second.
    for (int press = 1; press <= 2; ++press) {
        PressHowToPlay(*step);
        Settle();
        EXPECT_EQ(CountLines("how to play pressed"), static_cast<size_t>(press));
        EXPECT_EQ(CountLines("How to play popup not created"), static_cast<size_t>(press));
        EXPECT_EQ(step->HowToPlayPopupObject(), nullptr);
    }
}

TEST_F(GondelNavBarHowToPlayTest, ABarOfAnotherPresenterClassIsNeverWired) {
    // The framework's test bar: a plain NavBarPresenter.
    GondelInitNavBarGameStep* step = StartGondelStep(kBarKey);
    ASSERT_NE(step, nullptr);
    // Must come before the cast below: a dynamic_cast of null also gives null, and a missing bar
    // would pass as one of another class.
    ASSERT_NE(step->GetNavBarPresenter(), nullptr);
    EXPECT_EQ(dynamic_cast<GondelInGameNavBarPresenter*>(step->GetNavBarPresenter()), nullptr);
    // The booster's request does not go through the bar.
    InitNavBarGameStep::OnBoosterInfoRequested().Invoke();
    WaitForPopups(1);
    ASSERT_EQ(HowToPlays().size(), 1u);
    CloseAll();
    // Nothing presses the bar in this test, so the one line is from the booster's request: a
    // request that goes on to open the popup logs it too.
    EXPECT_EQ(CountLines("how to play pressed"), 1u);
    EXPECT_EQ(CountLines("How to play popup not created"), 0u);
}

TEST_F(GondelNavBarHowToPlayTest, TheSoundSwitchShowsItsStateThroughItsToggleButton) {
    GondelInitNavBarGameStep* step = StartGondelStep();
    ASSERT_NE(step, nullptr);
    QuarloAudioController* sound = QO::C().Audio();
    ASSERT_NE(sound, nullptr);
    for (const char* name : {"Sounds", "Music", "Haptics"}) {
        engine::GameObject* object = InBar(*step, name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_NE(object->GetComponent<ToggleButton>(), nullptr) << name;
    }
    engine::GameObject* switchObject = InBar(*step, "Sounds");
    auto* toggle = switchObject->GetComponent<ToggleButton>();
    // Read, not assumed, so the test holds for either stored state. If the sound was on, the first
    // click must give off with _offImage, and the second brings it back on.
    const bool wasOn = sound->IsSoundOn();
    EXPECT_EQ(toggle->IsOn(), wasOn) << "the bar's start shows the stored state";

    pointer.Click(*switchObject);
    EXPECT_EQ(sound->IsSoundOn(), !wasOn);
    EXPECT_EQ(toggle->IsOn(), !wasOn);
    EXPECT_EQ(toggle->_image->Sprite(), wasOn ? toggle->_offImage : toggle->_onImage);
    StepFor(engine::Seconds(2));  // past the double-click protection
    pointer.Click(*switchObject);
    EXPECT_EQ(sound->IsSoundOn(), wasOn);
    EXPECT_EQ(toggle->IsOn(), wasOn);
    StepFor(engine::Seconds(0.5));  // the click's clip loads
    // Counted only after the wait, since a lookup that had not yet run would also give zero.
    EXPECT_EQ(CountLines("No asset has the name or label Toggle"), 0u)
        << "the switches' click ships with the game";
}

}  // namespace

// The popup over the table after a press of the bar's button, written to
// build/ for a look.
TEST_F(GondelNavBarHowToPlayTest, SnapshotOfThePopupAfterABarPress) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 540);
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    engine::Image& felt = MakeImage(ui.canvasObject->Transform(), "Table", {0, 0, 1920, 1080});
    felt.SetColor(engine::Color(0.12f, 0.45f, 0.25f, 1));
    // Puts the felt behind the canvas's other children, so that it cannot hide them.
    felt.Transform().SetAsFirstSibling();
    GondelInitNavBarGameStep* step = StartGondelStep();
    ASSERT_NE(step, nullptr);
    PressHowToPlay(*step);
    WaitForPopups(1);
    ASSERT_EQ(HowToPlays().size(), 1u);
    const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "how-to-play.png";
    EXPECT_TRUE(renderer->Snapshot(path));
    auto image = renderer->Capture();
    ASSERT_TRUE(image.has_value());
    // (480, 270) is the middle of the 960x540 picture and (10, 500) lies near its lower left
    // corner. With bare felt at both points the two colours would be equal.
    EXPECT_NE(image->At(480, 270), image->At(10, 500)) << "the popup covers the table's centre";
}

// Every popup dropped at once (a reload, a session time-out, the end of the
// game) skips the popup's close flow; the bar's button still works after.
TEST_F(GondelNavBarHowToPlayTest, APopupRemovedWithAllOthersLeavesTheButtonArmed) {
    GondelInitNavBarGameStep* step = StartGondelStep();
    ASSERT_NE(step, nullptr);
    // The second round presses a button whose previous popup was removed without closing, and must
    // find it armed.
    for (int round = 1; round <= 2; ++round) {
        SCOPED_TRACE(round);
        PressHowToPlay(*step);
        WaitForPopups(1);
        ASSERT_EQ(HowToPlays().size(), 1u);
        popups->RemoveAllPopups();
        // Waits for the step's own pointer to clear, not just for the queue to empty, before the
        // next press.
        EXPECT_TRUE(
            StepUntil([&] { return step->HowToPlayPopupObject() == nullptr; }, engine::Seconds(2)));
        ASSERT_TRUE(HowToPlays().empty());
    }
    PressHowToPlay(*step);
    WaitForPopups(1);
    EXPECT_EQ(HowToPlays().size(), 1u) << "the press after the removal opens the popup";
    // Two rounds and the final press make three; the zero below shows that none of them met a
    // leftover popup.
    EXPECT_EQ(CountLines("how to play pressed"), 3u);
    EXPECT_EQ(CountLines("how to play popup already exists"), 0u);
}
