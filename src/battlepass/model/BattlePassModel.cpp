/*
 * Keeps the server's latest word on the pass beside the "old" values last recorded for the popup
 * and the lobby, so the two can be compared. Old values live in the engine's prefs, 64-bit ones as
 * decimal text. The popup's are loaded into members on construction, the lobby's are read from the
 * store when asked for, and both share the vault bulk key. The saving methods copy the current
 * values, so the server's answer must be applied first.
 */
#include "battlepass/model/BattlePassModel.h"

#include <string>

#include "engine/core/WorldScoped.h"
#include "engine/data/Json.h"
#include "engine/data/JsonInteger.h"
#include "engine/storage/Prefs.h"
#include "platform/common/DateUtils.h"
#include "platform/logging/QuarloLogger.h"

namespace {

engine::KeyValueStore& Store() {
    return engine::Prefs::Store();
}

// The decimal digits of a 64-bit integer, with an optional sign, and nothing
// else.
std::optional<int64_t> ReadLong(const std::string& text) {
    return engine::JsonInteger<int64_t>(engine::Json(text),
                                        {.decimalText = true, .leadingPlus = true});
}

}  // namespace

BattlePassModel::BattlePassModel() : OldGoods(QuarloGoodsList()) {
    UpdateOldStageFromStoredSettings();
    SetOldProgressFromPrefs();
}

BattlePassModel& BattlePassModel::Instance() {
    return engine::WorldScoped<BattlePassModel>::GetOrCreate();
}

// The id is also part of the vault-reveal and first-time keys, so it must be set before those are
// used: each plan has its own flags.
void BattlePassModel::SetPlanID(int32_t planId) {
    m_planId = planId;
    Store().SetInt(LAST_RECORDED_PLAN_ID_PREFS_KEY, planId);
}

// --- stored values -----------------------------------------------------------

int64_t BattlePassModel::ReadStoredLong(std::string_view key, int64_t defaultValue) {
    const std::string text = Store().GetString(key);
    // An empty text gives the default without a Warn line; a text such as "12a" gives the default
    // with one. "120" and "+120" both read as 120.
    if (text.empty())
        return defaultValue;
    const std::optional<int64_t> value = ReadLong(text);
    if (!value) {
        QuarloLogger::WarnFormat("Stored battle pass value {0} is not a number: {1}; using {2}.",
                                 std::string(key), text, defaultValue);
        return defaultValue;
    }
    return *value;
}

void BattlePassModel::StoreLong(std::string_view key, int64_t value) {
    Store().SetString(key, std::to_string(value));
}

int64_t BattlePassModel::GetLongFromStringStoredSettings(std::string_view key,
                                                         int64_t defaultValue) {
    const int64_t value = ReadStoredLong(key, defaultValue);
    // Writes the result back, so a missing or unreadable entry becomes the default in the store
    // and later reads find a number.
    StoreLong(key, value);
    return value;
}

void BattlePassModel::UpdateOldStageFromStoredSettings() {
    OldVaultBulk = ReadStoredLong(BATTLEPASS_OLD_VAULT_BULK, 0);
    OldStage = ReadStoredLong(BATTLEPASS_OLD_STAGE, 0);
}

void BattlePassModel::SetOldProgressFromPrefs() {
    OldProgress = GetLongFromStringStoredSettings(BATTLEPASS_OLD_PROGRESS, 0);
    OldStageProgress = GetLongFromStringStoredSettings(BATTLEPASS_OLD_STAGE_PROGRESS, 0);
}

std::string BattlePassModel::VaultRevealKey() const {
    return std::string(VAULT_REVEAL_PREFS_KEY) + std::to_string(m_planId);
}

void BattlePassModel::SetVaultRevealed() {
    Store().SetInt(VaultRevealKey(), 1);
}

void BattlePassModel::SetOldStageAndSaveInPrefs(bool reset) {
    // A reset changes the store alone; OldStage and OldVaultBulk keep their values until
    // UpdateOldStageFromStoredSettings runs. The -1 keeps "nothing recorded" apart from 0
    // completed bulks.
    if (reset) {
        StoreLong(BATTLEPASS_OLD_STAGE, 0);
        StoreLong(BATTLEPASS_OLD_VAULT_BULK, -1);
        return;
    }
    OldStage = CurrentStage;
    OldVaultBulk = VaultStagesInProgress() ? VaultCompletedBulkCount : 0;
    StoreLong(BATTLEPASS_OLD_STAGE, OldStage);
    StoreLong(BATTLEPASS_OLD_VAULT_BULK, OldVaultBulk);
}

void BattlePassModel::SetOldProgressAndUpdatePrefs(bool reset) {
    // As with the stage, a reset leaves the members alone and clears the stored texts.
    if (reset) {
        StoreLong(BATTLEPASS_OLD_PROGRESS, 0);
        StoreLong(BATTLEPASS_OLD_STAGE_PROGRESS, 0);
        return;
    }
    OldStageProgress = CurrentStageProgress;
    OldProgress = CurrentProgress;
    StoreLong(BATTLEPASS_OLD_PROGRESS, OldProgress);
    StoreLong(BATTLEPASS_OLD_STAGE_PROGRESS, OldStageProgress);
}

