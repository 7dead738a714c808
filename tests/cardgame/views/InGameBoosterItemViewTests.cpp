// A button of the in-game booster bar, built from a test template with a
// timed animator and a recording stock display, tapped with a finger; its
// haptics and sounds reach the recording device and audio backends.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "cardgame/boosters/IInGameBoosterInventoryView.h"
#include "cardgame/boosters/InGameBoosterItemView.h"
#include "cardgame/table/RegisterCardgameTypes.h"
#include "engine/anim/Animator.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Component.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "platform/audio/HapticPresetKind.h"
#include "support/EngineFixture.h"
#include "support/FakeDevice.h"
#include "support/RecordingAudio.h"
#include "ui/UiFixture.h"

namespace {

using Strings = std::vector<std::string>;

// The stock display: what the button asked of it.
class RecordingStock : public engine::Component, public IInGameBoosterInventoryView {
public:
    // Keeps the shared pointer itself, not a copy of the record, so a test can check that the
    // button handed on the very object it was given. A call appends one entry, which makes the
    // size of this list the number of times the stock was set.
    void SetInventory(std::shared_ptr<InGameBoosterData> inGameBoosterData) override {
        shown.push_back(std::move(inGameBoosterData));
    }
    void InsufficientClick() override { ++insufficientClicks; }
    // Stores a copy of the list, which is why the goods test compares contents with Equals and not
    // addresses.
    void OnGoodsUpdate(const QuarloGoodsList& goods) override { updates.push_back(goods); }

    std::vector<std::shared_ptr<InGameBoosterData>> shown;
    int insufficientClicks = 0;
    std::vector<QuarloGoodsList> updates;
};

// Both sound keys point at the same file, so the tests tell the unlocked sound from the locked one
// by the key that the audio backend recorded.
constexpr const char* kCatalog = R"({ "format": "gondel-catalog/1", "entries": [
    { "key": "BoosterTest/Button", "type": "Template", "file": "button.tpl.json" },
    { "key": "BoosterTest/Anim", "type": "AnimatorController", "file": "button.anim.json" },
    { "key": "BoosterTest/Tap", "type": "AudioClip", "file": "tap.ogg", "length": 0.2 },
    { "key": "BoosterTest/Locked", "type": "AudioClip", "file": "tap.ogg", "length": 0.2 } ] })";

// Base Layer: Idle, then Entry 0.5 s, Hint (looping 1 s), OnClick 0.2 s.
constexpr const char* kAnimator = R"({ "format": "gondel-animator/1", "parameters": [],
  "clips": [ { "name": "EntryClip", "length": 0.5, "loop": false },
             { "name": "HintClip", "length": 1, "loop": true },
             { "name": "OnClickClip", "length": 0.2, "loop": false } ],
  "layers": [ { "name": "Base Layer", "default": "Idle", "states": [
      { "name": "Idle", "clip": null }, { "name": "Entry", "clip": "EntryClip" },
      { "name": "Hint", "clip": "HintClip" }, { "name": "OnClick", "clip": "OnClickClip" } ],
    "transitions": [] } ] })";

// The button with its level text, locked overlay and stock display; the
// tap is bound in the template.
constexpr const char* kButton = R"({ "format": "gondel-template/1",
  "root": { "name": "Booster", "id": "root", "rect": { "size": [200, 200] },
    "components": [
      { "type": "engine.Animator", "fields": { "controller": { "asset": "BoosterTest/Anim" } } },
      { "type": "InGameBoosterItemView", "fields": {
          "_boosterCardId": "SC",
          "_animator": { "ref": "#root", "component": "engine.Animator" },
          "_boosterButton": { "ref": "Button", "component": "engine.Button" },
          "_boosterIcon": { "ref": "Button", "component": "engine.Image" },
          "_boosterMinLevel": { "ref": "Locked/Level", "component": "engine.Text" },
          "_lockedOverlay": { "ref": "Locked" },
          "_inGameBoosterInventoryView": { "ref": "Stock" },
          "_onClickSound_Unlocked": "BoosterTest/Tap",
          "_onClickSound_Locked": "BoosterTest/Locked" } } ],
    "children": [
      { "name": "Button", "rect": { "size": [200, 200] },
        "components": [ { "type": "engine.Image", "fields": { "color": "#2A9D8FFF" } },
          { "type": "engine.Button", "fields": { "onClick": [
            { "target": "#root", "component": "InGameBoosterItemView",
              "method": "OnInGameBoosterButtonClicked" } ] } } ] },
      { "name": "Locked", "active": false, "rect": { "size": [60, 60] },
        "children": [ { "name": "Level", "components": [ { "type": "engine.Text" } ] } ] },
      { "name": "Stock", "components": [ { "type": "BoosterTest.RecordingStock" } ] } ] } })";

