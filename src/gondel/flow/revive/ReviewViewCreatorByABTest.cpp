/*
 * Turns the experiment's value into a popup template name and awaits the popups manager for the
 * object. CreateReviveFlowView evaluates the experiment again for each popup it makes and
 * remembers nothing between calls. Whichever template is chosen, the caller receives it as a
 * ReviveFlowView and has to be ready for a null reference.
 */
#include "gondel/flow/revive/ReviewViewCreatorByABTest.h"

#include <optional>
#include <string>
#include <utility>

#include "cardgame/services/TaskUtils.h"
#include "engine/core/GameObject.h"
#include "gondel/flow/revive/ReviveFlowView.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/logging/QuarloLogger.h"
#include "ui/QuarloPopupsManager.h"

bool ReviewViewCreatorByABTest::EvaulateABTest() const {
    const std::optional<int32_t> number =
        QuarloExperimentController::CurrentNonNegativeNumber(REVIVE_AB_TESTING_ID);
    if (!number)
        return false;
    QuarloLogger::DebugFormat("Revive AB Testing- ExperimentData:{0} abTestingId:{1}", *number,
                              REVIVE_AB_TESTING_ID);
    // Other numbers, such as 0 or 2, have been logged by now but still choose the first popup.
    return *number == SHOULD_SHOW_REVIVE_V2_FLAG;
}

engine::Task<engine::Ref<ReviveFlowView>> ReviewViewCreatorByABTest::CreateReviveFlowView() const {
    const bool showV2 = EvaulateABTest();
    const std::string key = showV2 ? REVIVE_FLOW_V2_NAME : REVIVE_FLOW_NAME;
    // Stays null without a popups manager, so that case ends in the same error branch as a failed
    // creation.
    engine::GameObject* made = nullptr;
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance()) {
        engine::Task<engine::GameObject*> creation = popups->CreatePopup(
            key, QuarloPopupAddMode::AddToQueueEnd, !showV2, true, false, false, false);
        made = co_await TaskUtils::DoTask(std::move(creation), CREATE_POPUP_TASK_NAME,
                                          TaskType::General);
    }
    if (made == nullptr) {
        QuarloLogger::Error("Couldn't instantiate revive object");
        co_return engine::Ref<ReviveFlowView>();
    }
    co_return engine::Ref<ReviveFlowView>(made->GetComponent<ReviveFlowView>());
}