void BattlePassModel::SetOldVaultBulk(bool reset) {
    if (reset) {
        // Here the member is reset too, to 0, while the store gets -1.
        OldVaultBulk = 0;
        StoreLong(BATTLEPASS_OLD_VAULT_BULK, -1);
        return;
    }
    OldVaultBulk = VaultStagesInProgress() ? VaultCompletedBulkCount : 0;
    StoreLong(BATTLEPASS_OLD_VAULT_BULK, OldVaultBulk);
}

void BattlePassModel::UpdateOldLobbyPrefs(bool reset) {
    if (reset) {
        StoreLong(LOBBY_OLD_PROGRESS_KEY, 0);
        StoreLong(LOBBY_OLD_STAGE_KEY, 0);
        StoreLong(BATTLEPASS_OLD_VAULT_BULK, -1);
        return;
    }
    StoreLong(LOBBY_OLD_PROGRESS_KEY, CurrentStageProgress);
    // The lobby's stage is stored one higher than CurrentStage: 4 is stored as 5.
    // GetLobbyOldStage's default of 1 therefore stands for stage 0.
    StoreLong(LOBBY_OLD_STAGE_KEY, CurrentStage + 1);
    StoreLong(BATTLEPASS_OLD_VAULT_BULK, VaultStagesInProgress() ? VaultCompletedBulkCount : 0);
}

void BattlePassModel::UpdateOldLobbyPrefsToStartOfVault() {
    StoreLong(LOBBY_OLD_PROGRESS_KEY, 0);
    // One past the last stage: 30 steps store 31, which makes
    // LobbyShouldTransitionFromRegularToVaultStages false from then on.
    StoreLong(LOBBY_OLD_STAGE_KEY, static_cast<int64_t>(GetStepsAmount()) + 1);
}

// Asking uses the answer up: the first call for a plan stores its key and gives true, later ones
// give false.
bool BattlePassModel::FirstTimeCurrentPlanInit() {
    const std::string key = std::string(FIRST_TIME_FEATURE_INIT_BASE) + std::to_string(m_planId);
    if (Store().HasKey(key))
        return false;
    Store().SetInt(key, 1);
    return true;
}

void BattlePassModel::SetFTUEIfNeeded() {
    // Worked out anew for each tier list, so the flag drops once the first step has left C. The
    // empty tests come first because they guard the indexing.
    ShouldShowFTUEThisSession = !Tiers.empty() && !Tiers[0].Steps.empty() &&
                                IsBattlePassState(Tiers[0].Steps[0].Status, BattlePassState::C);
}

int32_t BattlePassModel::GetLastRecordedPlanIdFromPrefs() {
    return Store().GetInt(LAST_RECORDED_PLAN_ID_PREFS_KEY, -1);
}

bool BattlePassModel::IsVaultRevealed() const {
    return Store().GetInt(VaultRevealKey(), 0) == 1;
}

int64_t BattlePassModel::GetLobbyOldProgress() const {
    return ReadStoredLong(LOBBY_OLD_PROGRESS_KEY, 0);
}

int64_t BattlePassModel::GetLobbyOldStage(bool forceRegularStages) const {
    // The result has two scales: a stage number counted from 1, or, while the vault runs, the
    // completed bulks with -1 for none recorded. Pass true to get the stage in either case.
    if (forceRegularStages || !VaultStagesInProgress())
        return ReadStoredLong(LOBBY_OLD_STAGE_KEY, 1);
    return ReadStoredLong(BATTLEPASS_OLD_VAULT_BULK, -1);
}

// --- state tests --------------------------------------------------------------

bool BattlePassModel::IsInitialized() const {
    return m_planId != -1 && CurrentProgress != -1;
}

bool BattlePassModel::HasActivePlan() const {
    // At EndDate itself the plan is already over, in step with IsExpired.
    return m_planId != 0 && EndDate > GetCurrentUnixTimestamp();
}

bool BattlePassModel::RegularStagesInProgress() const {
    return IsBattlePassState(PlanState, BattlePassState::I);
}

bool BattlePassModel::VaultStagesInProgress() const {
    return IsBattlePassState(VaultState, BattlePassState::I);
}

bool BattlePassModel::IsVaultLocked() const {
    // An ineligible or absent second tier locks the vault whatever VaultState says.
    return IsBattlePassState(VaultState, BattlePassState::L) || !IsTierEligible(2);
}

bool BattlePassModel::IsTierEligible(int32_t tierId) const {
    // tierId is a place counted from 1, so 2 looks at Tiers[1]; the lower bound keeps 0 from
    // indexing before the start.
    return tierId >= 1 && static_cast<size_t>(tierId) <= Tiers.size() &&
           Tiers[static_cast<size_t>(tierId) - 1].Eligible;
}

