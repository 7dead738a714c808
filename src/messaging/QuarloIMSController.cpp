#include "messaging/QuarloIMSController.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "messaging/IMSAction.h"
#include "messaging/IMSInteractionZone.h"
#include "platform/common/ActionUtilities.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/logging/QuarloLogger.h"

QuarloIMSController::QuarloIMSController(IGeneralGameAdapter* generalGameAdapter)
    : m_generalGameAdapter(generalGameAdapter) {}

void QuarloIMSController::AddActionHandler(int32_t actionId, ActionHandler handler, bool force) {
    if (!force && m_actionHandlers.count(actionId) != 0) {
        QuarloLogger::Error("Quarlo already has a handler for the action with ID " +
                            std::to_string(actionId) + ". Cannot add new handler");
        return;
    }
    m_actionHandlers[actionId] = std::move(handler);
}

void QuarloIMSController::UpdateModel(const engine::Json& imsData, bool clearCache) {
    if (clearCache)
        m_model.ClearEvents();
    m_model.ParseIMSData(imsData);
    ActionUtilities::SafeInvoke(OnImsDataParsed, imsData);
}

void QuarloIMSController::TriggerEvent(const std::string& eventId, bool deleteAfterTriggering) {
    if (!m_model.GetEvent(eventId)) {
        QuarloLogger::Debug("No IMS event with id " + eventId + " to trigger.");
        return;
    }
    if (deleteAfterTriggering)
        m_model.RemoveEvent(eventId);
}

void QuarloIMSController::ExecuteAction(const std::shared_ptr<IMSInteractionZone>& iZone,
                                        int32_t actionParamIndex,
                                        std::optional<QuarloPopupAddMode> popupAddMode,
                                        ActionCallback callback) {
    if (!iZone)
        return;
    const auto& list = iZone->ActionsList();
    const bool hasList = list.has_value() && !list->empty();
    if (!iZone->Action() && !hasList)
        return;
    // A zone with its single action counts one action.
    const int32_t count = hasList ? static_cast<int32_t>(list->size()) : 1;
    if (actionParamIndex < 0 || actionParamIndex >= count) {
        QuarloLogger::Error("Provided action index " + std::to_string(actionParamIndex) +
                            ", but iZone contains " + std::to_string(count) + " actions");
        return;
    }
    const std::shared_ptr<IMSAction> action =
        iZone->Action() ? iZone->Action() : (*list)[static_cast<size_t>(actionParamIndex)];
    if (!action)
        return;
    const auto handler = m_actionHandlers.find(action->Id());
    if (handler == m_actionHandlers.end() || !handler->second) {
        QuarloLogger::Error("Quarlo IMS does not know how to handle action Id " +
                            std::to_string(action->Id()));
        return;
    }
    // A copy: the handler may register handlers while it runs.
    const ActionHandler run = handler->second;
    ActionUtilities::SafeCall(run, iZone, actionParamIndex, popupAddMode, std::move(callback));
    ActionUtilities::SafeInvoke(OnActionHandled, std::to_string(action->Id()));
    if (m_generalGameAdapter != nullptr && ShouldReportActions())
        m_generalGameAdapter->ReportEvent("IMS_Action", engine::Json{{"aId", action->Id()}},
                                          std::nullopt);
}

void QuarloIMSController::AddPopupShowingHandler(PopupShowingHandler handler, int16_t priority) {
    if (!handler)
        return;
    auto after =
        std::upper_bound(m_popupShowingHandlers.begin(), m_popupShowingHandlers.end(), priority,
                         [](int16_t wanted, const auto& entry) { return wanted < entry.first; });
    m_popupShowingHandlers.insert(after, {priority, std::move(handler)});
}

bool QuarloIMSController::ShowPopupByHandlers(const std::shared_ptr<IMSInteractionZone>& iZone,
                                              QuarloPopupAddMode addMode,
                                              const ActionCallback& callback) {
    // A handler may add another while it runs: walk a copy.
    const auto handlers = m_popupShowingHandlers;
    for (const auto& entry : handlers) {
        const auto& handler = entry.second;
        bool handled = false;
        if (ActionUtilities::SafeCall([&] { handled = handler(iZone, addMode, callback); }) &&
            handled)
            return true;
    }
    return false;
}
