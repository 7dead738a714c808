/*
 * Asks the hook of the momentum flow for the pre-game model and answers true for state A alone; an
 * unset hook or a null model gives false.
 */
#include "gondel/flow/MomentumPanelReviveScreen.h"

#include <memory>

#include "cardgame/MomentumState.h"
#include "gondel/flow/GondelMomentumFlow.h"
#include "gondel/rules/MomentumModel.h"

bool MomentumPanelReviveScreen::ShouldShowReviveScreen() {
    const GondelMomentumFlow::MomentumModelHook& hook = GondelMomentumFlow::PreGameMomentumModel();
    const std::shared_ptr<MomentumModel> model = hook ? hook() : nullptr;
    return model != nullptr && model->MomentumState() == MomentumState::A;
}
