// The operations the player's actions start: builds, the tutorial's end,
// sounds and haptics, and the cheats panel's requests.
#include <string>
#include <utility>

#include "crafting/comms/CraftingJackpotResponseModel.h"
#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/model/QuarloCraftingModel.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "goods/QuarloGood.h"
#include "platform/audio/IQuarloHapticsController.h"
#include "platform/audio/QuarloHapticPattern.h"
#include "platform/audio/QuarloHapticPreset.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/contract/IPopupGameAdapter.h"
#include "platform/contract/ISoundsGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// The model's tutorial record, made (not completed, no free tokens) when no
// refresh has set one: a configuration may carry none.
CraftingFtueModel& FtueRecord(QuarloCraftingModel& model) {
    // Makes the record only when none is held, so a completed flag already in the model is kept.
    // The reference is good until a refresh replaces Ftue; both callers write through it at once
    // and do not hold it across a wait.
    if (model.Ftue == nullptr)
        model.Ftue = std::make_shared<CraftingFtueModel>(false, 0);
    return *model.Ftue;
}

}  // namespace

// Checks everything it can locally before the click is announced, then waits for the server and
// merges the reply piece by piece: structure, tier state, balance, jackpot. Once the click event
// is out, both the failed and the answered request lead to OnStructureBuiltInvoke, so a view that
// began something on the click can end it there.
engine::Task<void> QuarloCraftingController::StructureClicked(int32_t structureIndex,
                                                              bool checkTiers) {
    QuarloCraftingModel& model = QuarloCraftingModel::Instance();
    const std::vector<CraftingStructureModel>* structures =
        model.Tier != nullptr ? model.Tier->Structures() : nullptr;
    // A missing tier, a tier without a list and an index outside the list end alike, before any
    // event or request. With 5 structures the indexes 0 to 4 pass.
    if (structures == nullptr || structureIndex < 0 ||
        static_cast<size_t>(structureIndex) >= structures->size()) {
        QuarloLogger::Error("Cannot build structure at index " + std::to_string(structureIndex) +
                            ": the crafting tier holds no such structure.");
        co_return;
    }
    const int64_t cost = (*structures)[static_cast<size_t>(structureIndex)].Cost;
    const int64_t balance = model.CraftingBalance().Amount();
    // A balance equal to the cost is enough: at a cost of 500, 500 goes on and 499 stops here.
    if (balance < cost) {
        QuarloLogger::Debug("Cannot afford structure at index" + std::to_string(structureIndex) +
                            " because it costs " + std::to_string(cost) + " and we only have " +
                            std::to_string(balance) + ". Triggering insufficient IMS event.");
        if (GeneralGameAdapter != nullptr)
            GeneralGameAdapter->InsufficientGoods(balance, cost, model.CraftingBalance().Type(), 0);
        co_return;
    }
    OnStructureClickedInvoke(structureIndex);
    std::shared_ptr<CraftingBuildResponseModel> reply = co_await comms->Build(structureIndex);
    // Nothing was merged, so the tier and the balance stay as they were; no tokens were taken off
    // ahead of the reply that would have to be given back.
    if (reply == nullptr) {
        QuarloLogger::Debug("Stopping 'StructureClicked' early because Build request failed.");
        OnStructureBuiltInvoke(nullptr);
        co_return;
    }
    // The model as it is now: a refresh may have replaced it while the
    // request was out.
    QuarloCraftingModel& current = QuarloCraftingModel::Instance();
    std::vector<CraftingStructureModel>* now =
        current.Tier != nullptr ? current.Tier->Structures() : nullptr;
    // Only the upper end is tested again, since the index was found not negative before the wait.
    // If the new list holds 4 structures and the index is 4, the reply is logged instead of being
    // written past the end.
    if (now != nullptr && static_cast<size_t>(structureIndex) < now->size())
        (*now)[static_cast<size_t>(structureIndex)] = reply->Structure;
    else
        QuarloLogger::Warn("The built structure at index " + std::to_string(structureIndex) +
                           " is no longer in the crafting tier; its reply is not merged.");
    // Taken over even when the structure was not merged, and before the tier check below, which
    // reads this state to decide whether the tier is completed.
    if (current.Tier != nullptr)
        current.Tier->State = reply->TierState;
    // The balance is the server's figure, not the old one less the cost, so it is right even if it
    // changed for another reason during the wait.
    UpdateCraftingBalance(reply->TokenBalance, reply->TokenGoodsBalance);
    if (const std::shared_ptr<CraftingJackpotResponseModel>& jackpot =
            reply->JackpotResponseModel) {
        // The first jackpot is copied, so that later merges into the model's record do not change
        // the reply that listeners of OnStructureBuilt receive.
        if (current.JackpotModel == nullptr) {
            current.JackpotModel = std::make_shared<CraftingJackpotResponseModel>(*jackpot);
        } else {
            // The goods are replaced each time, the two states only when the reply carries them: a
            // held plan state of Completed survives a reply without one.
            current.JackpotModel->Jackpot = jackpot->Jackpot;
            if (jackpot->PlanState)
                current.JackpotModel->PlanState = jackpot->PlanState;
            if (jackpot->JackpotState)
                current.JackpotModel->JackpotState = jackpot->JackpotState;
        }
    }
    // Read before the event goes out, because listeners share the same reply object and could
    // change it.
    const bool leftInProgress = reply->Structure.State != CraftingStructureState::InProgress;
    OnStructureBuiltInvoke(reply);
    // Started without waiting, so that the build ends here and does not last as long as the popup.
    // It comes after the built event, so listeners hear of the structure before the check begins.
    if (checkTiers && leftInProgress)
        engine::Forget(CheckJackpotAndTierCompleted(true), "crafting tier check");
}

