/*
 * Chooses a popup template by experiment, has the popups manager create it and returns a reference
 * to its view. For the new template it also awaits the loading overlay before returning, so a
 * caller that awaits the view goes on only after that.
 */
#include "gondel/lobby/pregame/PreGamePopupABCreator.h"

#include <optional>
#include <string>
#include <utility>

#include "cardgame/services/TaskUtils.h"
#include "engine/core/GameObject.h"
#include "gondel/lobby/pregame/PreGamePopupView.h"
#include "platform/analytics/QuarloExperimentController.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/logging/QuarloLogger.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoadingOverlay.h"
#include "ui/QuarloPopupsManager.h"

bool PreGamePopupABCreator::EvaulateABTest() const {
    const std::optional<int32_t> number =
        QuarloExperimentController::CurrentNonNegativeNumber(PRE_GAME_POPUP_AB_TESTING_ID);
    if (!number)
        return false;
    QuarloLogger::DebugFormat("PreGamePopupView AB Testing- ExperimentData:{0} abTestingId:{1}",
                              *number, PRE_GAME_POPUP_AB_TESTING_ID);
    return *number == SHOULD_SHOW_OLD_PRE_GAME_POPUP;
}

engine::Task<engine::Ref<PreGamePopupView>> PreGamePopupABCreator::CreatePreGamePopupFlowView()
    const {
    // Read once, so that the template and the overlay decision cannot disagree.
    const bool showOldPopup = EvaulateABTest();
    const std::string key = showOldPopup ? PRE_GAME_POPUP_KEY : PRE_GAME_POPUP_V2_KEY;
    engine::GameObject* made = nullptr;
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance()) {
        engine::Task<engine::GameObject*> creation = popups->CreatePopup(
            key, QuarloPopupAddMode::AddToQueueEnd, true, true, false, false, false);
        made = co_await TaskUtils::DoTask(std::move(creation), CREATE_POPUP_TASK_NAME,
                                          TaskType::General);
    }
    // Covers both a missing popups manager and a creation that yielded no object.
    if (made == nullptr) {
        QuarloLogger::Error("Couldn't instantiate PreGamePopupView object");
        co_return engine::Ref<PreGamePopupView>();
    }
    // The reference is taken before the overlay is awaited: the popup may go away meanwhile, and
    // the raw pointer would not show it.
    const engine::Ref<PreGamePopupView> view(made->GetComponent<PreGamePopupView>());
    if (!showOldPopup) {
        GlobalUIView* global = GlobalUIView::Instance();
        // Without a global view or an overlay the popup is returned all the same.
        if (QuarloLoadingOverlay* overlay = global != nullptr ? global->LoadingOverlay() : nullptr)
            co_await overlay->Show(0, 0);
    }
    co_return view;
}
