/*
 * Opens the final claim overlay in a fixed order: the base view, then the labels, then the entry
 * effects. InitView leads through InitGoodsView, which fills the two texts from the goods list, to
 * AnimatePopupOpening, which starts the trigger, the sound and a delayed haptic. The haptic runs
 * as a forgotten task, so InitView returns without waiting for it.
 */
#include "missions/views/lava/LavaFinalChallengeClaimPopupView.h"

#include "engine/core/Duration.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsList.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/lava/LavaMissionConfig.h"
#include "missions/views/lava/LavaMissionView.h"
#include "missions/views/lava/LavaText.h"
#include "platform/common/FormatUtilsExtension.h"
#include "platform/contract/IHapticsGameAdapter.h"

void LavaFinalChallengeClaimPopupView::InitView(const QuarloGoodsList& goodsList,
                                                std::function<void()> onClosePopupAction) {
    FinalChallengeClaimView::InitView(goodsList, std::move(onClosePopupAction));
    // The base has already received the list and the close action, so an empty list still leaves a
    // popup that can be closed.
    if (goodsList.Goods.empty())
        return;
    InitGoodsView(goodsList);
    AnimatePopupOpening();
}

engine::Task<void> LavaFinalChallengeClaimPopupView::TriggerAnimationAndAwait(std::string) {
    co_return;
}

void LavaFinalChallengeClaimPopupView::InitGoodsView(const QuarloGoodsList& goodsList) {
    // The winners' count travels in the goods list as an entry with a reserved id; without that
    // entry the sentence is filled with 1.
    const int64_t winners =
        LavaMissionConfig::FakeGoodQuantity(goodsList, NUMBER_OF_WINNERS_ID).value_or(1);
    if (engine::Text* middle = _middleScreenText.Get())
        middle->SetText(
            LavaText(_middleScreenSentence, {FormatUtilsExtension::FormatAmount(winners)}));
    if (engine::Text* grandPrize = _grandPrizeText.Get())
        grandPrize->SetText(LavaMissionView::GetGrandPrizeText(&goodsList));
}

void LavaFinalChallengeClaimPopupView::AnimatePopupOpening() {
    if (_animator)
        _animator->SetTrigger(_triggerPopupEntry);
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        controller->PlayAudioClip(_entryAudioClip, false);
    engine::Forget(Run(&LavaFinalChallengeClaimPopupView::WaitAndPlayEntryHaptic, this),
                   "LavaFinalChallengeClaimPopupView.EntryHaptic");
}

engine::Task<void> LavaFinalChallengeClaimPopupView::WaitAndPlayEntryHaptic() {
    co_await engine::Delay(engine::Seconds(_hapticDelayFromEntryAnimation));
    // Looked up only after the delay, so the haptic depends on the controller and adapter that
    // exist at that moment.
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller && controller->HapticsGameAdapter)
        controller->HapticsGameAdapter->PlayHeavy();
}
