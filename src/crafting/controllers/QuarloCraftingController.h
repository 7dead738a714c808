#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "crafting/comms/CraftingBuildResponseModel.h"
#include "crafting/comms/ICraftingComms.h"
#include "crafting/content/CraftingContentContainer.h"
#include "crafting/controllers/ControllerType.h"
#include "crafting/model/CraftingPlanState.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Progress.h"
#include "engine/tasks/Task.h"
#include "goods/QuarloGoodsList.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/remote/QuarloRemoteAssetManager.h"

namespace engine {
class AudioClip;
class GameObject;
}  // namespace engine
class ICommsGameAdapter;
class IContentContainerGameAdapter;
class IGeneralGameAdapter;
class IGoodsGameAdapter;
class IIMSGameAdapter;
class IPopupGameAdapter;
class IQuarloHapticsController;
class ISoundsGameAdapter;
class TierCompletedAbstractPopupView;
struct QuarloHapticPattern;
struct QuarloHapticPreset;

// The single entry point of the crafting feature: it opens the feature
// (chooses, loads and places the village object of the player's tier, or a
// substitute village when there is no plan or no more content), shows the
// tier completed popup, fetches remote pictures and raises the events that
// views follow. What depends on the server's plan (refreshing the model,
// jackpots, the choice of a substitute village) is the variants' (evergreen
// and social), through the six abstract operations at the end.
//
// One per world, reached through Instance(); SetInstance installs a variant
// and finishes its construction (the comms, which only the variant can
// make). Village bundles go through the controller's own remote asset
// manager, which keeps version 0 in the bundle cache by path, so that the
// next village fetched ahead is at hand when the tier is completed and a
// replaced village's bundle can be removed.
//
// The adapters, the haptics controller and the content container are the
// host's and outlive the controller; it owns its comms, its manager, the
// held template and the placed village. Main thread only.
class QuarloCraftingController {
public:
    static constexpr const char* COMMS_ERROR_ASSET_BUNDLE_COMMAND = "CraftingAssetBundle";
    static constexpr const char* VILLAGE_LOADED_EVENT = "CraftingVillageLoaded";
    static constexpr const char* TIER_ID_KEY = "TierID";
    // How long the content container may take, in real time.
    static constexpr int32_t CONTENT_CONTAINER_TIMEOUT_MS = 15000;

    QuarloCraftingController(IGeneralGameAdapter* generalGameAdapter,
                             ICommsGameAdapter* commsGameAdapter,
                             IGoodsGameAdapter* goodsGameAdapter,
                             ISoundsGameAdapter* soundsGameAdapter,
                             IPopupGameAdapter* popupGameAdapter, IIMSGameAdapter* imsGameAdapter,
                             IContentContainerGameAdapter* contentContainerGameAdapter,
                             IQuarloHapticsController* haptics, std::string restUrl);
    virtual ~QuarloCraftingController();
    QuarloCraftingController(const QuarloCraftingController&) = delete;
    QuarloCraftingController& operator=(const QuarloCraftingController&) = delete;

    // Makes the world's controller of that type once: Evergreen the
    // single-player one, Social the one with attacks; a second call or an
    // unknown type does nothing and logs nothing.
    static void Initialize(ControllerType type, IGeneralGameAdapter* generalGameAdapter,
                           ICommsGameAdapter* commsGameAdapter, IGoodsGameAdapter* goodsGameAdapter,
                           ISoundsGameAdapter* soundsGameAdapter,
                           IPopupGameAdapter* popupGameAdapter, IIMSGameAdapter* imsGameAdapter,
                           IContentContainerGameAdapter* contentContainerGameAdapter,
                           IQuarloHapticsController* haptics, std::string restUrl);
    // The world's controller, or null before one was installed.
    static QuarloCraftingController* Instance();
    // Makes controller the world's instance (replacing any) and calls its
    // SetCraftingComms with the REST host it was made with.
    static QuarloCraftingController& SetInstance(
        std::unique_ptr<QuarloCraftingController> controller);