void QuarloCraftingController::UpdateCraftingBalance(
    int64_t tokenBalance, const std::optional<QuarloGoodsList>& tokenGoodsBalance) {
    ::CraftingBalance& balance = QuarloCraftingModel::Instance().CraftingBalance();
    // An unset list, an empty one and a null first good all fall through to the coins. With a
    // first good of quantity 120 and a tokenBalance of 90 the balance becomes 120 and the 90 is
    // not used.
    if (tokenGoodsBalance && !tokenGoodsBalance->Goods.empty() &&
        tokenGoodsBalance->Goods.front() != nullptr) {
        const QuarloGood& good = *tokenGoodsBalance->Goods.front();
        // Id and type go in before the amount, since the amount is what raises the events: a
        // listener then finds all three belonging together. The coins below keep the same order.
        balance.SetId(good.ID);
        balance.SetType(std::string(good.TypeCode()));
        balance.SetAmount(good.Quantity);
        return;
    }
    balance.SetId(0);
    balance.SetType(::CraftingBalance::DEFAULT_TYPE);
    balance.SetAmount(tokenBalance);
}

engine::Task<void> QuarloCraftingController::TryToCompleteFtue() {
    engine::Task<bool> completed = comms->CompleteFtue();
    if (!co_await completed)
        co_return;
    QuarloLogger::Debug("Crafting FTUE status change to completed");
    // Set before the event, so that a listener reading the model already finds the tutorial
    // completed. A refusal by the server leaves the record alone.
    FtueRecord(QuarloCraftingModel::Instance()).IsCompleted = true;
    ActionUtilities::SafeInvoke(OnFtueCompleted);
}

void QuarloCraftingController::TryPlayClip(const std::shared_ptr<engine::AudioClip>& clip,
                                           bool loop) {
    if (clip != nullptr && SoundsGameAdapter != nullptr)
        SoundsGameAdapter->PlayAudioClip(clip, loop);
}

void QuarloCraftingController::TryStopClip(const std::shared_ptr<engine::AudioClip>& clip) {
    if (clip != nullptr && SoundsGameAdapter != nullptr)
        SoundsGameAdapter->StopAudioClip(clip);
}

void QuarloCraftingController::PlayHapticPreset(const QuarloHapticPreset& presetIOS,
                                                const QuarloHapticPreset& presetAndroid) {
    // The Android preset is handed over first, the reverse of this method's own parameters. Both
    // have the same type, so the compiler would not notice a mix-up.
    if (HapticsController != nullptr)
        HapticsController->PlayPreset(presetAndroid, presetIOS);
}

