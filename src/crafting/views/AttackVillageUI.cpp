/*
 * Runs the attack screen from two controller events. The village event clears the old village,
 * stores the new model and starts a task that instantiates the village, links the camera's
 * picture, loads the opponent's sprite and places the buttons. The answer event starts another
 * task that plays the attack and then its overlay. Both work on the same members: the model, the
 * sprite, the cached structure views and the animation manager.
 */
#include "crafting/views/AttackVillageUI.h"

#include <algorithm>
#include <string>

#include "crafting/content/CraftingContentContainer.h"
#include "crafting/controllers/QuarloCraftingSocialController.h"
#include "crafting/views/CraftingAttackAnimationManager.h"
#include "crafting/views/CraftingAttackUIPortal.h"
#include "crafting/views/CraftingAttackVillageCamera.h"
#include "crafting/views/CraftingStructureAttackButtonView.h"
#include "crafting/views/CraftingVillageAttackHeaderView.h"
#include "crafting/views/CraftingVillageStructureView.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RenderTexture.h"
#include "platform/common/RectTransformExtensions.h"
#include "platform/logging/QuarloLogger.h"

namespace {

constexpr const char* TASK_NAME = "AttackVillageUI";
// The attack camera's picture when no target was authored on it.
constexpr int32_t RENDER_TEXTURE_SIZE = 1024;

}  // namespace

QuarloCraftingSocialController* AttackVillageUI::Controller() {
    QuarloCraftingController* current = QuarloCraftingController::Instance();
    // A failed cast leaves _controller null, so this shortcut is passed over and the next call
    // casts, and logs, again.
    if (_controller != nullptr && current == _controller)
        return _controller;
    _controller = dynamic_cast<QuarloCraftingSocialController*>(current);
    if (_controller == nullptr)
        QuarloLogger::Error(
            "Cannot cast crafting controller to social controller, Please check that the "
            "'social' controller type is set on the game config");
    return _controller;
}

void AttackVillageUI::Enabled() {
    // Dropping the old subscriptions before the controller is looked up means that none of them
    // outlives an Enabled that finds no social controller.
    m_villageCreated.Reset();
    m_attackAnswered.Reset();
    QuarloCraftingSocialController* controller = Controller();
    if (controller == nullptr)
        return;
    m_villageCreated = controller->OnAttackVillageCreated.AddScoped(
        [this](std::shared_ptr<QuarloAttackModel> model, std::shared_ptr<engine::Template> tpl) {
            Initialize(std::move(model), std::move(tpl));
        });
    m_attackAnswered = controller->OnAttackResponseReceived.AddScoped(
        [this](int32_t index, std::shared_ptr<CraftingAttackResponseModel> reply) {
            OnAttackResponseReceived(index, std::move(reply));
        });
}

void AttackVillageUI::Disabled() {
    m_villageCreated.Reset();
    m_attackAnswered.Reset();
}

void AttackVillageUI::Initialize(std::shared_ptr<QuarloAttackModel> attackModel,
                                 std::shared_ptr<engine::Template> loadedAttackVillage) {
    // Has to come before the new model is stored, because it sets _attackModel to null along with
    // the old village and manager.
    RemoveVillageLocalData();
    _attackModel = std::move(attackModel);
    engine::Forget(Run(&AttackVillageUI::InstantiateVillage, this, std::move(loadedAttackVillage)),
                   TASK_NAME);
}

