// The pass popup over the real controller, platform adapter and popups
// manager, with the plan and progress of the fake game server on loopback:
// the opening sequence from the stored old values, the tutorial by taps,
// the purchase-success return and a popup closed in the middle. All game
// time on the manual clock.
#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/RegisterBattlePassTypes.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlePassFTUEController.h"
#include "battlepass/views/BattlePassHapticsConstants.h"
#include "battlepass/views/BattlePassPopupProgressBarWithLevelView.h"
#include "battlepass/views/BattlePassPopupView.h"
#include "battlepass/views/BattlePassStageView.h"
#include "battlepass/views/BattlePassStepProgressBarView.h"
#include "battlepass/views/BattlePassTierStepView.h"
#include "battlepass/views/BattlesPassStagesGenerator.h"
#include "battlepass/views/RegisterBattlePassViewTypes.h"
#include "engine/anim/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/data/Types.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/audio/IQuarloHapticsController.h"
#include "platform/audio/QuarloHapticPreset.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "support/ImsGameAdapterStub.h"
#include "support/PointerInjector.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeBattlePassServer.h"

namespace {

using Pass = FakeBattlePassServer;

// Stands in for the haptics service and counts how often the weak preset is played, which the
// opening tests use as the sign that the current stage's lines were animated. Other presets and
// patterns leave the count alone.
class CountingHaptics : public IQuarloHapticsController {
public:
    void SetEnableState(bool) override {}
    void PlayPreset(const QuarloHapticPreset& preset) override { Count(preset); }
    // Only the first preset is compared, so one call adds at most one to the count.
    void PlayPreset(const QuarloHapticPreset& preset, const QuarloHapticPreset&) override {
        Count(preset);
    }
    void PlayPattern(const QuarloHapticPattern&) override {}
    bool IsHapticsEnabled() const override { return true; }
    int weak = 0;

private:
    // Compares the three values rather than the address, so a copy of the weak preset is counted
    // as well.
    void Count(const QuarloHapticPreset& preset) {
        const QuarloHapticPreset& w = BattlePassHapticsConstants::WeakPreset;
        if (preset.amplitude == w.amplitude && preset.frequency == w.frequency &&
            preset.duration == w.duration)
            ++weak;
    }
};

// An in-app-message service whose offer lookup fails.
class FailingOfferIms : public ImsGameAdapterStub {
public:
    std::shared_ptr<IMSInteractionZone> GetBannerByLocationAndIndex(const std::string&,
                                                                    int32_t) override {
        // The message comes back in the log line that the test of the failing fourth step looks
        // for.
        throw std::runtime_error("offers unreachable");
    }
};

// Drives the popup through real parts, and most tests follow one order: set the server's answer,
// StartPass, Remember the old values, Open, then step the clock. StartPass fetches the progress,
// so an answer set after it comes too late; Remember must come before Open, because the opening
// plays the difference between the old and the current values. The helpers that look up elements
// start from root, which Open sets.
class BattlePassPopupTest : public GoodsFlowFixture {
protected:
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        RegisterBattlePassTypes(engine::Types::Global());
        RegisterBattlePassViewTypes(engine::Types::Global());
        peer.ServeFolder("/cdn",
                         std::filesystem::path(GONDEL_SOURCE_DIR) / "tests/fixtures/peer/cdn");
        // The CDN entry is added to a copy of the config, which takes effect through Store. The
        // environment is selected after that, so that it is set up with the new server in its
        // list.
        QuarloConfig config = *QO::Config();
        config.envs.envsList[0].servers.push_back(ServerDetails("CDN", peer.BaseUrl() + "/cdn"));
        QuarloConfigManager::Store(config);
        ASSERT_TRUE(QO::C().Env().SetEnv("Prod"));
        FetchShared();
    }
    // Without an argument the adapter also serves the in-app messages. An object passed in is
    // handed on as a plain pointer, so it has to live as long as the controller may call it.
    // Calling this again, as the test with several cases does, initialises the controller anew.
    void StartPass(IIMSGameAdapter* ims = nullptr) {
        QuarloAdapter& adapter = Adapter();
        QuarloBattlePassController::Initialize(&adapter, &adapter, ims != nullptr ? ims : &adapter,
                                               &adapter, &adapter, &adapter, &adapter, &haptics,
                                               false, peer.BaseUrl(), std::nullopt);
        ASSERT_TRUE(Await(Controller().InitBattlePass()));
    }
    QuarloBattlePassController& Controller() { return *QuarloBattlePassController::Instance(); }
    BattlePassModel& Model() { return BattlePassModel::Instance(); }