// Builds a new record per call. Two calls with equal arguments give different pointers, so a test
// that checks identity has to keep the one it passed in.
std::shared_ptr<InGameBoosterData> Booster(const std::string& card, InGameBoosterViewStatus status,
                                           int64_t balance, int32_t minLevel = 0) {
    auto data = std::make_shared<InGameBoosterData>();
    data->Card = card;
    data->BoosterViewStatus = status;
    data->Balance = balance;
    data->MinLevel = minLevel;
    return data;
}

// Sets up a UI world with recording backends and one subscription to the static click event, then
// opens a match so that the entry tracking starts empty. Buttons are made by the tests themselves,
// because several of them need more than one.
class InGameBoosterItemViewTest : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        // A fatal assertion in the base SetUp returns from that function alone, so this one has to
        // stop by itself before it uses a world that may not be ready.
        if (HasFatalFailure())
            return;
        device.Install();
        // Ownership moves to the audio system. The raw pointer is taken before the move and stays
        // a plain observer, usable while that system holds the backend.
        auto backend = std::make_unique<RecordingAudio>();
        audio = backend.get();
        World().System<engine::AudioSystem>().SetBackend(std::move(backend));
        RegisterCardgameTypes(engine::Types::Global());
        // The name has to match the type string of the Stock child in kButton, and it has to be
        // registered before MakeButton instantiates the template.
        engine::Types::Global().Component<RecordingStock>("BoosterTest.RecordingStock");
        AddCatalog("booster-button", {{"catalog.json", kCatalog},
                                      {"button.anim.json", kAnimator},
                                      {"button.tpl.json", kButton},
                                      {"tap.ogg", "OggS"}});
        // The event is static, shared by all buttons, so one handler sees the taps of whichever
        // button a test makes.
        clicks = InGameBoosterItemView::OnInGameBoosterClicked().AddScoped(
            [this](std::shared_ptr<InGameBoosterData> data) { clicked.push_back(data); });
        // A match has started.
        InGameBoosterItemView::PrepareForNewGame();
        // Has to come after PrepareForNewGame: a match accepts one reset, and preparing is what
        // clears the flag that a reset leaves behind. In the other order the reset could be
        // refused and ids from an earlier match would stay in the set.
        InGameBoosterItemView::ResetEntryAnimationTracking();
    }
    void TearDown() override {
        // Lets go of the handler, which captures this fixture, before the base class takes the
        // world down.
        clicks = {};
        UiFixture::TearDown();
    }

    // The id is overwritten after instantiation but before the first UpdateBoosterItem, which is
    // when the button works out which booster it is. Passing an empty string blanks the template's
    // "SC", as the fallback case needs.
    InGameBoosterItemView& MakeButton(const std::string& cardId = "SC") {
        engine::GameObject* made =
            engine::Templates::Instantiate("BoosterTest/Button", &ui.canvas->Transform());
        auto* view = made->GetComponent<InGameBoosterItemView>();
        view->_boosterCardId = cardId;
        return *view;
    }
    // The lookup goes by the child name used in kButton and does not check for null, so a renamed
    // child has to be renamed here too.
    static RecordingStock& StockOf(const InGameBoosterItemView& button) {
        return *button.Transform().FindByPath("Stock")->GameObject().GetComponent<RecordingStock>();
    }
    // The path is relative to the button's root, as in "Locked/Level". Inactive children are found
    // as well: Locked starts inactive and is still looked up by the tests.
    static engine::GameObject& Child(const InGameBoosterItemView& button, const char* path) {
        return button.Transform().FindByPath(path)->GameObject();
    }
    // The name of the button's current state, after a frame.
    std::string StateOf(const InGameBoosterItemView& button) {
        // Asking for the state moves the clock on by a frame. The animator has no transitions, so
        // a state stays current after its clip has ended: Entry lasts 0.5 s and is still reported
        // a full second later.
        Step();
        const engine::AnimatorStateInfo info =
            button.GameObject().GetComponent<engine::Animator>()->GetCurrentStateInfo(0);
        for (const char* name : {"Idle", "Entry", "Hint", "OnClick"})
            if (info.IsName(name))
                return name;
        return "?";
    }
    std::vector<HapticPresetKind> PresetsPlayed() const {
        std::vector<HapticPresetKind> kinds;
        for (const auto& entry : device.Haptics().Entries())
            if (entry.op == RecordingHaptics::Op::Preset)
                kinds.push_back(entry.kind);
        return kinds;
    }
    // Counts log lines that contain the text anywhere, at most once per line, so a fragment such
    // as "already played for SC" also finds the longer message around it.
    size_t CountLines(std::string_view text) {
        size_t count = 0;
        for (const auto& line : Logs().Lines())
            count += line.message.find(text) != std::string::npos ? 1 : 0;
        return count;
    }

    FakeDevice device;
    RecordingAudio* audio = nullptr;
    std::vector<std::shared_ptr<InGameBoosterData>> clicked;
    // Declared after the list that its handler fills, so it is destroyed first, since members go
    // in reverse order.
    engine::ScopedSubscription clicks;
};