// The order matters: the village must exist before SetStructureButtons searches it for views, and
// the picture must be known before anything is shown. Without a RawImage under _villageView the
// panels and buttons are left alone, but the animation manager is still made.
engine::Task<void> AttackVillageUI::InstantiateVillage(
    std::shared_ptr<engine::Template> attackVillagePrefab) {
    if (attackVillagePrefab) {
        // Made without a parent, so the village does not hang under this component, and
        // RemoveVillageLocalData has to destroy it explicitly.
        engine::GameObject* village = attackVillagePrefab->Instantiate(nullptr);
        _villageInstance = village;
        if (village != nullptr)
            QuarloLogger::Debug("Crafting Attack - attack village created: " + village->Name());
    }
    villageAttackRenderTexture =
        _villageView ? _villageView->GameObject().GetComponentInChildren<engine::RawImage>(
                           engine::IncludeInactive::Yes)
                     : nullptr;
    if (engine::RawImage* picture = villageAttackRenderTexture.Get()) {
        if (engine::Camera* camera = CraftingAttackVillageCamera::Instance()) {
            // A target already on the camera is kept. One made here stays on the camera, so a
            // later village drawn by the same camera uses it again.
            if (!camera->TargetTexture())
                camera->SetTargetTexture(std::make_shared<engine::RenderTexture>(
                    RENDER_TEXTURE_SIZE, RENDER_TEXTURE_SIZE));
            picture->SetRenderTexture(camera->TargetTexture());
        }
        // Awaited before SwitchPanels, which hands the header whatever _opponentSprite holds at
        // that moment.
        const engine::Task<void> image = LoadOpponentImage();
        co_await image;
        ToggleElements(true);
        SwitchPanels(true);
        SetStructureButtons();
    }
    if (_animationManagerPrefab) {
        engine::GameObject* manager = _animationManagerPrefab->Instantiate(
            _attackAnimationManagerHolder ? _attackAnimationManagerHolder.Get() : &Transform());
        _animationManagerInstance =
            manager != nullptr ? manager->GetComponent<CraftingAttackAnimationManager>() : nullptr;
    }
}

engine::Task<void> AttackVillageUI::LoadOpponentImage() {
    // Cleared first, so that an opponent without an image path is not shown with the previous
    // opponent's picture.
    _opponentSprite = nullptr;
    QuarloCraftingSocialController* controller = Controller();
    // The local copy keeps the model alive across the wait, even if RemoveVillageLocalData clears
    // the member meanwhile.
    const std::shared_ptr<QuarloAttackModel> model = _attackModel;
    if (controller == nullptr || !model || !model->currentOpponentAttackModel ||
        !model->currentOpponentAttackModel->ImagePath())
        co_return;
    const engine::Task<std::shared_ptr<engine::Sprite>> sprite =
        controller->GetRemoteSprite(*model->currentOpponentAttackModel->ImagePath());
    _opponentSprite = co_await sprite;
}

void AttackVillageUI::ToggleElements(bool visible) {
    if (_elementsHolder)
        _elementsHolder->SetActive(visible);
}

void AttackVillageUI::SwitchPanels(bool visible) {
    if (_headerView)
        _headerView->UpdateView(_attackModel, visible, _opponentSprite);
}

// Pairs each structure view of the village with a button of the same StructureIndex, reusing one
// found under this component or making one from the template. The button is then placed over its
// structure and told whether the structure is available.
void AttackVillageUI::SetStructureButtons() {
    // Emptied here as well as in RemoveVillageLocalData, so that a repeated call does not list the
    // same views twice.
    cashedStructureViews.clear();
    if (engine::GameObject* village = _villageInstance.Get())
        for (CraftingVillageStructureView* view :
             village->GetComponentsInChildren<CraftingVillageStructureView>(
                 engine::IncludeInactive::Yes))
            cashedStructureViews.emplace_back(view);
    // Taken once before the loop, so buttons made inside it are not in this list.
    const std::vector<CraftingStructureAttackButtonView*> buttons =
        GameObject().GetComponentsInChildren<CraftingStructureAttackButtonView>(
            engine::IncludeInactive::Yes);
    for (const auto& ref : cashedStructureViews) {
        CraftingVillageStructureView* view = ref.Get();
        if (view == nullptr)
            continue;
        const int32_t index = view->StructureIndex();
        auto found = std::find_if(buttons.begin(), buttons.end(), [index](auto* button) {
            return button->StructureIndex == index;
        });
        CraftingStructureAttackButtonView* button = found != buttons.end() ? *found : nullptr;
        if (button == nullptr && _attackButtonPrefab) {
            engine::GameObject* made = _attackButtonPrefab->Instantiate(
                _structureButtonsHolder ? _structureButtonsHolder.Get() : &Transform());
            button =
                made != nullptr ? made->GetComponent<CraftingStructureAttackButtonView>() : nullptr;
            if (button != nullptr) {
                // Clears any offset and rotation the template carries. The position is set again
                // below, but the rotation stays as set here.
                made->Transform().SetLocalPosition({});
                made->Transform().SetLocalRotation(engine::Quaternion::Identity());
                button->StructureIndex = index;
            }
        }
        // Without a button template, a structure that has no button yet is passed over, and its
        // view is not updated either.
        if (button == nullptr)
            continue;
        const engine::Transform* icon =
            view->BuildIconTransform() != nullptr ? view->BuildIconTransform() : &view->Transform();
        // The icon stands in the village's world and the button on the screen's picture, so the
        // position has to be converted first.
        button->Transform().SetPosition(GetUIPositionOfVillagePosition(icon->Position()));
        const CraftingTierModel* tier = _attackModel ? _attackModel->Tier.get() : nullptr;
        const std::vector<CraftingStructureModel>* structures =
            tier != nullptr ? tier->Structures() : nullptr;
        // Only a structure with something built is available: with levels 2 and 0, index 0 is,
        // while index 1 is not and index 2 lies past the end. The sign is tested before the cast
        // to size_t, which would turn -1 into a huge number.
        const bool available = structures != nullptr && index >= 0 &&
                               static_cast<size_t>(index) < structures->size() &&
                               (*structures)[index].Level > 0;
        button->UpdateView(available, _attackModel);
        view->UpdateView(_attackModel.get());
    }
}

