/*
 * Lays out the build buttons of the placed village, points the player at an affordable structure
 * and plays the follow-up to a build. Views, buttons and model entries are joined by structure
 * index alone. A layout collects views and buttons afresh, and the reminder then picks its target
 * from those cached buttons, so the layout has to come first. A build reply goes through
 * OnStructureBuilt and SendComet and ends in OnCometDone, directly when no comet can fly or
 * through the comet's callback. The village and the controller are looked up at each use, and a
 * missing one skips the step that needs it.
 */
#include "crafting/views/BaseCraftingVillageUI.h"

#include <algorithm>
#include <limits>

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/views/BaseCraftingVillageCamera.h"
#include "crafting/views/CraftingComet.h"
#include "crafting/views/CraftingStructureButtonView.h"
#include "crafting/views/CraftingVillageHeaderView.h"
#include "crafting/views/CraftingVillageStructureView.h"
#include "engine/core/Destroy.h"
#include "engine/core/RectTransform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Camera.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RenderTexture.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/common/RectTransformExtensions.h"
#include "platform/logging/QuarloLogger.h"

engine::Event<int32_t> BaseCraftingVillageUI::OnCometFinished;

namespace {

// Null without a tier, without a structure list or for an index outside it: with 5 structures, 0
// to 4 are valid and -1 or 5 give null. The pointer goes into the tier's own list, so use it at
// once and don't keep it across a wait.
const CraftingStructureModel* StructureAt(int32_t index) {
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    if (!model.Tier)
        return nullptr;
    const std::vector<CraftingStructureModel>* structures = model.Tier->Structures();
    if (structures == nullptr || index < 0 || static_cast<std::size_t>(index) >= structures->size())
        return nullptr;
    return &(*structures)[static_cast<std::size_t>(index)];
}

engine::GameObject* PlacedVillage() {
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    return controller != nullptr ? controller->VillageInstance() : nullptr;
}

}  // namespace

bool BaseCraftingVillageUI::CheckActionReminderShow() {
    return QuarloCraftingModel::Instance().CraftingLevel == 1;
}

void BaseCraftingVillageUI::CollectStructureViews() {
    // Cleared even when no village is placed, so a layout without a village finds no views and
    // makes no buttons.
    cachedStructureViews.clear();
    if (engine::GameObject* village = PlacedVillage())
        for (CraftingVillageStructureView* view :
             village->GetComponentsInChildren<CraftingVillageStructureView>(
                 engine::IncludeInactive::Yes))
            cachedStructureViews.emplace_back(view);
}

void BaseCraftingVillageUI::LayOutStructureButtons(bool visible, bool immediate, bool atOrigin,
                                                   const PlaceStructureButton& place) {
    // A shown reminder is a child of one of the buttons, so it is taken away before they are laid
    // out again.
    StopActionReminder();
    CollectStructureViews();
    CollectStructureButtons();
    int32_t revealIndex = 0;
    for (const auto& ref : cachedStructureViews) {
        CraftingVillageStructureView* view = ref.Get();
        if (view == nullptr)
            continue;
        CraftingStructureButtonView* button = ButtonWithIndex(view->StructureIndex());
        if (button == nullptr && structureButtonTemplate) {
            engine::Transform* parent =
                structureButtonsContainer
                    ? static_cast<engine::Transform*>(structureButtonsContainer.Get())
                    : &Transform();
            engine::GameObject* made = structureButtonTemplate->Instantiate(parent);
            button = made != nullptr ? made->GetComponent<CraftingStructureButtonView>() : nullptr;
            if (button != nullptr) {
                if (atOrigin) {
                    made->Transform().SetLocalPosition({});
                    made->Transform().SetLocalRotation({});
                }
                button->SetStructureIndex(view->StructureIndex());
                // Added to the cache at once, so that a second view with the same index reuses
                // this button and the reminder set up below can find it.
                cachedStructureButtonViews.emplace_back(button);
            }
        }
        if (button == nullptr)
            continue;
        if (place)
            place(*button, *view);
        const CraftingStructureModel* structure = StructureAt(view->StructureIndex());
        // A view whose index has no model entry counts as unfinished, so its button is shown when
        // visible is set.
        const bool finished = structure != nullptr && structure->Level == structure->MaxLevel;
        button->UpdateView(visible && !finished, immediate, revealIndex, true);
        // Finished structures use up no place in the stagger. With three views of which the second
        // is finished, the buttons get 0, 1 and 1; the middle one is hidden, so the two shown
        // follow each other without a gap.
        if (!finished)
            ++revealIndex;
    }
    if (visible && CheckActionReminderShow())
        SetupActionReminder();
    secondsLeftToTrackStructurePositions = durationToTrackStructurePositionInSeconds;
}

