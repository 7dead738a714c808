/*
 * Plays the unlockable features' lobby button and unlock popup from small templates and animators
 * registered in a temporary catalogue, with recorded sound and haptics. A test usually registers
 * the content, reads a login list, sets the stored record or the level, then builds the lobby
 * group while it is inactive and shows it. The button first displays its stored state; the view
 * flow then animates it to the current level, may announce an unlock through the popup and stores
 * the new state. A last test loads the app's shipped assets instead and checks that their content
 * and templates are complete.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "UnlockableFeaturesFixture.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Sprite.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "platform/widgets/LayeredTextView.h"
#include "platform/widgets/ScrollableGroupView.h"
#include "support/RecordingAudio.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/UnlockableFeatureContentUnlockPopup.h"
#include "ui/UnlockableFeaturesContentContainer.h"
#include "ui/UnlockableFeaturesGroupViewComponent.h"
#include "ui/UnlockableFeaturesLobbyButtonView.h"

namespace {

using namespace std::chrono_literals;
using ::testing::Not;
using Model = UnlockableFeatureModel;

// The lobby button (triggers of 0.2 s each) and the unlock popup (unlock
// animation 1 s, haptic after 0.3 s, skip 0.1 s), and a popup without the
// unlock popup's component.
constexpr const char* kFeaturesCatalog = R"({ "format": "gondel-catalog/1", "entries": [
    { "key": "UnlockTest/LobbyButton", "type": "Template", "file": "LobbyButton.tpl.json" },
    { "key": "UnlockTest/Popup", "type": "Template", "file": "Popup.tpl.json" },
    { "key": "UnlockTest/PlainPopup", "type": "Template", "file": "PlainPopup.tpl.json" },
    { "key": "UnlockTest/ButtonAnim", "type": "AnimatorController", "file": "Button.anim.json" },
    { "key": "UnlockTest/PopupAnim", "type": "AnimatorController", "file": "Popup.anim.json" } ] })";

// "#root" points to the root by its id and the other references name children. The slider's range
// of 0 to 1 is just a start: the view sets its maximum to the number of levels between two
// unlocks. Animator and Button sit on the root, which the view refers to for both.
constexpr const char* kLobbyButton = R"({ "format": "gondel-template/1",
  "root": { "name": "LobbyButton", "id": "root", "rect": { "size": [200, 200] },
    "components": [
      { "type": "engine.Animator", "fields": { "controller": { "asset": "UnlockTest/ButtonAnim" } } },
      { "type": "engine.Image" },
      { "type": "engine.Button" },
      { "type": "UnlockableFeaturesLobbyButtonView", "fields": {
          "_featureIcon": { "ref": "Icon", "component": "engine.Image" },
          "_unlockLevelText": { "ref": "Level", "component": "engine.Text" },
          "_button": { "ref": "#root", "component": "engine.Button" },
          "_progressBar": { "ref": "Bar", "component": "engine.Slider" },
          "_progressBarText": { "ref": "Count", "component": "engine.Text" },
          "_animator": { "ref": "#root", "component": "engine.Animator" },
          "_progressionAudioClipName": "UnlockTest/Progression" } } ],
    "children": [
      { "name": "Icon", "rect": { "size": [50, 50] }, "components": [ { "type": "engine.Image" } ] },
      { "name": "Level", "rect": { "size": [100, 30] }, "components": [ { "type": "engine.Text" } ] },
      { "name": "Bar", "rect": { "size": [150, 20] },
        "components": [ { "type": "engine.Slider", "fields": { "minValue": 0, "maxValue": 1 } } ] },
      { "name": "Count", "rect": { "size": [100, 30] }, "components": [ { "type": "engine.Text" } ] } ] } })";

// The Tap child is as large as the popup, so a tap anywhere on it reaches the button. The haptic
// delay of 0.3 s lies well inside the 1 s unlock animation, which leaves room to test a tap before
// it and a check after it.
constexpr const char* kPopup = R"({ "format": "gondel-template/1",
  "root": { "name": "UnlockPopup", "id": "root", "rect": { "size": [600, 400] },
    "components": [
      { "type": "engine.Animator", "fields": { "controller": { "asset": "UnlockTest/PopupAnim" } } },
      { "type": "UnlockableFeatureContentUnlockPopup", "fields": {
          "_button": { "ref": "Tap", "component": "engine.Button" },
          "_layeredText": { "ref": "Title", "component": "LayeredText" },
          "_backgroundFeatureIcon": { "ref": "Back", "component": "engine.Image" },
          "_foregroundFeatureIcon": { "ref": "Front", "component": "engine.Image" },
          "_animator": { "ref": "#root", "component": "engine.Animator" },
          "_hapticDelayFromAnimationStart": 0.3,
          "_unlockAudioClipName": "UnlockTest/Unlocked" } } ],
    "children": [
      { "name": "Tap", "rect": { "size": [600, 400] },
        "components": [ { "type": "engine.Image" }, { "type": "engine.Button" } ] },
      { "name": "Title", "rect": { "size": [400, 60] },
        "components": [ { "type": "engine.Text" }, { "type": "LayeredText" } ] },
      { "name": "Back", "rect": { "size": [10, 10] }, "components": [ { "type": "engine.Image" } ] },
      { "name": "Front", "rect": { "size": [10, 10] }, "components": [ { "type": "engine.Image" } ] } ] } })";

// A valid popup that lacks the unlock popup's own component, for the case in which the template
// loads but can't be used.
constexpr const char* kPlainPopup = R"({ "format": "gondel-template/1",
  "root": { "name": "PlainPopup", "components": [ { "type": "PopupView" } ] } })";

// Writes an animator document in which each name gets a trigger, a clip of the given length and a
// state, entered from any state without blending. {"Skip", 0.1f} gives trigger Skip, clip SkipClip
// and state Skip. No transition leads back to Idle, so a state remains current after its clip has
// ended until another trigger fires. Tests rely on that when they ask for the current state.
std::string TriggerStates(const std::vector<std::pair<std::string, float>>& states) {
    std::string parameters, clips, list, transitions;
    for (const auto& [name, length] : states) {
        // Empty for the first entry alone, because the parameters are still empty then. Moving
        // this below the next statement would put a comma at the head of each list.
        const std::string sep = parameters.empty() ? "" : ", ";
        parameters += sep + R"({ "name": ")" + name + R"(", "type": "trigger" })";
        clips += sep + R"({ "name": ")" + name + R"(Clip", "length": )" + std::to_string(length) +
                 R"(, "loop": false })";
        // Always starts with a comma, since the fixed Idle state comes before it in the list.
        list += R"(, { "name": ")" + name + R"(", "clip": ")" + name + R"(Clip" })";
        transitions += sep + R"({ "from": "Any", "to": ")" + name +
                       R"(", "conditions": [ { "param": ")" + name +
                       R"(", "op": "trigger" } ], "duration": 0 })";
    }
    return R"({ "format": "gondel-animator/1", "parameters": [ )" + parameters +
           R"( ], "clips": [ )" + clips +
           R"( ], "layers": [ { "name": "Base Layer", "default": "Idle", "states": [ { "name": "Idle", "clip": null })" +
           list + R"( ], "transitions": [ )" + transitions + " ] } ] }";
}

// The content container's document: titles and icons of "Missions" and
// "Crown", and the unlock popup's template key.
std::shared_ptr<engine::DataAsset> Content(const std::string& popupKey) {
    // nlohmann::json turns a list of pairs that begin with a string into an object. The list of
    // the two finished entries further down holds objects and so becomes an array.
    const nlohmann::json entry = {{"PopupIcon", {{"asset", "UnlockTest/PopupIcon"}}},
                                  {"ButtonIcon", {{"asset", "UnlockTest/ButtonIcon"}}}};
    nlohmann::json missions = entry, crown = entry;
    missions["Name"] = "Missions";
    missions["TitleText"] = "Missions unlocked";
    crown["Name"] = "Crown";
    crown["TitleText"] = "Crown unlocked";
    return std::make_shared<engine::DataAsset>(
        nlohmann::json{{"format", "gondel-data/1"},
                       {"type", "UnlockableFeaturesContentContainer"},
                       {"fields",
                        {{"_unlockFeaturesContents", {missions, crown}},
                         {"_unlockableFeatureContentUnlockPopup", {{"key", popupKey}}},
                         {"_playerJourneyPopupAssetReference", {{"key", ""}}}}}},
        "UnlockTest.data.json");
}

// Makes a new sprite at each call. The tests compare pointers, so the popup's and the button's
// icons stay distinguishable though they are built alike.
std::shared_ptr<engine::Sprite> Icon() {
    return std::make_shared<engine::Sprite>("placeholder.png", engine::Vector2{0.5f, 0.5f},
                                            std::array<float, 4>{}, 100.0f);
}

class UnlockableFeaturesViewsTest : public UnlockableFeaturesFixture {
protected:
    void SetUp() override {
        UnlockableFeaturesFixture::SetUp();
        auto backend = std::make_unique<RecordingAudio>();
        // Taken before the move, after which the unique_ptr is empty. The audio system owns the
        // recorder from then on, and this pointer is for looking only.
        audio = backend.get();
        World().System<engine::AudioSystem>().SetBackend(std::move(backend));
        AddCatalog("unlockable-features",
                   {{"catalog.json", kFeaturesCatalog},
                    {"LobbyButton.tpl.json", kLobbyButton},
                    {"Popup.tpl.json", kPopup},
                    {"PlainPopup.tpl.json", kPlainPopup},
                    {"Button.anim.json", TriggerStates({{"FakeTrail", 0.2f},
                                                        {"EntryProgressBar", 0.2f},
                                                        {"ExitProgressBar", 0.2f}})},
                    {"Popup.anim.json", TriggerStates({{"Unlock", 1.0f}, {"Skip", 0.1f}})}});
        // The sprites are registered as objects under the keys that Content names, so they need no
        // image files and no catalogue entries.
        ASSERT_TRUE(engine::Assets::Register("UnlockTest/PopupIcon", popupIcon));
        ASSERT_TRUE(engine::Assets::Register("UnlockTest/ButtonIcon", buttonIcon));
        for (const char* sound : {"UnlockTest/Progression", "UnlockTest/Unlocked"})
            ASSERT_TRUE(engine::Assets::Register(
                sound, std::make_shared<engine::AudioClip>(
                           sound, std::optional<engine::Duration>(engine::Seconds(1)))));
        MakePopupsManager();
    }

    // A popups manager as the global canvas holds one.
    void MakePopupsManager() {
        engine::GameObject* root =
            engine::GameObject::Create("Popups", &ui.canvasObject->Transform(), true);
        // Inactive while the references are filled in, so that the manager wakes with its parent,
        // panel and buttons in place.
        root->SetActive(false);
        popups = &root->AddComponent<QuarloPopupsManager>();
        engine::GameObject* parent =
            engine::GameObject::Create("PopupParent", &root->Transform(), true);
        engine::Button& panel = MakeButton(parent->Transform(), "Darken", {0, 0, 2000, 2000});
        engine::Button& closeAll = MakeButton(root->Transform(), "CloseAll", {0, 0, 10, 10});
        popups->popupParent = engine::Ref<engine::Transform>(&parent->Transform());
        popups->blockButton = engine::Ref<engine::Button>(&panel);
        popups->darkenAndBlockPanel =
            engine::Ref<engine::Image>(panel.GameObject().GetComponent<engine::Image>());
        popups->closeAllButton = engine::Ref<engine::Button>(&closeAll);
        // The darkening panel starts hidden, and that is settled before the root is activated.
        panel.GameObject().SetActive(false);
        root->SetActive(true);
        Step();
        Step();
    }

    // Registers the content under the key by which the controller looks it up. Tests of absent
    // content leave this call out; the others make it before anything asks for a title, an icon or
    // a popup.
    static void UseContent(const std::string& popupKey = "UnlockTest/Popup") {
        ASSERT_TRUE(
            engine::Assets::Register("UnlockableFeaturesContentContainer", Content(popupKey)));
    }

    // The lobby's group of items with the button's template (inactive) and
    // the unlockable features' group in it.
    void MakeLobbyGroup(bool withTemplate = true) {
        holder = &MakeRect(*ui.rect, "Lobby", {0, 0, 1920, 1080});
        // Nothing below runs until ShowLobby activates the holder, which lets a test prepare the
        // record and the level first.
        holder->GameObject().SetActive(false);
        engine::RectTransform& viewRect = MakeRect(*holder, "Group", {0, 0, 600, 200});
        engine::RectTransform& scrollArea = MakeRect(viewRect, "Scroll", {0, 0, 600, 200});
        auto& scroll = scrollArea.GameObject().AddComponent<engine::ScrollRect>();
        engine::RectTransform& content = MakeRect(scrollArea, "Content", {0, 0, 600, 200});
        auto& grid = content.GameObject().AddComponent<engine::GridLayoutGroup>();
        scroll.SetContent(&content);
        group = &viewRect.GameObject().AddComponent<ScrollableGroupView>();
        group->_maxButtons = 3;
        group->_contentRect = &content;
        group->_scrollRect = &scrollArea;
        group->_grid = &grid;
        features = &viewRect.GameObject().AddComponent<UnlockableFeaturesGroupViewComponent>();
        // The group reaches its features through this list, and the component must be in it before
        // the lobby is shown.
        group->_groupViewComponents.emplace_back(features);
        if (withTemplate) {
            // The template hangs under the holder and not under the grid's content, so the layout
            // counts the made buttons alone. It is set inactive because it serves just as the
            // pattern for them.
            engine::GameObject* buttonTemplate =
                engine::Templates::Instantiate("UnlockTest/LobbyButton", holder);
            ASSERT_NE(buttonTemplate, nullptr);
            buttonTemplate->SetActive(false);
            features->_buttonViewTemplate =
                buttonTemplate->GetComponent<UnlockableFeaturesLobbyButtonView>();
        }
    }
    // Shows the lobby and lets the button show its stored state.
    void ShowLobby() {
        holder->GameObject().SetActive(true);
        StepFor(100ms);
    }
    // Gives the first item that still exists, or null if none was made or the last unlock has
    // removed it.
    UnlockableFeaturesLobbyButtonView* Button() const {
        for (const auto& item : features->Items()) {
            if (item)
                return item->GameObject().GetComponent<UnlockableFeaturesLobbyButtonView>();
        }
        return nullptr;
    }
    // This and the next two helpers dereference the button directly, so a test must know that it
    // exists before calling them.
    std::string LevelText() const { return Button()->_unlockLevelText->GetText(); }
    std::string CountText() const { return Button()->_progressBarText->GetText(); }
    float BarValue() const { return Button()->_progressBar->Value(); }

    // Runs the view flow as the lobby does, recording the button's states
    // and bar values frame by frame.
    struct Frame {
        double time = 0;
        float value = 0;
        std::string state;
    };
    // Starts the flow and samples inside the predicate of StepUntil, so the last frame is recorded
    // before completion is tested. Frames without a button leave no record, since the flow may
    // destroy it. A flow that hasn't completed within the limit fails the test but still returns
    // its frames.
    std::vector<Frame> RunFlow(std::chrono::milliseconds limit = 3s) {
        std::vector<Frame> frames;
        auto flow = Controller().PlayFeatureViewFlow();
        StepUntil(
            [&] {
                if (UnlockableFeaturesLobbyButtonView* button = Button()) {
                    Frame frame{engine::Time::Time(), button->_progressBar->Value(), ""};
                    // The state name stays empty while the animator is idle; States drops such
                    // frames.
                    for (const char* state : {"FakeTrail", "EntryProgressBar", "ExitProgressBar"})
                        if (button->_animator->GetCurrentStateInfo(0).IsName(state))
                            frame.state = state;
                    frames.push_back(frame);
                }
                return flow.Completed();
            },
            limit);
        EXPECT_TRUE(flow.Completed());
        // Gives what the flow has set off a few more frames, so that tests read the settled state
        // afterwards.
        StepFor(100ms);
        return frames;
    }
    // Reduces the frames to the sequence of states: idle, FakeTrail, FakeTrail, EntryProgressBar
    // becomes FakeTrail, EntryProgressBar. A state that returns with nothing but idle frames
    // between counts once.
    static std::vector<std::string> States(const std::vector<Frame>& frames) {
        std::vector<std::string> states;
        for (const Frame& frame : frames)
            if (!frame.state.empty() && (states.empty() || states.back() != frame.state))
                states.push_back(frame.state);
        return states;
    }
    // Counts all light impacts recorded so far, so tests take the number before an action and
    // compare it with the number after.
    size_t LightImpacts() const {
        return std::count_if(device.Haptics().Entries().begin(), device.Haptics().Entries().end(),
                             [](const auto& entry) {
                                 return entry.op == RecordingHaptics::Op::Preset &&
                                        entry.kind == device::HapticKind::LightImpact;
                             });
    }
    // Looks through the manager's queue and skips emptied places. A popup without the unlock
    // component isn't found, so null doesn't mean that the queue is empty.
    UnlockableFeatureContentUnlockPopup* ShownPopup() const {
        for (engine::GameObject* popup : popups->Queue())
            if (popup)
                if (auto* view = popup->GetComponent<UnlockableFeatureContentUnlockPopup>())
                    return view;
        return nullptr;
    }

    std::shared_ptr<engine::Sprite> popupIcon = Icon();
    std::shared_ptr<engine::Sprite> buttonIcon = Icon();
    // ShowFeatureUnlock of a tracked feature ends with `line` and no event.
    void ExpectNoUnlock(const std::string& line) {
        ReadLogin(R"([{"mLl": 5, "fIs": [1]}])");
        std::vector<std::string> unlocked;
        // Declared after the list that its handler writes to, so it is destroyed first and no
        // event can reach a list that is gone. The tests below keep the same order.
        auto subscription = Controller().OnUnlockComplete.AddScoped(
            [&](const std::string& name) { unlocked.push_back(name); });
        Controller().ShowFeatureUnlock("Missions");
        // Time for the loading to fail; checked at once, the absence of an event would prove
        // nothing.
        StepFor(200ms);
        EXPECT_TRUE(Logged(line));
        EXPECT_TRUE(unlocked.empty());
        EXPECT_EQ(ShownPopup(), nullptr);
    }

    // None of these pointers owns its target: the recorder belongs to the audio system, the others
    // to objects under the canvas. The last three stay null until MakeLobbyGroup runs.
    RecordingAudio* audio = nullptr;
    QuarloPopupsManager* popups = nullptr;
    engine::RectTransform* holder = nullptr;
    ScrollableGroupView* group = nullptr;
    UnlockableFeaturesGroupViewComponent* features = nullptr;
};

TEST_F(UnlockableFeaturesViewsTest, AFirstVisitShowsTheNextFeatureAndStoresIt) {
    UseContent();
    // At level 4 Crown (3) is unlocked and Missions (5) comes next, so the bar shows 4-3 = 1 of
    // 5-3 = 2 levels.
    ReadLogin(R"([{"mLl": 3, "fIs": [100]}, {"mLl": 5, "fIs": [1]}])", {{100, "Crown"}});
    MakeLobbyGroup();
    ShowLobby();

    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(group->TotalItems(), 1);
    EXPECT_EQ(LevelText(), "LVL 5");
    EXPECT_EQ(BarValue(), 1);
    EXPECT_EQ(Button()->_progressBar->MaxValue(), 2);
    EXPECT_EQ(CountText(), "1/2");
    EXPECT_EQ(Button()->_featureIcon->Sprite(), buttonIcon);
    // Showing the button for the first time already stores its state, before any flow has run.
    // Later flows start from this record.
    const UnlockableFeatureMetaParams stored = Controller().GetLastViewedUnlockableFeature();
    EXPECT_EQ(stored.LastVisibleProgress, 1);
    EXPECT_EQ(stored.LastVisibleThreshold, 2);
    EXPECT_EQ(stored.LastSeenFeatureModel, Model("Missions", 5, true));

    const std::string before = Stored();
    const auto frames = RunFlow();
    // With the stored and the current state equal, the flow completes without a trigger, a sound
    // or a new record.
    EXPECT_TRUE(States(frames).empty()) << "nothing changed since";
    EXPECT_EQ(Stored(), before);
    EXPECT_EQ(CountText(), "1/2");
    EXPECT_THAT(*audio, Not(Played("UnlockTest/Progression")));
}

TEST_F(UnlockableFeaturesViewsTest, ALevelUpFillsTheBarAnnouncesTheUnlockAndMovesOn) {
    UseContent();
    ReadLogin(R"([{"mLl": 3, "fIs": [101]}, {"mLl": 5, "fIs": [1]}, {"mLl": 9, "fIs": [100]}])",
              {{100, "Crown"}, {101, "Lucky"}});
    // The record as it was left at level 4: 1 of the 2 levels between Lucky and Missions. Raising
    // the level to 5 afterwards creates the difference that the flow has to animate.
    Controller().SaveLastVisibleUnlockableFeatureState(1, 2, Model("Missions", 5, true));
    std::vector<std::string> unlocked;
    auto subscription = Controller().OnUnlockComplete.AddScoped(
        [&](const std::string& name) { unlocked.push_back(name); });
    SetLevel(5);
    MakeLobbyGroup();
    ShowLobby();
    // The button must not jump to the new level when the lobby opens, or there would be nothing
    // left to fill.
    EXPECT_EQ(LevelText(), "LVL 5") << "the stored state first";
    EXPECT_EQ(CountText(), "1/2");

    const size_t impacts = LightImpacts();
    const auto frames = RunFlow();
    EXPECT_EQ(States(frames),
              (std::vector<std::string>{"FakeTrail", "EntryProgressBar", "ExitProgressBar"}));
    EXPECT_THAT(*audio, Played("UnlockTest/Progression"));
    // The fill from 1 to 2 of 2 takes half of the whole bar's second.
    double start = 0, end = 0;
    // The start is the last frame still at 1 and the end the first frame at 2. Leaving the loop
    // there matters: the bar is later reset for the next feature, and its low values would
    // otherwise move the start.
    for (const Frame& frame : frames) {
        if (frame.value >= 2) {
            end = frame.time;
            break;
        }
        if (frame.value <= 1)
            start = frame.time;
    }
    // One frame of error at each end of the fill, since values are sampled once per frame.
    EXPECT_NEAR(end - start, 0.5, 2 * engine::ToSeconds(kFrame));
    EXPECT_GT(LightImpacts(), impacts) << "the light impact after the fill";

    // The unlock popup of the level-5 feature, then the next feature.
    EXPECT_EQ(unlocked, std::vector<std::string>{"Missions"});
    ASSERT_NE(ShownPopup(), nullptr);
    EXPECT_EQ(ShownPopup()->_backgroundFeatureIcon->Sprite(), popupIcon);
    EXPECT_EQ(ShownPopup()->_layeredText->MainText()->GetText(), "Missions unlocked");
    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(LevelText(), "LVL 9");
    // The base is now Missions at level 5, so nothing is done yet of the 9-5 = 4 levels up to
    // Crown.
    EXPECT_EQ(CountText(), "0/4");
    EXPECT_EQ(Controller().GetLastViewedUnlockableFeature().LastSeenFeatureModel,
              Model("Crown", 9, true));
}

TEST_F(UnlockableFeaturesViewsTest, TheLastUnlockRemovesTheButtonAndItsRecord) {
    UseContent();
    ReadLogin(R"([{"mLl": 3, "fIs": [100]}, {"mLl": 5, "fIs": [1]}])", {{100, "Crown"}});
    Controller().SaveLastVisibleUnlockableFeatureState(1, 2, Model("Missions", 5, true));
    // Level 5 unlocks Missions, the highest entry, so no feature is left for the button to
    // announce.
    SetLevel(5);
    MakeLobbyGroup();
    ShowLobby();
    int refreshed = 0;
    // Counts the self-destroy event, which must come exactly once even though the button ends in
    // the middle of its own flow step.
    Button()->AddOnSelfDestroyEvent([&] { ++refreshed; });

    RunFlow();
    EXPECT_NE(ShownPopup(), nullptr);
    EXPECT_EQ(Button(), nullptr);
    EXPECT_EQ(refreshed, 1);
    EXPECT_EQ(group->Grid()->Transform().ChildCount(), 0) << "the layout no longer counts it";
    // A leftover record would make the next start show a feature that is already unlocked.
    EXPECT_FALSE(engine::Prefs::Store().HasKey("PlayerJourney_4711"));
    // The button has also taken its step out of the controller's list, so later flows won't call
    // it.
    EXPECT_EQ(Controller().FlowViewTaskCount(), 0u);
}

TEST_F(UnlockableFeaturesViewsTest, ALevelThatUnlocksNothingOnlyFillsTheBar) {
    UseContent();
    ReadLogin(R"([{"mLl": 5, "fIs": [100]}, {"mLl": 9, "fIs": [1]}])", {{100, "Crown"}});
    // Level 6 is one past Crown's 5, on the way to Missions at 9: 1 of 4.
    SetLevel(6);
    MakeLobbyGroup();
    ShowLobby();
    EXPECT_EQ(CountText(), "1/4");

    // Changed after the lobby was shown, so the record still says 1 and the flow fills from 1 to 2
    // of 4.
    SetLevel(7);
    const auto frames = RunFlow();
    EXPECT_EQ(States(frames).size(), 3u);
    EXPECT_EQ(BarValue(), 2);
    EXPECT_EQ(CountText(), "2/4");
    EXPECT_EQ(LevelText(), "LVL 9");
    // The whole bar animation plays, but no unlock level was crossed and no popup may be queued.
    EXPECT_EQ(ShownPopup(), nullptr);
    EXPECT_EQ(popups->ShownPopups(), 0);
    EXPECT_EQ(Controller().GetLastViewedUnlockableFeature().LastVisibleProgress, 2);
}

TEST_F(UnlockableFeaturesViewsTest, AStoredThresholdOfZeroSetsTheBarAtOnce) {
    UseContent();
    ReadLogin(R"([{"mLl": 3, "fIs": [100]}, {"mLl": 5, "fIs": [1]}])", {{100, "Crown"}});
    // A threshold of 0 gives the bar no length to fill over, so the view sets it at once and logs
    // that. The flow then goes on to the current state, 4-3 of 5-3.
    Controller().SaveLastVisibleUnlockableFeatureState(0, 0, Model("Missions", 5, true));
    MakeLobbyGroup();
    ShowLobby();
    EXPECT_EQ(CountText(), "0/0");

    RunFlow();
    EXPECT_TRUE(Logged("Lobby button bar has no levels (0); set at once"));
    EXPECT_EQ(CountText(), "1/2") << "then the current state";
}

TEST_F(UnlockableFeaturesViewsTest, AButtonRegistersItsFlowStepOnceAndNeverRunsAfterItsEnd) {
    UseContent();
    ReadLogin(R"([{"mLl": 5, "fIs": [1]}])");
    MakeLobbyGroup();
    ShowLobby();
    UnlockableFeaturesLobbyButtonView* button = Button();
    ASSERT_NE(button, nullptr);
    // Disabling and enabling runs the button's start-up code again. Three rounds would leave more
    // than one entry if it registered without checking.
    for (int i = 0; i < 3; ++i) {
        button->GameObject().SetActive(false);
        Step();
        button->GameObject().SetActive(true);
        Step();
    }
    EXPECT_EQ(Controller().FlowViewTaskCount(), 1u);

    // Destroyed from outside and not by its own flow; the registration must go in this case as
    // well.
    engine::Destroy(&button->GameObject());
    Step();
    EXPECT_EQ(Controller().FlowViewTaskCount(), 0u);
    auto flow = Controller().PlayFeatureViewFlow();
    EXPECT_TRUE(flow.Completed());
    // Runs on for a while so that work left over from the destroyed button would get its chance to
    // show up.
    StepFor(100ms);
}

TEST_F(UnlockableFeaturesViewsTest, ATapDuringTheUnlockSkipsItAndTheNextOneCloses) {
    UseContent();
    ReadLogin(R"([{"mLl": 5, "fIs": [1]}])");
    std::vector<std::string> unlocked;
    auto subscription = Controller().OnUnlockComplete.AddScoped(
        [&](const std::string& name) { unlocked.push_back(name); });
    Controller().ShowFeatureUnlock("Missions");
    ASSERT_TRUE(StepUntil([&] { return ShownPopup() != nullptr; }, 1s));
    // The event marks the queueing of the popup, not its closing; listeners must not take it to
    // mean that the player has seen the popup.
    EXPECT_EQ(unlocked, std::vector<std::string>{"Missions"}) << "raised when queued";
    UnlockableFeatureContentUnlockPopup* popup = ShownPopup();
    // About 0.1 s into the animation, before the haptic delay of 0.3 s and long before the end at
    // 1 s.
    StepFor(100ms);
    EXPECT_TRUE(popup->_animator->GetCurrentStateInfo(0).IsName("Unlock"));
    EXPECT_TRUE(popup->IsSkipable());

    const size_t impacts = LightImpacts();
    popup->_button->Click();
    StepFor(100ms);
    EXPECT_TRUE(popup->_animator->GetCurrentStateInfo(0).IsName("Skip"));
    // A skip gives its own light impact at once, in place of the one that the delay would have
    // brought.
    EXPECT_EQ(LightImpacts(), impacts + 1);
    EXPECT_TRUE(Logged("The unlock animation for the content unlock popup was skipped"));
    EXPECT_THAT(*audio, Not(Played("UnlockTest/Unlocked"))) << "skipped before the haptic delay";
    // The first tap only shortens the animation. The popup stays open until a second tap, so an
    // impatient tap doesn't close it unread.
    EXPECT_FALSE(popup->IsClosing());

    popup->_button->Click();
    EXPECT_TRUE(popup->IsClosing());
    EXPECT_TRUE(StepUntil([&] { return popups->ShownPopups() == 0; }, 1s));
}

TEST_F(UnlockableFeaturesViewsTest, AnUnlockPlayedToTheEndClosesAtTheFirstTap) {
    UseContent();
    ReadLogin(R"([{"mLl": 5, "fIs": [1]}])");
    Controller().ShowFeatureUnlock("Missions");
    ASSERT_TRUE(StepUntil([&] { return ShownPopup() != nullptr; }, 1s));
    UnlockableFeatureContentUnlockPopup* popup = ShownPopup();
    const size_t impacts = LightImpacts();
    // 0.25 s is still short of the delay of 0.3 s; the 0.15 s that follow bring the total to 0.4 s
    // and past it.
    StepFor(250ms);
    EXPECT_THAT(*audio, Not(Played("UnlockTest/Unlocked")));
    StepFor(150ms);
    EXPECT_THAT(*audio, Played("UnlockTest/Unlocked")) << "the unlock sound after the haptic delay";
    EXPECT_EQ(LightImpacts(), impacts + 1) << "the first of the preset pair";
    // The popup stops being skippable when its animation has run out. From then on a tap closes
    // it, which is why one is enough here.
    ASSERT_TRUE(StepUntil([&] { return !popup->IsSkipable(); }, 2s));
    EXPECT_FALSE(Logged("was skipped"));

    popup->_button->Click();
    EXPECT_TRUE(popup->IsClosing());
}

TEST_F(UnlockableFeaturesViewsTest, MissingContentEndsThePopupsWithTheirLines) {
    ExpectErrors({"Unable to get UnlockableFeaturesContentContainer"});
    ReadLogin(R"([{"mLl": 5, "fIs": [1]}])");
    std::vector<std::string> unlocked;
    auto subscription = Controller().OnUnlockComplete.AddScoped(
        [&](const std::string& name) { unlocked.push_back(name); });

    // UseContent isn't called in this test, so each request for the container fails. The getters
    // still complete and return an empty value instead of throwing.
    auto title = Controller().GetFeatureTitleText("Missions");
    auto icon = Controller().GetLobbyButtonIcon("Missions");
    ASSERT_TRUE(Finish(title));
    ASSERT_TRUE(Finish(icon));
    EXPECT_EQ(title.Result(), std::nullopt);
    EXPECT_EQ(icon.Result(), nullptr);
    Controller().ShowFeatureUnlock("Missions");
    auto journey = Controller().OpenPlayerJourneyPopup();
    ASSERT_TRUE(Finish(journey));
    StepFor(200ms);
    EXPECT_TRUE(
        Logged("Unable to get UnlockableFeaturesContentContainer. Make sure your "
               "IContentContainerGameAdapter implementation can provide it."));
    EXPECT_TRUE(Logged(
        "Can't open Unlockable feature content unlock popup. Content container load failed"));
    EXPECT_TRUE(Logged("Can't open player journey popup. Content container load failed"));
    EXPECT_EQ(popups->ShownPopups(), 0);
    // No popup was queued, so no unlock may be announced to listeners.
    EXPECT_TRUE(unlocked.empty());

    // Without a container the button shows nothing and stores nothing.
    MakeLobbyGroup();
    ShowLobby();
    // The button itself is made all the same, since its template doesn't depend on the content.
    ASSERT_NE(Button(), nullptr);
    EXPECT_EQ(LevelText(), "");
    EXPECT_FALSE(engine::Prefs::Store().HasKey("PlayerJourney_4711"));
}

TEST_F(UnlockableFeaturesViewsTest, AMissingUnlockPopupTemplateOpensNothing) {
    // The content loads, but the popup key it names is in no catalogue.
    UseContent("UnlockTest/NoSuchPopup");
    ExpectNoUnlock("Cannot load UnlockTest/NoSuchPopup game object.");
}

TEST_F(UnlockableFeaturesViewsTest, APopupWithoutTheUnlockPopupRaisesNothing) {
    // Here the key resolves and the template can be made, yet it has no component to fill with
    // title and icons.
    UseContent("UnlockTest/PlainPopup");
    ExpectNoUnlock("UnlockTest/PlainPopup carries no UnlockableFeatureContentUnlockPopup");
}

TEST_F(UnlockableFeaturesViewsTest, ATapOnTheButtonAsksForThePlayerJourneyPopup) {
    UseContent();
    ReadLogin(R"([{"mLl": 5, "fIs": [1]}])");
    MakeLobbyGroup();
    ShowLobby();
    // The log line below shows that the tap has reached the controller's journey popup, which then
    // ends without opening anything.
    Button()->_button->Click();
    StepFor(100ms);
    EXPECT_TRUE(Logged("Can't open player journey popup. Content container load failed"))
        << "no player-journey popup in the content yet";
}

TEST_F(UnlockableFeaturesViewsTest, AGroupWithoutItsButtonTemplateMakesNothing) {
    ExpectErrors({"Cannot show the unlockable features lobby button"});
    ReadLogin(R"([{"mLl": 5, "fIs": [1]}])");
    // Leaves the view template null. The group must report this once it is shown and stay empty
    // instead of making a broken item.
    MakeLobbyGroup(false);
    ShowLobby();
    EXPECT_TRUE(
        Logged("Cannot show the unlockable features lobby button: its view template is missing"));
    EXPECT_TRUE(features->Items().empty());
    EXPECT_EQ(group->TotalItems(), 0);
}

}  // namespace

namespace {

// Derives from the plain features fixture, so none of the small test templates or icons are
// registered and the keys resolve to the shipped assets.
class UnlockableFeaturesShippedAssetsTest : public UnlockableFeaturesFixture {};

// The app's own content: every feature of the platform and of the game has
// its title and icons, and the two templates carry their views, wired.
TEST_F(UnlockableFeaturesShippedAssetsTest, TheShippedContentCoversEveryFeature) {
    // Comes first, since the requests below find their content through the shipped catalogue.
    UseShippedAssets();
    UnlockableFeaturesController::FeatureIdsToNames table;
    // Starts with the platform's ids 1 and 2; the loop adds 100 to 109 and the closing brackets
    // follow in ReadLogin. That makes 2 + 10 = 12 features at one level.
    std::string jFs = R"([{"mLl": 2, "fIs": [1, 2)";
    const char* names[] = {"Crown",    "Lucky",  "WildDiscardAll", "Freeze",     "SuperCube",
                           "Momentum", "Phases", "DrawTwo",        "GoldenKing", "GoldenDrawFour"};
    for (int32_t i = 0; i < 10; ++i) {
        table.emplace_back(100 + i, names[i]);
        jFs += ", " + std::to_string(100 + i);
    }
    ReadLogin(jFs + "]}]", table);
    // An assertion and not a mere expectation, because the loop dereferences the feature at each
    // of the 12 positions.
    ASSERT_EQ(Controller().GetFeaturesAmount(), 12);
    for (int32_t order = 0; order < 12; ++order) {
        const std::string name = Controller().GetFeatureByOrder(order, true)->FeatureName;
        auto title = Controller().GetFeatureTitleText(name);
        auto popupIcon = Controller().GetFeaturePopupIcon(name);
        auto buttonIcon = Controller().GetLobbyButtonIcon(name);
        ASSERT_TRUE(Finish(title) && Finish(popupIcon) && Finish(buttonIcon));
        // A title that is absent and one that is blank both fail, as the fallback is the empty
        // string.
        EXPECT_NE(title.Result().value_or(""), "") << name;
        EXPECT_NE(popupIcon.Result(), nullptr) << name;
        EXPECT_NE(buttonIcon.Result(), nullptr) << name;
    }
    ASSERT_NE(Controller().ContentContainer(), nullptr);
    EXPECT_EQ(Controller().ContentContainer()->UnlockableFeatureContentUnlockPopup().Key(),
              "UnlockableFeatureContentUnlockPopup");

    engine::GameObject* button =
        engine::Templates::Instantiate("UnlockableFeaturesLobbyButton", ui.rect);
    ASSERT_NE(button, nullptr);
    auto* view = button->GetComponent<UnlockableFeaturesLobbyButtonView>();
    ASSERT_NE(view, nullptr);
    // Each reference the view uses must resolve. Renaming a child in the template without changing
    // its reference shows up here as a null.
    EXPECT_TRUE(view->_featureIcon && view->_unlockLevelText && view->_button &&
                view->_progressBar && view->_progressBarText && view->_animator);
    engine::GameObject* popupObject =
        engine::Templates::Instantiate("UnlockableFeatureContentUnlockPopup", ui.rect);
    ASSERT_NE(popupObject, nullptr);
    auto* popup = popupObject->GetComponent<UnlockableFeatureContentUnlockPopup>();
    ASSERT_NE(popup, nullptr);
    EXPECT_TRUE(popup->_button && popup->_layeredText && popup->_backgroundFeatureIcon &&
                popup->_foregroundFeatureIcon && popup->_animator);
    EXPECT_TRUE(popup->Block());
    // Lets both new instances run for some frames rather than checking just their construction.
    StepFor(100ms);
}

}  // namespace