engine::Vector3 AttackVillageUI::GetUIPositionOfVillagePosition(engine::Vector3 world) const {
    if (!_villageView)
        return world;
    using Corner = RectTransformExtensions::RectCorner;
    // Two opposite corners are enough for a picture whose sides run along the x and y axes; the
    // conversion below relies on that.
    const engine::Vector2 bl =
        RectTransformExtensions::GetWorldCorner(*_villageView, Corner::BottomLeft);
    const engine::Vector2 tr =
        RectTransformExtensions::GetWorldCorner(*_villageView, Corner::TopRight);
    const float z = _villageView->Position().z;
    const engine::Camera* camera = CraftingAttackVillageCamera::Instance();
    // With no attack camera there is no projection to use, so each position falls on the picture's
    // bottom left corner.
    if (camera == nullptr)
        return {bl.x, bl.y, z};
    const engine::Vector3 v = camera->WorldToViewportPoint(world);
    // The viewport runs from 0 to 1 across the picture. With corners at x 100 and 500, a viewport
    // x of 0.25 gives 100 + 0.25 * 400 = 200, while 1.3 is clamped to 1 and gives the right edge,
    // 500.
    return {bl.x + std::clamp(v.x, 0.0f, 1.0f) * (tr.x - bl.x),
            bl.y + std::clamp(v.y, 0.0f, 1.0f) * (tr.y - bl.y), z};
}

void AttackVillageUI::OnAttackResponseReceived(int32_t structureIndex,
                                               std::shared_ptr<CraftingAttackResponseModel> reply) {
    SwitchPanels(false);
    engine::Forget(Run(&AttackVillageUI::StartAttackFlow, this, structureIndex, std::move(reply)),
                   TASK_NAME);
}

engine::Task<void> AttackVillageUI::StartAttackFlow(
    int32_t structureIndex, std::shared_ptr<CraftingAttackResponseModel> reply) {
    CraftingAttackAnimationManager* manager = _animationManagerInstance.Get();
    if (manager == nullptr) {
        QuarloLogger::Error("Crafting Attack -AnimationManager is missing cant show attack flow");
        co_return;
    }
    // Every attack ends on a way out: without a reply (the request failed)
    // or a structure to show it on, nothing would leave the attack screen.
    if (!reply) {
        QuarloLogger::Error("Crafting Attack - attack on structure " +
                            std::to_string(structureIndex) + " has no answer, leaving the attack");
        OnAttackResultOverlayClose();
        co_return;
    }
    // The manager gets the model, the reply and the callback that leaves the screen before it is
    // asked to show anything.
    manager->Initialize(_attackModel, reply, [this] { OnAttackResultOverlayClose(); });
    // Held as a Ref because the view can be destroyed while the flow waits; the tests of view
    // further down depend on it.
    engine::Ref<CraftingVillageStructureView> view = GetStructureViewByIndex(structureIndex);
    if (!view) {
        OnAttackResultOverlayClose();
        co_return;
    }
    // The structure's own animation is optional: without a controller, a container or a loaded
    // template the flow still goes on to the attack action.
    QuarloCraftingSocialController* controller = Controller();
    if (controller != nullptr && controller->CraftingContentContainer()) {
        const engine::Task<std::shared_ptr<engine::Template>> animation =
            controller->CraftingContentContainer()->GetStructureAttackAnimation(reply->Result());
        std::shared_ptr<engine::Template> tpl = co_await animation;
        if (tpl && view)
            view->SetAttackStructureAnimation(tpl);
    }
    if (!view)
        co_return;
    const engine::Transform* icon =
        view->BuildIconTransform() != nullptr ? view->BuildIconTransform() : &view->Transform();
    // Worked out after the load, so that the attack aims at where the icon is now and not where it
    // was before the wait.
    const engine::Vector3 target = GetUIPositionOfVillagePosition(icon->Position());
    // Lets the test after the wait notice that the manager was destroyed during the action, which
    // the raw pointer could not tell.
    engine::Ref<CraftingAttackAnimationManager> running = manager;
    const engine::Task<void> action = manager->ShowAttackAction(target, view);
    co_await action;
    if (!running)
        co_return;
    const engine::Task<void> overlay = ShowResultOverlay(reply);
    co_await overlay;
}

