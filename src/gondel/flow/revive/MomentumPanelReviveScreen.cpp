/*
 * Asks the hook of GondelMomentumFlow for the model at the moment of the call and keeps no copy,
 * so the answer follows the model's current state.
 */
#include "gondel/flow/revive/MomentumPanelReviveScreen.h"

#include <memory>

#include "cardgame/records/MomentumState.h"
#include "gondel/flow/match/GondelMomentumFlow.h"
#include "gondel/rules/phases/MomentumModel.h"

bool MomentumPanelReviveScreen::ShouldShowReviveScreen() {
    const GondelMomentumFlow::MomentumModelHook& hook = GondelMomentumFlow::PreGameMomentumModel();
    const std::shared_ptr<MomentumModel> model = hook ? hook() : nullptr;
    return model != nullptr && model->MomentumState() == MomentumState::A;
}
