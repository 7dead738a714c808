#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "lobby/tabs/TabDataSourceModel.h"
#include "lobby/tabs/TabsButtonView.h"

class ITabStatus;

// One tab of the panel's tab list, set in the scene: its button's and
// screen's sources, the name shown on the button, the registry key of its
// status (tabType) and, optionally, a button template of its own.
//
// The status is looked up in TabStatusManager by tabType on first use and
// held. A tabType with no status (the registry logs it) leaves the tab
// without one: never locked or coming soon, no badge, and selecting it
// calls nothing. Main thread only.
struct TabDataModel {
    std::string _buttonLockedAsset;
    TabDataSourceModel buttonSource;
    TabDataSourceModel screenSource;
    std::string tabDisplayName;
    std::string tabType;
    // A prototype in the scene; null for the panel's default button.
    engine::Ref<TabsButtonView> buttonTemplate;

    // The held status (looked up once); null when the registry has none.
    ITabStatus* TabStatus();
    void InitializeTabStatus();
    void TabClicked();
    bool IsLocked();
    bool IsComingSoon();
    bool HasPendingStatusUpdate();
    std::optional<std::string> GetNotificationData();
    // The status's TabName; tabType for a tab without a status, so that the
    // log lines still name the tab.
    std::string TabName();

    const std::string& TabDisplayName() const { return tabDisplayName; }
    const TabDataSourceModel& ButtonSource() const { return buttonSource; }
    const TabDataSourceModel& ScreenSource() const { return screenSource; }
    TabsButtonView* ButtonTemplate() const { return buttonTemplate.Get(); }

private:
    std::shared_ptr<ITabStatus> tabStatus;
    bool statusLookedUp = false;
};
