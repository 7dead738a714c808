/*
 * Runs the life of the crafting village, from creating the single controller to placing a village
 * in the scene. OpenFeature makes sure the model has a tier, then LoadVillage gets the content
 * container, obtains a template and hands over to InstantiateVillage, which swaps the placed
 * object. When the plan or a load does not allow the normal village, a substitute template takes
 * the same route through villagePrefab and InstantiateVillage. The steps share the
 * QuarloCraftingModel singleton, the held content container and villagePrefab, so Initialize must
 * have run and the container must be held before a template is asked for. The rest shows the tier
 * completed popup, loads sprites and raises the controller's events for other classes.
 */
#include "crafting/controllers/QuarloCraftingController.h"

#include <chrono>
#include <utility>

#include "crafting/controllers/QuarloCraftingEvergreenController.h"
#include "crafting/controllers/QuarloCraftingSocialController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "crafting/popups/TierCompletedAbstractPopupView.h"
#include "engine/assets/ContentHost.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/WorldScoped.h"
#include "engine/tasks/Forget.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/ContentContainerFetch.h"
#include "platform/contract/ICommsGameAdapter.h"
#include "platform/contract/IContentContainerGameAdapter.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "platform/logging/QuarloLogger.h"

namespace {

using Slot = engine::WorldScoped<QuarloCraftingController>;

}  // namespace

// Stores what the later steps need but does not start comms: restUrl waits in m_restUrl until
// SetInstance uses it. The adapters are plain pointers; the general, comms, popup and content
// container ones are tested for null before use below, so keep those tests when adding calls.
QuarloCraftingController::QuarloCraftingController(
    IGeneralGameAdapter* generalGameAdapter, ICommsGameAdapter* commsGameAdapter,
    IGoodsGameAdapter* goodsGameAdapter, ISoundsGameAdapter* soundsGameAdapter,
    IPopupGameAdapter* popupGameAdapter, IIMSGameAdapter* imsGameAdapter,
    IContentContainerGameAdapter* contentContainerGameAdapter, IQuarloHapticsController* haptics,
    std::string restUrl)
    : m_restUrl(std::move(restUrl)) {
    // The lambda captures this, so the subscription must not outlive the controller; its scoped
    // handle is therefore held in a member.
    m_balanceSubscription = QuarloCraftingModel::Instance().OnTokenBalanceUpdated.AddScoped(
        [this] { HandleModelTokenBalanceUpdated(); });
    GeneralGameAdapter = generalGameAdapter;
    CommsGameAdapter = commsGameAdapter;
    GoodsGameAdapter = goodsGameAdapter;
    SoundsGameAdapter = soundsGameAdapter;
    PopupGameAdapter = popupGameAdapter;
    IMSGameAdapter = imsGameAdapter;
    ContentContainerGameAdapter = contentContainerGameAdapter;
    HapticsController = haptics;
    // Village bundles change only with their path: keeping version 0 by path
    // lets the next village fetched ahead be read back, and a replaced one
    // be removed. Every other manager keeps "always downloaded".
    remoteAssetManager.KeepVersionZeroByPath = true;
}

QuarloCraftingController::~QuarloCraftingController() = default;

// Creates the variant for the given type and stores it through SetInstance. A value that is
// neither Evergreen nor Social matches no case and leaves Instance() null.
void QuarloCraftingController::Initialize(
    ControllerType type, IGeneralGameAdapter* generalGameAdapter,
    ICommsGameAdapter* commsGameAdapter, IGoodsGameAdapter* goodsGameAdapter,
    ISoundsGameAdapter* soundsGameAdapter, IPopupGameAdapter* popupGameAdapter,
    IIMSGameAdapter* imsGameAdapter, IContentContainerGameAdapter* contentContainerGameAdapter,
    IQuarloHapticsController* haptics, std::string restUrl) {
    // The first controller wins: a later call changes nothing, even with another type, other
    // adapters or another restUrl.
    if (Instance() != nullptr)
        return;
    switch (type) {
        case ControllerType::Evergreen:
            SetInstance(std::make_unique<QuarloCraftingEvergreenController>(
                generalGameAdapter, commsGameAdapter, goodsGameAdapter, soundsGameAdapter,
                popupGameAdapter, imsGameAdapter, contentContainerGameAdapter, haptics,
                std::move(restUrl)));
            return;
        case ControllerType::Social:
            SetInstance(std::make_unique<QuarloCraftingSocialController>(
                generalGameAdapter, commsGameAdapter, goodsGameAdapter, soundsGameAdapter,
                popupGameAdapter, imsGameAdapter, contentContainerGameAdapter, haptics,
                std::move(restUrl)));
            return;
    }
}