bool BattlePassModel::IsPremiumPlayer() const {
    return IsTierEligible(2);
}

std::vector<BattlePassTierModel> BattlePassModel::GetAllEligibleTiers() const {
    // Copies the tiers with their steps, so the result stays valid when ParseTiers replaces the
    // list, and changes to it do not reach the model.
    std::vector<BattlePassTierModel> eligible;
    for (const BattlePassTierModel& tier : Tiers)
        if (tier.Eligible)
            eligible.push_back(tier);
    return eligible;
}

// Counts from 0, unlike IsTierEligible. The pointer holds until Tiers changes.
const QuarloGoodsList* BattlePassModel::GetGoodsFromTier(int32_t index) const {
    if (index < 0 || static_cast<size_t>(index) >= Tiers.size())
        return nullptr;
    return &Tiers[static_cast<size_t>(index)].TierTotalGoods;
}

int32_t BattlePassModel::GetStepsAmount() const {
    // The first tier stands for all. -1 means no tiers yet, as opposed to a tier with 0 steps.
    return Tiers.empty() ? -1 : static_cast<int32_t>(Tiers[0].Steps.size());
}

int64_t BattlePassModel::GetCurrentStageThreshold() const {
    return GetStageCurrentThreshold(CurrentStage + 1);
}

int64_t BattlePassModel::GetStageCurrentThreshold(int64_t step) const {
    // Outside the regular stages the step is ignored and every bulk has the same threshold.
    // Otherwise steps count from 1: with CurrentStage 4, GetCurrentStageThreshold asks for step 5,
    // which is Steps[4].
    if (!RegularStagesInProgress())
        return VaultBulkThreshold;
    if (Tiers.empty() || step < 1 || static_cast<uint64_t>(step) > Tiers[0].Steps.size()) {
        QuarloLogger::ErrorFormat("Failed to fetch stage threshold for step {0}", step);
        return -1;
    }
    return Tiers[0].Steps[static_cast<size_t>(step) - 1].StageThreshold;
}

int64_t BattlePassModel::GetVaultCurrentBalance() const {
    return VaultCompletedBulkCount * CoinsPrizePerVaultBulk;
}

int64_t BattlePassModel::OldVaultBalance() const {
    return OldVaultBulk * CoinsPrizePerVaultBulk;
}

int64_t BattlePassModel::GetOldVaultBalance() const {
    const int64_t balance = OldVaultBalance();
    // A stored bulk of -1 would give a negative balance: -1 * 500 is -500, shown as 0.
    return balance < 0 ? 0 : balance;
}

bool BattlePassModel::WereOldGoodsAutoClaimed() const {
    return (OldGoods && !OldGoods->Goods.empty()) || AwardedVault > 0;
}

bool BattlePassModel::DidEndDatePass() const {
    // An EndDate of 0, as a missing date reads, does not count as passed here, though IsExpired is
    // true for it.
    return EndDate >= 1 && GetCurrentUnixTimestamp() >= EndDate;
}

bool BattlePassModel::IsExpired() const {
    return GetCurrentUnixTimestamp() >= EndDate;
}

bool BattlePassModel::ShouldActivatePassEndedFlow() const {
    return WereOldGoodsAutoClaimed() || DidEndDatePass() || ClientTimerEnded;
}

int64_t BattlePassModel::GetCurrentUnixTimestamp() {
    return DateUtils::UnixTimestamp();
}

bool BattlePassModel::PopupShouldTransitionFromRegularToVaultStages() const {
    // With 30 steps, an OldStage of 29 gives true and 30 gives false.
    return VaultStagesInProgress() && OldStage < GetStepsAmount();
}

bool BattlePassModel::LobbyShouldTransitionFromRegularToVaultStages() const {
    // Uses <= because the lobby's stage is stored one higher: 30 of 30 still gives true, 31 does
    // not. The true argument is needed, since the vault is running and the bulk count would come
    // back otherwise.
    return VaultStagesInProgress() && GetLobbyOldStage(true) <= GetStepsAmount();
}

bool BattlePassModel::IsOldStageIsVault(int64_t addon) const {
    return OldStage + addon < GetStepsAmount();
}

bool BattlePassModel::IsLobbyPrefsUpdated() const {
    const int64_t lobbyOldProgress = GetLobbyOldProgress();
    if (RegularStagesInProgress())
        return lobbyOldProgress == CurrentStageProgress &&
               GetLobbyOldStage(false) == CurrentStage + 1;
    // Outside the regular stages the bulk count is compared in place of the stage. It is the
    // member and not the stored text, and UpdateOldLobbyPrefs does not change that member.
    return OldVaultBulk == VaultCompletedBulkCount && lobbyOldProgress == CurrentStageProgress;
}