TEST_F(InGameBoosterItemViewTest, EachBoosterPlaysItsEntryOncePerMatch) {
    // Both buttons carry "SC". The record of played entries is keyed by booster and not by button,
    // so whichever is updated first takes the entry and the other one stays in Idle.
    InGameBoosterItemView& first = MakeButton();
    InGameBoosterItemView& second = MakeButton();
    first.UpdateBoosterItem(Booster("SC", InGameBoosterViewStatus::Active, 2));
    second.UpdateBoosterItem(Booster("SC", InGameBoosterViewStatus::Active, 2));
    EXPECT_EQ(StateOf(first), "Entry");
    EXPECT_EQ(StateOf(second), "Idle") << "one booster, one entry";
    EXPECT_EQ(CountLines("InGameBoosterItemView: Playing entry animation for SC"), 1u);
    EXPECT_EQ(CountLines("InGameBoosterItemView: Entry animation already played for SC, skipping"),
              1u);
    // Later updates of a button run no check.
    first.UpdateBoosterItem(Booster("SC", InGameBoosterViewStatus::Active, 1));
    // Still the one line from the second button. The first button had its check on its first
    // update, so this update logs neither message.
    EXPECT_EQ(CountLines("already played for SC"), 1u);

    // A second reset in the same match is refused: the set stays.
    InGameBoosterItemView::ResetEntryAnimationTracking();
    EXPECT_EQ(CountLines("InGameBoosterItemView: Entry animation tracking already reset for this "
                         "game session"),
              1u);
    // A new instance has not run its check yet, so its first update does run it, and finds "SC"
    // still in the set because the reset above was refused.
    InGameBoosterItemView& remade = MakeButton();
    remade.UpdateBoosterItem(Booster("SC", InGameBoosterViewStatus::Active, 2));
    EXPECT_EQ(StateOf(remade), "Idle") << "a button made again in the match";

    // The next match starts, and its booster step resets the set.
    InGameBoosterItemView::PrepareForNewGame();
    // Preparing clears the flag that refuses a reset; the reset that follows is what is expected
    // to leave the set empty.
    EXPECT_FALSE(InGameBoosterItemView::HasResetForCurrentGame());
    InGameBoosterItemView::ResetEntryAnimationTracking();
    EXPECT_TRUE(InGameBoosterItemView::BoostersWithEntryAnimationPlayed().empty());
    InGameBoosterItemView& next = MakeButton();
    next.UpdateBoosterItem(Booster("SC", InGameBoosterViewStatus::Active, 2));
    EXPECT_EQ(StateOf(next), "Entry");
}

