/*
 * Builds the lobby's tab row and screens once the features are ready, then switches between them.
 * Start and the features event both lead to BuildView, which lets one Build through; Initialize
 * makes a screen and a button per tab and waits for their content. Clicks, page changes and
 * NavigateToTab all end in ShowAndHideTabs, which loads the new window, moves the page and updates
 * the buttons. currTabIndex is the tab being switched to, m_shownTabIndex the last one whose
 * switch finished; they differ while content loads. Coroutines recheck their Ref after a wait, as
 * the panel may be gone.
 */
#include "lobby/tabs/TabsPanelView.h"

#include <cstdlib>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/data/Clone.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tasks/WhenAll.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/ICraftingUIPortal.h"
#include "lobby/LobbyManager.h"
#include "lobby/tabs/TabsButtonView.h"
#include "lobby/tabs/TabsScreenView.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"

namespace {

constexpr int32_t CRAFTING_PORTAL_POLL_FRAMES = 10;

engine::Ref<TabsPanelView>& InstanceRef() {
    static engine::Ref<TabsPanelView> instance;
    return instance;
}

// A copy of the prototype under parent, active (prototypes wait inactive).
template <typename T>
T* MakeFrom(T* prototype, engine::Transform* parent) {
    // A missing prototype or holder gives null, which callers store as an empty entry instead of
    // stopping the build.
    if (prototype == nullptr || parent == nullptr)
        return nullptr;
    engine::GameObject* copy = engine::Instantiate(&prototype->GameObject(), parent);
    if (copy == nullptr)
        return nullptr;
    copy->SetActive(true);
    return copy->GetComponent<T>();
}

}  // namespace

TabsPanelView* TabsPanelView::Instance() {
    return InstanceRef().Get();
}

void TabsPanelView::Created() {
    // The newest panel takes over as Instance.
    InstanceRef() = this;
    LobbyTabsPanelSlot::Register(engine::Ref<ILobbyTabsPanel>(this));
}

void TabsPanelView::Start() {
    if (engine::ScrollRect* view = scrollRect.Get())
        view->SetHorizontal(enableDrag);
    if (engine::PageSnapper* snapper = horizontalScrollSnap.Get())
        m_pageChanged = snapper->OnPageChanged().AddListener(
            [self = engine::Ref<TabsPanelView>(this)](int page) {
                if (TabsPanelView* panel = self.Get())
                    panel->SelectionPageChangedEvent(page);
            });
    // Subscribing comes before the completed check, so completion cannot slip between the two; if
    // both lead to BuildView, its flag stops the second build.
    LobbyManager::OnFeaturesUpdateComplete().Resubscribe(this, &TabsPanelView::BuildView);
    // Features that needed no wait (offline none is started) were done
    // before this panel started: it builds now rather than never.
    if (LobbyManager::FeaturesUpdateCompleted())
        BuildView();
}

void TabsPanelView::Destroyed() {
    LobbyManager::OnFeaturesUpdateComplete().Remove(this, &TabsPanelView::BuildView);
    if (engine::PageSnapper* snapper = horizontalScrollSnap.Get())
        snapper->OnPageChanged().RemoveListener(m_pageChanged);
    LobbyTabsPanelSlot::Unregister(this);
}

void TabsPanelView::Enabled() {
    // The raised counter is this enabling's ticket: the wait goes on only while m_enabling still
    // equals it.
    engine::Forget(WaitForCraftingPortal(++m_enabling), "TabsPanelView.WaitForCraftingPortal");
}

void TabsPanelView::Disabled() {
    // Outdates the ticket of a wait still polling. Enabled gives 1, disabled makes it 2, enabled
    // again 3: the loop holding 1 ends at its next check, and one loop remains.
    ++m_enabling;
    ListenToPortal(false);
}

engine::Task<void> TabsPanelView::WaitForCraftingPortal(uint64_t enabling) {
    const engine::Ref<TabsPanelView> self(this);
    // Polls because the portal may register later than this panel is enabled; the subscription is
    // made once, on the first check that finds it.
    while (self && enabling == m_enabling) {
        if (CraftingUIPortalSlot::Instance() != nullptr) {
            ListenToPortal(true);
            co_return;
        }
        co_await engine::DelayFrames(CRAFTING_PORTAL_POLL_FRAMES);
    }
}

