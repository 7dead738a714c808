#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "battlepass/model/BattlePassProductModel.h"
#include "battlepass/model/BattlePassState.h"
#include "battlepass/model/BattlePassTierModel.h"
#include "engine/events/Event.h"
#include "goods/QuarloGoodsList.h"

// The battle pass's store: the active plan (dates, state, art and bundle
// paths, store products), the tiers with their stages and prizes, the
// player's progress in the regular stages and in the vault (the bank that
// fills after the last regular stage), what the server paid out by itself
// from a plan that ended, and the "old" values the pass popup and the lobby
// panel animate from.
//
// One per world, made at the first read of Instance() and never replaced,
// so each test's world starts fresh. The comms fill it, the controller and
// the views read it and call its stored-value writers; it sends nothing and
// raises none of its events itself: whoever changes it raises them.
//
// Stored values live in the world's key-value store (engine::Prefs): the
// plan id, the vault-reveal flag and the first-init flag as ints, every other
// value as decimal text. A stored text that does not read as a 64-bit
// integer counts as its key's default, with a Warn line naming the key.
// Main thread only.
class BattlePassModel {
public:
    static constexpr const char* VAULT_REVEAL_PREFS_KEY = "BattlePassVaultReveal";
    static constexpr const char* LAST_RECORDED_PLAN_ID_PREFS_KEY = "BattlePassLastRecordedPlanId";
    static constexpr const char* BATTLEPASS_OLD_STAGE = "BATTLEPASS_OLD_STAGE";
    static constexpr const char* BATTLEPASS_OLD_PROGRESS = "BATTLEPASS_OLD_PROGRESS";
    static constexpr const char* BATTLEPASS_OLD_STAGE_PROGRESS = "BATTLEPASS_OLD_STAGE_PROGRESS";
    static constexpr const char* BATTLEPASS_OLD_VAULT_BULK = "BATTLEPASS_OLD_BULK";
    static constexpr const char* LOBBY_OLD_PROGRESS_KEY = "oldProgressKey";
    static constexpr const char* LOBBY_OLD_STAGE_KEY = "oldStageKey";
    static constexpr const char* FIRST_TIME_FEATURE_INIT_BASE = "FIRST_TIME_FEATURE_INIT";
    // The in-app-message location of the pass's purchase offer.
    static constexpr const char* PURCHASE_POPUP_LOCATION = "PR1";

    // Reads the popup's old values from the stored settings.
    BattlePassModel();
    BattlePassModel(const BattlePassModel&) = delete;
    BattlePassModel& operator=(const BattlePassModel&) = delete;

    // The model of the current world, made on first use.
    static BattlePassModel& Instance();

    // --- events (raised by their owners, see each) ---------------------------
    // The controller's start-up loaded the plan and the progress.
    engine::Event<> OnModelInitialized;
    // A plan answer or a tiers list was applied (the comms), or the progress
    // was refreshed after goods were added.
    engine::Event<> OnRefreshModel;
    // The pass popup closed.
    engine::Event<> OnPopupClosed;
    // One of the pass's smaller popups closed.
    engine::Event<> OnMinorPopupClosed;
    // A single stage was claimed: the tier's order and the stage's 0-based
    // index, so that a tile waiting for its own claim ignores another's.
    engine::Event<int32_t, int32_t> OnPrizesCollected;
    engine::Event<> OnPurchaseCompleted;
    engine::Event<> PostPurchasePopupClose;
    engine::Event<> OnPassEndedFlowCompleted;
    // Goods were added to the player (after the progress was refreshed).
    engine::Event<const QuarloGoodsList&> OnGoodsAdded;

    // --- the plan -----------------------------------------------------------
    // The active plan's id, -1 before a plan answer. Setting it also stores
    // it (int under "BattlePassLastRecordedPlanId").
    int32_t PlanID() const { return m_planId; }
    void SetPlanID(int32_t planId);

    int64_t StartDate = 0;  // Unix seconds
    int64_t EndDate = 0;    // Unix seconds; 0 until a plan is read
    std::string PlanState;  // state letter of the regular stages
    std::string PlanName;
    std::string PopupBackgroundPath;
    std::string PopupLogoPath;
    std::string LobbyPanelBundlePath;
    std::string PopupBundlePath;
    // The bundle paths the controller loaded last.
    std::string LasedSavedLobbyPanelBundlePath;
    std::string LastSavedPopupBundlePath;
    std::vector<BattlePassProductModel> Products;
    // Goods the server paid out by itself from a plan that ended: empty at
    // construction, none when a plan answer holds none.
    std::optional<QuarloGoodsList> OldGoods;
    // Vault coins the server paid out by itself from a plan that ended.
    int64_t AwardedVault = 0;
    std::string OldPopupLogoPath;

    // --- the progress -------------------------------------------------------
    int64_t CurrentProgress = -1;  // total points of the plan; -1 before a progress answer
    int64_t CurrentStage = 0;      // regular stages completed
    int64_t CurrentStageProgress = 0;
    std::string VaultState;  // "L" locked, "I" vault stages in progress
    int64_t VaultCompletedBulkCount = 0;
    int64_t VaultBulkThreshold = 0;
    int64_t CoinsPrizePerVaultBulk = 0;
    // Position 0 the free tier, position 1 the premium tier.
    std::vector<BattlePassTierModel> Tiers;
    // Stages with a prize ready to collect in tiers the player has.
    int32_t UncollectedSteps = 0;

