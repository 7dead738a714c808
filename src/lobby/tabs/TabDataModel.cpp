/*
 * Forwards a tab's calls to the status that TabStatus looks up on first use, and answers with a
 * neutral default when there is none. Whichever call comes first pays for the lookup.
 */
#include "lobby/tabs/TabDataModel.h"

#include "lobby/tabs/ITabStatus.h"
#include "lobby/tabs/TabStatusManager.h"

ITabStatus* TabDataModel::TabStatus() {
    // The flag, not the pointer, marks the lookup as done: a null tabStatus is also a valid
    // result, and testing it would repeat the lookup and its log line on later calls.
    if (!statusLookedUp) {
        // Once only: a missing status is a configuration error, logged once.
        statusLookedUp = true;
        tabStatus = TabStatusManager::GetTabStatus(tabType);
    }
    return tabStatus.get();
}

void TabDataModel::InitializeTabStatus() {
    if (ITabStatus* status = TabStatus())
        status->Initialize();
}

void TabDataModel::TabClicked() {
    if (ITabStatus* status = TabStatus())
        status->TabClicked();
}

bool TabDataModel::IsLocked() {
    ITabStatus* status = TabStatus();
    return status != nullptr && status->IsLocked();
}

bool TabDataModel::IsComingSoon() {
    ITabStatus* status = TabStatus();
    return status != nullptr && status->IsComingSoon();
}

bool TabDataModel::HasPendingStatusUpdate() {
    ITabStatus* status = TabStatus();
    return status != nullptr && status->HasPendingStatusUpdate();
}

std::optional<std::string> TabDataModel::GetNotificationData() {
    ITabStatus* status = TabStatus();
    return status != nullptr ? status->GetNotificationData() : std::nullopt;
}

std::string TabDataModel::TabName() {
    ITabStatus* status = TabStatus();
    return status != nullptr ? status->TabName() : tabType;
}