void TabsPanelView::ListenToPortal(bool listen) {
    ICraftingUIPortal* portal = CraftingUIPortalSlot::Instance();
    if (portal == nullptr)
        return;
    if (listen) {
        portal->OnBeginEnterAnimation().Resubscribe(this, &TabsPanelView::DisableSwipe);
        portal->OnBeginLeaveAnimation().Resubscribe(this, &TabsPanelView::EnableSwipe);
    } else {
        portal->OnBeginEnterAnimation().Remove(this, &TabsPanelView::DisableSwipe);
        portal->OnBeginLeaveAnimation().Remove(this, &TabsPanelView::EnableSwipe);
    }
}

void TabsPanelView::BuildView() {
    LobbyManager::OnFeaturesUpdateComplete().Remove(this, &TabsPanelView::BuildView);
    {
        // The lock covers just the test and set of the flag; the build runs outside it, so it is
        // not held across a wait.
        const std::lock_guard<std::mutex> lock(_buildLock);
        if (_viewWasBuilt)
            return;
        _viewWasBuilt = true;
    }
    engine::Forget(Build(), "TabsPanelView.BuildView");
}

engine::Task<void> TabsPanelView::Build() {
    const engine::Ref<TabsPanelView> self(this);
    const auto count = static_cast<int32_t>(tabsInitializationData.size());
    int32_t first = initialIndex;
    // With 4 tabs, 0 to 3 are accepted, while -1 and 4 fall back to 0. An empty list skips this
    // check, and no index is read for it.
    if (count > 0 && (first < 0 || first >= count)) {
        // The lists are read at this index: a wrong one falls back to the first tab.
        QuarloLogger::Error("Tab panel initial index " + std::to_string(initialIndex) +
                            " is outside its " + std::to_string(count) + " tabs; using 0.");
        first = 0;
    }
    // All three start equal, as no switch is under way and the first tab counts as shown.
    currTabIndex = first;
    prevTabIndex = first;
    m_shownTabIndex = first;
    if (count > 0)
        co_await Initialize(tabsInitializationData);
    if (!self)
        co_return;
    // Reached with no tabs as well, so a listener waiting for the build is still told.
    ActionUtilities::SafeInvoke(m_onTabsBuildComplete);
}

engine::Task<void> TabsPanelView::Initialize(const std::vector<TabDataModel>& tabDataModels) {
    const engine::Ref<TabsPanelView> self(this);
    engine::PageSnapper* snapper = horizontalScrollSnap.Get();
    // Kept off while pages are added, and turned on again after the starting page is set.
    if (snapper != nullptr)
        snapper->SetEnabled(false);
    for (engine::Transform* holder : {tabScreenGridHolder.Get(), tabButtonGridHolder.Get()})
        if (holder != nullptr)
            TabsScreenView::DestroyChildrenNow(*holder);
    // Index i means the same tab in tabScreens, tabButtons and m_tabs; lookups by index rely on
    // the three lists being filled in step.
    tabScreens.clear();
    tabButtons.clear();
    m_tabs.clear();
    std::vector<engine::Task<void>> started;
    for (const TabDataModel& model : tabDataModels) {
        // One copy per tab, shared by its screen and button, so both use the same held status and
        // the scene's record stays unchanged.
        auto tab = std::make_shared<TabDataModel>(model);
        m_tabs.push_back(tab);
        TabsScreenView* screen = MakeFrom(tabScreenTemplate.Get(), tabScreenGridHolder.Get());
        if (screen != nullptr) {
            screen->Init(tab);
            if (snapper != nullptr)
                if (engine::RectTransform* page = screen->GameObject().RectTransformOrNull())
                    snapper->AddPage(*page);
        }
        // Added even when null: skipping a failed screen would shift the later indexes away from
        // their buttons and tabs.
        tabScreens.emplace_back(screen);
        TabsButtonView* own = tab->ButtonTemplate();
        TabsButtonView* button =
            MakeFrom(own != nullptr ? own : tabButtonTemplate.Get(), tabButtonGridHolder.Get());
        if (button != nullptr)
            started.push_back(button->Init(tab, this));
        tabButtons.emplace_back(button);
    }
    started.push_back(InitScreensContent());
    // Waits for the button icons and the first screens together, so the build takes as long as the
    // slowest load rather than their sum.
    co_await engine::WhenAll(started);
    if (!self)
        co_return;
    // By now each button's Init has subscribed to its status, so an update raised while
    // initializing reaches the badge.
    for (const auto& tab : m_tabs)
        tab->InitializeTabStatus();
    if (snapper != nullptr) {
        snapper->SetStartingPage(currTabIndex);
        snapper->SetEnabled(true);
    }
    // The starting tab alone is told of its selection; the other buttons keep the unselected look
    // that Init gave them.
    if (TabsButtonView* button = ButtonAt(currTabIndex))
        button->SetTabSelected(true, GetButtonLockedState(currTabIndex));
    co_await engine::NextFrame();
}