    // Ten stages of 100 points; the first `collected` free stages "A", the
    // stages below `current` "C", the rest "L"; premium all "L".
    static engine::Json Progress(int64_t current, int64_t stageProgress, int collected) {
        // Starts from the default answer and replaces only the tiers and the three progress
        // numbers. Progress(5, 20, 1) gives free stage 1 as "A", 2 to 5 as "C", 6 to 10 as "L",
        // and a total of 5 x 100 + 20 = 520.
        engine::Json progress = Pass::DefaultProgress(true);
        engine::Json free = engine::Json::array();
        engine::Json premium = engine::Json::array();
        for (int id = 1; id <= 10; ++id) {
            free.push_back(Pass::Stage(id, id <= collected ? "A" : id <= current ? "C" : "L"));
            premium.push_back(Pass::Stage(id, "L", 500));
        }
        progress["bTs"] =
            engine::Json::array({Pass::Tier(1, true, free), Pass::Tier(2, false, premium)});
        progress["cSe"] = current;
        progress["csp"] = stageProgress;
        progress["bBe"] = current * 100 + stageProgress;
        return progress;
    }
    // What the popup showed last time, as the key-value store holds it.
    void Remember(int64_t stage, int64_t stageProgress) {
        // Writes the store and the model's fields alike: the model read its old values when it was
        // constructed, so a changed store alone would not reach it. Remember(2, 30) makes the old
        // total 230.
        engine::KeyValueStore& store = engine::Prefs::Store();
        store.SetString(BattlePassModel::BATTLEPASS_OLD_STAGE, std::to_string(stage));
        store.SetString(BattlePassModel::BATTLEPASS_OLD_STAGE_PROGRESS,
                        std::to_string(stageProgress));
        store.SetString(BattlePassModel::BATTLEPASS_OLD_PROGRESS,
                        std::to_string(stage * 100 + stageProgress));
        Model().OldStage = stage;
        Model().OldStageProgress = stageProgress;
        Model().OldProgress = stage * 100 + stageProgress;
    }
    static std::string Stored(const char* key) {
        // The fallback is no number, so a key that was never written cannot pass for a stored 0 or
        // -1.
        return engine::Prefs::Store().GetString(key, "<none>");
    }

    // Opens the pass popup as the lobby does; the opening starts this frame.
    BattlePassPopupView* Open() {
        // Returns null when no popup or content came up, and leaves root as it was. Otherwise root
        // points to the new content without owning it, so a test that waits for the popup's end
        // keeps an engine::Ref and asks that instead.
        Await(Controller().OpenBattlePassPopup(QuarloPopupAddMode::AddToQueueEnd));
        IQuarloPopupRef* shown = Controller().BattlePassPopupRef();
        if (shown == nullptr || shown->Content() == nullptr)
            return nullptr;
        root = shown->Content();
        return root->GetComponent<BattlePassPopupView>();
    }
    engine::GameObject* At(const std::string& path) const {
        engine::Transform* found = root->Transform().FindByPath(path);
        return found != nullptr ? &found->GameObject() : nullptr;
    }
    BattlesPassStagesGenerator* Stages() const {
        return At("Stages/Viewport/Content")->GetComponent<BattlesPassStagesGenerator>();
    }
    BattlePassStageView* Row(int index) const { return Stages()->GetStage(index); }
    // The position of the scrolled content: it grows as the list moves on to higher stages, and a
    // change between two frames means the list is scrolling.
    float ContentY() const {
        return At("Stages/Viewport/Content")->RectTransformOrNull()->AnchoredPosition().y;
    }
    // A row without a "Lines" child counts as not showing them. Only the child's own active flag
    // is read, not whether its parents are active.
    static bool LinesShown(BattlePassStageView* row) {
        engine::Transform* lines = row->Transform().FindByPath("Lines");
        return lines != nullptr && lines->GameObject().ActiveSelf();
    }
    static bool RowIn(BattlePassStageView* row, const std::string& state) {
        return row->_animator->GetCurrentStateInfo(0).IsName(state);
    }
    // The bar fills by moving its image, so this is a position and not a fraction. Tests compare
    // it with the position the same row had earlier.
    static float Fill(BattlePassStageView* row) {
        return row->_progressBarView->_fillImage->AnchoredPosition().y;
    }
    // Finds the text by its path below the holder, so it works only while the bar sits there and
    // not while the tutorial has lifted it; Bar() works in both cases. LevelText has the same
    // limit.
    std::string BarText() const {
        auto* text = At("BarHolder/Bar/Track/Text")->GetComponent<engine::Text>();
        return text->GetText();
    }
    std::string LevelText() const {
        return At("BarHolder/Bar/Level/Number")->GetComponent<engine::Text>()->GetText();
    }
    // The popup's level bar, wherever the tutorial has put it.
    BattlePassPopupProgressBarWithLevelView* Bar() const {
        return root->GetComponent<BattlePassPopupView>()->_progressBarWithLevelView.Get();
    }
    BattlePassFTUEController* Tutorial() const {
        return At("Tutorial")->GetComponent<BattlePassFTUEController>();
    }
    // The tutorial brings an element above its dark overlay by making it a child of "Lifted", so
    // the parent alone tells whether it is the highlighted one.
    bool Lifted(const engine::Component* element) const {
        return element->Transform().Parent() == &At("Tutorial/Lifted")->Transform();
    }
    bool TutorialIn(const std::string& state) const {
        return At("Tutorial")
            ->GetComponent<engine::Animator>()
            ->GetCurrentStateInfo(0)
            .IsName(state);
    }
    // Tiles of the first stage by tier, counted from 0: 0 is the free prize and 1 the premium one.
    BattlePassTierStepView* Tile(int tier) const {
        return Stages()->GetFirstStageElements()[static_cast<std::size_t>(tier)].Get();
    }
    int ErrorLines() { return static_cast<int>(Logs().Count(engine::LogType::Error)); }

