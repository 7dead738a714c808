#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "lobby/ILobbyTabsPanel.h"
#include "lobby/tabs/TabDataModel.h"
#include "lobby/tabs/TabsPanelDisplayMode.h"

namespace engine {
class HorizontalLayoutGroup;
class PageSnapper;
class ScrollRect;
class Transform;
}  // namespace engine

class TabsButtonView;
class TabsScreenView;

// The lobby's tab panel: a row of tab buttons and a strip of tab pages, one
// of each per tab of the tab list, in list order. It builds once, when the
// lobby manager reports its features initialised, and then raises
// OnTabsBuildComplete (also for an empty list). A switch (a click, a drag
// when enableDrag is set, NavigateToTab) loads the content the display mode
// needs before the page moves, drops what left the window, and raises
// OnPageEndTransition(previous, current).
//
// It is the lobby's ILobbyTabsPanel while it lives, and Instance() reads as
// null once it is gone. While it is enabled it turns swiping off during the
// crafting village's enter animation and back on when the village leaves.
// Main thread only.
class TabsPanelView : public engine::Component, public ILobbyTabsPanel {
public:
    // The panel most recently made; null once it is destroyed.
    static TabsPanelView* Instance();

    engine::Event<int32_t, int32_t>& OnPageEndTransition() override {
        return m_onPageEndTransition;
    }
    engine::Event<>& OnTabsBuildComplete() override { return m_onTabsBuildComplete; }

    // Starts the once-only build without waiting for it.
    void BuildView();
    // Makes the buttons and pages of the list (called by the build).
    engine::Task<void> Initialize(const std::vector<TabDataModel>& tabDataModels);
    // Switches to the tab (nothing for the current one).
    engine::Task<void> ShowAndHideTabs(int32_t newTabIndex, bool playSound);
    void TabButtonClicked(TabsButtonView& button);
    // The page snapper's page change; switches only with enableDrag.
    void SelectionPageChangedEvent(int newTabIndex);
    // Switches to the first tab whose status is named tabType; an Error line
    // and no switch when there is none.
    void NavigateToTab(const std::string& tabType) override;
    // Whether the first tab named tabType is the current one.
    bool IsCurrentTab(const std::string& tabType) const override;
    void DisableSwipe();
    void EnableSwipe();
    bool GetButtonLockedState(int32_t buttonIndex);
    bool ViewWasBuilt() const { return _viewWasBuilt; }

    int32_t CurrentTabIndex() const { return currTabIndex; }
    int32_t PreviousTabIndex() const { return prevTabIndex; }
    const std::vector<engine::Ref<TabsButtonView>>& TabButtons() const { return tabButtons; }
    const std::vector<engine::Ref<TabsScreenView>>& TabScreens() const { return tabScreens; }

    engine::Ref<engine::Transform> tabButtonGridHolder;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::PageSnapper> horizontalScrollSnap;
    engine::Ref<TabsButtonView> tabButtonTemplate;
    engine::Ref<engine::Transform> tabScreenGridHolder;
    engine::Ref<TabsScreenView> tabScreenTemplate;
    std::string tabSwitchSoundEffect;
    bool enableDrag = false;
    int32_t initialIndex = 0;
    TabsPanelDisplayMode panelDisplayMode = TabsPanelDisplayMode::ShowAll;
    std::vector<TabDataModel> tabsInitializationData;

protected:
    void Created() override;
    void Start() override;
    void Enabled() override;
    void Disabled() override;
    void Destroyed() override;

private:
    engine::Task<void> Build();
    engine::Task<void> InitScreensContent();
    engine::Task<void> ShowActiveTab();
    void HideInactiveTabs();
    TabsScreenView* ScreenAt(int32_t index) const;
    TabsButtonView* ButtonAt(int32_t index) const;
    engine::Task<void> WaitForCraftingPortal(uint64_t enabling);
    void ListenToPortal(bool listen);

    std::vector<std::shared_ptr<TabDataModel>> m_tabs;
    std::vector<engine::Ref<TabsButtonView>> tabButtons;
    std::vector<engine::Ref<TabsScreenView>> tabScreens;
    int32_t currTabIndex = 0;
    int32_t prevTabIndex = 0;
    // The tab whose page and button show now (currTabIndex runs ahead of it
    // while a switch loads).
    int32_t m_shownTabIndex = 0;
    std::mutex _buildLock;
    bool _viewWasBuilt = false;
    // Counts enablings, so that a portal wait of an earlier one stops.
    uint64_t m_enabling = 0;
    engine::SubscriptionId m_pageChanged;
    engine::Event<int32_t, int32_t> m_onPageEndTransition;
    engine::Event<> m_onTabsBuildComplete;
};
