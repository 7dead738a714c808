/*
 * Manages what lies over the drawn village: it picks the header that fits the plan state, shows or
 * hides the structure buttons and keeps them over their structures. A placed village leads, from
 * Created or from the controller's event, to OnVillageInstantiated, which toggles the elements,
 * draws the village into the render texture and then tells its listeners. Button positions come
 * from the village camera's viewport, mapped onto the world corners of villageView; Update repeats
 * that mapping while secondsLeftToTrackStructurePositions lasts.
 */
#include "crafting/views/CraftingVillageUI.h"

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/BaseCraftingVillageCamera.h"
#include "crafting/views/CraftingStructureButtonView.h"
#include "crafting/views/CraftingVillageHeaderView.h"
#include "crafting/views/CraftingVillageStructureView.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Time.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RenderTexture.h"
#include "platform/common/RectTransformExtensions.h"
#include "platform/logging/QuarloLogger.h"

namespace {

bool VillagePlaced() {
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    return controller != nullptr && controller->VillageInstance() != nullptr;
}

template <typename T>
void SetShown(const engine::Ref<T>& element, bool shown) {
    if (element)
        element->GameObject().SetActive(shown);
}

}  // namespace

void CraftingVillageUI::Created() {
    if (VillagePlaced())
        ToggleElements(interactableOnStart, false);
    // Must be found before the call to OnVillageInstantiated below, which hands it to
    // DrawVillageInto.
    if (villageView)
        villageRenderTexture = villageView->GameObject().GetComponentInChildren<engine::RawImage>(
            engine::IncludeInactive::Yes);
    // A village placed before Enabled subscribes raises its event unheard, so the same handler is
    // run by hand here.
    if (VillagePlaced())
        OnVillageInstantiated();
}

void CraftingVillageUI::Enabled() {
    m_subscriptions.clear();
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    if (controller == nullptr)
        return;
    m_subscriptions.push_back(
        controller->OnVillageInstantiated.AddScoped([this] { OnVillageInstantiated(); }));
    m_subscriptions.push_back(controller->OnStructureBuilt.AddScoped(
        [this](std::shared_ptr<CraftingBuildResponseModel> reply) {
            OnStructureBuilt(std::move(reply));
        }));
}

void CraftingVillageUI::Disabled() {
    m_subscriptions.clear();
}

void CraftingVillageUI::ShowElements(bool visible) {
    if (_elementsHolder)
        _elementsHolder->SetActive(visible);
}

void CraftingVillageUI::ToggleElements(bool visible, bool immediate) {
    const CraftingPlanState state = QuarloCraftingModel::Instance().PlanState;
    const bool noPlan = state == CraftingPlanState::NoPlan || state == CraftingPlanState::Unknown;
    const bool noMoreContent = state == CraftingPlanState::NoMoreContent;
    // Unknown follows visible like NoPlan: the header must not stay on screen
    // while the rest is hidden for the leave.
    SetShown(noPlanHeaderView, visible && noPlan);
    SetShown(noMoreContentHeaderView, visible && noMoreContent);
    // At most one header shows. With visible true, NoPlan and Unknown show noPlanHeaderView,
    // NoMoreContent shows noMoreContentHeaderView, and any other state shows this one; with
    // visible false all three hide.
    SetShown(headerView, visible && !noPlan && !noMoreContent);
    if (cheatsView)
        cheatsView->SetActive(visible);
    SetStructureButtons(visible, immediate);
}

void CraftingVillageUI::SetStructureButtons(bool visible, bool immediate) {
    engine::Vector2 bl{};
    engine::Vector2 tr{};
    if (villageView) {
        using Corner = RectTransformExtensions::RectCorner;
        bl = RectTransformExtensions::GetWorldCorner(*villageView, Corner::BottomLeft);
        tr = RectTransformExtensions::GetWorldCorner(*villageView, Corner::TopRight);
    }
    // The callback captures the corners by reference, so it may only be called before this method
    // returns.
    LayOutStructureButtons(
        visible, immediate, true,
        [&](CraftingStructureButtonView& button, const CraftingVillageStructureView& view) {
            PlaceButton(button, view, bl, tr);
        });
}

void CraftingVillageUI::PlaceButton(CraftingStructureButtonView& button,
                                    const CraftingVillageStructureView& view,
                                    engine::Vector2 bottomLeft, engine::Vector2 topRight) const {
    // A structure without an icon transform has its button placed at its own position.
    const engine::Transform* icon =
        view.BuildIconTransform() != nullptr ? view.BuildIconTransform() : &view.Transform();
    button.Transform().SetPosition(
        GetUIPositionOfVillagePositionCached(icon->Position(), bottomLeft, topRight));
}

void CraftingVillageUI::Update() {
    if (secondsLeftToTrackStructurePositions < 0 || cachedStructureViews.empty())
        return;
    // The frame that takes the time below zero still places the buttons: with 0.01 s left and a
    // frame of 0.016 s the rest is -0.006, and the next frame returns at the top.
    secondsLeftToTrackStructurePositions -= engine::Time::DeltaTime();
    if (!villageView)
        return;
    using Corner = RectTransformExtensions::RectCorner;
    const engine::Vector2 bl =
        RectTransformExtensions::GetWorldCorner(*villageView, Corner::BottomLeft);
    const engine::Vector2 tr =
        RectTransformExtensions::GetWorldCorner(*villageView, Corner::TopRight);
    if (cachedStructureButtonViews.empty())
        CollectStructureButtons();
    // Buttons are matched by structure index, not by their place in a list; a view that is gone or
    // has no button is skipped.
    for (const auto& ref : cachedStructureViews)
        if (const CraftingVillageStructureView* view = ref.Get())
            if (CraftingStructureButtonView* button = ButtonWithIndex(view->StructureIndex()))
                PlaceButton(*button, *view, bl, tr);
}

engine::Vector3 CraftingVillageUI::GetUIPositionOfVillagePositionCached(
    engine::Vector3 world, engine::Vector2 bottomLeft, engine::Vector2 topRight) const {
    const engine::Camera* camera = BaseCraftingVillageCamera::Instance();
    const float z = villageView ? villageView->Position().z : 0;
    // Without a camera there is nothing to project with, so the position falls back to the bottom
    // left corner.
    if (camera == nullptr)
        return {bottomLeft.x, bottomLeft.y, z};
    const engine::Vector3 v = camera->WorldToViewportPoint(world);
    // The viewport point becomes a share of the rectangle. With corners (100, 200) and (500,
    // 1000), a point at (0.25, 0.5) lands on (200, 600). The clamp holds structures outside the
    // camera's view at the edge: an x of 1.3 gives 500.
    return {bottomLeft.x + std::clamp(v.x, 0.0f, 1.0f) * (topRight.x - bottomLeft.x),
            bottomLeft.y + std::clamp(v.y, 0.0f, 1.0f) * (topRight.y - bottomLeft.y), z};
}

void CraftingVillageUI::OnVillageInstantiated() {
    ToggleElements(interactableOnStart, true);
    DrawVillageInto(villageRenderTexture.Get(), m_renderTexture, renderTextureWidth,
                    renderTextureHeight);
    // Raised last, so listeners find the elements toggled and the drawing already requested.
    OnToggledElementsAfterVillageInstantiated.Invoke();
    QuarloLogger::Info("Set village render texture to camera target texture");
}