// Can be null, which is how Initialize recognises that no controller exists yet; callers need to
// allow for it.
QuarloCraftingController* QuarloCraftingController::Instance() {
    return Slot::Get();
}

QuarloCraftingController& QuarloCraftingController::SetInstance(
    std::unique_ptr<QuarloCraftingController> controller) {
    // Taken before the move, because the unique_ptr is empty afterwards. The argument must not be
    // null.
    QuarloCraftingController& made = *controller;
    // Stored before the comms are made, so that Instance() already answers with this controller
    // while SetCraftingComms runs.
    Slot::Set(std::move(controller));
    // The last construction step: only the variant can make its comms.
    made.SetCraftingComms(made.m_restUrl);
    return made;
}

// Returns the placed village, a substitute, or null when neither could be shown. antiCacheModel
// forces both the model update here and the template load in LoadVillage.
engine::Task<engine::GameObject*> QuarloCraftingController::OpenFeature(
    bool antiCacheModel, engine::Progress onProgress) {
    QuarloLogger::DebugFormat("Beginning crafting open feature. Anticache set to {0}",
                              antiCacheModel);
    planRetryLeft = true;
    if (engine::GameObject* substitute = co_await CreateAndReturnFallbackVillageIfNeeded())
        co_return substitute;
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    // A tier with Id 0 counts as no data. Without antiCacheModel, Id 3 skips the update, while a
    // null Tier or Id 0 fetches.
    if (!antiCacheModel && model.Tier != nullptr && model.Tier->Id != 0) {
        QuarloLogger::Debug("Skipping 'UpdateCraftingData' because we already have the data.");
    } else {
        QuarloLogger::DebugFormat(
            "Fetching active plan as we don't have it yet, or we are forcing a "
            "refresh. Anticache: {0}",
            antiCacheModel);
        // Passes true even when antiCacheModel is false: this branch is also reached when the
        // model has no usable tier.
        if (!co_await UpdateCraftingData(true)) {
            QuarloLogger::Debug("Stopping 'OpenFeature' early because UpdateCraftingData failed.");
            // The failed update may have left a state that calls for a substitute, so the check
            // runs again; when it yields null, the caller gets null.
            co_return co_await CreateAndReturnFallbackVillageIfNeeded();
        }
    }
    co_return co_await LoadVillage(antiCacheModel, std::move(onProgress));
}

