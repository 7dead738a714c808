/*
 * Builds the surroundings a jackpot popup needs in a test and gives the cases short steps to drive
 * it. SetUp starts the peer, points the bundle address at it and registers popup templates by
 * name; the content container refers to them by those names, and the Make functions build the
 * objects when a template is wanted. A case changes the settings first if it needs to, then calls
 * MakeEvergreen and CompleteTier, and calls NextTierHeldAt before the tap that asks for progress
 * again. The helpers wait by pumping frames rather than blocking, so the controller's tasks can go
 * on meanwhile.
 */
#pragma once

#include <condition_variable>
#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>

#include "crafting/RegisterCraftingTypes.h"
#include "crafting/content/CraftingKeyedAssetsContentContainer.h"
#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/ProgressBarView.h"
#include "crafting/views/RegisterCraftingViewTypes.h"
#include "crafting/views/TierAssignJackpotCollectPopupView.h"
#include "crafting/views/TierCompletedPopupView.h"
#include "crafting/views/TransitionScreen.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Templates.h"
#include "engine/storage/ProgramFolder.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "platform/adapter/AdapterFixture.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloRestClient.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/NullGeneralAdapter.h"
#include "support/RecordingCommsAdapter.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/TestHttpPeer.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeCraftingServer.h"
#include "support/fake_server/FakeGameServer.h"

// The jackpot popups as the app shows them: the real evergreen controller
// against the fake crafting server over loopback (its villages from the
// build's bundles on the content host), the platform adapter's popups,
// goods and sounds, the haptics controller on the fake device, and popup
// templates of the test's own whose screens enter in 0.5 s and leave in
// 0.3 s on "Entry" and "Exit" (the transition screen's clips call its three
// sound methods: the start at 0, the loop at 0.4 s, the end as it leaves).
class TierPopupsFixture : public AdapterFixture {
protected:
    // Template names tie two places together: SetUp registers a factory under each and puts a
    // reference with the same name into the container, so both must use the same constant.
    static constexpr const char* TIER_POPUP = "Test/TierCompletedPopup";
    static constexpr const char* ASSIGN_POPUP = "Test/TierAssignPopup";
    static constexpr const char* BUILD_ANIMATION = "Test/BuildAnimation";

