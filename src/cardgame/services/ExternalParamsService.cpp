/*
 * Starts a bonus claim on each query-parameter update between Register and UnRegister.
 */
#include "cardgame/services/ExternalParamsService.h"

#include "engine/tasks/Forget.h"
#include "lobby/model/QuarloBonusController.h"
#include "platform/app/QuarloExternalParamsManager.h"
#include "platform/locator/QO.h"

void ExternalParamsService::Register() {
    QO::C().Get<QuarloExternalParamsManager>().QueryParamsUpdateEvent.Resubscribe(
        this, &ExternalParamsService::ClaimDeepLinkBonus);
}

void ExternalParamsService::UnRegister() {
    QO::C().Get<QuarloExternalParamsManager>().QueryParamsUpdateEvent.Remove(
        this, &ExternalParamsService::ClaimDeepLinkBonus);
}

void ExternalParamsService::ClaimDeepLinkBonus() {
    // The claim runs as a task of its own, so the event handler returns before the outcome is
    // known and a second update starts another claim.
    engine::Forget(QO::C().Bonus().ClaimDeepLinkBonus(false, "", false),
                   "ExternalParamsService::ClaimDeepLinkBonus");
}