engine::Task<void> AttackVillageUI::ShowResultOverlay(
    std::shared_ptr<CraftingAttackResponseModel> reply) {
    // Read from the member again, so a manager removed since the attack began is seen as null and
    // no overlay is shown.
    CraftingAttackAnimationManager* manager = _animationManagerInstance.Get();
    if (manager == nullptr || !reply)
        co_return;
    switch (reply->Result()) {
        case AttackResult::Fail: {
            const engine::Task<void> shown = manager->ShowAttackBlockedOverlay(_opponentSprite);
            co_await shown;
            break;
        }
        // A partial attack won something too: it shows the success overlay
        // with what it carries, so that the player has a way out.
        case AttackResult::Success:
        case AttackResult::Partial: {
            const engine::Task<void> shown = manager->ShowAttackSuccessOverlay(_opponentSprite);
            co_await shown;
            break;
        }
    }
}

// Removes nothing itself: it only asks the attack portal to leave, and does nothing when there is
// no portal.
void AttackVillageUI::OnAttackResultOverlayClose() {
    if (CraftingAttackUIPortal* portal = CraftingAttackUIPortal::AttackInstance())
        portal->Leave();
}

// Searches by StructureIndex, not by place in the cache, whose order is that of the component
// search. With cached indices 2, 0 and 1, a call for 0 returns the second view. Destroyed views
// read as null and are passed over, and the first match wins. The two Error lines tell an empty
// cache from a missing index.
CraftingVillageStructureView* AttackVillageUI::GetStructureViewByIndex(int32_t structureIndex) {
    if (cashedStructureViews.empty()) {
        QuarloLogger::Error("Crafting Attack - cashed structure views is empty ");
        return nullptr;
    }
    for (const auto& ref : cashedStructureViews)
        if (CraftingVillageStructureView* view = ref.Get();
            view && view->StructureIndex() == structureIndex)
            return view;
    QuarloLogger::ErrorFormat(
        "Crafting Attack - Cant found structure view in index {0} in cashed structure views ",
        structureIndex);
    return nullptr;
}

// Also runs before the first village, when both references are null and nothing is destroyed. The
// opponent's sprite is left in place; LoadOpponentImage clears it for the next village.
void AttackVillageUI::RemoveVillageLocalData() {
    if (engine::GameObject* village = _villageInstance.Get())
        engine::Destroy(village);
    // The manager was placed under the holder or this component, not under the village, so it
    // needs its own Destroy. The whole object goes, not just the component.
    if (CraftingAttackAnimationManager* manager = _animationManagerInstance.Get())
        engine::Destroy(&manager->GameObject());
    _villageInstance = nullptr;
    _animationManagerInstance = nullptr;
    _attackModel = nullptr;
    cashedStructureViews.clear();
}

// Not a coroutine: both steps have run before the caller gets the task, whether or not it is
// awaited.
engine::Task<void> AttackVillageUI::CloseAttack() {
    RemoveVillageLocalData();
    ToggleElements(false);
    return engine::CompletedTask();
}
