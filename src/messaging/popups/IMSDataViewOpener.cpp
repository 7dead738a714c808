/*
 * Asks the popups manager to show the data view, without waiting for the result.
 */
#include "messaging/popups/IMSDataViewOpener.h"

#ifdef GONDEL_DEV_TOOLS

#include "engine/tasks/Forget.h"
#include "messaging/popups/QuarloIMSDataView.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "ui/QuarloPopupsManager.h"

void IMSDataViewOpener::Open() {
    // The task goes to Forget, so Open can return before the popup exists. ignoreIfDuplicate is
    // there to keep a second click from stacking another view.
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        engine::Forget(popups->CreatePopup(QuarloIMSDataView::POPUP_KEY,
                                           QuarloPopupAddMode::ShowImmediatelyOverCurrent,
                                           /*darken=*/true, /*block=*/true,
                                           /*showLoadingOverlayUntilPopup=*/false,
                                           /*closeOnClickOutSidePopup=*/false,
                                           /*ignoreIfDuplicate=*/true),
                       "IMSDataViewOpener.Open");
}

#endif  // GONDEL_DEV_TOOLS