    // 1. Places the village of the player's tier (refreshing the data first
    // unless it is at hand and no refresh is asked); the placed object, a
    // substitute village, or null.
    virtual engine::Task<engine::GameObject*> OpenFeature(bool antiCacheModel,
                                                          engine::Progress onProgress);
    // 2. Chooses the village's source (the held template, the shipped first
    // village on level 1, the tier's bundle) and places it; a failed
    // download reports "CraftingAssetBundle" and places the fallback village.
    virtual engine::Task<engine::GameObject*> LoadVillage(bool antiCacheModel,
                                                          engine::Progress onProgress);
    // 3. Replaces the placed village by a new copy of the held template.
    virtual void InstantiateVillage();
    // 4. The no-plan village (the plan state becomes NoPlan first).
    virtual engine::Task<engine::GameObject*> LoadFallbackVillage();
    // 5. The village shown once all content is done.
    virtual engine::Task<engine::GameObject*> LoadNoMoreContentVillage();
    // 6. Shows the tier completed popup through the popup queue; the
    // content container must be held.
    virtual engine::Task<void> ShowTierCompletedPopup();
    // 7. The picture at the content-host path, or null.
    virtual engine::Task<std::shared_ptr<engine::Sprite>> GetRemoteSprite(std::string path);
    virtual void OnStructureClickedInvoke(int32_t structureIndex);
    virtual void OnStructureBuiltInvoke(
        std::shared_ptr<CraftingBuildResponseModel> buildResponseModel);
    virtual void OnPlanUpdatedInvoke();
    virtual void OnJackpotCollectedInvoke(const QuarloGoodsList& goodsList);
    // 12. Removes every cached version of the bundle at that path, as the
    // village loads fetch it (on the content host); returns at once.
    virtual void DeleteOlderBundle(const std::string& olderBundlePath);

    // 13. After a build: the tier completed popup when the tier is done.
    virtual engine::Task<void> CheckJackpotAndTierCompleted(bool showTierCompletedPopup) = 0;
    // 14. Refreshes the model and raises OnPlanUpdated; false on failure.
    virtual engine::Task<bool> UpdateCraftingData(bool antiCacheModel) = 0;
    // 15. Collects the jackpots due and reports their goods.
    virtual engine::Task<void> ClaimJackpotAndUpdateModel() = 0;
    // 16. The lobby's first fetch after login.
    virtual engine::Task<void> FetchServerData(bool antiCacheModel) = 0;
    // 17. Must set comms (REST for a host that is not blank, else socket).
    virtual void SetCraftingComms(const std::string& restUrl) = 0;
    // 18. A placed substitute village when the plan state calls for one,
    // else null.
    virtual engine::Task<engine::GameObject*> CreateAndReturnFallbackVillageIfNeeded() = 0;

    // True once the content container is held, asking the host when not
    // (15 s of real time); an answer that comes later is still kept.
    engine::Task<bool> LoadContentContainers();
    // Passes the model's balance event on to OnTokenBalanceUpdated.
    void HandleModelTokenBalanceUpdated();

    // One level more of the structure at structureIndex, paid with tokens:
    // a short balance goes to the host's insufficient-goods handling and
    // sends nothing; the reply is merged into the model and raises
    // OnStructureBuilt (null reply when the request failed). checkTiers
    // starts the tier check once the structure left InProgress.
    engine::Task<void> StructureClicked(int32_t structureIndex, bool checkTiers);
    // The first good of a goods list gives id, type and amount; without one
    // the balance is the coins' (id 0, "C") at tokenBalance. Only a new
    // amount raises the balance events.
    void UpdateCraftingBalance(int64_t tokenBalance,
                               const std::optional<QuarloGoodsList>& tokenGoodsBalance);
    // Tells the server the tutorial is done; raises OnFtueCompleted when it
    // took it.
    engine::Task<void> TryToCompleteFtue();
    // Nothing for a null clip.
    void TryPlayClip(const std::shared_ptr<engine::AudioClip>& clip, bool loop);
    void TryStopClip(const std::shared_ptr<engine::AudioClip>& clip);
    void PlayHapticPreset(const QuarloHapticPreset& presetIOS,
                          const QuarloHapticPreset& presetAndroid);
    void PlayHapticPreset(const QuarloHapticPreset& preset);
    // Each preset in turn, each followed by its duration on scaled time.
    engine::Task<void> PlayHapticPattern(QuarloHapticPattern pattern);
#if GONDEL_DEV_TOOLS
    // The cheats panel's: each runs under the host's loading overlay.
    engine::Task<void> CheatPurgePlan();
    engine::Task<void> CheatSetTokenBalance(int32_t tokenBalance);
    engine::Task<void> CheatGetVillageAssets(int32_t villageNum);
    engine::Task<void> CheatResetFtue();
#endif

