/*
 * Builds crafting villages in memory and records what their views do, so tests can compare strings
 * instead of inspecting objects. SetUp parses one animator controller, registers the animation
 * templates that use it and points the container's references at them. MakeController then hands
 * the sound and haptics recorders to a controller as plain pointers, so it has to be called after
 * SetUp. SetLevels and SetStructures replace the model's tier, while Village makes the matching
 * objects separately, so a test has to keep the two in step. Shown and StateOf turn a view's state
 * into short text.
 */
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "crafting/views/CraftingBuildingAnimation.h"
#include "crafting/views/CraftingVillageStructureInitializerView.h"
#include "crafting/views/CraftingVillageStructureView.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "platform/audio/IQuarloHapticsController.h"
#include "platform/audio/QuarloHapticPattern.h"
#include "platform/contract/ISoundsGameAdapter.h"

#include "crafting/CraftingControllerFixture.h"

// The village views on the crafting controller's test variant: the
// content container holds a build animation (with its sounds) and a damaged
// animation, sounds and haptics are recorded with the frame they came in,
// and Village builds a village of structure views the way the authored
// ones are made.
class VillageViewsFixture : public CraftingControllerFixture {
protected:
    // Each key is used twice in SetUp, to register a factory and to make the container's reference
    // to it. The reference finds its template through this text.
    static constexpr const char* BUILD_ANIMATION = "Test/BuildAnimation";
    static constexpr const char* DAMAGED_ANIMATION = "Test/DamagedAnimation";