    // Steps frame by frame until pred holds; the game time it took.
    double StepUntilTime(const std::function<bool()>& pred, double maxSeconds = 10) {
        // The condition is checked before the first frame, so 0 means it held already. Running out
        // of time does not fail the test: the result is then at least maxSeconds, and the caller
        // has to check the time or the condition itself.
        double elapsed = 0;
        while (!pred() && elapsed < maxSeconds) {
            Step();
            elapsed += std::chrono::duration<double>(kFrame).count();
        }
        return elapsed;
    }
    void Tap(const engine::GameObject* target) { finger.Click(*target); }

    Pass pass{server};
    CountingHaptics haptics;
    engine::GameObject* root = nullptr;
    // The injector is given a way to run frames, so that a click is processed by the game on the
    // manual clock.
    PointerInjector finger{[this] { Step(); }};
};

// The length of one Step() for tests that add up game time by hand; it has to agree with the
// fixture's kFrame, or the measured times drift from the clock.
constexpr double kFrameSeconds = 1.0 / 60.0;

// --- the opening sequence -------------------------------------------------------------

TEST_F(BattlePassPopupTest, TheOpeningPlaysWhatChangedSinceTheLastVisitAndStoresIt) {
    struct Case {
        std::string name;
        int64_t oldStage, oldStageProgress, current, stageProgress;
        // False means that the level and points must be final within the first 100 ms, because
        // there is nothing to animate.
        bool barAnimates;
    };
    const std::vector<Case> cases = {
        {"same stage and progress", 3, 40, 3, 40, false},
        {"old stage 0, more points", 0, 0, 0, 30, true},
        {"old stage 1, unchanged", 1, 0, 1, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case loads its own answer and restarts the controller; the popup of the case before
        // was closed and settled at the end of the loop, so Open brings up a new one.
        pass.SetAnswer(Pass::GET_PROGRESS, Progress(c.current, c.stageProgress, 1));
        StartPass();
        Remember(c.oldStage, c.oldStageProgress);
        const float top = 0;
        BattlePassPopupView* popup = Open();
        ASSERT_NE(popup, nullptr);
        ASSERT_EQ(Stages()->GetStagesHolder().size(), 10u) << "the rows exist at once";
        StepFor(engine::Milliseconds(100));
        if (!c.barAnimates) {
            // The label is one-based: with three stages finished it reads "4", and the points read
            // "40/100".
            EXPECT_EQ(LevelText(), std::to_string(c.current + 1)) << "the bar is set at once";
            EXPECT_EQ(BarText(), std::to_string(c.stageProgress) + "/100");
        }
        const float placed = ContentY();
        StepFor(engine::Seconds(3));
        EXPECT_FLOAT_EQ(ContentY(), placed) << "the list does not scroll";
        EXPECT_EQ(BarText(), std::to_string(c.stageProgress) + "/100");
        // Rows are counted from 0, so the row at the index of the old stage is the current one. It
        // must show its lines at once, and no other row may.
        for (int i = 0; i < 10; ++i)
            EXPECT_EQ(RowIn(Row(i), "ShowLinesImmediate"), i == c.oldStage) << "row " << i;
        // The list snaps to the element before the old stage, so stage 0 asks for -1 and stage 1
        // for 0. Only the case with stage 3 moves the list, to element 2, and is left out here.
        if (c.oldStage <= 1)
            EXPECT_FLOAT_EQ(ContentY(), top) << "a snap to element -1 or 0 leaves the list";
        EXPECT_EQ(haptics.weak, 0) << "no current stage lines were animated";
        EXPECT_FALSE(At("Blocker")->ActiveSelf());
        EXPECT_EQ(Stored(BattlePassModel::BATTLEPASS_OLD_STAGE), std::to_string(c.current));
        EXPECT_EQ(Stored(BattlePassModel::BATTLEPASS_OLD_STAGE_PROGRESS),
                  std::to_string(c.stageProgress));
        Controller().CloseBattlePassPopup(true);
        Settle();
    }
}

// Measures the order and the lengths of the opening's animations. From stage 2 to 5, the bars of
// rows 2, 3 and 4 fill in turn while the list scrolls; row 5 is the new current stage and receives
// the lines.
TEST_F(BattlePassPopupTest, ThreeStagesSinceTheLastVisitFillOneAfterAnotherWhileTheListScrolls) {
    pass.SetAnswer(Pass::GET_PROGRESS, Progress(5, 20, 1));
    StartPass();
    Remember(2, 0);
    BattlePassPopupView* popup = Open();
    ASSERT_NE(popup, nullptr);
    // Long enough for the first snap, yet before the first bar moves, since the bars' starting
    // positions are recorded right after this.
    StepFor(engine::Milliseconds(200));
    const float snapped = ContentY();
    EXPECT_GT(snapped, 0) << "the first snap shows the old stage";
    EXPECT_TRUE(At("Blocker")->ActiveSelf()) << "taps are held off meanwhile";

    // Sample every frame: when each bar starts to fill, when the list moves.
    std::vector<double> fillStart(10, -1);
    // The starting position of each bar. A bar that was full from the beginning never leaves it,
    // so its fillStart stays -1, just like that of a bar that stays empty.
    std::vector<float> emptyFill;
    for (int i = 0; i < 10; ++i)
        emptyFill.push_back(Fill(Row(i)));
    // -1 means not seen yet. Each event is recorded once, at the end of the first frame that shows
    // it, and the checks after the loop compare these times.
    double scrollStart = -1, scrollEnd = -1, oldLinesOff = -1, currentLinesOn = -1, haptic = -1;
    float lastY = snapped;
    double t = 0;
    while (t < 11) {
        Step();
        t += kFrameSeconds;
        for (std::size_t i = 0; i < 10; ++i)
            if (fillStart[i] < 0 && Fill(Row(static_cast<int>(i))) != emptyFill[i])
                fillStart[i] = t;
        const float y = ContentY();
        if (scrollStart < 0 && y != lastY)
            scrollStart = t;
        // The scroll is over at the first frame in which the content stands still after having
        // moved. This needs lastY from the frame before, which is why it is updated only after
        // both comparisons.
        if (scrollStart >= 0 && scrollEnd < 0 && y == lastY)
            scrollEnd = t;
        lastY = y;
        if (oldLinesOff < 0 && !LinesShown(Row(2)))
            oldLinesOff = t;
        if (currentLinesOn < 0 && LinesShown(Row(5)))
            currentLinesOn = t;
        if (haptic < 0 && haptics.weak > 0)
            haptic = t;
    }
    ASSERT_GT(scrollStart, 0);
    ASSERT_GT(scrollEnd, 0);
    // One bar takes 0.4 s, so three stages scroll for 1.2 s. Events are noticed only at frame
    // ends, and the tolerance of three frames, 0.05 s, absorbs that.
    const double fill = 0.4, tolerance = 3 * kFrameSeconds;
    EXPECT_NEAR(scrollEnd - scrollStart, 3 * fill, tolerance) << "the scroll takes 3 x the fill";
    EXPECT_GT(oldLinesOff, 0);
    EXPECT_LT(oldLinesOff, scrollStart) << "the old row's lines go before the scroll";
    EXPECT_LT(fillStart[0], 0) << "rows below the old stage were full already";
    EXPECT_LT(fillStart[1], 0);
    // Rows 3 and 4 are each compared with the row before them, which ties the whole chain to the
    // start of row 2.
    for (std::size_t i = 3; i < 5; ++i)
        EXPECT_NEAR(fillStart[i] - fillStart[i - 1], fill, tolerance)
            << "bar " << i << " fills after the one before it";
    EXPECT_LT(fillStart[5], 0) << "the current stage's bar stays empty";
    // The chain starts with the slide; the scroll waits the opening delay.
    EXPECT_NEAR(scrollStart - fillStart[2], 0.5, tolerance);
    EXPECT_GE(currentLinesOn, scrollEnd - tolerance) << "the current row's lines come after";
    EXPECT_NEAR(haptic, currentLinesOn, tolerance);
    // The haptic belongs to the lines of the new current stage alone; the bars that fill on the
    // way there do not add to it.
    EXPECT_EQ(haptics.weak, 1);
    EXPECT_GT(ContentY(), snapped) << "the list shows the current stage";
    StepFor(engine::Seconds(1));
    EXPECT_EQ(Stored(BattlePassModel::BATTLEPASS_OLD_STAGE), "5");
    EXPECT_EQ(Stored(BattlePassModel::BATTLEPASS_OLD_STAGE_PROGRESS), "20");
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(BattlePassPopupTest, APopupWithoutAnActivePlanStaysInertAndStoresNothing) {
    // No plan loaded: the model has no active plan.
    QuarloAdapter& adapter = Adapter();
    QuarloBattlePassController::Initialize(&adapter, &adapter, &adapter, &adapter, &adapter,
                                           &adapter, &adapter, &haptics, false, peer.BaseUrl(),
                                           std::nullopt);
    // Created straight from its template and not through the controller, so that the test decides
    // when SetModel runs.
    root = engine::Templates::Instantiate("BattlePass/MainPopup", &canvas->Transform());
    ASSERT_NE(root, nullptr);
    auto* popup = root->GetComponent<BattlePassPopupView>();
    ASSERT_NE(popup, nullptr);
    Step();
    Remember(2, 30);
    // Differs from the remembered stage 2, so that an opening that stored its values would change
    // the store and be noticed.
    Model().CurrentStage = 4;
    const std::string stage = Stored(BattlePassModel::BATTLEPASS_OLD_STAGE);
    const std::string progress = Stored(BattlePassModel::BATTLEPASS_OLD_PROGRESS);
    popup->SetModel();
    StepFor(engine::Seconds(3));
    EXPECT_TRUE(Stages()->GetStagesHolder().empty()) << "no view was initialised";
    EXPECT_FALSE(At("Blocker")->ActiveSelf());
    EXPECT_EQ(Stored(BattlePassModel::BATTLEPASS_OLD_STAGE), stage) << "the store is untouched";
    EXPECT_EQ(Stored(BattlePassModel::BATTLEPASS_OLD_PROGRESS), progress);
    // For a popup with an active plan this event starts the opening again; here it must find no
    // listener in the popup.
    Model().PostPurchasePopupClose.Invoke();
    StepFor(engine::Seconds(1));
    EXPECT_TRUE(Stages()->GetStagesHolder().empty()) << "it never subscribed to purchases";
}

TEST_F(BattlePassPopupTest, APopupClosedInTheMiddleOfItsOpeningRunsNothingMore) {
    pass.SetAnswer(Pass::GET_PROGRESS, Progress(5, 20, 1));
    StartPass();
    Remember(2, 0);
    const int errorsBefore = ErrorLines();
    ASSERT_NE(Open(), nullptr);
    // A reference that turns false once the object is destroyed. The plain root pointer must not
    // be used after that.
    engine::Ref<engine::GameObject> shown(root);
    StepFor(engine::Milliseconds(200));
    // The player closes it at once: the close stores what it showed.
    Controller().CloseBattlePassPopup(true);
    // The close stores the model's current stage, 5, although the screen had not yet moved on from
    // stage 2.
    EXPECT_EQ(Stored(BattlePassModel::BATTLEPASS_OLD_STAGE), "5");
    // What the model says afterwards is not stored by this popup's opening.
    Model().CurrentStage = 7;
    // Enough time for the rest of the opening, had it gone on. The 7 set above serves as a marker:
    // a late write would put "7" in the store in place of "5".
    StepFor(engine::Seconds(8));
    EXPECT_EQ(Stored(BattlePassModel::BATTLEPASS_OLD_STAGE), "5");
    EXPECT_EQ(haptics.weak, 0) << "the current stage lines never came";
    EXPECT_FALSE(shown) << "the popup is gone";
    EXPECT_EQ(ErrorLines(), errorsBefore);
}

TEST_F(BattlePassPopupTest, AnOpeningStartedAfterTheCloseRunsNothingOnTheClosedPopup) {
    pass.SetAnswer(Pass::GET_PROGRESS, Progress(3, 40, 1));
    StartPass();
    Remember(3, 40);
    ASSERT_NE(Open(), nullptr);
    // Lets the first opening finish, so that the only sequence left to run would be the one
    // requested after the close.
    StepFor(engine::Seconds(2));
    engine::Ref<engine::GameObject> shown(root);
    // The popup is closed and, in the same frame, a rewards screen starts,
    // which asks for the opening again; the closed popup lives to the end of
    // the next frame.
    Controller().CloseBattlePassPopup(true);
    ASSERT_EQ(Stored(BattlePassModel::BATTLEPASS_OLD_STAGE), "3");
    Model().CurrentStage = 7;
    // Sent with no frame in between, while the closed popup still exists and could react. Stage 7
    // would show up in the store if it did.
    Model().PostPurchasePopupClose.Invoke();
    StepFor(engine::Seconds(3));
    EXPECT_FALSE(shown);
    EXPECT_EQ(Stored(BattlePassModel::BATTLEPASS_OLD_STAGE), "3")
        << "only the close stored the values";
}

// --- after a purchase -------------------------------------------------------------------

TEST_F(BattlePassPopupTest, LeavingThePurchaseSuccessScreenPlaysTheOpeningAgainOverRebuiltTiles) {
    pass.SetAnswer(Pass::GET_PROGRESS, Progress(3, 40, 1));
    StartPass();
    Remember(3, 40);
    ASSERT_NE(Open(), nullptr);
    StepFor(engine::Seconds(2));
    // The tile is kept across the purchase and asked again at the end, so the test also shows that
    // the existing tile is updated and not replaced by another.
    BattlePassTierStepView* premium = Row(0)->GetTiles()[1].Get();
    ASSERT_EQ(premium->Status(), BattlePassTileStatus::L);

    // The pass was bought: the model holds the premium tier now.
    Model().Tiers[1].Eligible = true;
    // The purchase is played by changing the model directly; the popup learns of it only when the
    // success screen closes.
    Model().Tiers[1].Steps[0].Status = "C";
    Model().CurrentStage = 4;
    Model().CurrentStageProgress = 10;
    // The success screen is shown over the pass popup, which stays in existence but inactive. Its
    // elements, and root with them, remain valid until it returns.
    ASSERT_TRUE(Await(
        Controller().OpenPurchaseSuccessfulPopup(QuarloPopupAddMode::ShowImmediatelyAndKeepOther)));
    Settle();
    ASSERT_NE(Controller().PurchaseSuccessfulPopupRef(), nullptr);
    EXPECT_FALSE(root->ActiveInHierarchy()) << "the pass popup waits below";
    engine::GameObject* success = Controller().PurchaseSuccessfulPopupRef()->Content();
    Tap(&success->Transform().FindByPath("Panel/Button")->GameObject());
    Settle();
    ASSERT_TRUE(root->ActiveInHierarchy());
    StepFor(engine::Seconds(6));
    EXPECT_EQ(premium->Status(), BattlePassTileStatus::C) << "the tiles were set up again";
    EXPECT_EQ(Stored(BattlePassModel::BATTLEPASS_OLD_STAGE), "4") << "stored again";
    EXPECT_EQ(Stored(BattlePassModel::BATTLEPASS_OLD_STAGE_PROGRESS), "10");
    EXPECT_EQ(LevelText(), "5");
}

// --- the tutorial -------------------------------------------------------------------------

class BattlePassTutorialTest : public BattlePassPopupTest {
protected:
    // The tutorial due: the first free stage is ready to collect.
    BattlePassPopupView* OpenWithTutorial(IIMSGameAdapter* ims = nullptr) {
        // In the default answer the first free stage waits to be collected, and that makes the
        // model ask for the tutorial. It has to be set before StartPass, which loads it.
        pass.SetAnswer(Pass::GET_PROGRESS, Pass::DefaultProgress());
        StartPass(ims);
        EXPECT_TRUE(Model().ShouldShowFTUEThisSession);
        BattlePassPopupView* popup = Open();
        // Counts the closings of the small popups opened over the pass popup, such as how-to-play
        // and the purchase offer.
        Model().OnMinorPopupClosed.Add([this] { ++minorClosed; });
        return popup;
    }
    // Steps 1 to 3 by taps, up to the premium tile lifted for step 4.
    void RunToFourthStep() {
        BattlePassTierStepView* free = Tile(0);
        // The tile is lifted before its claim button can be pressed, so both are awaited. A result
        // of 0 would mean that both held before the first frame.
        ASSERT_GT(StepUntilTime([&] {
                      return Lifted(free) && free->GetClaimButtonComponent()->Interactable();
                  }),
                  0);
        StepFor(engine::Milliseconds(400));  // the step's action is attached
        Tap(&free->GetClaimButtonComponent()->GameObject());
        // The claim travels to the server on loopback, so the test waits for its arrival and not
        // for a fixed stretch of game time.
        ASSERT_TRUE(PumpUntil([&] { return !pass.Received(Pass::CLAIM).empty(); },
                              std::chrono::seconds(10)));
        auto* bar = Bar();
        StepUntilTime([&] { return Lifted(bar); });
        StepFor(engine::Milliseconds(700));
        Tap(At("Tutorial/Blocker"));  // the dark area counts in step 2
        ASSERT_TRUE(StepUntilTime([&] { return Controller().HowToPlayPopupRef() != nullptr; }) < 5);
        Settle();
        engine::GameObject* howTo = Controller().HowToPlayPopupRef()->Content();
        Tap(&howTo->Transform().FindByPath("Panel/Button")->GameObject());
        // Closing the how-to-play popup leads on to the premium tile. The wait only ends here; the
        // caller checks that the tile is really lifted.
        StepUntilTime([&] { return Lifted(Tile(1)); });
        StepFor(engine::Milliseconds(400));
    }
    int minorClosed = 0;
};

TEST_F(BattlePassTutorialTest, TheTutorialReplacesTheOpeningAndRunsItsFourStepsByTaps) {
    ASSERT_NE(OpenWithTutorial(), nullptr);
    EXPECT_FALSE(Model().ShouldShowFTUEThisSession) << "cleared when it starts";
    BattlePassTierStepView* free = Tile(0);
    BattlePassTierStepView* premium = Tile(1);
    // Remembered before the wait for the lift, as the place the tile has to return to after step
    // 1.
    engine::Transform* freeParent = free->Transform().Parent();
    StepUntilTime([&] { return Lifted(free); });
    const engine::ColorBlock& claimColours = free->GetClaimButtonComponent()->Colors();
    EXPECT_EQ(claimColours.DisabledColor, claimColours.NormalColor)
        << "the claim button looks ready while it cannot be pressed";
    EXPECT_TRUE(At("Tutorial/Blocker")->ActiveSelf());
    EXPECT_FALSE(At("Blocker")->ActiveSelf()) << "no opening sequence";
    StepFor(engine::Milliseconds(500));

    // Step 1: the dark area and the tile's body do not count.
    Tap(At("Tutorial/Blocker"));
    // The body of the tile has a button of its own. In step 1 only the claim button may go on, so
    // neither tap may send a claim or put the tile back.
    Tap(&free->GetActionButtonComponent()->GameObject());
    StepFor(engine::Milliseconds(300));
    EXPECT_TRUE(Lifted(free));
    EXPECT_TRUE(pass.Received(Pass::CLAIM).empty());
    Tap(&free->GetClaimButtonComponent()->GameObject());
    ASSERT_TRUE(
        PumpUntil([&] { return !pass.Received(Pass::CLAIM).empty(); }, std::chrono::seconds(10)));
    EXPECT_EQ(pass.Received(Pass::CLAIM).front().value("sOId", ""), "1")
        << "the claim of the free stage 1 reaches the server";
    EXPECT_EQ(free->Transform().Parent(), freeParent) << "back in its row";

    // Step 2: the bar; a tap on the dark area counts.
    auto* bar = Bar();
    StepUntilTime([&] { return Lifted(bar); });
    // The bar's tooltip is switched off while the bar is lifted and must be allowed again once it
    // is back, or it would be lost after the tutorial.
    EXPECT_FALSE(bar->IsToolTipAllowed());
    StepFor(engine::Milliseconds(700));
    Tap(At("Tutorial/Blocker"));
    EXPECT_EQ(bar->Transform().Parent(), &At("BarHolder")->Transform())
        << "back in its holder, below the overlay";
    EXPECT_TRUE(bar->IsToolTipAllowed());

    // Step 3: the how-to-play popup; its close goes on to step 4, once.
    StepUntilTime([&] { return Controller().HowToPlayPopupRef() != nullptr; });
    ASSERT_NE(Controller().HowToPlayPopupRef(), nullptr);
    Settle();
    EXPECT_FALSE(Lifted(premium));
    engine::GameObject* howTo = Controller().HowToPlayPopupRef()->Content();
    Tap(&howTo->Transform().FindByPath("Panel/Button")->GameObject());
    StepFor(engine::Milliseconds(600));
    // One closing is counted once and moves the tutorial on by a single step.
    EXPECT_EQ(minorClosed, 1);
    EXPECT_TRUE(Lifted(premium));
    EXPECT_TRUE(TutorialIn("Step4"));

    // Step 4: the premium prize offers the purchase a second after the tap.
    Tap(&premium->GetClaimButtonComponent()->GameObject());
    EXPECT_FALSE(Lifted(premium));
    // The two waits enclose the delay of one second: after 0.8 s there must be no offer, after 1.2
    // s there must be one.
    StepFor(engine::Milliseconds(800));
    EXPECT_EQ(Controller().ActivatePopupRef(), nullptr) << "not before the second";
    StepFor(engine::Milliseconds(400));
    ASSERT_NE(Controller().ActivatePopupRef(), nullptr);
    EXPECT_FALSE(At("Tutorial/Blocker")->ActiveSelf()) << "the tutorial is over";
    EXPECT_TRUE(TutorialIn("Done"));
    Controller().CloseActivatePopup();
    Settle();
    EXPECT_EQ(minorClosed, 2);
    EXPECT_TRUE(TutorialIn("Done")) << "closing the offer changes nothing in the tutorial";
    // The premium tile's claim works again: the player without the tier is
    // offered it.
    Tap(&premium->GetClaimButtonComponent()->GameObject());
    Settle();
    EXPECT_NE(Controller().ActivatePopupRef(), nullptr);
    Controller().CloseActivatePopup();
    Settle();
    EXPECT_EQ(Stored(BattlePassModel::BATTLEPASS_OLD_STAGE), "1") << "stored after the start";

    // The next opening runs the normal sequence.
    Controller().CloseBattlePassPopup(true);
    Settle();
    // Open points root at the new popup, so At and Tile now look there; the tile pointers taken
    // above belong to the closed one and are not used again.
    ASSERT_NE(Open(), nullptr);
    const float top = ContentY();
    bool tutorialShown = false, listJumped = false;
    // Three seconds, checked frame by frame: a jump to the end of the list and back would leave
    // the final position unchanged and be missed by a single check at the end.
    for (int frame = 0; frame < 180; ++frame) {
        Step();
        tutorialShown = tutorialShown || At("Tutorial/Blocker")->ActiveSelf();
        listJumped = listJumped || ContentY() != top;
    }
    EXPECT_FALSE(tutorialShown);
    EXPECT_FALSE(listJumped) << "no jump to the list's end and back";
    EXPECT_FALSE(Lifted(Tile(0)));
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(BattlePassTutorialTest, AFailureInTheFourthStepIsLoggedAndUnblocks) {
    ExpectErrors({"Failed to run fourth battle pass step"});
    // Declared before the controller receives its address, and alive until the test ends.
    FailingOfferIms failing;
    ASSERT_NE(OpenWithTutorial(&failing), nullptr);
    RunToFourthStep();
    ASSERT_TRUE(Lifted(Tile(1)));
    Tap(&Tile(1)->GetClaimButtonComponent()->GameObject());
    // Past the second that lies between the tap and the offer, so the lookup has been made and has
    // failed.
    StepFor(engine::Milliseconds(1200));
    EXPECT_EQ(CountLines("Failed to run fourth battle pass step, offers unreachable"), 1u);
    // The overlay has to go even when the step fails, because it would otherwise keep covering the
    // popup.
    EXPECT_FALSE(At("Tutorial/Blocker")->ActiveSelf());
    EXPECT_EQ(Controller().ActivatePopupRef(), nullptr);
}

TEST_F(BattlePassTutorialTest, WithoutStageTilesTheFlowOnlyUnblocks) {
    // The first three stages are collected already, so the popup plays its normal opening and the
    // tutorial can be driven by hand afterwards.
    pass.SetAnswer(Pass::GET_PROGRESS, Progress(3, 0, 3));
    StartPass();
    ASSERT_NE(Open(), nullptr);
    StepFor(engine::Seconds(2));
    BattlePassFTUEController* tutorial = Tutorial();
    auto* bar = Bar();
    // Handing over the elements raises the overlay at once, even with an empty list of tiles.
    // StartFlow then finds no tile to lift and has to lower it again, without going on to the bar.
    tutorial->SetElementsAndParents({}, bar);
    EXPECT_TRUE(At("Tutorial/Blocker")->ActiveSelf());
    tutorial->StartFlow();
    EXPECT_FALSE(At("Tutorial/Blocker")->ActiveSelf());
    StepFor(engine::Seconds(2));
    EXPECT_FALSE(Lifted(bar));
    EXPECT_EQ(tutorial->CurrentElement(), nullptr);
}

TEST_F(BattlePassTutorialTest, APopupClosedDuringTheTutorialRunsNoFurtherStep) {
    ASSERT_NE(OpenWithTutorial(), nullptr);
    RunToFourthStep();
    Tap(&Tile(1)->GetClaimButtonComponent()->GameObject());
    // Well within the second before the offer, so the close comes while the offer is still
    // pending.
    StepFor(engine::Milliseconds(300));
    // The player leaves before the offer comes.
    Controller().CloseBattlePassPopup(true);
    StepFor(engine::Seconds(3));
    EXPECT_EQ(Controller().ActivatePopupRef(), nullptr) << "no offer over a closed popup";
    EXPECT_EQ(ErrorLines(), 0);
}

TEST_F(BattlePassTutorialTest, ClosingThePopupAndThenTheHowToPlayPopupDoesNotStartTheLastStep) {
    ASSERT_NE(OpenWithTutorial(), nullptr);
    BattlePassTierStepView* free = Tile(0);
    StepUntilTime([&] { return Lifted(free); });
    StepFor(engine::Milliseconds(500));
    Tap(&free->GetClaimButtonComponent()->GameObject());
    StepUntilTime([&] { return Lifted(Bar()); });
    StepFor(engine::Milliseconds(700));
    Tap(At("Tutorial/Blocker"));
    StepUntilTime([&] { return Controller().HowToPlayPopupRef() != nullptr; });
    Settle();
    // Fetched before the close. The closed popup lives on for a moment, and no frame is run before
    // the tutorial is asked below, so the pointer still holds.
    BattlePassFTUEController* tutorial = Tutorial();
    // Both close in one go, the pass popup first.
    Controller().CloseBattlePassPopup(true);
    // Normally this closing starts step 4. The pass popup was closed just before, so the tutorial
    // must ignore it and lift nothing.
    Controller().CloseHowToPlayPopup();
    EXPECT_EQ(tutorial->CurrentElement(), nullptr) << "step 4 did not start";
    EXPECT_FALSE(Lifted(Tile(1)));
    StepFor(engine::Seconds(2));
    EXPECT_EQ(Controller().ActivatePopupRef(), nullptr);
}

// For a look: build/bp-popup.png (after the opening) and
// build/bp-tutorial-step1.png (the free prize of stage 1 over the overlay).
TEST_F(BattlePassTutorialTest, Snapshots) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    // A machine that offers no offscreen renderer skips the test instead of failing it.
    if (renderer == nullptr)
        GTEST_SKIP() << "no offscreen renderer";
    const auto build = std::filesystem::path(GONDEL_SOURCE_DIR) / "build";
    ASSERT_NE(OpenWithTutorial(), nullptr);
    StepUntilTime([&] { return Lifted(Tile(0)); });
    StepFor(engine::Milliseconds(500));
    // Only the writing of the image is checked; its content is left to the eye.
    EXPECT_TRUE(renderer->Snapshot(build / "bp-tutorial-step1.png"));
    Controller().CloseBattlePassPopup(true);
    Settle();
    pass.SetAnswer(Pass::GET_PROGRESS, Progress(4, 60, 2));
    // Fetches the new answer into the running controller, with no restart. Remember follows it, so
    // the opening has a change to show, from stage 2 with 30 points to stage 4 with 60.
    Await(Controller().SendBattlePassGetUserPlanProgressCommand());
    Remember(2, 30);
    ASSERT_NE(Open(), nullptr);
    // Leaves ample time for the opening to end, so that the picture shows the list at rest.
    StepFor(engine::Seconds(10));
    EXPECT_TRUE(renderer->Snapshot(build / "bp-popup.png"));
}

}  // namespace