engine::Task<void> TabsPanelView::InitScreensContent() {
    if (panelDisplayMode != TabsPanelDisplayMode::ShowAll) {
        co_await ShowActiveTab();
        co_return;
    }
    std::vector<engine::Task<void>> shown;
    for (const auto& screen : tabScreens)
        if (TabsScreenView* view = screen.Get())
            shown.push_back(view->ShowContent());
    co_await engine::WhenAll(shown);
}

engine::Task<void> TabsPanelView::ShowActiveTab() {
    if (panelDisplayMode == TabsPanelDisplayMode::ShowAll)
        co_return;
    std::vector<engine::Task<void>> shown;
    const int32_t current = currTabIndex;
    if (TabsScreenView* screen = ScreenAt(current))
        shown.push_back(screen->ShowContent());
    if (panelDisplayMode == TabsPanelDisplayMode::ShowActiveAndNeighbors) {
        // At either end one neighbour does not exist: for tab 0, index -1 gives null from ScreenAt
        // and is skipped.
        for (const int32_t neighbour : {current - 1, current + 1})
            if (TabsScreenView* screen = ScreenAt(neighbour))
                shown.push_back(screen->ShowContent());
    }
    co_await engine::WhenAll(shown);
}

engine::Task<void> TabsPanelView::ShowAndHideTabs(int32_t newTabIndex, bool playSound) {
    const engine::Ref<TabsPanelView> self(this);
    // Makes repeated requests harmless: a second click on the tab, or a page change reporting the
    // tab already being switched to, ends here without sound or reload.
    if (newTabIndex == currTabIndex)
        co_return;
    if (playSound && !GeneralUtilities::IsEmptyOrWhiteSpace(tabSwitchSoundEffect))
        if (QuarloAudioController* audio = QO::C().Audio())
            audio->PlaySound(tabSwitchSoundEffect, false);
    prevTabIndex = currTabIndex;
    // Set before the wait, so that a switch starting meanwhile compares with this target and this
    // call can tell afterwards that it was overtaken.
    currTabIndex = newTabIndex;
    // The new content is loaded before the page moves, so the panel does not scroll to an empty
    // screen.
    co_await ShowActiveTab();
    if (!self)
        co_return;
    if (currTabIndex != newTabIndex) {
        // A later switch began while this one loaded: it moves the page; what
        // this one loaded outside the later window goes now.
        HideInactiveTabs();
        co_return;
    }
    if (engine::PageSnapper* snapper = horizontalScrollSnap.Get())
        snapper->GoToPage(newTabIndex);
    // The old tab's content goes only after the page has been told to move, and the new window is
    // already loaded.
    HideInactiveTabs();
    // The tab shown until now: the previous one, or the one before switches
    // that overlapped.
    prevTabIndex = m_shownTabIndex;
    // Example: tab 0 is shown, and tabs 1 and 2 are clicked while loading. The call for 1 gives up
    // above; the call for 2 finds prevTabIndex at 1, but button 0 is the one still selected, so
    // the shown index corrects it to 0.
    m_shownTabIndex = newTabIndex;
    // Unselecting comes first because both indexes can be the same: going from 0 to 1 and back to
    // 0 during the load ends with 0 as previous and current, and the button must end up selected.
    if (TabsButtonView* previous = ButtonAt(prevTabIndex))
        previous->SetTabSelected(false, GetButtonLockedState(prevTabIndex));
    if (TabsButtonView* current = ButtonAt(currTabIndex))
        current->SetTabSelected(true, GetButtonLockedState(currTabIndex));
    m_onPageEndTransition.Invoke(prevTabIndex, currTabIndex);
}