    // "buildStart" loops a 1 s clip; "buildEnd" plays 0.5 s once.
    static constexpr const char* STATES = R"({
      "format": "gondel-animator/1",
      "clips": [ { "name": "Loop", "length": 1, "loop": true },
                 { "name": "End", "length": 0.5, "loop": false },
                 { "name": "Damaged", "length": 1, "loop": true },
                 { "name": "Attack", "length": 0.5, "loop": false } ],
      "layers": [ { "name": "Base Layer", "default": "idle",
        "states": [ { "name": "idle", "clip": null },
                    { "name": "buildStart", "clip": "Loop" },
                    { "name": "buildEnd", "clip": "End" },
                    { "name": "overrideStart", "clip": "Loop" },
                    { "name": "overrideEnd", "clip": "End" },
                    { "name": "damagedStart", "clip": "Damaged" },
                    { "name": "attackStart", "clip": "Attack" } ],
        "transitions": [] } ] })";

    // Every entry keeps the world's frame count at the call, so a test can check the order of
    // sounds and also whether two came in the same frame.
    struct Sounds : ISoundsGameAdapter {
        explicit Sounds(const engine::World* world) : world(world) {}
        // Looping shows in the text: the build clip played with loop set is logged as "play build
        // looped", without it as "play build". The clip's name is read directly, so the clip must
        // not be null.
        void PlayAudioClip(std::shared_ptr<engine::AudioClip> clip, bool loop) override {
            calls.push_back({"play " + clip->Name() + (loop ? " looped" : ""), Frame()});
        }
        // The loop flag is dropped here, so a looped sound asked for by name reads the same as one
        // played once.
        void PlayAudioClip(const std::string& name, bool) override {
            calls.push_back({"play " + name, Frame()});
        }
        void StopAudioClip(std::shared_ptr<engine::AudioClip> clip) override {
            calls.push_back({"stop " + clip->Name(), Frame()});
        }
        void StopAudioClip(const std::string& name) override {
            calls.push_back({"stop " + name, Frame()});
        }
        int64_t Frame() const { return world->Times().frameCount; }
        // Leaves out the frames, for tests that check only which calls came and in what order.
        std::vector<std::string> Names() const {
            std::vector<std::string> names;
            for (const auto& call : calls)
                names.push_back(call.what);
            return names;
        }
        struct Call {
            std::string what;
            int64_t frame;
        };
        // Not owned: the world has to outlive the recorder, since each call reads the frame from
        // it.
        const engine::World* world;
        std::vector<Call> calls;
    };

    // The controller's haptic calls: "tick" for the build tick (an iOS
    // preset with an all-zero Android one), "award" for a one-preset call.
    struct Haptics : IQuarloHapticsController {
        explicit Haptics(const engine::World* world) : world(world) {}
        // Switching haptics off has no effect here: IsHapticsEnabled keeps answering true and
        // presets are still recorded.
        void SetEnableState(bool) override {}
        void PlayPreset(const QuarloHapticPreset& preset) override {
            calls.push_back({"award", preset, engine::ToSeconds(world->Times().unscaledTime)});
        }
        // Only the Android preset decides the kind, and only the iOS preset is stored. An entry of
        // kind "two presets" therefore says that the Android one was not empty, but not what it
        // held.
        void PlayPreset(const QuarloHapticPreset& android, const QuarloHapticPreset& ios) override {
            calls.push_back({android.IsEmpty() ? "tick" : "two presets", ios,
                             engine::ToSeconds(world->Times().unscaledTime)});
        }
        // Patterns leave no entry, so a test can't tell from calls whether one was played.
        void PlayPattern(const QuarloHapticPattern&) override {}
        bool IsHapticsEnabled() const override { return true; }
        std::vector<std::string> Kinds() const {
            std::vector<std::string> kinds;
            for (const auto& call : calls)
                kinds.push_back(call.kind);
            return kinds;
        }
        struct Call {
            std::string kind;
            QuarloHapticPreset preset;
            // Seconds of unscaled time, where Sounds keeps a frame number: subtracting two entries
            // gives the gap between two ticks.
            double at;
        };
        const engine::World* world;
        std::vector<Call> calls;
    };

    void SetUp() override {
        // The base goes first: the steps below use the container and the world.
        CraftingControllerFixture::SetUp();
        states = engine::AnimatorControllerParser::Parse(STATES, "states");
        // A parse failure ends SetUp here, and GoogleTest then skips the test body, so no animator
        // is given a null controller.
        ASSERT_NE(states, nullptr);
        // The clip names become the recorded text, as in "play build" or "stop award", so renaming
        // a clip changes what tests have to expect.
        buildClip = std::make_shared<engine::AudioClip>(
            "build", std::optional<engine::Duration>(engine::Seconds(1)));
        awardClip = std::make_shared<engine::AudioClip>(
            "award", std::optional<engine::Duration>(engine::Seconds(1)));
        // The factory reads states and the clips through this each time it runs, not when it is
        // registered. It must therefore not run after the fixture is gone. Each run makes a new
        // tree, but the trees share the controller and the clips.
        engine::Templates::Register(BUILD_ANIMATION, [this] {
            auto root = engine::GameObject::CreateDetached("BuildAnimation");
            root->AddComponent<engine::Animator>().SetController(states);
            auto& building = root->AddComponent<CraftingBuildingAnimation>();
            building.buildAudioClip = buildClip;
            building.buildAwardAudioClip = awardClip;
            return root;
        });
        // Has the animator only: without a CraftingBuildingAnimation, this template carries no
        // clips of its own.
        engine::Templates::Register(DAMAGED_ANIMATION, [this] {
            auto root = engine::GameObject::CreateDetached("DamagedAnimation");
            root->AddComponent<engine::Animator>().SetController(states);
            return root;
        });
        // With a single entry, a choice among the build animations can only give this one.
        container->buildStructureAnimations = {TemplateRef(BUILD_ANIMATION)};
        container->_damagedStructureAnimation = TemplateRef(DAMAGED_ANIMATION);
        sounds = std::make_unique<Sounds>(&World());
        haptics = std::make_unique<Haptics>(&World());
    }

    TestCraftingController& MakeController() {
        auto made = std::make_unique<TestCraftingController>(
            &general, &comms, nullptr, sounds.get(), &popups, nullptr, &containers, haptics.get(),
            "http://crafting.test");
        // Taken before the move below empties the pointer. Moving a unique_ptr leaves the object
        // where it is, so the reference stays good while the controller lives.
        TestCraftingController& controller = *made;
        QuarloCraftingController::SetInstance(std::move(made));
        return controller;
    }

    // A tier of structures at these levels (of 5).
    void SetLevels(const std::vector<int32_t>& levels) {
        // SetLevels({0, 5}) gives two structures that cost 100 each. The second is at its maximum
        // of 5 and is still marked InProgress, as the state doesn't follow from the level.
        std::vector<CraftingStructureModel> structures;
        for (int32_t level : levels)
            structures.emplace_back(CraftingStructureState::InProgress, level, 5, level, 100,
                                    QuarloGoodsList{}, nullptr);
        // The tier is replaced as a whole, so code that still holds the former shared pointer goes
        // on seeing the former structures.
        Model().Tier = std::make_shared<CraftingTierModel>(3, CraftingTierState::InProgress,
                                                           std::move(structures), std::nullopt,
                                                           std::nullopt, std::nullopt);
    }

    // A tier whose structures have these (level, max level) and cost.
    void SetStructures(const std::vector<std::tuple<int32_t, int32_t, int64_t>>& structures) {
        // For cases where the maximum or the cost matters: {{4, 5, 250}} is one structure a single
        // level short of its maximum, at a cost of 250.
        std::vector<CraftingStructureModel> made;
        for (const auto& [level, maxLevel, cost] : structures)
            made.emplace_back(CraftingStructureState::InProgress, level, maxLevel, level, cost,
                              QuarloGoodsList{}, nullptr);
        Model().Tier =
            std::make_shared<CraftingTierModel>(3, CraftingTierState::InProgress, std::move(made),
                                                std::nullopt, std::nullopt, std::nullopt);
    }

    // A village root with an initializer and one structure view per entry
    // of levelCounts, each with that many level children ("Level0", ...),
    // an animator with the test states, an "Icon" and an "Animations"
    // child. Placed in the active scene; the views' set-up then runs.
    engine::GameObject* Village(const std::vector<int>& levelCounts) {
        // The root stays detached until the end, so that the views' set-up finds the animator,
        // level children, icon and animation parent already filled in.
        auto root = engine::GameObject::CreateDetached("Village");
        auto& initializer = root->AddComponent<CraftingVillageStructureInitializerView>();
        for (std::size_t s = 0; s < levelCounts.size(); ++s) {
            // Structures become children of the root in the order of levelCounts, which is what
            // lets View find them by index.
            engine::GameObject* structure =
                engine::GameObject::Create("Structure" + std::to_string(s), &root->Transform());
            auto& structureAnimator = structure->AddComponent<engine::Animator>();
            structureAnimator.SetController(states);
            auto& view = structure->AddComponent<CraftingVillageStructureView>();
            view.animator = &structureAnimator;
            // A count of 0 gives a structure without level children, for which Shown returns an
            // empty string.
            for (int level = 0; level < levelCounts[s]; ++level)
                view.levelChildren.emplace_back(
                    &engine::GameObject::Create("Level" + std::to_string(level),
                                                &structure->Transform())
                         ->Transform());
            view.buildIconTransform =
                &engine::GameObject::Create("Icon", &structure->Transform())->Transform();
            view.buildAnimationParent =
                &engine::GameObject::Create("Animations", &structure->Transform())->Transform();
            // Same order as the children, so index i means the same structure in the initializer
            // and in View.
            initializer.structureViews.emplace_back(&view);
        }
        engine::GameObject* village = engine::GameObject::Attach(std::move(root), nullptr);
        // The container's template loads come in a later frame.
        StepFrames(2);
        return village;
    }
    // The index is the child's position under the village root: View(village, 1) is "Structure1".
    // It has to be below the number of structures, as neither the child nor the component is
    // checked before use.
    CraftingVillageStructureView& View(engine::GameObject* village, int index) {
        return *village->Transform()
                    .GetChild(index)
                    ->GameObject()
                    .GetComponent<CraftingVillageStructureView>();
    }
    // Which level children show ("010": the second of three).
    static std::string Shown(const CraftingVillageStructureView& view) {
        // One character per level child, in list order. A null child counts as '0' and is not
        // dereferenced, because the && is evaluated before the choice.
        std::string shown;
        for (const auto& child : view.LevelChildren())
            shown += child && child->GameObject().ActiveSelf() ? '1' : '0';
        return shown;
    }
    // "none" means there is no animator, while "?" means there is one in a state not listed here.
    static std::string StateOf(const engine::Animator* animator) {
        if (animator == nullptr)
            return "none";
        const engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
        // The state info is compared by hash, so the name is found by hashing each candidate. The
        // list repeats the states in STATES; one added there reads as "?" until it is added here
        // too.
        for (const char* name : {"idle", "buildStart", "buildEnd", "overrideStart", "overrideEnd",
                                 "damagedStart", "attackStart"})
            if (info.ShortNameHash() == engine::Animator::StringToHash(name))
                return name;
        return "?";
    }
    // Reply(1, 3) answers for the second structure, now at level 3 of 5 with a cost of 100, the
    // same maximum and cost that SetLevels uses.
    std::shared_ptr<CraftingBuildResponseModel> Reply(int32_t index, int32_t level) {
        return std::make_shared<CraftingBuildResponseModel>(CraftingBuildResponseModel{
            .Structure = CraftingStructureModel(CraftingStructureState::InProgress, level, 5, level,
                                                100, QuarloGoodsList{}, nullptr),
            .StructureIndex = index});
    }

    std::shared_ptr<const engine::AnimatorController> states;
    std::shared_ptr<engine::AudioClip> buildClip, awardClip;
    // The fixture owns both recorders and the controller only borrows them, so tests can read the
    // calls directly from here.
    std::unique_ptr<Sounds> sounds;
    std::unique_ptr<Haptics> haptics;
};