// Ends in one of three ways: null without a container, a substitute village, or the normal village
// followed by the event, the clean-up of the older bundle and the fetch of the next one.
engine::Task<engine::GameObject*> QuarloCraftingController::LoadVillage(
    bool antiCacheModel, engine::Progress onProgress) {
    // Must come first: the local first village and both substitute villages are read from this
    // container, so without it there is not even a fallback to show.
    if (!co_await LoadContentContainers()) {
        QuarloLogger::Error(
            "Unable to load crafting village - failed loading content containers. Make sure a "
            "Crafting content container was provided to the IContentContainerGameAdapter "
            "implementation.");
        co_return nullptr;
    }
    const std::string olderBundlePath =
        QuarloCraftingModel::Instance().CurrentVillageBundlePath.value_or("");
    if (engine::GameObject* substitute = co_await CreateAndReturnFallbackVillageIfNeeded())
        co_return substitute;

    const std::optional<std::string> host =
        GeneralGameAdapter ? GeneralGameAdapter->GetCdnBasePath() : std::nullopt;
    if (!antiCacheModel && villagePrefab) {
        QuarloLogger::Debug(
            "Skipping 'LoadGameObjectFromAssetBundle' because we already have the data.");
    } else {
        QuarloLogger::DebugFormat("Fetching the crafting village template. Anticache: {0}",
                                  antiCacheModel);
        // The container is held: LoadContentContainers said so above.
        const std::shared_ptr<const ::CraftingContentContainer> container =
            CraftingContentContainer();
        const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
        std::shared_ptr<engine::Template> loaded;
        std::optional<std::string> error;
        // Level 1 with a key set for the first village uses the template named by the container.
        // Level 2, or level 1 with a blank key, needs the bundle path. A failed local load does
        // not go on to the remote one; it ends in the fallback below.
        if (model.CraftingLevel == 1 && container && container->HasLocalFirstVillage()) {
            loaded = co_await container->GetLocalFirstVillage();
        } else if (GeneralUtilities::IsMissingOrWhiteSpace(model.CurrentVillageBundlePath)) {
            error = "The crafting model holds no village bundle path.";
        } else {
            // Dereferencing the path relies on the branch above having ruled out a missing one.
            QuarloRemoteAssetManager::TemplateResult fetched =
                co_await remoteAssetManager.LoadTemplateFromAssetBundle(
                    *model.CurrentVillageBundlePath, 0, antiCacheModel, onProgress, host);
            loaded = std::move(fetched.first);
            error = std::move(fetched.second);
        }
        // An error text counts as failure even beside a template, while a blank one does not: a
        // template with "" goes on, a template with "timeout" falls back. No template and no error
        // is logged as "no template".
        if (!loaded || (error && !GeneralUtilities::IsEmptyOrWhiteSpace(*error))) {
            if (CommsGameAdapter != nullptr)
                CommsGameAdapter->OnCommsError(COMMS_ERROR_ASSET_BUNDLE_COMMAND);
            QuarloLogger::Debug("Unable to load the crafting village template (" +
                                error.value_or("no template") + "); showing the fallback village.");
            co_return co_await LoadFallbackVillage();
        }
        // Assigned only after the checks, so a failed load does not overwrite the held template
        // with null.
        villagePrefab = std::move(loaded);
    }
    InstantiateVillage();

    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    // Reached only after the substitute returns above, so those paths do not report this event. A
    // missing tier is reported as 0.
    if (GeneralGameAdapter != nullptr)
        GeneralGameAdapter->ReportEvent(
            VILLAGE_LOADED_EVENT, engine::Json{{TIER_ID_KEY, model.Tier ? model.Tier->Id : 0}},
            std::nullopt);
    // Removes the older bundle only when its path is not blank and differs from the current one;
    // with equal paths the cached entry is still the one in use.
    if (!GeneralUtilities::IsEmptyOrWhiteSpace(olderBundlePath) &&
        olderBundlePath != model.CurrentVillageBundlePath.value_or(""))
        DeleteOlderBundle(olderBundlePath);
    if (!GeneralUtilities::IsMissingOrWhiteSpace(model.NextVillageBundlePath))
        // Fetched into the bundle cache while the player is in the village;
        // its result does not matter.
        engine::Forget(remoteAssetManager.LoadTemplateFromAssetBundle(*model.NextVillageBundlePath,
                                                                      0, false, {}, host),
                       "crafting next village");
    co_return VillageInstance();
}

// Replaces the placed village with a new instance of villagePrefab. Without a template the old
// village is still destroyed, null is stored and the event is raised all the same.
void QuarloCraftingController::InstantiateVillage() {
    if (engine::GameObject* placed = VillageInstance())
        engine::Destroy(placed);
    engine::GameObject* village = villagePrefab ? villagePrefab->Instantiate(nullptr) : nullptr;
    // Stored before the event, so that a listener calling VillageInstance() gets the new village
    // and not the destroyed one.
    SetVillageInstance(village);
    ActionUtilities::SafeInvoke(OnVillageInstantiated);
    QuarloLogger::Debug("Crafting village placed: " +
                        (village ? village->Name() : std::string("none")));
}

void QuarloCraftingController::SetVillageInstance(engine::GameObject* village) {
    m_villageInstance = engine::Ref<engine::GameObject>(village);
}

// The error text is held only as a pointer across the coroutine, so it must outlive it; both
// callers pass a static literal. A null template logs that text and leaves the current village and
// villagePrefab as they were.
engine::Task<engine::GameObject*> QuarloCraftingController::PlaceSubstituteVillage(
    std::shared_ptr<engine::Template> village, const char* error) {
    if (!village) {
        QuarloLogger::Error(error);
        co_return nullptr;
    }
    villagePrefab = std::move(village);
    InstantiateVillage();
    co_return VillageInstance();
}

