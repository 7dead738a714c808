/*
 * Recolours one image from a fresh scan of the ad-hoc mission's challenges whenever the missions
 * model raises its update event. Start only subscribes, so the image keeps its template colour
 * until the first event.
 */
#include "missions/views/MissionEndGameClaimIndicationView.h"

#include "engine/core/Color.h"
#include "engine/ui/Image.h"
#include "missions/model/MissionTypes.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/model/QuarloMissionsModel.h"

void MissionEndGameClaimIndicationView::Start() {
    QuarloMissionsModel::Instance().OnMissionsModelsUpdate.Add(
        this, &MissionEndGameClaimIndicationView::SetIndication);
}

void MissionEndGameClaimIndicationView::Destroyed() {
    // The same object and method as in Start, since that pair identifies the subscription.
    QuarloMissionsModel::Instance().OnMissionsModelsUpdate.Remove(
        this, &MissionEndGameClaimIndicationView::SetIndication);
}

void MissionEndGameClaimIndicationView::SetIndication() {
    const auto mission = QuarloMissionsModel::Instance().GetMissionByType(MissionTypes::AdHocPlay);
    if (!mission)
        return;
    bool show = false;
    // One Completed challenge is enough: Awarded, Completed, Locked gives true, and an empty list
    // gives false.
    for (const auto& challenge : mission->Challenges())
        show = show || challenge->Status() == ChallengeStatus::Completed;
    VisualizeIndication(show);
}

void MissionEndGameClaimIndicationView::VisualizeIndication(bool showIndication) {
    if (engine::Image* image = claimIndication.Get())
        image->SetColor(showIndication ? engine::Color(0, 1, 0, 1) : engine::Color(1, 0, 0, 1));
}