    // --- what the pass popup last showed (stored) ----------------------------
    int64_t OldStage = 0;
    int64_t OldProgress = 0;
    int64_t OldStageProgress = 0;
    int64_t OldVaultBulk = 0;

    // --- in memory only -----------------------------------------------------
    int32_t LastPurchasedTier = 0;
    int32_t LastClaimAttemptTierId = 0;
    int32_t LastClaimAttemptStepId = 0;
    int32_t CollectedStep = 0;  // 0-based index of the stage claimed last
    // Prizes of the last claim of all stages.
    std::optional<QuarloGoodsList> PurchasedTierGoods;
    bool StartedAttemptingPurchase = false;
    bool ClientTimerEnded = false;
    std::optional<QuarloGoodsList> LastPurchaseIzoneGoods;
    bool ShouldShowFTUEThisSession = false;

    // --- state tests (no side effects) ---------------------------------------
    // The plan and the progress were both read.
    bool IsInitialized() const;
    // A plan other than 0 whose end date lies ahead of the current Unix time.
    bool HasActivePlan() const;
    bool RegularStagesInProgress() const;
    bool VaultStagesInProgress() const;
    // Locked by the server, or the player lacks tier 2.
    bool IsVaultLocked() const;
    // tierId is 1-based; false outside the list.
    bool IsTierEligible(int32_t tierId) const;
    bool IsPremiumPlayer() const;
    // Copies of the eligible tiers, in list order.
    std::vector<BattlePassTierModel> GetAllEligibleTiers() const;
    // The tier's total goods (index 0-based), null without tiers or outside
    // the list.
    const QuarloGoodsList* GetGoodsFromTier(int32_t index) const;
    const std::optional<QuarloGoodsList>& GetGoodsFromPurchase() const {
        return PurchasedTierGoods;
    }
    // The stages of the first tier; -1 without one.
    int32_t GetStepsAmount() const;
    int64_t GetCurrentStageThreshold() const;
    // step is 1-based: that stage's threshold in the first tier while the
    // regular stages are in progress, else the vault fill's threshold. A
    // missing stage logs the error "Failed to fetch stage threshold for step
    // {0}" and gives -1.
    int64_t GetStageCurrentThreshold(int64_t step) const;
    int64_t GetVaultCurrentBalance() const;
    // The vault the popup last showed; negative after a reset.
    int64_t OldVaultBalance() const;
    // The same, never below 0.
    int64_t GetOldVaultBalance() const;
    bool WereOldGoodsAutoClaimed() const;
    bool DidEndDatePass() const;
    bool IsExpired() const;
    bool ShouldActivatePassEndedFlow() const;
    // Whole seconds since the epoch (DateUtils::UnixTimestamp).
    static int64_t GetCurrentUnixTimestamp();
    bool PopupShouldTransitionFromRegularToVaultStages() const;
    bool LobbyShouldTransitionFromRegularToVaultStages() const;
    // OldStage + addon < GetStepsAmount.
    bool IsOldStageIsVault(int64_t addon) const;
    // The lobby's stored values equal the current progress.
    bool IsLobbyPrefsUpdated() const;
    bool IsVaultRevealed() const;
    // "oldProgressKey" (default 0).
    int64_t GetLobbyOldProgress() const;
    // "oldStageKey" (default 1) when forceRegularStages or outside the vault,
    // else "BATTLEPASS_OLD_BULK" (default -1).
    int64_t GetLobbyOldStage(bool forceRegularStages) const;
    // The stored last plan id, -1 when absent.
    static int32_t GetLastRecordedPlanIdFromPrefs();

    // --- stored-value writers -----------------------------------------------
    void SetVaultRevealed();
    void SetOldStageAndSaveInPrefs(bool reset);
    void SetOldProgressAndUpdatePrefs(bool reset);
    // reset false: the current vault fill count (0 outside the vault) as the
    // old one, stored; reset true: 0 in memory and "-1" stored.
    void SetOldVaultBulk(bool reset);
    void UpdateOldLobbyPrefs(bool reset);
    void UpdateOldLobbyPrefsToStartOfVault();
    // True once per plan id and device: the first call for the plan stores
    // the int 1 under "FIRST_TIME_FEATURE_INIT" + plan id.
    bool FirstTimeCurrentPlanInit();
    // ShouldShowFTUEThisSession = the first stage of the first tier is "C".
    void SetFTUEIfNeeded();

    // The stored text under key read as a 64-bit integer, else defaultValue
    // (a text that does not read gets a Warn line); the taken value is stored
    // back as text.
    static int64_t GetLongFromStringStoredSettings(std::string_view key, int64_t defaultValue);

private:
    void UpdateOldStageFromStoredSettings();
    void SetOldProgressFromPrefs();
    // The stored text under key as a 64-bit integer, or defaultValue when it
    // is absent or empty, or does not read (with a Warn line naming the key).
    static int64_t ReadStoredLong(std::string_view key, int64_t defaultValue);
    static void StoreLong(std::string_view key, int64_t value);
    std::string VaultRevealKey() const;

    int32_t m_planId = -1;
};