bool BaseCraftingVillageUI::DrawVillageInto(engine::RawImage* picture,
                                            std::shared_ptr<engine::RenderTexture>& texture,
                                            int32_t width, int32_t height) {
    engine::Camera* camera = BaseCraftingVillageCamera::Instance();
    if (camera == nullptr)
        return false;
    // The size counts only on the first call. Later calls reuse the caller's texture, so a new
    // camera draws into the same picture.
    if (!texture)
        texture = std::make_shared<engine::RenderTexture>(width, height);
    camera->SetTargetTexture(texture);
    if (picture != nullptr)
        picture->SetRenderTexture(texture);
    return true;
}

void BaseCraftingVillageUI::CollectStructureButtons() {
    cachedStructureButtonViews.clear();
    for (CraftingStructureButtonView* button :
         GameObject().GetComponentsInChildren<CraftingStructureButtonView>(
             engine::IncludeInactive::Yes))
        cachedStructureButtonViews.emplace_back(button);
}

CraftingStructureButtonView* BaseCraftingVillageUI::ButtonWithIndex(int32_t index) const {
    for (const auto& button : cachedStructureButtonViews)
        if (button && button->StructureIndex() == index)
            return button.Get();
    return nullptr;
}

// Walks the village's views rather than the cached ones, but takes the button from the cache. The
// cheapest structure wins even when it has no button: the result is then its cost with null, not
// the next cheapest one that has a button.
std::pair<int64_t, CraftingStructureButtonView*> BaseCraftingVillageUI::GetCheapestStructureButton()
    const {
    std::pair<int64_t, CraftingStructureButtonView*> best{std::numeric_limits<int64_t>::max(),
                                                          nullptr};
    engine::GameObject* village = PlacedVillage();
    if (village == nullptr)
        return best;
    for (CraftingVillageStructureView* view :
         village->GetComponentsInChildren<CraftingVillageStructureView>(
             engine::IncludeInactive::Yes)) {
        const CraftingStructureModel* structure = StructureAt(view->StructureIndex());
        if (structure == nullptr)
            continue;
        // The strict comparison keeps the first of equal costs: with 300, 200 and 200 the second
        // view is chosen.
        if (structure->Level != structure->MaxLevel && structure->Cost < best.first)
            best = {structure->Cost, ButtonWithIndex(view->StructureIndex())};
    }
    return best;
}

void BaseCraftingVillageUI::SetupActionReminder() {
    // Stopping first keeps it to one reminder, pending or shown, however often this is called.
    StopActionReminder();
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    if (model.CraftingLevel != 1)
        return;
    const auto [cost, target] = GetCheapestStructureButton();
    // A balance equal to the cost is enough: 200 covers a cost of 200, while 199 shows no
    // reminder. When all structures are finished the target is null, which ends it here.
    if (cost == -1 || target == nullptr || model.CraftingBalance().Amount() < cost)
        return;
    actionReminderCancellationToken = std::make_unique<engine::CancellationTokenSource>();
    engine::Forget(Run(&BaseCraftingVillageUI::ShowActionReminder, this, target,
                       actionReminderCancellationToken->Token()),
                   "BaseCraftingVillageUI.SetupActionReminder");
}

engine::Task<void> BaseCraftingVillageUI::ShowActionReminder(CraftingStructureButtonView* target,
                                                             engine::CancellationToken token) {
    // The button can be destroyed during the wait, so it is held by a reference that is tested
    // again afterwards, not by the bare pointer.
    const engine::Ref<CraftingStructureButtonView> button = target;
    const engine::Task<bool> wait = engine::Delay(
        engine::Milliseconds(GeneralUtilities::ToMiliseconds(delayUntilShowActionReminder)), token);
    if (!co_await wait) {
        QuarloLogger::Debug("actionRemainderCancellationToken - has been canceled");
        co_return;
    }
    if (actionReminderRef)
        engine::Destroy(actionReminderRef.Get());
    actionReminderRef = nullptr;
    if (button && actionReminderView)
        actionReminderRef = actionReminderView->Instantiate(&button->Transform());
    // Ends the pending state. From here on StopActionReminder finds no source to cancel and just
    // removes the shown reminder.
    actionReminderCancellationToken.reset();
}

void BaseCraftingVillageUI::StopActionReminder() {
    if (actionReminderCancellationToken) {
        // Dropped first: the cancelled flow runs its log line now.
        const std::unique_ptr<engine::CancellationTokenSource> pending =
            std::move(actionReminderCancellationToken);
        pending->Cancel();
    }
    // Done whether or not a source was pending, because a shown reminder has already given up its
    // source.
    if (actionReminderRef)
        engine::Destroy(actionReminderRef.Get());
    actionReminderRef = nullptr;
}