TEST_F(InGameBoosterItemViewTest, TheBoostersIdComesFromItsRecordThenItsButtonThenAFallback) {
    struct Case {
        const char* card;
        const char* buttonId;
        bool fallback;
    };
    // One row per source: the record's card, then the button's own id, then neither, which gives
    // "UnknownBooster_" followed by the button's instance id.
    const Case cases[] = {{"SC", "", false}, {"", "XD", false}, {"", "", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.card) + "/" + c.buttonId);
        // A new match per row empties the set, so it can be compared as a whole with the single id
        // expected for that row.
        InGameBoosterItemView::PrepareForNewGame();
        InGameBoosterItemView::ResetEntryAnimationTracking();
        InGameBoosterItemView& button = MakeButton(c.buttonId);
        button.UpdateBoosterItem(Booster(c.card, InGameBoosterViewStatus::Active, 1));
        const std::string expected = c.fallback
                                         ? "UnknownBooster_" + std::to_string(button.InstanceId())
                                         : std::string(*c.card != '\0' ? c.card : c.buttonId);
        EXPECT_EQ(InGameBoosterItemView::BoostersWithEntryAnimationPlayed(),
                  std::unordered_set<std::string>{expected});
        EXPECT_EQ(
            CountLines("InGameBoosterItemView: No booster ID found, using fallback: " + expected),
            c.fallback ? 1u : 0u);
        EXPECT_EQ(StateOf(button), "Entry");
        engine::Destroy(&button.GameObject());
    }
}

TEST_F(InGameBoosterItemViewTest, AReconnectBeforeAnyUpdateRunsTheCheckOnce) {
    InGameBoosterItemView& button = MakeButton();
    // The entry check belongs to a button's first call, whether that is Reconnect or an update.
    // Here Reconnect uses it up with no record to look at, so nothing enters the set and the
    // update after it plays no entry.
    button.Reconnect();
    EXPECT_TRUE(InGameBoosterItemView::BoostersWithEntryAnimationPlayed().empty())
        << "nothing to check without a record";
    button.UpdateBoosterItem(Booster("SC", InGameBoosterViewStatus::Active, 1));
    EXPECT_EQ(StateOf(button), "Idle") << "the reconnect was the first call";

    InGameBoosterItemView& other = MakeButton("XD");
    other.UpdateBoosterItem(Booster("XD", InGameBoosterViewStatus::Active, 1));
    // The reverse order: the update has already run the check, so reconnecting adds neither a
    // second "Playing" line nor an "already played" one.
    other.Reconnect();
    EXPECT_EQ(CountLines("Playing entry animation for XD"), 1u);
    EXPECT_EQ(CountLines("already played for XD"), 0u);
}

TEST_F(InGameBoosterItemViewTest, TheStatusShowsLockedOrActiveAndTheStockGetsTheSharedRecord) {
    struct Case {
        InGameBoosterViewStatus status;
        bool overlayShown;
        const char* level;
    };
    // The record carries minimum level 12 in all three rows, but the text is written for Locked
    // alone. Hide is expected to look the same as Active.
    const Case cases[] = {{InGameBoosterViewStatus::Locked, true, "12"},
                          {InGameBoosterViewStatus::Active, false, ""},
                          {InGameBoosterViewStatus::Hide, false, ""}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.status));
        InGameBoosterItemView& button = MakeButton();
        // Switched off first, so that finding it active afterwards shows that the update turned it
        // on, for Hide as well.
        Child(button, "Button").SetActive(false);
        auto data = Booster("SC", c.status, 3, 12);
        button.UpdateBoosterItem(data);
        EXPECT_TRUE(Child(button, "Button").ActiveSelf());
        EXPECT_EQ(Child(button, "Locked").ActiveSelf(), c.overlayShown);
        EXPECT_EQ(Child(button, "Locked/Level").GetComponent<engine::Text>()->GetText(), c.level);
        ASSERT_EQ(StockOf(button).shown.size(), 1u);
        // Comparing shared pointers compares addresses, so an equal copy of the record would fail
        // here.
        EXPECT_EQ(StockOf(button).shown.front(), data);
        EXPECT_EQ(button.CurrentBoosterData(), data);
        engine::Destroy(&button.GameObject());
    }

    ExpectErrors({"InGameBoosterItemView: Received null boosterData"});
    InGameBoosterItemView& button = MakeButton();
    auto kept = Booster("SC", InGameBoosterViewStatus::Locked, 3, 4);
    button.UpdateBoosterItem(kept);
    button.UpdateBoosterItem(nullptr);
    EXPECT_EQ(button.CurrentBoosterData(), kept);
    // The count stays at 1 because a null record is turned away before it reaches the stock, and
    // the earlier record and overlay are kept.
    EXPECT_EQ(StockOf(button).shown.size(), 1u);
    EXPECT_TRUE(Child(button, "Locked").ActiveSelf());
    EXPECT_EQ(CountLines("InGameBoosterItemView: Received null boosterData"), 1u);
    // A locked state without a record writes no level.
    button.SetBoosterStateToLocked(nullptr);
    // The locked update above had put "4" in this text, so an empty string here means that the
    // call with null blanked it.
    EXPECT_EQ(Child(button, "Locked/Level").GetComponent<engine::Text>()->GetText(), "");
}