engine::Task<engine::GameObject*> QuarloCraftingController::LoadFallbackVillage() {
    static constexpr const char* error =
        "Unable to load crafting content containers, which is preventing the crafting "
        "controller from showing the fallback village.";
    // The state is set before the event, so listeners read NoPlan, and both happen before loading,
    // so they are told even when no fallback village can be shown.
    QuarloCraftingModel::Instance().PlanState = CraftingPlanState::NoPlan;
    ActionUtilities::SafeInvoke(OnPlanUpdated);
    if (!co_await LoadContentContainers()) {
        QuarloLogger::Error(error);
        co_return nullptr;
    }
    std::shared_ptr<engine::Template> village =
        co_await CraftingContentContainer()->GetNoPlanVillage();
    co_return co_await PlaceSubstituteVillage(std::move(village), error);
}

// Unlike LoadFallbackVillage, leaves PlanState alone and does not raise OnPlanUpdated.
engine::Task<engine::GameObject*> QuarloCraftingController::LoadNoMoreContentVillage() {
    static constexpr const char* error =
        "Unable to load crafting content containers, which is preventing the crafting "
        "controller from showing the end of content village.";
    if (!co_await LoadContentContainers()) {
        QuarloLogger::Error(error);
        co_return nullptr;
    }
    std::shared_ptr<engine::Template> village =
        co_await CraftingContentContainer()->GetNoContentVillage();
    co_return co_await PlaceSubstituteVillage(std::move(village), error);
}

// Returns at once when a container is held, so the adapter is asked again only while none has been
// kept.
engine::Task<bool> QuarloCraftingController::LoadContentContainers() {
    if (CraftingContentContainer())
        co_return true;
    if (ContentContainerGameAdapter == nullptr)
        co_return false;
    // Stored through the slot, not the controller: an answer after the wait
    // is still kept, so that a later call finds it. Named locals, not
    // temporaries of the co_await: g++ destroys those twice.
    const std::weak_ptr<ContainerSlot> slot = m_contentContainer;
    // Captures the slot weakly: an answer arriving after the slot is gone is dropped, and the
    // callback does not keep the slot alive.
    std::function<void(const std::shared_ptr<const ::CraftingContentContainer>&)> keep =
        [slot](const std::shared_ptr<const ::CraftingContentContainer>& container) {
            if (const std::shared_ptr<ContainerSlot> held = slot.lock())
                held->container = container;
        };
    engine::Task<std::shared_ptr<const ::CraftingContentContainer>> fetch =
        FetchContentContainer<::CraftingContentContainer>(
            *ContentContainerGameAdapter, std::chrono::milliseconds(CONTENT_CONTAINER_TIMEOUT_MS),
            std::move(keep));
    co_await fetch;
    // The slot decides, not the result of the fetch. A call may return false after the wait, and a
    // later one true because the answer came in between.
    co_return CraftingContentContainer() != nullptr;
}

// Drops the bool of the update, so a caller cannot tell success from failure here.
engine::Task<void> QuarloCraftingController::FetchByUpdate(bool antiCacheModel) {
    QuarloLogger::DebugFormat(
        "Beginning to fetch server data for crafting feature. Anticache set to {0}",
        antiCacheModel);
    engine::Task<bool> update = UpdateCraftingData(antiCacheModel);
    co_await update;
}

// Raises OnTierCompleted first, then loads and shows the popup, so listeners hear of the tier even
// when the popup fails.
engine::Task<void> QuarloCraftingController::ShowTierCompletedPopup() {
    fetchingTierCompletedPopup = true;
    const QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    QuarloLogger::Debug("Tier " + std::to_string(model.Tier ? model.Tier->Id : 0) +
                        " completed. Triggering flow.");
    ActionUtilities::SafeInvoke(OnTierCompleted);
    // Uses only a container already held and does not fetch one; without it the error below is
    // logged. The shared_ptr copy keeps the container alive during the wait.
    const std::shared_ptr<const ::CraftingContentContainer> container = CraftingContentContainer();
    // Not a conditional expression: g++ mishandles co_await inside one.
    std::shared_ptr<engine::Template> popupTemplate;
    if (container)
        popupTemplate = co_await container->GetTierCompletedPopupView();
    // Cleared before the null check, so a failed load does not leave the flag set.
    fetchingTierCompletedPopup = false;
    if (!popupTemplate) {
        QuarloLogger::Error(
            "Unable to load TierCompletedPopupView from CraftingContentContainer. Make sure it was "
            "provided to CraftingContentContainer.");
        co_return;
    }
    ShowJackpotPopup(popupTemplate, _tierCompletedInstance);
}