void QuarloCraftingController::PlayHapticPreset(const QuarloHapticPreset& preset) {
    // Without a controller nothing plays, yet PlayHapticPattern still waits out each duration, so
    // its length does not depend on the device.
    if (HapticsController != nullptr)
        HapticsController->PlayPreset(preset);
}

// The pattern is taken by value so that it lives in the coroutine's frame: the loop holds
// references into its presets across the delays. A pattern without presets ends at once.
engine::Task<void> QuarloCraftingController::PlayHapticPattern(QuarloHapticPattern pattern) {
    if (!pattern.Presets())
        co_return;
    for (const QuarloHapticPreset& preset : *pattern.Presets()) {
        PlayHapticPreset(preset);
        // Without this wait the presets would all start together. It follows the last one too, so
        // the task ends when the whole pattern has had its time.
        co_await engine::Delay(
            engine::Milliseconds(GeneralUtilities::ToMiliseconds(preset.Duration())));
    }
}

#if GONDEL_DEV_TOOLS

engine::Task<void> QuarloCraftingController::CheatPurgePlan() {
    if (PopupGameAdapter != nullptr)
        PopupGameAdapter->ShowLoading();
    engine::Task<bool> purged = comms->CheatPurgePlan();
    if (co_await purged) {
        QuarloCraftingModel& model = QuarloCraftingModel::Instance();
        // Clears what the model holds of the purged plan before the feature opens again, so that a
        // failed refresh cannot leave the old tier or its bundle paths in use. The balance goes
        // back to 0 coins.
        model.Tier = nullptr;
        model.CurrentVillageBundlePath.reset();
        model.NextVillageBundlePath.reset();
        model.PlanId = 0;
        UpdateCraftingBalance(0, std::nullopt);
        co_await OpenFeature(true, {});
    }
    if (PopupGameAdapter != nullptr)
        PopupGameAdapter->CloseLoading();
}

engine::Task<void> QuarloCraftingController::CheatSetTokenBalance(int32_t tokenBalance) {
    if (PopupGameAdapter != nullptr)
        PopupGameAdapter->ShowLoading();
    engine::Task<bool> stored = comms->CheatSetTokenBalance(tokenBalance);
    // Only the amount changes; the id and type of the token stay as the last refresh or build set
    // them.
    if (co_await stored)
        QuarloCraftingModel::Instance().CraftingBalance().SetAmount(tokenBalance);
    if (PopupGameAdapter != nullptr)
        PopupGameAdapter->CloseLoading();
}

engine::Task<void> QuarloCraftingController::CheatGetVillageAssets(int32_t villageNum) {
    if (PopupGameAdapter != nullptr)
        PopupGameAdapter->ShowLoading();
    engine::Task<std::shared_ptr<CraftingGetVillageAssetsModel>> request =
        comms->CheatGetVillageAssets(villageNum);
    if (std::shared_ptr<CraftingGetVillageAssetsModel> assets = co_await request) {
        QuarloCraftingModel& model = QuarloCraftingModel::Instance();
        // Written before LoadVillage, which picks the village from the model.
        model.CurrentVillageBundlePath = assets->VillageBundlePath;
        model.CraftingLevel = assets->VillageNum;
        // Without a tier only the bundle and the level can be taken.
        if (model.Tier != nullptr) {
            model.Tier->TierImages = assets->VillageTierImages;
            model.Tier->Name = assets->VillageName;
        }
        // Loads the village directly: a forced refresh through OpenFeature would put the server's
        // own level and bundle path back over the ones just set.
        co_await LoadVillage(true, {});
    }
    if (PopupGameAdapter != nullptr)
        PopupGameAdapter->CloseLoading();
}

engine::Task<void> QuarloCraftingController::CheatResetFtue() {
    if (PopupGameAdapter != nullptr)
        PopupGameAdapter->ShowLoading();
    engine::Task<bool> reset = comms->CheatResetFtue();
    // The local flag follows only a reset the server accepted, so the two do not drift apart. No
    // event is raised for it.
    if (co_await reset)
        FtueRecord(QuarloCraftingModel::Instance()).IsCompleted = false;
    if (PopupGameAdapter != nullptr)
        PopupGameAdapter->CloseLoading();
}

#endif