TEST_F(InGameBoosterItemViewTest, ATapReportsOnlyAnActiveBoosterInStock) {
    // One tap and what it should cause: whether the click event is raised, how many insufficient
    // clicks reach the stock, which clips play and which log line appears. A null line means that
    // the row checks no log text.
    struct Case {
        const char* name;
        InGameBoosterViewStatus status;
        int64_t balance;
        const char* unlockedSound;
        bool raised;
        int insufficient;
        Strings sounds;
        const char* line;
    };
    const Case cases[] = {
        {"in stock",
         InGameBoosterViewStatus::Active,
         2,
         "BoosterTest/Tap",
         true,
         0,
         {"BoosterTest/Tap"},
         "InGame booster clicked - Balance: 2"},
        {"out of stock",
         InGameBoosterViewStatus::Active,
         0,
         "BoosterTest/Tap",
         false,
         1,
         {"BoosterTest/Tap"},
         nullptr},
        {"locked",
         InGameBoosterViewStatus::Locked,
         5,
         "BoosterTest/Tap",
         false,
         0,
         {"BoosterTest/Locked"},
         "Booster was clicked, but is locked"},
        {"hidden counts as active",
         InGameBoosterViewStatus::Hide,
         1,
         "BoosterTest/Tap",
         true,
         0,
         {"BoosterTest/Tap"},
         "InGame booster clicked - Balance: 1"},
        {"blank sound",
         InGameBoosterViewStatus::Active,
         1,
         "  ",
         true,
         0,
         {},
         "InGame booster clicked - Balance: 1"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The recorders outlive a row, so they are cleared before each tap. The stock's counts
        // need no clearing, as they come with the new button.
        clicked.clear();
        audio->Clear();
        device.Haptics().Clear();
        Logs().Clear();
        InGameBoosterItemView& button = MakeButton();
        button._onClickSound_Unlocked = c.unlockedSound;
        auto data = Booster("SC", c.status, c.balance);
        button.UpdateBoosterItem(data);
        // Gives the 0.5 s entry clip time to run out before the tap. The match is not reset
        // between rows, so "SC" plays its entry in the first row and is skipped in the later ones.
        StepFor(engine::Seconds(1));

        finger.Click(Child(button, "Button"));
        EXPECT_EQ(clicked.size(), c.raised ? 1u : 0u);
        // The click animation is expected in every row, including the locked and out-of-stock ones
        // that raise no event.
        EXPECT_EQ(StateOf(button), "OnClick");
        StepFor(engine::Seconds(0.1));  // the sound's clip loads
        // Calling front on an empty vector is undefined, so the record is compared just where a
        // click was expected.
        if (c.raised) {
            EXPECT_EQ(clicked.front(), data);
        }
        EXPECT_EQ(StockOf(button).insufficientClicks, c.insufficient);
        EXPECT_EQ(audio->PlayedClips(), c.sounds);
        // Exactly one light impact per tap, whatever the outcome, and also when the blank sound
        // name leaves the audio silent.
        EXPECT_EQ(PresetsPlayed(), std::vector<HapticPresetKind>{HapticPresetKind::LightImpact});
        if (c.line != nullptr) {
            EXPECT_EQ(CountLines(c.line), 1u);
        }
        engine::Destroy(&button.GameObject());
        Step();
    }
}

TEST_F(InGameBoosterItemViewTest, ATapBeforeAnyRecordOrOnADisabledButtonDoesNothing) {
    ExpectErrors({"InGameBoosterData is null when booster button clicked"});
    InGameBoosterItemView& button = MakeButton();
    finger.Click(Child(button, "Button"));
    StepFor(engine::Seconds(0.1));
    EXPECT_EQ(CountLines("InGameBoosterData is null when booster button clicked"), 1u);
    // Without a record the tap ends at the logged error, before the haptic and the sound.
    EXPECT_TRUE(PresetsPlayed().empty());
    EXPECT_TRUE(audio->PlayedClips().empty());

    button.UpdateBoosterItem(Booster("SC", InGameBoosterViewStatus::Active, 3));
    // The booster is active with 3 in stock, so the button's interactable switch is the one thing
    // left to stop the next tap.
    button.ChangeButtonInteractable(false);
    finger.Click(Child(button, "Button"));
    EXPECT_TRUE(clicked.empty());
    button.ChangeButtonInteractable(true);
    finger.Click(Child(button, "Button"));
    // One click in total, so the tap on the disabled button was dropped and not held back until
    // the button was enabled again.
    EXPECT_EQ(clicked.size(), 1u);
}

TEST_F(InGameBoosterItemViewTest, TheStockDisplayGetsTheInsufficientFlowAndAddedGoods) {
    InGameBoosterItemView& button = MakeButton();
    // No record has been set on this button: the request goes to the stock display without one.
    button.TriggerInsufficientInventory();
    EXPECT_EQ(StockOf(button).insufficientClicks, 1);
    const QuarloGoodsList added = QuarloGoodsJsonParser::ParseGoodsList(
        engine::Json::array({{{"gTe", "GI"}, {"id", 7}, {"quy", 2}}}));
    button.TryUpdateGoodsCount(added);
    ASSERT_EQ(StockOf(button).updates.size(), 1u);
    EXPECT_TRUE(StockOf(button).updates.front().Equals(&added));
}

TEST_F(InGameBoosterItemViewTest, AHintPlaysUntilItIsCalledOffAndEndsQuietly) {
    InGameBoosterItemView& button = MakeButton();
    engine::CancellationTokenSource source;
    // Without a record, or with its token already cancelled, it ends at once.
    EXPECT_TRUE(button.ShowBoosterHint(nullptr, source.Token()).Completed());
    button.UpdateBoosterItem(Booster("SC", InGameBoosterViewStatus::Active, 1));
    StepFor(engine::Seconds(1));
    engine::CancellationTokenSource cancelled;
    cancelled.Cancel();
    // Completed without a frame in between, and the state is still Entry, so a token that is
    // already cancelled keeps the hint from starting at all.
    EXPECT_TRUE(button.ShowBoosterHint(nullptr, cancelled.Token()).Completed());
    EXPECT_EQ(StateOf(button), "Entry");

    engine::Task<void> hint = button.ShowBoosterHint(nullptr, source.Token());
    // Three seconds cover three rounds of the looping 1 s hint clip, which shows that the task
    // waits for the token and not for the clip to end.
    StepFor(engine::Seconds(3));
    EXPECT_FALSE(hint.Completed());
    EXPECT_EQ(StateOf(button), "Hint");
    source.Cancel();
    Step();
    ASSERT_TRUE(hint.Completed());
    EXPECT_FALSE(hint.IsFaulted());
    // The cancellation is handled inside the hint: the task finishes normally, and a caller that
    // awaits it sees neither an exception nor a cancelled task.
    EXPECT_FALSE(hint.IsCanceled());
    EXPECT_EQ(CountLines("InGameBoosterItemView: Booster hint animation was cancelled"), 1u);
    // Nothing resets the hint's state.
    EXPECT_EQ(StateOf(button), "Hint");
}

using InGameBoosterTrackingTest = EngineFixture;

TEST_F(InGameBoosterTrackingTest, TheEntryRecordIsForgottenWithTheWorld) {
    InGameBoosterItemView::PrepareForNewGame();
    InGameBoosterItemView::ResetEntryAnimationTracking();
    // The accessor hands out the live set, so a played entry can be planted directly without
    // building a button.
    InGameBoosterItemView::BoostersWithEntryAnimationPlayed().insert("SC");
    Restart();
    // Both pieces of static state have to go with the world, the reset flag as well as the set. A
    // flag that survived would make the next world's first reset be refused.
    EXPECT_FALSE(InGameBoosterItemView::HasResetForCurrentGame());
    EXPECT_TRUE(InGameBoosterItemView::BoostersWithEntryAnimationPlayed().empty());
}

}  // namespace
