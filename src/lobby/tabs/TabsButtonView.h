#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "lobby/tabs/TabDataSourceModel.h"

namespace engine {
class Animator;
class GameObject;
class Image;
class Text;
}  // namespace engine

struct TabDataModel;
class TabsPanelView;

// One button of the tab panel's row, made from the tab's or the panel's
// default button template. Shows the tab's translated name (one or two
// lines), its icon, the selected/unselected look (through the transition
// animator when the template has one, else by position and scale), the lock
// and coming-soon icons and the status's badge, and follows the status's
// updates until it is destroyed. A click switches the panel to its tab.
// Main thread only.
class TabsButtonView : public engine::Component {
public:
    static constexpr const char* TAB_LOCALIZATION_KEY = "Lobby/Button/{0}";
    static constexpr const char* NOTIFICATION_LAYER_NAME = "Notification";
    static constexpr const char* NotificationEntryAnimation = "NotificationEntry";
    static constexpr const char* SELECT_TAB_TRIGGER = "selectTab";
    static constexpr const char* UNSELECT_TAB_TRIGGER = "unselectTab";

    // Keeps the tab and the panel, follows the status, shows the name and
    // the lock state and loads the icon (a failed load keeps the template's).
    engine::Task<void> Init(std::shared_ptr<TabDataModel> tab, TabsPanelView* panel);
    virtual void SetTabSelected(bool isSelected, bool isLocked);
    void RefreshNotification();
    virtual void OnTabStatusChanged();
    // The button's click.
    void TabButtonClicked();
    void HandleLockState(bool isLocked);
    // The translation of "Lobby/Button/{featureName}" (or featureName
    // itself) on the name texts: first word on top, second below; more
    // words are an Error line and are not shown.
    void ParseTabName(const std::string& featureName);

    TabDataModel* Tab() const { return tabDataModel.get(); }

    float biggerScaleWhenSelected = 1.2f;
    engine::Ref<engine::GameObject> comingSoonIcon;
    engine::Ref<engine::GameObject> lockIcon;
    float longTabNameTopPosition = -25.9f;
    engine::Ref<engine::GameObject> nameHolder;
    engine::Ref<engine::Text> notificationAmountText;
    engine::Ref<engine::GameObject> notificationIcon;
    engine::Ref<engine::Image> selectedTabIcon;
    engine::Ref<engine::Image> tabIcon;
    float _tabIconAlphaInLockedState = 1;
    engine::Ref<engine::Text> tabNameBottom;
    engine::Ref<engine::Text> tabNameTop;
    engine::Ref<engine::Animator> transitionAnimation;
    float yPositionSelected = 100;
    float yPositionUnselected = -15;

protected:
    void Created() override;
    void Destroyed() override;

    std::shared_ptr<TabDataModel> tabDataModel;
    engine::Ref<TabsPanelView> panelView;
    TabDataSourceModel sourceModel;
    bool useTransitionAnimation = false;

private:
    engine::Task<void> LoadIcon();
    void SetIconAlpha(float alpha);
    void ListenToStatus(bool listen);
};