// Requires a non-null template. shown keeps its old value when there is no adapter or popup, and
// is emptied when the popup holds no view.
void QuarloCraftingController::ShowJackpotPopup(
    const std::shared_ptr<engine::Template>& popupTemplate,
    engine::Ref<TierCompletedAbstractPopupView>& shown) {
    if (PopupGameAdapter == nullptr)
        return;
    engine::GameObject* content = popupTemplate->Instantiate(nullptr);
    IQuarloPopupRef* popup = PopupGameAdapter->ShowOverlay(
        "", false, content, QuarloPopupAddMode::AddToQueueEnd, false, std::nullopt);
    // A host that shows a copy of the content leaves this instance to us.
    if (content != nullptr && (popup == nullptr || popup->Content() != content))
        engine::Destroy(content);
    if (popup == nullptr)
        return;
    // The view is looked up under the popup's root, not in content, because the host may show a
    // copy and content may just have been destroyed.
    engine::GameObject* root = popup->RootObject();
    TierCompletedAbstractPopupView* view =
        root ? root->GetComponentInChildren<TierCompletedAbstractPopupView>() : nullptr;
    shown = engine::Ref<TierCompletedAbstractPopupView>(view);
    if (view == nullptr)
        return;
    // Set before Initialize, so the view already has its controller when it starts.
    view->SetCraftingController(this);
    view->Initialize(popup);
}

const char* QuarloCraftingController::PlanStateName(CraftingPlanState state) {
    switch (state) {
        case CraftingPlanState::Unknown:
            return "Unknown";
        case CraftingPlanState::InProgress:
            return "InProgress";
        case CraftingPlanState::Completed:
            return "Completed";
        case CraftingPlanState::Awarded:
            return "Awarded";
        case CraftingPlanState::Reactivated:
            return "Reactivated";
        case CraftingPlanState::NoPlan:
            return "NoPlan";
        case CraftingPlanState::NoMoreContent:
            return "NoMoreContent";
    }
    // Reached only by a value outside the named states; 99, for example, gives "0" and not its own
    // number.
    return "0";
}

TierCompletedAbstractPopupView* QuarloCraftingController::TierCompletedInstance() const {
    return _tierCompletedInstance.Get();
}

// Takes path by value because a reference could dangle once the coroutine suspends. An empty path
// is logged and gives null without a request.
engine::Task<std::shared_ptr<engine::Sprite>> QuarloCraftingController::GetRemoteSprite(
    std::string path) {
    if (path.empty()) {
        QuarloLogger::Error("GetRemoteSprite called with null or empty path");
        co_return nullptr;
    }
    const std::optional<std::string> host =
        GeneralGameAdapter ? GeneralGameAdapter->GetCdnBasePath() : std::nullopt;
    co_return co_await remoteAssetManager.LoadSprite(std::move(path), {}, host, false);
}

// This and the three Invoke methods below only raise an event of the controller; they change no
// model state.
void QuarloCraftingController::OnStructureClickedInvoke(int32_t structureIndex) {
    ActionUtilities::SafeInvoke(OnStructureClicked, structureIndex);
}

void QuarloCraftingController::OnStructureBuiltInvoke(
    std::shared_ptr<CraftingBuildResponseModel> buildResponseModel) {
    ActionUtilities::SafeInvoke(OnStructureBuilt, std::move(buildResponseModel));
}

// The event carries no data, so the model must be up to date before this is called.
void QuarloCraftingController::OnPlanUpdatedInvoke() {
    ActionUtilities::SafeInvoke(OnPlanUpdated);
}

void QuarloCraftingController::OnJackpotCollectedInvoke(const QuarloGoodsList& goodsList) {
    ActionUtilities::SafeInvoke(OnJackpotCollected, goodsList);
}

// The host is read afresh from the adapter, so it has to match the one the bundle was loaded with
// for the cached entry to be found.
void QuarloCraftingController::DeleteOlderBundle(const std::string& olderBundlePath) {
    // The cache names an entry by the path of the URL the load fetched, so
    // the path is joined with the host as the manager joins it.
    const std::optional<std::string> host =
        GeneralGameAdapter ? GeneralGameAdapter->GetCdnBasePath() : std::nullopt;
    engine::ContentHost::RemoveCachedVersions(
        remoteAssetManager.BuildRequestUrl(olderBundlePath, false, host));
}

// Passes the model's balance event on to the controller's own listeners, and does nothing while no
// handler is set.
void QuarloCraftingController::HandleModelTokenBalanceUpdated() {
    if (OnTokenBalanceUpdated)
        OnTokenBalanceUpdated();
}
