#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "crafting/views/BaseCraftingUIPortal.h"
#include "crafting/views/CraftingUIPortal.h"
#include "crafting/views/CraftingVillageUI.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"

#include "VillageViewsFixture.h"

// The portal and the views that follow it on the controller's test
// variant: a 2D village screen (or another screen) with the portal on its
// root, its animator with the enter and leave states, 1 s to enter and
// 0.5 s to leave, and the portal's events recorded in order.
class PortalViewsFixture : public VillageViewsFixture {
protected:
    static constexpr const char* PORTAL_STATES = R"({
      "format": "gondel-animator/1",
      "clips": [ { "name": "In", "length": 1, "loop": false },
                 { "name": "Out", "length": 0.5, "loop": false } ],
      "layers": [ { "name": "Base Layer", "default": "Hidden",
        "states": [ { "name": "Hidden", "clip": null },
                    { "name": "EnterVillage", "clip": "In" },
                    { "name": "LeaveVillage", "clip": "Out" } ],
        "transitions": [] } ] })";

    void SetUp() override {
        VillageViewsFixture::SetUp();
        portalStates = engine::AnimatorControllerParser::Parse(PORTAL_STATES, "portal");
        ASSERT_NE(portalStates, nullptr);
        enterClip = Clip("enter");
        idleClip = Clip("idle");
        leaveClip = Clip("leave");
    }

    static std::shared_ptr<engine::AudioClip> Clip(const std::string& name) {
        return std::make_shared<engine::AudioClip>(
            name, std::optional<engine::Duration>(engine::Seconds(1)));
    }

    // A screen root holding the screen (2D, or the base screen only), an
    // animator and the portal; the screen's cheats panel stands for its
    // elements, since ToggleElements shows and hides it.
    CraftingUIPortal& MakePortal(bool twoD = true) {
        auto root = engine::GameObject::CreateDetached("VillageScreen", true);
        root->AddComponent<engine::Animator>().SetController(portalStates);
        elements = engine::GameObject::Create("Elements", &root->Transform());
        if (twoD) {
            auto& screen = root->AddComponent<CraftingVillageUI>();
            screen.cheatsView = elements.Get();
        } else {
            root->AddComponent<BaseCraftingVillageUI>().cheatsView = elements.Get();
        }
        auto& portal = root->AddComponent<CraftingUIPortal>();
        portal.enterAudioClip = enterClip;
        portal.idleAudioClip = idleClip;
        portal.leaveAudioClip = leaveClip;
        portal.enterDurationInSeconds = 1;
        portal.leaveDurationInSeconds = 0.5f;
        screenObject = engine::GameObject::Attach(std::move(root), nullptr);
        Record(portal);
        return portal;
    }

    // Records the portal's four events (and whether the elements showed at
    // each) in `order`.
    void Record(BaseCraftingUIPortal& portal) {
        const auto note = [this](const char* what) {
            return [this, what] {
                order.push_back(what);
                elementsAt.push_back(elements && elements->ActiveSelf());
            };
        };
        hooks.push_back(portal.OnBeginEnterAnimation().AddScoped(note("begin-enter")));
        hooks.push_back(portal.OnEndEnterAnimation().AddScoped(note("end-enter")));
        hooks.push_back(portal.OnBeginLeaveAnimation().AddScoped(note("begin-leave")));
        hooks.push_back(portal.OnEndLeaveAnimation().AddScoped(note("end-leave")));
    }

    // The portal animator's current state.
    std::string PortalState() const {
        const engine::Animator* animator =
            screenObject ? screenObject->GetComponent<engine::Animator>() : nullptr;
        if (animator == nullptr)
            return "none";
        const engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(0);
        for (const char* name : {"Hidden", "EnterVillage", "LeaveVillage"})
            if (info.IsName(name))
                return name;
        return "?";
    }

    // Enter, then the whole enter wait.
    void EnterFully(BaseCraftingUIPortal& portal) {
        portal.Enter();
        StepFor(engine::Seconds(1.1));
    }

    std::shared_ptr<const engine::AnimatorController> portalStates;
    std::shared_ptr<engine::AudioClip> enterClip, idleClip, leaveClip;
    engine::Ref<engine::GameObject> screenObject;
    engine::Ref<engine::GameObject> elements;
    std::vector<std::string> order;
    std::vector<bool> elementsAt;
    std::vector<engine::ScopedSubscription> hooks;
};