    // Both transitions start from "Any" with duration 0, so Exit can be taken while the "In" clip
    // still plays. The state names are what the cases compare with, and stepping 0.6 s after Entry
    // leaves the 0.5 s clip finished by 0.1 s.
    static constexpr const char* SCREEN_STATES = R"({
      "format": "gondel-animator/1",
      "parameters": [ { "name": "Entry", "type": "trigger" },
                      { "name": "Exit", "type": "trigger" } ],
      "clips": [ { "name": "In", "length": 0.5, "loop": false },
                 { "name": "Out", "length": 0.3, "loop": false } ],
      "layers": [ { "name": "Base Layer", "default": "Hidden",
        "states": [ { "name": "Hidden", "clip": null },
                    { "name": "Shown", "clip": "In" },
                    { "name": "Gone", "clip": "Out" } ],
        "transitions": [
          { "from": "Any", "to": "Shown", "duration": 0,
            "conditions": [ { "param": "Entry", "op": "trigger" } ] },
          { "from": "Any", "to": "Gone", "duration": 0,
            "conditions": [ { "param": "Exit", "op": "trigger" } ] } ] } ] })";
    // The same states as SCREEN_STATES, with events that name methods of TransitionScreen;
    // renaming one there means renaming it here. The loop event at 0.4 s falls inside the 0.5 s
    // entry, and the end event comes 0.05 s into leaving, 0.25 s before that clip is over.
    static constexpr const char* TRANSITION_STATES = R"({
      "format": "gondel-animator/1",
      "parameters": [ { "name": "Entry", "type": "trigger" },
                      { "name": "Exit", "type": "trigger" } ],
      "clips": [ { "name": "In", "length": 0.5, "loop": false,
                   "events": [ { "time": 0, "method": "PlayTransitionStartAudio" },
                               { "time": 0.4, "method": "PlayTransitioningAudioOnLoop" } ] },
                 { "name": "Out", "length": 0.3, "loop": false,
                   "events": [ { "time": 0.05, "method": "PlayTransitionEndAudio" } ] } ],
      "layers": [ { "name": "Base Layer", "default": "Hidden",
        "states": [ { "name": "Hidden", "clip": null },
                    { "name": "Shown", "clip": "In" },
                    { "name": "Gone", "clip": "Out" } ],
        "transitions": [
          { "from": "Any", "to": "Shown", "duration": 0,
            "conditions": [ { "param": "Entry", "op": "trigger" } ] },
          { "from": "Any", "to": "Gone", "duration": 0,
            "conditions": [ { "param": "Exit", "op": "trigger" } ] } ] } ] })";
    // The first decision's screen: the triggers are known, no transition
    // takes them.
    static constexpr const char* STUCK_STATES = R"({
      "format": "gondel-animator/1",
      "parameters": [ { "name": "Entry", "type": "trigger" },
                      { "name": "Exit", "type": "trigger" } ],
      "clips": [],
      "layers": [ { "name": "Base Layer", "default": "Hidden",
        "states": [ { "name": "Hidden", "clip": null } ], "transitions": [] } ] })";

    // What the template sets that the cases vary.
    struct PopupSettings {
        // MakeTierPopup copies this and the next flag into the view, so a change after the popup
        // is built has no effect on it.
        bool showAwardedScreen = true;
        bool closeVillageAfterTransition = false;
        // Gives the stuck controller to the first screen alone; the background and the rewards
        // screen still take their triggers.
        bool stuckFirstScreen = false;
    };

    struct General : NullGeneralAdapter {
        // Reads the member on each call, so SetUp can fill in the address after the adapter is
        // constructed, once the peer is listening.
        std::optional<std::string> GetCdnBasePath() override { return cdn; }
        std::string cdn;
    };

    // A gate a content-host route waits at until opened.
    struct Gate {
        // The flag stays true, so opening twice is harmless: TearDown opens the gate again even
        // when the case already did.
        void Open() {
            {
                std::lock_guard lock(mutex);
                open = true;
            }
            // Notified after the lock is released, so a woken thread does not run straight into a
            // held mutex.
            opened.notify_all();
        }
        void Wait() {
            std::unique_lock lock(mutex);
            // The predicate covers spurious wake-ups and a gate opened before anyone waits; in
            // that case the wait returns at once.
            opened.wait(lock, [&] { return open; });
        }
        std::mutex mutex;
        std::condition_variable opened;
        // Guarded by the mutex and never set back to false, so holding another download takes a
        // new Gate.
        bool open = false;
    };

    void SetUp() override {
        AdapterFixture::SetUp();
        RegisterCraftingTypes(engine::Types::Global());
        RegisterCraftingViewTypes(engine::Types::Global());
        // This is static state that outlives the fixture, so TearDown sets a level again. Some
        // cases count log lines, which have to get past the minimum level.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        // Has to come before BaseUrl is used below. A failed ASSERT here ends SetUp and skips the
        // test body, but TearDown still runs, so TearDown must cope with members that were never
        // filled.
        ASSERT_NE(peer.Listen(), 0);
        QuarloRestClient::SetDp(std::string_view("test-signing-key"));
        peer.ServeFolder("/cdn", engine::ProgramFolder() / "peer" / "cdn");
        // The trailing slash matters: a bundle named "crafting/village_4.tar.gz" is appended to
        // this and becomes the path "/cdn/crafting/village_4.tar.gz", the one NextTierHeldAt
        // routes.
        general.cdn = peer.BaseUrl() + "/cdn/";
        screenStates = engine::AnimatorControllerParser::Parse(SCREEN_STATES, "screen");
        transitionStates = engine::AnimatorControllerParser::Parse(TRANSITION_STATES, "transition");
        stuckStates = engine::AnimatorControllerParser::Parse(STUCK_STATES, "stuck");
        ASSERT_NE(screenStates, nullptr);
        ASSERT_NE(transitionStates, nullptr);
        ASSERT_NE(stuckStates, nullptr);
        for (const char* name : {"TierDone", "TransitionStart", "TransitionLoop", "TransitionEnd"})
            clips[name] = std::make_shared<engine::AudioClip>(
                name, std::optional<engine::Duration>(engine::Seconds(1)));
        // The factory captures the fixture and reads settings when it runs, not here, so a case
        // can still change them in its body.
        engine::Templates::Register(TIER_POPUP, [this] { return MakeTierPopup(); });
        engine::Templates::Register(ASSIGN_POPUP, [this] { return MakeAssignPopup(); });
        // The next village's structures each take a build animation.
        engine::Templates::Register(BUILD_ANIMATION, [this] {
            auto root = engine::GameObject::CreateDetached("BuildAnimation");
            root->AddComponent<engine::Animator>().SetController(stuckStates);
            return root;
        });
        container = std::make_shared<CraftingKeyedAssetsContentContainer>();
        container->tierCompletedPopupView =
            CraftingKeyedAssetsContentContainer::TemplateRef(TIER_POPUP);
        container->tierAssignJackpotCollectPopupView =
            CraftingKeyedAssetsContentContainer::TemplateRef(ASSIGN_POPUP);
        container->buildStructureAnimations = {
            CraftingKeyedAssetsContentContainer::TemplateRef(BUILD_ANIMATION)};
        containers = std::make_unique<FixedContentContainerAdapter>(container);
        FetchShared();
    }
    void TearDown() override {
        // A case that stops early may leave a handler of the peer blocked at the gate. It is
        // opened before anything else so that the handler can finish before the peer is stopped.
        if (villageGate)
            villageGate->Open();
        QuarloRestClient::SetDp(std::string_view());
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        // The base is torn down while the peer still listens, so requests made during that step
        // still have a server to reach.
        AdapterFixture::TearDown();
        peer.Stop();
    }

    // Steps frames (with real pauses for the peer) until task ends.
    template <typename T>
    T Await(const engine::Task<T>& task) {
        const bool done = PumpUntil([&] { return task.Completed(); }, std::chrono::seconds(20));
        // EXPECT rather than ASSERT, because ASSERT returns without a value and so does not
        // compile in a function that returns one.
        EXPECT_TRUE(done) << "the task did not end";
        if constexpr (std::is_void_v<T>) {
            if (done)
                task.Result();
        } else {
            // After a timeout the result is not touched; the caller gets a default value, such as
            // false or a null pointer, so T must be default constructible.
            if (!done)
                return T{};
            return task.Result();
        }
    }

    // The controller gets plain pointers to members of this fixture, which keeps ownership; they
    // must stay in place as long as the controller uses them. The same controller can be fetched
    // later through Instance, as a case that completes a second tier does.
    QuarloCraftingController& MakeEvergreen() {
        QuarloCraftingController::Initialize(ControllerType::Evergreen, &general, &comms, &goods,
                                             &Adapter(), &Adapter(), nullptr, containers.get(),
                                             &QuarloHapticsController::Instance(), peer.BaseUrl());
        QuarloCraftingController* made = QuarloCraftingController::Instance();
        EXPECT_NE(made, nullptr);
        return *made;
    }

    // The peer's tier answered as completed, read into the model; then the
    // tier check, which shows the popup.
    TierCompletedPopupView* CompleteTier(QuarloCraftingController& controller) {
        engine::Json progress = FakeCraftingServer::DefaultProgress();
        progress["tSe"] = "C";
        crafting.SetAnswer(FakeCraftingServer::PROGRESS, progress);
        // The check below works from the model, so the completed tier has to be read into it
        // first.
        EXPECT_TRUE(Await(controller.UpdateCraftingData(true)));
        // Not awaited: the case needs control back while the popup is open, so ShownPopup looks
        // for the popup by polling instead.
        engine::Forget(controller.CheckJackpotAndTierCompleted(true), "test");
        return ShownPopup(controller);
    }
    TierCompletedPopupView* ShownPopup(QuarloCraftingController& controller) {
        PumpUntil([&] { return controller.TierCompletedInstance() != nullptr; },
                  std::chrono::seconds(10));
        // The result of the pump is not checked. If no popup came within 10 s, the cast of a null
        // pointer gives null, as it does for an instance of another type, and callers assert on
        // that.
        return dynamic_cast<TierCompletedPopupView*>(controller.TierCompletedInstance());
    }
    // The next tier, in the village of the build's second bundle, which
    // the content host holds back until the gate opens (none: at once).
    void NextTierHeldAt(bool held) {
        engine::Json next = FakeCraftingServer::DefaultProgress();
        // Cases recognise the loaded tier by this number: they expect the model's Tier->Id to be 4
        // afterwards.
        next["tOId"] = 4;
        next["cUl"] = 4;
        next["cTBAs"] = {"crafting/village_4.tar.gz"};
        next.erase("nTBAs");
        crafting.SetAnswer(FakeCraftingServer::PROGRESS, next);
        // Without a gate the folder served since SetUp answers the download.
        if (!held)
            return;
        villageGate = std::make_shared<Gate>();
        // The handler captures its own shared pointer, not the member, so its gate stays alive and
        // unchanged even if a later call puts a new one into villageGate.
        const std::shared_ptr<Gate> gate = villageGate;
        peer.On("GET", "/cdn/crafting/village_4.tar.gz", [gate](const TestHttpPeer::Request&) {
            // Blocks the thread that runs the handler, so the download stays unanswered until the
            // case opens the gate or TearDown does.
            gate->Wait();
            TestHttpPeer::Reply reply;
            // Binary mode keeps the archive's bytes unchanged. If the file cannot be opened, the
            // reply has an empty body and no error is raised here.
            std::ifstream in(
                engine::ProgramFolder() / "peer" / "cdn" / "crafting" / "village_4.tar.gz",
                std::ios::binary);
            reply.body.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
            return reply;
        });
    }

    // Looks at the whole hierarchy: the loading indicator counts as not showing once its parent
    // screen is inactive, even if its own flag is still on. An empty reference gives false.
    static bool Showing(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveInHierarchy();
    }
    // The haptics controller's constant vibrations so far, by duration.
    std::vector<float> Vibrations() const {
        std::vector<float> durations;
        for (const RecordingHaptics::Entry& entry : device.Haptics().Entries())
            if (entry.op == RecordingHaptics::Op::Constant)
                durations.push_back(entry.duration);
        return durations;
    }
    // One preset per duration, the other two values fixed at 0.5, so the duration alone tells
    // patterns apart in Vibrations.
    static QuarloHapticPattern Pattern(std::vector<float> durations) {
        std::vector<QuarloHapticPreset> presets;
        for (float duration : durations)
            presets.emplace_back(0.5f, 0.5f, duration);
        return QuarloHapticPattern(std::move(presets));
    }

    std::unique_ptr<engine::GameObject> MakeTierPopup() {
        auto root = engine::GameObject::CreateDetached("TierPopup", true);
        // Adds a child of the root with its own animator and returns a pointer to it; the root
        // owns the object.
        const auto screen = [&](const char* name,
                                const std::shared_ptr<const engine::AnimatorController>& states,
                                bool active) {
            engine::RectTransform& rect = MakeRect(root->Transform(), name, {0, 0, 400, 300});
            rect.GameObject().AddComponent<engine::Animator>().SetController(states);
            rect.GameObject().SetActive(active);
            return &rect.GameObject();
        };
        auto& view = root->AddComponent<TierCompletedPopupView>();
        view.background = screen("Background", screenStates, true);
        view.villageCompletedScreen = screen(
            "VillageCompleted", settings.stuckFirstScreen ? stuckStates : screenStates, true);
        // Left active on purpose: a case expects it to be hidden after one step, which shows that
        // the view turned it off.
        view.villageCompletedLoadingIndicationHolder =
            &MakeRect(view.villageCompletedScreen->Transform(), "Loading", {0, 0, 50, 50})
                 .GameObject();
        // The rewards and transition screens start inactive, so a case that sees them showing
        // knows the view switched them on.
        view.tierRewardsScreen = screen("Rewards", screenStates, false);
        view.rewardGoodsContainer =
            &MakeRect(view.tierRewardsScreen->Transform(), "Goods", {0, 0, 300, 100}).GameObject();
        engine::GameObject* transition = screen("Transition", transitionStates, false);
        // Placed on the object that has the animator, where the clip events call its methods by
        // name.
        auto& sounds = transition->AddComponent<TransitionScreen>();
        sounds.transitionStartAudioClip = clips["TransitionStart"];
        sounds.transitiongAudioClip = clips["TransitionLoop"];
        sounds.transitionEndAudioClip = clips["TransitionEnd"];
        view.transitionScreen = transition;
        engine::RectTransform& bar = MakeRect(transition->Transform(), "Bar", {0, 0, 300, 20});
        auto& slider = bar.GameObject().AddComponent<engine::Slider>();
        auto& progress = bar.GameObject().AddComponent<ProgressBarView>();
        progress.progressBar = &slider;
        // Starts hidden, so cases can tell whether and when the view shows it. Being a child of
        // the transition screen, it is also invisible while that screen is off.
        bar.GameObject().SetActive(false);
        view.progressBarView = &progress;
        // A child of the root and not of a screen, so the same button takes the tap whichever
        // screen is active.
        view.progressButton = &MakeButton(root->Transform(), "Button", {0, 0, 400, 300});
        view.tierCompletedAudioClip = clips["TierDone"];
        // These durations differ from the awarded pattern's 0.07, so a case can tell which of the
        // two patterns played.
        view.entryAnimationHapticPattern = Pattern({0.05f, 0.06f});
        view.tierAwardedHapticPattern = Pattern({0.07f});
        view._showAwardedScreen = settings.showAwardedScreen;
        view._shouldCloseVillageAfterTrasition = settings.closeVillageAfterTransition;
        return root;
    }

    // Unlike the tier popup, this one has a single animator, on the root itself, which the view
    // gets directly through _animator.
    std::unique_ptr<engine::GameObject> MakeAssignPopup() {
        auto root = engine::GameObject::CreateDetached("AssignPopup", true);
        root->AddComponent<engine::Animator>().SetController(screenStates);
        auto& view = root->AddComponent<TierAssignJackpotCollectPopupView>();
        view._animator = root->GetComponent<engine::Animator>();
        view.rewardGoodsContainer =
            &MakeRect(root->Transform(), "Goods", {0, 0, 300, 100}).GameObject();
        view.progressButton = &MakeButton(root->Transform(), "Button", {0, 0, 400, 300});
        view.entryAnimationHapticPattern = Pattern({0.05f});
        return root;
    }

    // Members are constructed in this order and destroyed in reverse: server needs peer and
    // crafting needs server, so these three must stay in sequence.
    TestHttpPeer peer;
    FakeGameServer server{peer};
    FakeCraftingServer crafting{server};
    General general;
    RecordingCommsAdapter comms;
    RecordingGoodsAdapter goods;
    std::shared_ptr<CraftingKeyedAssetsContentContainer> container;
    std::unique_ptr<FixedContentContainerAdapter> containers;
    std::shared_ptr<const engine::AnimatorController> screenStates, transitionStates, stuckStates;
    // Filled in SetUp and read with operator[], so a misspelled name silently adds a null clip
    // instead of failing.
    std::map<std::string, std::shared_ptr<engine::AudioClip>> clips;
    PopupSettings settings;
    // Null until a case holds a village back; TearDown checks for that.
    std::shared_ptr<Gate> villageGate;
    // Declared last and so destroyed first, while the settings, clips and animator states that the
    // registered factories read still exist.
    engine::TemplateRegistrationScope templates;
};
