/*
 * Sets up the engine for tests of good views and gives them builders and readers. Setup registers
 * the view types and points the read-only assets at the source tree; after that a test builds a
 * view with its own object, an icon child and, by default, an animator. The animators share one
 * parsed controller, so a trigger has the same states and lengths in each view. Tests then read
 * the outcome back as plain strings, for the animator's state and for the text a player would see.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goods/views/QuarloGoodView.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "platform/logging/QuarloLogger.h"
#include "support/EngineFixture.h"
#include "support/GoodsViewTestAdapters.h"

// The engine's fixture with the goods views' types registered, the app's
// own assets as the read-only folder, and helpers that build views in code.
class GoodsViewsFixture : public EngineFixture {
public:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterGoodsViewTypes(engine::Types::Global());
        // The folder is the source tree's own, built from a path macro that the build has to
        // define as a string, so tests that load assets depend on the authored files there.
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
    }

protected:
    void TearDown() override {
        // The level is set through a static call and would outlast the test that changed it, so it
        // goes back to Info whatever it was before.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        EngineFixture::TearDown();
    }

public:
    // A controller with the six states of a good view: PreEntry (default)
    // 0.1 s, Entry 0.5 s, Idle 1 s, FinalState 0.25 s and the two trail
    // exits 0.75 s, each entered by the trigger of its name.
    static std::shared_ptr<const engine::AnimatorController> Controller() {
        // Parsed on the first call and then shared for the life of the process; it is const, so
        // one view cannot alter it for another. Besides the six states there is Pop, 0.3 s. Each
        // transition starts from Any with duration 0, so a trigger switches state without a blend,
        // whatever state is current. No transition leads to PreEntry and none waits for a clip to
        // end, so a state holds until the next trigger.
        static const auto controller = engine::AnimatorControllerParser::Parse(R"({
            "format": "gondel-animator/1",
            "parameters": [ {"name": "Entry", "type": "trigger"}, {"name": "Idle", "type": "trigger"},
                            {"name": "FinalState", "type": "trigger"},
                            {"name": "Exit_Special", "type": "trigger"},
                            {"name": "Exit_Special_Negative", "type": "trigger"},
                            {"name": "Pop", "type": "trigger"} ],
            "clips": [ {"name": "PreEntry", "length": 0.1}, {"name": "Entry", "length": 0.5},
                       {"name": "Idle", "length": 1, "loop": true},
                       {"name": "FinalState", "length": 0.25},
                       {"name": "Exit_Special", "length": 0.75},
                       {"name": "Exit_Special_Negative", "length": 0.75},
                       {"name": "Pop", "length": 0.3} ],
            "layers": [ { "name": "Base Layer", "default": "PreEntry",
                "states": [ {"name": "PreEntry", "clip": "PreEntry"}, {"name": "Entry", "clip": "Entry"},
                            {"name": "Idle", "clip": "Idle"}, {"name": "FinalState", "clip": "FinalState"},
                            {"name": "Exit_Special", "clip": "Exit_Special"},
                            {"name": "Exit_Special_Negative", "clip": "Exit_Special_Negative"},
                            {"name": "Pop", "clip": "Pop"} ],
                "transitions": [
                  {"from": "Any", "to": "Entry", "conditions": [{"param": "Entry", "op": "trigger"}], "duration": 0},
                  {"from": "Any", "to": "Idle", "conditions": [{"param": "Idle", "op": "trigger"}], "duration": 0},
                  {"from": "Any", "to": "FinalState", "conditions": [{"param": "FinalState", "op": "trigger"}], "duration": 0},
                  {"from": "Any", "to": "Exit_Special", "conditions": [{"param": "Exit_Special", "op": "trigger"}], "duration": 0},
                  {"from": "Any", "to": "Exit_Special_Negative", "conditions": [{"param": "Exit_Special_Negative", "op": "trigger"}], "duration": 0},
                  {"from": "Any", "to": "Pop", "conditions": [{"param": "Pop", "op": "trigger"}], "duration": 0} ] } ] })",
                                                                               "GoodViewTest");
        return controller;
    }

protected:
    // A new view of type T on a new object (under parent when given), with
    // an animator when asked and an icon holder.
    template <typename T>
    T& MakeView(bool withAnimator = true, engine::GameObject* parent = nullptr) {
        // Without a parent the object is created with a null parent transform.
        engine::GameObject* object = engine::GameObject::Create(
            "View", parent != nullptr ? &parent->Transform() : nullptr, true);
        // T must have the members animator and iconHolder. The component is added before either is
        // set here, so code that runs while it is being added does not see them yet. The object
        // owns the view, and the returned reference is good only while that object lives.
        T& view = object->AddComponent<T>();
        if (withAnimator) {
            auto& animator = object->AddComponent<engine::Animator>();
            animator.SetController(Controller());
            view.animator = engine::Ref<engine::Animator>(&animator);
        }
        engine::GameObject* icon = engine::GameObject::Create("Icon", &object->Transform(), true);
        icon->AddComponent<engine::Image>();
        view.iconHolder = engine::Ref<engine::RectTransform>(icon->RectTransformOrNull());
        return view;
    }

    // A text under the view's object.
    static engine::Ref<engine::Text> AddText(engine::Component& view, const std::string& name) {
        return engine::Ref<engine::Text>(&AddChild(view, name)->AddComponent<engine::Text>());
    }
    static engine::Ref<engine::Image> AddImage(engine::Component& view, const std::string& name) {
        return engine::Ref<engine::Image>(&AddChild(view, name)->AddComponent<engine::Image>());
    }
    static engine::GameObject* AddChild(engine::Component& view, const std::string& name) {
        return engine::GameObject::Create(name, &view.Transform(), true);
    }

    // The name of the animator's current state on layer 0.
    static std::string State(const engine::Animator& animator) {
        // The state is found by trying the names in turn, so a state added to the controller has
        // to be added here too, or it reads as "?".
        for (const char* name : {"PreEntry", "Entry", "Idle", "FinalState", "Exit_Special",
                                 "Exit_Special_Negative", "Pop"})
            if (animator.GetCurrentStateInfo(0).IsName(name))
                return name;
        return "?";
    }
    // Text of t, or "(hidden)" when its object is inactive.
    static std::string Shown(const engine::Ref<engine::Text>& t) {
        // An empty reference is answered first, because the line below dereferences it.
        if (!t)
            return "(none)";
        // The check covers the whole hierarchy: a text whose own object is active still reads
        // "(hidden)" under an inactive parent.
        return t->GameObject().ActiveInHierarchy() ? t->GetText() : "(hidden)";
    }
};
