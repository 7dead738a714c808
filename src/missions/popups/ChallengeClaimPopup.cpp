/*
 * Fills the claim popup with the prize's goods, then starts the comet hook; closing is left to the
 * mission controller. Derived popups change the steps by overriding the virtual methods.
 */
#include "missions/popups/ChallengeClaimPopup.h"

#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "goods/QuarloGoodsList.h"
#include "missions/controller/QuarloMissionController.h"
#include "platform/contract/IGoodsGameAdapter.h"

void ChallengeClaimPopup::InitView(std::shared_ptr<QuarloChallengeModel> /*challenge*/,
                                   const QuarloGoodsList& challengeGoodsList) {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    // Without a controller or goods adapter the goods are left out, but RunComet still starts.
    if (controller != nullptr && controller->GoodsGameAdapter != nullptr)
        controller->GoodsGameAdapter->PopulateGoods(
            challengeGoodsList, goodsPanelTransformGroupView.Get(), nullptr, GOODS_LOCATION);
    // RunComet comes after the goods are populated and gets the same transform. It is virtual, so
    // a derived popup's version runs.
    engine::Forget(RunComet(goodsPanelTransformGroupView.Get(), BETWEEN_COMETS_DELAY_MS),
                   "ChallengeClaimPopup.RunComet");
}

void ChallengeClaimPopup::ClosePopup() {
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        controller->CloseClaimPopup();
}

engine::Task<void> ChallengeClaimPopup::RunComet(engine::Transform* /*parent*/,
                                                 int32_t /*betweenCometsDelayMS*/) {
    co_return;
}

void ChallengeClaimPopup::Enabled() {
    // The call through the member pointer is virtual, so an overridden ClosePopup is the one that
    // runs.
    if (engine::Button* button = closeButton.Get())
        button->OnClick().AddListener(this, &ChallengeClaimPopup::ClosePopup);
}
