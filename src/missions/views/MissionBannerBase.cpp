/*
 * Keeps a mission banner in step with its data and turns its clicks into the zone's action.
 * Initialize stores the mission and the zone and paints at once; Start subscribes to two change
 * events, and both lead through OnModelUpdate to a new paint by the subclass's UpdateView. Binding
 * the button is left to the subclass, which has to call HandleButton for clicks to arrive.
 */
#include "missions/views/MissionBannerBase.h"

#include <utility>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "goods/QuarloGoodsList.h"
#include "messaging/IMSInteractionZone.h"
#include "missions/controller/QuarloMissionController.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/model/QuarloMissionsModel.h"
#include "platform/contract/IIMSGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void MissionBannerBase::Initialize(std::shared_ptr<QuarloMissionModel> model,
                                   std::shared_ptr<IMSInteractionZone> izone) {
    _missionModel = std::move(model);
    _iZone = std::move(izone);
    StartUpdate(true, nullptr);
}

void MissionBannerBase::Start() {
    if (!container) {
        QuarloLogger::Error(
            "MissionBannerBase: container is not assigned; it must be the banner's root panel");
        // Returning before the subscriptions below keeps a model change from starting a paint on
        // an object that is being destroyed.
        engine::Destroy(&GameObject());
        return;
    }
    QuarloMissionsModel::Instance().OnMissionsModelsUpdate.Add(this,
                                                               &MissionBannerBase::OnModelUpdate);
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        controller->OnMissionMetaParamsUpdate.Add(this, &MissionBannerBase::OnModelUpdate);
}

void MissionBannerBase::Disabled() {
    Unsubscribe();
}

void MissionBannerBase::Unsubscribe() {
    QuarloMissionsModel::Instance().OnMissionsModelsUpdate.Remove(
        this, &MissionBannerBase::OnModelUpdate);
    if (QuarloMissionController* controller = QuarloMissionController::Instance())
        controller->OnMissionMetaParamsUpdate.Remove(this, &MissionBannerBase::OnModelUpdate);
}

void MissionBannerBase::OnModelUpdate() {
    // The lookup needs the type of the mission held, so once it yields null there is nothing left
    // to look up by.
    if (_missionModel)
        _missionModel =
            QuarloMissionsModel::Instance().GetMissionByType(_missionModel->MissionType());
    StartUpdate(false, nullptr);
}

void MissionBannerBase::StartUpdate(bool immediate,
                                    std::shared_ptr<const QuarloGoodsList> goodsList) {
    auto update = UpdateView(immediate, std::move(goodsList));
    engine::Forget(std::move(update), "MissionBannerBase.UpdateView");
}

void MissionBannerBase::HandleButton() {
    if (!button) {
        engine::GameObject* root = container.Get();
        if (root == nullptr)
            return;
        engine::Button* found = root->GetComponent<engine::Button>();
        button = engine::Ref<engine::Button>(found ? found : &root->AddComponent<engine::Button>());
    }
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(*button);
    // A subclass may call this on every paint; clearing the listeners first keeps one click to one
    // action.
    protection.RemoveAllOtherListeners();
    // The action holds a Ref instead of a bare pointer, so a click that comes after the banner is
    // destroyed finds null and does nothing.
    protection.AddButtonClickedAction([self = engine::Ref<MissionBannerBase>(this)] {
        if (MissionBannerBase* alive = self.Get())
            alive->ButtonClick();
    });
}

void MissionBannerBase::ButtonClick() {
    QuarloMissionController* controller = QuarloMissionController::Instance();
    if (controller == nullptr || controller->ImsGameAdapter == nullptr || !_iZone)
        return;
    controller->ImsGameAdapter->ExecuteActionByZone(_iZone->Id(), 0, std::nullopt);
}
