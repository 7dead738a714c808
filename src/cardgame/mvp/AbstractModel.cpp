/*
 * Routes initialisation through the virtual change notification, so an override of OnModelChanged
 * also runs on InitModel.
 */
#include "cardgame/mvp/AbstractModel.h"

#include "cardgame/messages/DebugLogUtils.h"
#include "platform/common/ActionUtilities.h"

void AbstractModel::InitModel(const std::any& /*context*/) {
    OnModelChanged();
}

// Callers must allow for null unless a subclass overrides this.
std::shared_ptr<DTO> AbstractModel::GetDTO() {
    DebugLogUtils::Log("Not implemented abstract", LoggingLevel::Debug);
    return nullptr;
}

void AbstractModel::OnModelChanged() {
    ActionUtilities::SafeInvoke(ModelChanged);
}
