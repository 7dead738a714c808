/*
 * Checks the battle pass model and its state letters with no server or view involved: tests seed
 * the key-value store, the clock or the model's public fields, call a group of methods and read
 * back fields and stored texts. Both sides are checked because they can differ, as after a reset
 * that rewrites the store but leaves a field alone. The old popup values are read from the store
 * during construction, so tests that depend on them seed the store before the first Model() call
 * or build a local model. The lobby getters, in contrast, read their keys when called.
 */
#include "battlepass/model/BattlePassModel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"
#include "goods/kinds/GoodCoins.h"
#include "support/EngineFixture.h"

namespace {

// Asks Prefs for the current store at each call, so after Prefs::Use has installed another store,
// as the restart test does, the same helper reads and writes the new one.
engine::KeyValueStore& Store() {
    return engine::Prefs::Store();
}

BattlePassStepModel Step(int32_t id, const std::string& status, int64_t stageThreshold = 100) {
    BattlePassStepModel step;
    step.ID = id;
    step.Status = status;
    step.StageThreshold = stageThreshold;
    return step;
}

// Step IDs run from 1 and each threshold is 100 times the ID, so Tier(1, true, 3) holds 100, 200
// and 300. A threshold found by the model therefore tells which step it was read from.
BattlePassTierModel Tier(int32_t order, bool eligible, int steps) {
    BattlePassTierModel tier;
    tier.Order = order;
    tier.Eligible = eligible;
    for (int id = 1; id <= steps; ++id)
        tier.Steps.push_back(Step(id, "L", 100 * id));
    return tier;
}

class BattlePassModelTest : public EngineFixture {
protected:
    // The first call in a test may construct the model, and with that read the store; anything the
    // constructor should see has to be stored before it.
    BattlePassModel& Model() { return BattlePassModel::Instance(); }
    // Takes Unix seconds, the unit of the model's EndDate, so the two can be compared directly in
    // a test.
    void SetNow(int64_t unixSeconds) {
        Clock().SetUtc(std::chrono::system_clock::time_point(std::chrono::seconds(unixSeconds)));
    }
};

TEST_F(BattlePassModelTest, BeforeAnyAnswer) {
    Store().SetString("BATTLEPASS_OLD_BULK", "-1");
    BattlePassModel& model = Model();
    EXPECT_FALSE(model.IsInitialized());
    EXPECT_FALSE(model.HasActivePlan());
    EXPECT_EQ(model.PlanID(), -1);
    EXPECT_EQ(model.CurrentProgress, -1);
    ASSERT_TRUE(model.OldGoods.has_value());
    EXPECT_TRUE(model.OldGoods->Goods.empty());
    EXPECT_EQ(model.OldVaultBulk, -1);
    model.CoinsPrizePerVaultBulk = 100;
    // The plain product is -1 x 100 = -100, while GetOldVaultBalance answers 0 for the same
    // fields. Only the latter hides the "nothing recorded" mark of -1.
    EXPECT_EQ(model.OldVaultBalance(), -100);
    EXPECT_EQ(model.GetOldVaultBalance(), 0);
    EXPECT_FALSE(model.WereOldGoodsAutoClaimed());
    EXPECT_EQ(model.GetStepsAmount(), -1);
    EXPECT_EQ(model.GetLastRecordedPlanIdFromPrefs(), -1);
    // The same model on every read, a fresh one in the next world.
    EXPECT_EQ(&Model(), &model);
}

TEST_F(BattlePassModelTest, ConstructionReadsAndRewritesTheOldValues) {
    Store().SetString("BATTLEPASS_OLD_STAGE", "4");
    Store().SetString("BATTLEPASS_OLD_BULK", "3");
    // Nine billion does not fit in 32 bits, so this value also proves that progress is parsed,
    // kept and written back as a 64-bit number.
    Store().SetString("BATTLEPASS_OLD_PROGRESS", "9000000000");
    Store().SetString("BATTLEPASS_OLD_STAGE_PROGRESS", "abc");
    // A local model rather than Model(), so that the constructor surely runs after the four texts
    // were stored.
    BattlePassModel model;
    EXPECT_EQ(model.OldStage, 4);
    EXPECT_EQ(model.OldVaultBulk, 3);
    EXPECT_EQ(model.OldProgress, 9000000000LL);
    // An unreadable text falls back to its default, is named in a Warn line
    // and is written back as the default.
    EXPECT_EQ(model.OldStageProgress, 0);
    EXPECT_TRUE(Logs().Contains("BATTLEPASS_OLD_STAGE_PROGRESS"));
    EXPECT_EQ(Store().GetString("BATTLEPASS_OLD_STAGE_PROGRESS"), "0");
    EXPECT_EQ(Store().GetString("BATTLEPASS_OLD_PROGRESS"), "9000000000");
}

TEST_F(BattlePassModelTest, UnreadableStoredTextsFallBackToTheirKeysDefaults) {
    BattlePassModel& model = Model();
    Store().SetString("oldProgressKey", "abc");
    // A number followed by other text counts as unreadable as a whole. The default of this key is
    // 1, the same as the leading digit, so the value alone cannot show the fallback; the log check
    // further down does.
    Store().SetString("oldStageKey", "1x");
    EXPECT_EQ(model.GetLobbyOldProgress(), 0);
    EXPECT_EQ(model.GetLobbyOldStage(true), 1);
    model.VaultState = "I";
    // Twenty digits overflow 64 bits, and an overflowing number is treated like any unreadable
    // text: the result is this key's default, -1. With the vault state "I" and the argument false,
    // the getter reads the vault key instead of the stage key.
    Store().SetString("BATTLEPASS_OLD_BULK", "99999999999999999999");
    EXPECT_EQ(model.GetLobbyOldStage(false), -1);
    for (const char* key : {"oldProgressKey", "oldStageKey", "BATTLEPASS_OLD_BULK"})
        EXPECT_TRUE(Logs().Contains(key)) << key;
    Store().SetString("BATTLEPASS_OLD_STAGE", "x");
    // The model above was built before "x" was stored and would not notice it, so a second one has
    // to be constructed to read the key.
    BattlePassModel fresh;
    EXPECT_EQ(fresh.OldStage, 0);
}

TEST_F(BattlePassModelTest, PlanActivityAndTheEndDate) {
    BattlePassModel& model = Model();
    SetNow(1'000'000);
    model.EndDate = 1'000'010;
    model.SetPlanID(0);
    EXPECT_FALSE(model.HasActivePlan()) << "plan 0 is never active";
    model.SetPlanID(7);
    // Setting the plan ID also records it in the store, where the static getter finds it without
    // needing a model.
    EXPECT_EQ(Store().GetInt("BattlePassLastRecordedPlanId"), 7);
    EXPECT_EQ(BattlePassModel::GetLastRecordedPlanIdFromPrefs(), 7);
    EXPECT_TRUE(model.HasActivePlan());
    EXPECT_FALSE(model.DidEndDatePass());
    EXPECT_FALSE(model.ShouldActivatePassEndedFlow());
    // The end second is exclusive: with an end of 1,000,010 the plan is active at 1,000,009 and
    // over at 1,000,010.
    SetNow(1'000'009);
    EXPECT_TRUE(model.HasActivePlan());
    SetNow(1'000'010);
    EXPECT_FALSE(model.HasActivePlan());
    EXPECT_TRUE(model.DidEndDatePass());
    EXPECT_TRUE(model.IsExpired());
    EXPECT_TRUE(model.ShouldActivatePassEndedFlow());
    // End date 0 has not "passed", though it is expired.
    model.EndDate = 0;
    EXPECT_FALSE(model.DidEndDatePass());
    EXPECT_TRUE(model.IsExpired());
    // With end date 0 the date check stays false, so from here each trigger of the ended flow is
    // tested alone: first the client timer, then, after that is cleared, an awarded vault.
    model.ClientTimerEnded = true;
    EXPECT_TRUE(model.ShouldActivatePassEndedFlow());
    model.ClientTimerEnded = false;
    model.AwardedVault = 1;
    EXPECT_TRUE(model.WereOldGoodsAutoClaimed());
    EXPECT_TRUE(model.ShouldActivatePassEndedFlow());
    // Zero progress counts as initialised; -1 is the value that stands for no answer yet.
    model.CurrentProgress = 0;
    EXPECT_TRUE(model.IsInitialized());
}

TEST_F(BattlePassModelTest, FirstTimeCurrentPlanInitOncePerPlanAndDevice) {
    const std::filesystem::path file = PersistentDir() / "prefs.sqlite";
    // The file-backed store is installed before the first Model() call, so that everything this
    // model reads and writes goes through the file that is reopened later.
    engine::Prefs::Use(engine::KeyValueStore::Open(file));
    {
        BattlePassModel& model = Model();
        model.SetPlanID(5);
        EXPECT_TRUE(model.FirstTimeCurrentPlanInit());
        EXPECT_FALSE(model.FirstTimeCurrentPlanInit());
        // The key is a fixed prefix followed by the plan ID. Plan 5 therefore stays marked across
        // the restart, while plan 6 still gets its own first time.
        EXPECT_EQ(Store().GetInt("FIRST_TIME_FEATURE_INIT5"), 1);
        // This reset sets the field to 0 but stores "-1". The difference shows after the restart,
        // when the new model takes -1 from the store.
        model.SetOldVaultBulk(true);
        EXPECT_EQ(model.OldVaultBulk, 0);
        EXPECT_EQ(Store().GetString("BATTLEPASS_OLD_BULK"), "-1");
        model.SetVaultRevealed();
        EXPECT_TRUE(model.IsVaultRevealed());
    }
    // A restart: the store saved at the end of the run and reopened from its
    // file, a new model.
    ASSERT_TRUE(Store().Save());
    engine::Prefs::Use(engine::KeyValueStore::Open(file));
    // Model() would return the instance that already exists in this world; only a newly
    // constructed model reads the reopened store as a restarted app would.
    BattlePassModel restarted;
    EXPECT_EQ(restarted.OldVaultBulk, -1);
    EXPECT_EQ(restarted.GetLastRecordedPlanIdFromPrefs(), 5);
    restarted.SetPlanID(5);
    EXPECT_TRUE(restarted.IsVaultRevealed());
    EXPECT_FALSE(restarted.FirstTimeCurrentPlanInit());
    restarted.SetPlanID(6);
    EXPECT_FALSE(restarted.IsVaultRevealed());
    EXPECT_TRUE(restarted.FirstTimeCurrentPlanInit());
}

TEST_F(BattlePassModelTest, StoredValueWriters) {
    BattlePassModel& model = Model();
    model.CurrentStage = 3;
    model.CurrentProgress = 9000000000LL;
    model.CurrentStageProgress = 40;
    model.VaultCompletedBulkCount = 2;
    // While the vault is locked the completed count of 2 is ignored and 0 is recorded; with state
    // "I" the same call records 2.
    model.VaultState = "L";
    model.SetOldStageAndSaveInPrefs(false);
    EXPECT_EQ(model.OldStage, 3);
    EXPECT_EQ(model.OldVaultBulk, 0);
    model.VaultState = "I";
    model.SetOldStageAndSaveInPrefs(false);
    EXPECT_EQ(model.OldVaultBulk, 2);
    EXPECT_EQ(Store().GetString("BATTLEPASS_OLD_STAGE"), "3");
    EXPECT_EQ(Store().GetString("BATTLEPASS_OLD_BULK"), "2");
    // The argument true resets the stored texts to "0" for the stage and "-1" for the vault,
    // without looking at the current values.
    model.SetOldStageAndSaveInPrefs(true);
    EXPECT_EQ(Store().GetString("BATTLEPASS_OLD_STAGE"), "0");
    EXPECT_EQ(Store().GetString("BATTLEPASS_OLD_BULK"), "-1");
    EXPECT_EQ(model.OldStage, 3) << "a reset leaves the fields";

    model.SetOldProgressAndUpdatePrefs(false);
    EXPECT_EQ(model.OldProgress, 9000000000LL);
    EXPECT_EQ(model.OldStageProgress, 40);
    EXPECT_EQ(Store().GetString("BATTLEPASS_OLD_PROGRESS"), "9000000000");
    EXPECT_EQ(Store().GetString("BATTLEPASS_OLD_STAGE_PROGRESS"), "40");
    model.SetOldProgressAndUpdatePrefs(true);
    EXPECT_EQ(Store().GetString("BATTLEPASS_OLD_PROGRESS"), "0");
    EXPECT_EQ(model.OldProgress, 9000000000LL);

    model.SetOldVaultBulk(false);
    EXPECT_EQ(model.OldVaultBulk, 2);
    EXPECT_EQ(Store().GetString("BATTLEPASS_OLD_BULK"), "2");

    model.UpdateOldLobbyPrefs(false);
    // The lobby keys differ from the popup's: progress is the points within the stage, 40, not the
    // total of nine billion, and the stage is stored one-based, so CurrentStage 3 becomes "4".
    EXPECT_EQ(Store().GetString("oldProgressKey"), "40");
    EXPECT_EQ(Store().GetString("oldStageKey"), "4");
    EXPECT_EQ(Store().GetString("BATTLEPASS_OLD_BULK"), "2");
    model.VaultState = "L";
    model.UpdateOldLobbyPrefs(false);
    EXPECT_EQ(Store().GetString("BATTLEPASS_OLD_BULK"), "0");
    model.UpdateOldLobbyPrefs(true);
    EXPECT_EQ(Store().GetString("oldProgressKey"), "0");
    EXPECT_EQ(Store().GetString("oldStageKey"), "0");
    EXPECT_EQ(Store().GetString("BATTLEPASS_OLD_BULK"), "-1");
}

TEST_F(BattlePassModelTest, SetFTUEIfNeededFromTheFirstStage) {
    BattlePassModel& model = Model();
    // Without tiers there is no first stage to look at, and the flag must stay false rather than
    // the call fail. Each later call works the flag out anew, so it also goes back to false once
    // the stage is collected.
    model.SetFTUEIfNeeded();
    EXPECT_FALSE(model.ShouldShowFTUEThisSession);
    model.Tiers.push_back(Tier(1, true, 2));
    model.Tiers[0].Steps[0].Status = "C";
    model.SetFTUEIfNeeded();
    EXPECT_TRUE(model.ShouldShowFTUEThisSession);
    model.Tiers[0].Steps[0].Status = "A";
    model.SetFTUEIfNeeded();
    EXPECT_FALSE(model.ShouldShowFTUEThisSession);
}

TEST_F(BattlePassModelTest, TheRegularToVaultTransitions) {
    BattlePassModel& model = Model();
    model.Tiers.push_back(Tier(1, true, 5));
    model.Tiers.push_back(Tier(2, true, 5));
    model.VaultState = "I";
    // The lobby stage is one-based, so with five steps "5" is the last regular stage and "6" the
    // start of the vault. Moving the store to "6" is what keeps the transition from playing twice.
    Store().SetString("oldStageKey", "5");
    EXPECT_TRUE(model.LobbyShouldTransitionFromRegularToVaultStages());
    model.UpdateOldLobbyPrefsToStartOfVault();
    EXPECT_EQ(Store().GetString("oldStageKey"), "6");
    EXPECT_EQ(Store().GetString("oldProgressKey"), "0");
    EXPECT_FALSE(model.LobbyShouldTransitionFromRegularToVaultStages());

    // The popup's old stage is zero-based: 4 is the last of five regular stages and 5 is already
    // past them, hence no transition.
    model.OldStage = 4;
    EXPECT_TRUE(model.PopupShouldTransitionFromRegularToVaultStages());
    EXPECT_TRUE(model.IsOldStageIsVault(0));
    EXPECT_FALSE(model.IsOldStageIsVault(1));
    model.OldStage = 5;
    EXPECT_FALSE(model.PopupShouldTransitionFromRegularToVaultStages());
    model.VaultState = "L";
    model.OldStage = 0;
    EXPECT_FALSE(model.PopupShouldTransitionFromRegularToVaultStages());
    EXPECT_FALSE(model.LobbyShouldTransitionFromRegularToVaultStages());
}

TEST_F(BattlePassModelTest, TiersThresholdsAndTheVault) {
    BattlePassModel& model = Model();
    // Tiers are asked for by a one-based order; 0 and orders beyond the list answer false instead
    // of reading outside it.
    model.Tiers.push_back(Tier(1, true, 3));
    EXPECT_TRUE(model.IsTierEligible(1));
    EXPECT_FALSE(model.IsTierEligible(2)) << "one tier in the list";
    EXPECT_FALSE(model.IsTierEligible(0));
    EXPECT_FALSE(model.IsPremiumPlayer());
    EXPECT_TRUE(model.IsVaultLocked());
    model.Tiers.push_back(Tier(2, false, 3));
    EXPECT_FALSE(model.IsTierEligible(2));
    model.Tiers[1].Eligible = true;
    EXPECT_TRUE(model.IsPremiumPlayer());
    model.VaultState = "I";
    EXPECT_FALSE(model.IsVaultLocked());
    model.VaultState = "L";
    EXPECT_TRUE(model.IsVaultLocked());
    EXPECT_EQ(model.GetAllEligibleTiers().size(), 2u);
    EXPECT_EQ(model.GetStepsAmount(), 3);
    EXPECT_EQ(model.GetGoodsFromTier(5), nullptr);
    EXPECT_NE(model.GetGoodsFromTier(1), nullptr);

    model.PlanState = "I";
    // CurrentStage counts finished stages, so with 1 finished the current threshold is that of
    // step 2, which is 200. GetStageCurrentThreshold takes the step ID itself, so 3 gives 300.
    model.CurrentStage = 1;
    EXPECT_EQ(model.GetCurrentStageThreshold(), 200);
    EXPECT_EQ(model.GetStageCurrentThreshold(3), 300);
    ExpectErrors({"Failed to fetch stage threshold for step 4"});
    EXPECT_EQ(model.GetStageCurrentThreshold(4), -1);
    EXPECT_TRUE(Logs().Contains("Failed to fetch stage threshold for step 4"));
    // Once the plan is completed, a step past the last one means the vault, and the threshold of
    // one vault fill is the answer. In state "I" the same step 4 was an error and gave -1.
    model.PlanState = "C";
    model.VaultBulkThreshold = 1000;
    EXPECT_EQ(model.GetStageCurrentThreshold(4), 1000);

    model.VaultCompletedBulkCount = 3;
    model.CoinsPrizePerVaultBulk = 5000;
    EXPECT_EQ(model.GetVaultCurrentBalance(), 15000);
}

TEST_F(BattlePassModelTest, IsLobbyPrefsUpdatedInBothBranches) {
    BattlePassModel& model = Model();
    model.CurrentStage = 2;
    model.CurrentStageProgress = 30;
    model.PlanState = "I";
    // Stores stage 3 (one-based) and progress 30, which is what the regular branch compares with
    // the current values.
    model.UpdateOldLobbyPrefs(false);
    EXPECT_TRUE(model.IsLobbyPrefsUpdated());
    model.CurrentStage = 3;
    EXPECT_FALSE(model.IsLobbyPrefsUpdated());

    // In the vault: the popup's old fill count and the lobby's progress.
    model.PlanState = "C";
    model.VaultState = "I";
    model.VaultCompletedBulkCount = 4;
    model.OldVaultBulk = 4;
    EXPECT_TRUE(model.IsLobbyPrefsUpdated());
    model.OldVaultBulk = 3;
    EXPECT_FALSE(model.IsLobbyPrefsUpdated());
    // Put back to the matching count, so that the progress of 31 against the stored 30 is the only
    // difference left.
    model.OldVaultBulk = 4;
    model.CurrentStageProgress = 31;
    EXPECT_FALSE(model.IsLobbyPrefsUpdated());
}

TEST(BattlePassStateTest, LettersAreTheNames) {
    EXPECT_EQ(BattlePassStateName(BattlePassState::L), "L");
    EXPECT_EQ(BattlePassStateName(BattlePassState::P), "P");
    EXPECT_EQ(BattlePassStateName(BattlePassState::I), "I");
    EXPECT_EQ(BattlePassStateName(BattlePassState::C), "C");
    EXPECT_EQ(BattlePassStateName(BattlePassState::A), "A");
    EXPECT_TRUE(IsBattlePassState("C", BattlePassState::C));
    // Only the letter itself matches a state; a digit in its place does not.
    EXPECT_FALSE(IsBattlePassState("3", BattlePassState::C));
}

}  // namespace