void BaseCraftingVillageUI::OnStructureBuilt(std::shared_ptr<CraftingBuildResponseModel> reply) {
    // Runs for failed builds too, and before the comet flies: the target is chosen from the costs
    // and balance the model holds now.
    SetupActionReminder();
    SendComet(std::move(reply));
}

void BaseCraftingVillageUI::SendComet(std::shared_ptr<CraftingBuildResponseModel> reply) {
    if (reply == nullptr) {
        QuarloLogger::Debug(
            "Not sending post-build comet because response model is null, likely because build "
            "has failed.");
        // A failed build still refreshes the header and starts the tier check; -1 tells listeners
        // that no structure was built.
        OnCometDone(-1);
        return;
    }
    const int32_t index = reply->StructureIndex;
    // Every end of a build reaches the tier check: without a comet the
    // header, the check and OnCometFinished follow at once.
    if (!successfulBuildComet) {
        QuarloLogger::Debug(
            "Not sending post-build comet because successfulBuildComet is null, or does not have "
            "the CraftingComet component. Please supply it to the Crafting Village UI view.");
        OnCometDone(index);
        return;
    }
    CraftingVillageStructureView* structure = nullptr;
    if (engine::GameObject* village = PlacedVillage())
        for (CraftingVillageStructureView* view :
             village->GetComponentsInChildren<CraftingVillageStructureView>(
                 engine::IncludeInactive::Yes))
            if (view->StructureIndex() == index) {
                structure = view;
                break;
            }
    if (structure == nullptr) {
        QuarloLogger::Debug(
            "Not sending post-build comet because we failed finding a structure view matching "
            "structure index " +
            std::to_string(index));
        OnCometDone(index);
        return;
    }
    engine::GameObject* made = successfulBuildComet->Instantiate(&Transform());
    CraftingComet* comet = made != nullptr ? made->GetComponent<CraftingComet>() : nullptr;
    if (comet == nullptr) {
        // The object was already placed under the screen, so without this a template lacking the
        // comet component would leave a stray object there after each build.
        if (made != nullptr)
            engine::Destroy(made);
        QuarloLogger::Debug(
            "Not sending post-build comet because successfulBuildComet is null, or does not have "
            "the CraftingComet component. Please supply it to the Crafting Village UI view.");
        OnCometDone(index);
        return;
    }
    // The comet starts at the structure's build animation parent when there is one, otherwise at
    // the structure itself.
    engine::Transform* from = structure->BuildAnimationParent() != nullptr
                                  ? structure->BuildAnimationParent()
                                  : &structure->Transform();
    // The structure stands in the village's world while the comet lives under the screen, so its
    // position must first be mapped to where the village picture shows it.
    made->Transform().SetPosition(GetUIPositionOfVillagePosition(from->Position()));
    engine::Transform* target = headerView ? headerView->CometTarget() : nullptr;
    // The comet may land after the screen is gone. The callback holds a reference that then reads
    // null and does nothing, where a captured this would dangle.
    const engine::Ref<BaseCraftingVillageUI> self = this;
    engine::Forget(comet->Initialize(target,
                                     [self, index] {
                                         if (BaseCraftingVillageUI* screen = self.Get())
                                             screen->OnCometDone(index);
                                     }),
                   "BaseCraftingVillageUI.SendComet");
}

void BaseCraftingVillageUI::OnCometDone(int32_t structureIndex) {
    if (headerView)
        headerView->UpdateView();
    // The check is started and not awaited, so listeners of OnCometFinished must not count on its
    // being done.
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        engine::Forget(controller->CheckJackpotAndTierCompleted(true),
                       "BaseCraftingVillageUI.OnCometDone");
    ActionUtilities::SafeInvoke(OnCometFinished, structureIndex);
}

engine::Vector3 BaseCraftingVillageUI::GetUIPositionOfVillagePosition(engine::Vector3 world) const {
    if (!villageView)
        return world;
    const engine::Camera* camera = BaseCraftingVillageCamera::Instance();
    const engine::Vector3 position = villageView->Position();
    if (camera == nullptr)
        return position;
    const engine::Vector3 v = camera->WorldToViewportPoint(world);
    using Corner = RectTransformExtensions::RectCorner;
    const engine::Vector2 bl =
        RectTransformExtensions::GetWorldCorner(*villageView, Corner::BottomLeft);
    const engine::Vector2 tr =
        RectTransformExtensions::GetWorldCorner(*villageView, Corner::TopRight);
    return {bl.x + std::clamp(v.x, 0.0f, 1.0f) * (tr.x - bl.x),
            bl.y + std::clamp(v.y, 0.0f, 1.0f) * (tr.y - bl.y), position.z};
}