void TabsPanelView::HideInactiveTabs() {
    if (panelDisplayMode == TabsPanelDisplayMode::ShowAll)
        return;
    // Every page outside the window of the current tab: after a single
    // switch only the previous window can hold any, but switches that
    // overlapped may have left more.
    const int32_t reach = panelDisplayMode == TabsPanelDisplayMode::ShowActiveOnly ? 0 : 1;
    // With five tabs and tab 2 current, a reach of 1 hides 0 and 4, and a reach of 0 hides 0, 1, 3
    // and 4.
    for (int32_t index = 0; index < static_cast<int32_t>(tabScreens.size()); ++index)
        if (std::abs(index - currTabIndex) > reach)
            if (TabsScreenView* screen = ScreenAt(index))
                screen->HideContent();
}

void TabsPanelView::TabButtonClicked(TabsButtonView& button) {
    // Finds the tab by the button's identity; a button not in the list is ignored.
    for (std::size_t i = 0; i < tabButtons.size(); ++i)
        if (tabButtons[i].Get() == &button) {
            engine::Forget(ShowAndHideTabs(static_cast<int32_t>(i), true),
                           "TabsPanelView.TabButtonClicked");
            return;
        }
}

void TabsPanelView::SelectionPageChangedEvent(int newTabIndex) {
    // Without dragging, page changes do not select tabs; the switch itself moves the page.
    if (!enableDrag)
        return;
    engine::Forget(ShowAndHideTabs(newTabIndex, true), "TabsPanelView.SelectionPageChangedEvent");
}

void TabsPanelView::NavigateToTab(const std::string& tabType) {
    for (std::size_t i = 0; i < tabScreens.size(); ++i) {
        const TabsScreenView* screen = tabScreens[i].Get();
        // The first screen with a matching name wins, and the switch then runs as for a click,
        // sound included.
        if (screen != nullptr && screen->TabName() == tabType) {
            engine::Forget(ShowAndHideTabs(static_cast<int32_t>(i), true),
                           "TabsPanelView.NavigateToTab");
            return;
        }
    }
    QuarloLogger::Error("Could not navigate to tab of type " + tabType +
                        " as not correlating tab was found live.");
}

bool TabsPanelView::IsCurrentTab(const std::string& tabType) const {
    for (std::size_t i = 0; i < tabScreens.size(); ++i) {
        const TabsScreenView* screen = tabScreens[i].Get();
        if (screen != nullptr && screen->TabName() == tabType)
            return static_cast<int32_t>(i) == currTabIndex;
    }
    return false;
}

void TabsPanelView::DisableSwipe() {
    if (engine::ScrollRect* view = scrollRect.Get())
        view->SetHorizontal(false);
}

void TabsPanelView::EnableSwipe() {
    // Goes back to the configured setting rather than to true, so a panel without dragging stays
    // that way after the crafting animation.
    if (engine::ScrollRect* view = scrollRect.Get())
        view->SetHorizontal(enableDrag);
}

bool TabsPanelView::GetButtonLockedState(int32_t buttonIndex) {
    // An index without a tab counts as unlocked, so callers need no range check of their own.
    if (buttonIndex < 0 || buttonIndex >= static_cast<int32_t>(m_tabs.size()))
        return false;
    return m_tabs[static_cast<std::size_t>(buttonIndex)]->IsLocked();
}

TabsScreenView* TabsPanelView::ScreenAt(int32_t index) const {
    // Null covers both an index out of range and a screen that was not made or is gone, so callers
    // test the result alone.
    if (index < 0 || index >= static_cast<int32_t>(tabScreens.size()))
        return nullptr;
    return tabScreens[static_cast<std::size_t>(index)].Get();
}

TabsButtonView* TabsPanelView::ButtonAt(int32_t index) const {
    // Follows the same rule as ScreenAt, for the buttons.
    if (index < 0 || index >= static_cast<int32_t>(tabButtons.size()))
        return nullptr;
    return tabButtons[static_cast<std::size_t>(index)].Get();
}