    engine::Event<> OnPlanUpdated;
    engine::Event<> OnVillageInstantiated;
    engine::Event<int32_t> OnStructureClicked;
    // Null when the build request failed.
    engine::Event<std::shared_ptr<CraftingBuildResponseModel>> OnStructureBuilt;
    engine::Event<> OnTierCompleted;
    engine::Event<QuarloGoodsList> OnJackpotCollected;
    engine::Event<> OnFtueCompleted;
    std::function<void()> OnTokenBalanceUpdated;

    // The placed village object, or null.
    engine::GameObject* VillageInstance() const {
        return m_villageInstance.Get();
    }
    void SetVillageInstance(engine::GameObject* village);
    // The template of the village, held between opens; null when none.
    const std::shared_ptr<engine::Template>& VillagePrefab() const {
        return villagePrefab;
    }
    // The tier completed popup shown last, null once it is gone.
    TierCompletedAbstractPopupView* TierCompletedInstance() const;
    bool FetchingTierCompletedPopup() const {
        return fetchingTierCompletedPopup;
    }
    // The content container, or null before it came.
    const std::shared_ptr<const ::CraftingContentContainer>& CraftingContentContainer() const {
        return m_contentContainer->container;
    }
    void SetCraftingContentContainer(std::shared_ptr<const ::CraftingContentContainer> container) {
        m_contentContainer->container = std::move(container);
    }
    QuarloRemoteAssetManager& RemoteAssetManager() {
        return remoteAssetManager;
    }

    IGeneralGameAdapter* GeneralGameAdapter = nullptr;
    ICommsGameAdapter* CommsGameAdapter = nullptr;
    IGoodsGameAdapter* GoodsGameAdapter = nullptr;
    ISoundsGameAdapter* SoundsGameAdapter = nullptr;
    IPopupGameAdapter* PopupGameAdapter = nullptr;
    IIMSGameAdapter* IMSGameAdapter = nullptr;
    IContentContainerGameAdapter* ContentContainerGameAdapter = nullptr;
    IQuarloHapticsController* HapticsController = nullptr;

protected:
    // Clears a flag when the scope ends, however it ends: a tier check
    // holds fetchingTierCompletedPopup this way, so that the next may start.
    struct ClearOnExit {
        bool& flag;
        ~ClearOnExit() { flag = false; }
    };

    // Installs a variant's comms: REST for a host that is not blank, else
    // the socket placeholder. Returns them by the variant's own interface,
    // which the base's pointer does not offer.
    template <class SocketComms, class RestComms, class VariantComms>
    VariantComms* InstallComms(const std::string& restUrl) {
        auto install = [this](auto made) -> VariantComms* {
            VariantComms* variant = made.get();
            comms = std::move(made);
            return variant;
        };
        if (GeneralUtilities::IsMissingOrWhiteSpace(restUrl))
            return install(std::make_unique<SocketComms>());
        return install(std::make_unique<RestComms>(CommsGameAdapter, restUrl));
    }
    // The lobby's first fetch, the same for both variants: a refresh of the
    // model.
    engine::Task<void> FetchByUpdate(bool antiCacheModel);

    // The state's name as the log lines write it ("0" for no state).
    static const char* PlanStateName(CraftingPlanState state);
    // Shows a new copy of a jackpot popup's template through the host's
    // popup queue, keeps its view in shown, then gives the view this
    // controller and the popup's handle. Without a popup from the host
    // shown stays as it was; a popup without such a view leaves it null.
    void ShowJackpotPopup(const std::shared_ptr<engine::Template>& popupTemplate,
                          engine::Ref<TierCompletedAbstractPopupView>& shown);

    std::unique_ptr<ICraftingComms> comms;
    QuarloRemoteAssetManager remoteAssetManager;
    bool fetchingTierCompletedPopup = false;
    // Set at the start of each OpenFeature: a plan state that a failure
    // left may be asked for once more in it.
    bool planRetryLeft = false;
    std::shared_ptr<engine::Template> villagePrefab;
    engine::Ref<TierCompletedAbstractPopupView> _tierCompletedInstance;

private:
    // Shared with the host's callback, which may come after the wait (and
    // after the controller).
    struct ContainerSlot {
        std::shared_ptr<const ::CraftingContentContainer> container;
    };

    engine::Task<engine::GameObject*> PlaceSubstituteVillage(
        std::shared_ptr<engine::Template> village, const char* error);

    std::string m_restUrl;
    std::shared_ptr<ContainerSlot> m_contentContainer = std::make_shared<ContainerSlot>();
    engine::Ref<engine::GameObject> m_villageInstance;
    engine::ScopedSubscription m_balanceSubscription;
};
