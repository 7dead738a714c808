#include "battlepass/views/BattlePassBonusBankRewardScreen.h"

#include "battlepass/QuarloBattlePassController.h"
#include "battlepass/model/BattlePassModel.h"
#include "battlepass/views/BattlePassHapticsConstants.h"
#include "engine/anim/Animator.h"
#include "engine/assets/AudioClip.h"
#include "engine/ui/Button.h"
#include "goods/QuarloGoodsList.h"
#include "goods/kinds/GoodCoins.h"
#include "platform/contract/IGoodsGameAdapter.h"

namespace {

// The animator hashes of the two triggers, computed once for the class.
const int32_t& EnterTrigger() {
    static const int32_t hash =
        engine::Animator::StringToHash(BattlePassBonusBankRewardScreen::ENTER_STRING);
    return hash;
}
const int32_t& OpenTrigger() {
    static const int32_t hash =
        engine::Animator::StringToHash(BattlePassBonusBankRewardScreen::OPEN_STRING);
    return hash;
}

// The good of a vault payout that is not one of the server's goods.
constexpr int32_t VAULT_GOOD_ID = -1;

}  // namespace

void BattlePassBonusBankRewardScreen::Enabled() {
    if (_tapButton)
        _tapButton->OnClick().AddListener(this, &BattlePassBonusBankRewardScreen::OnClick);
}

void BattlePassBonusBankRewardScreen::Disabled() {
    if (_tapButton)
        _tapButton->OnClick().RemoveListener(this, &BattlePassBonusBankRewardScreen::OnClick);
}

void BattlePassBonusBankRewardScreen::Start() {
    // The popup host shows a copy of the instance the controller built and
    // destroys that instance: only the copy shows and hands over goods.
    if (GameObject().IsDestroyRequested())
        return;
    SetGoods();
    PlayClip(_bankEnterAudioClip, false);
    if (_animator)
        _animator->SetTrigger(EnterTrigger());
}

void BattlePassBonusBankRewardScreen::SetGoods() {
    const int64_t awarded = BattlePassModel::Instance().AwardedVault;
    if (awarded <= 0)
        return;
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    IGoodsGameAdapter* goodsAdapter =
        controller != nullptr ? controller->GoodsGameAdapter() : nullptr;
    if (goodsAdapter == nullptr)
        return;
    // The vault pays coins: it fills with coins and the server credits coins.
    QuarloGoodsList goods;
    goods.AddGood(GoodCoins(awarded, VAULT_GOOD_ID));
    goodsAdapter->PopulateGoods(goods, _goodsHolder.Get(), nullptr, std::nullopt);
    goodsAdapter->OnGoodsClaimed(goods, nullptr, nullptr, true);
}

void BattlePassBonusBankRewardScreen::OnClick() {
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (_didClickOnce) {
        if (controller != nullptr)
            controller->CloseBankRewardsPopup();
        return;
    }
    _didClickOnce = true;
    if (controller != nullptr)
        controller->TryPlayHaptic(BattlePassHapticsConstants::MediumPreset);
    PlayClip(_bankOpenAudioClip, false);
    if (_animator)
        _animator->SetTrigger(OpenTrigger());
}

void BattlePassBonusBankRewardScreen::StartIdleSound() {
    PlayClip(_bankIdleAudioClip, false);
}

void BattlePassBonusBankRewardScreen::PlayClip(const std::shared_ptr<engine::AudioClip>& clip,
                                               bool loop) {
    QuarloBattlePassController* controller = QuarloBattlePassController::Instance();
    if (controller != nullptr && clip)
        controller->TryPlayClip(clip, loop);
}
