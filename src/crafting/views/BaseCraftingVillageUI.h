#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

#include "crafting/comms/CraftingBuildResponseModel.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/events/Event.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "engine/tasks/Task.h"

namespace engine {
class RawImage;
class RectTransform;
class RenderTexture;
}  // namespace engine
class CraftingStructureButtonView;
class CraftingVillageHeaderView;
class CraftingVillageStructureView;

// What the village screens share: the build buttons of the placed
// village's structures (matched by structure index), the reminder pointer
// over the cheapest affordable structure on the first village, the comet
// from a built structure to the header, and the mapping of village points
// to points over villageView through the village camera.
//
// After a build's comet landed (at once for a failed build) it refreshes
// the header, starts the controller's tier and jackpot check without
// waiting and raises OnCometFinished. It reads the crafting model and
// never writes it. Times are seconds of game time. Main thread only.
class BaseCraftingVillageUI : public engine::Component {
public:
    // Raised with the structure index when a build's comet has arrived,
    // with -1 when the build failed; heard from every screen.
    static engine::Event<int32_t> OnCometFinished;

    // Whether the player is on the first village (false without a model).
    static bool CheckActionReminderShow();
    // The unfinished structure of lowest cost (the earlier view on a tie)
    // and its button (null when it has none); (largest int64, null) when
    // every structure is finished or there is no tier.
    std::pair<int64_t, CraftingStructureButtonView*> GetCheapestStructureButton() const;
    // Shows the reminder over the cheapest structure's button after
    // delayUntilShowActionReminder, when on the first village and the
    // balance covers its cost. Returns at once; a later setup or stop
    // cancels it.
    void SetupActionReminder();
    // Cancels a pending reminder and removes a shown one.
    void StopActionReminder();
    // Sends the comet for reply (a null reply: the build failed).
    void SendComet(std::shared_ptr<CraftingBuildResponseModel> reply);
    // The header's refresh, the tier check, OnCometFinished(structureIndex).
    void OnCometDone(int32_t structureIndex);
    // The world point over villageView where the village camera shows
    // world: the camera's viewport point clamped to 0..1, laid onto
    // villageView's corners; z is villageView's. villageView's own position
    // without a camera; world itself without villageView.
    engine::Vector3 GetUIPositionOfVillagePosition(engine::Vector3 world) const;
    // The controller's OnStructureBuilt.
    void OnStructureBuilt(std::shared_ptr<CraftingBuildResponseModel> reply);

    engine::GameObject* ActionReminder() const { return actionReminderRef.Get(); }
    bool ActionReminderPending() const { return actionReminderCancellationToken != nullptr; }
    const std::vector<engine::Ref<CraftingStructureButtonView>>& CachedStructureButtonViews()
        const {
        return cachedStructureButtonViews;
    }

    // Template fields.
    std::shared_ptr<engine::Template> actionReminderView;
    std::shared_ptr<engine::Template> successfulBuildComet;
    std::shared_ptr<engine::Template> structureButtonTemplate;
    engine::Ref<engine::GameObject> cheatsView;
    float delayUntilShowActionReminder = 2;
    float durationToTrackStructurePositionInSeconds = 0;
    engine::Ref<CraftingVillageHeaderView> headerView;
    bool interactableOnStart = false;
    engine::Ref<engine::RectTransform> noMoreContentHeaderView;
    engine::Ref<engine::RectTransform> noPlanHeaderView;
    engine::Ref<engine::RectTransform> structureButtonsContainer;
    engine::Ref<engine::RectTransform> villageView;

protected:
    // Puts a button over its structure (the 2D screen), or leaves it where
    // its container lays it out (empty).
    using PlaceStructureButton =
        std::function<void(CraftingStructureButtonView&, const CraftingVillageStructureView&)>;
    // The button layout both screens make: one button per structure view
    // of the placed village (made from the button template when missing,
    // under structureButtonsContainer, at the origin when atOrigin), each
    // shown when visible and its structure unfinished, the reveal stagger
    // counting unfinished ones; then the reminder when visible on the first
    // village, and the tracking time restarted.
    void LayOutStructureButtons(bool visible, bool immediate, bool atOrigin,
                                const PlaceStructureButton& place);
    // Makes the village camera draw into texture (made width x height when
    // missing) and picture show it; nothing without a camera. True when
    // the camera draws there.
    static bool DrawVillageInto(engine::RawImage* picture,
                                std::shared_ptr<engine::RenderTexture>& texture, int32_t width,
                                int32_t height);
    // Finds the placed village's structure views and the buttons under the
    // screen, inactive ones included, in hierarchy order.
    void CollectStructureViews();
    void CollectStructureButtons();
    // The first cached button with index, or null.
    CraftingStructureButtonView* ButtonWithIndex(int32_t index) const;

    std::vector<engine::Ref<CraftingStructureButtonView>> cachedStructureButtonViews;
    std::vector<engine::Ref<CraftingVillageStructureView>> cachedStructureViews;
    float secondsLeftToTrackStructurePositions = -1;

private:
    engine::Task<void> ShowActionReminder(CraftingStructureButtonView* target,
                                          engine::CancellationToken token);

    std::unique_ptr<engine::CancellationTokenSource> actionReminderCancellationToken;
    engine::Ref<engine::GameObject> actionReminderRef;
};
