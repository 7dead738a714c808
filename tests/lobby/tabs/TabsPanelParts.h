/*
 * Builds the object tree of a tab panel and connects the references its views need, so tests can
 * run without a loaded scene. MakeTabsPanel lays out the button row and page strip, gets the
 * button prototype from MakeTabButtonPrototype, builds the page prototype itself and returns
 * pointers to the parts a test may adjust. Rectangles are given as x, y, width and height.
 */
#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/PageSnapper.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Text.h"
#include "lobby/tabs/TabsButtonView.h"
#include "lobby/tabs/TabsPanelView.h"
#include "lobby/tabs/TabsScreenView.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "support/UiTestHelpers.h"

// A tab panel built in code as the Lobby scene authors it, under a
// 1920 x 1080 rectangle: a button row, a page strip (scroll view and page
// snapper whose Content holds the pages) and inactive button and screen
// prototypes. The tab list is left to the caller; the switch sound is
// "TabSwitch".
struct TabsPanelParts {
    // These pointers are borrowed: the components belong to their game objects, so they must not
    // be used once the panel is destroyed.
    TabsPanelView* panel = nullptr;
    engine::ScrollRect* scroll = nullptr;
    engine::PageSnapper* snapper = nullptr;
    // Inactive parent of the prototypes; a test can put a prototype of its own here.
    engine::Transform* prototypeHolder = nullptr;
    TabsButtonView* buttonPrototype = nullptr;
    TabsScreenView* screenPrototype = nullptr;
};

inline engine::Text& MakeTabText(engine::Transform& parent, const std::string& name) {
    engine::RectTransform& rect = MakeRect(parent, name, {0, 0, 100, 30});
    return rect.GameObject().AddComponent<engine::Text>();
}

// A button prototype of class T (a TabsButtonView) with every part set.
template <typename T = TabsButtonView>
T& MakeTabButtonPrototype(engine::Transform& parent) {
    engine::Button& button = MakeButton(parent, "TabButton", {0, 0, 300, 160});
    button.GameObject().AddComponent<ButtonDoubleClickProtection>();
    auto& view = button.GameObject().AddComponent<T>();
    engine::Transform& t = button.GameObject().Transform();
    view.tabIcon = &MakeImage(t, "Icon", {100, 40, 100, 100});
    // The icon and the highlight must not take pointer hits meant for the button; the highlight
    // covers its whole 300 x 160 area.
    view.tabIcon->SetRaycastTarget(false);
    view.selectedTabIcon = &MakeImage(t, "Selected", {0, 0, 300, 160});
    view.selectedTabIcon->SetRaycastTarget(false);
    view.selectedTabIcon->GameObject().SetActive(false);
    view.lockIcon = &MakeRect(t, "Lock", {0, 0, 40, 40}).GameObject();
    view.comingSoonIcon = &MakeRect(t, "ComingSoon", {0, 0, 40, 40}).GameObject();
    view.notificationIcon = &MakeRect(t, "Badge", {260, 120, 40, 40}).GameObject();
    // A child of the badge, so hiding the badge hides the amount too.
    view.notificationAmountText = &MakeTabText(view.notificationIcon->Transform(), "Amount");
    // Holds both name lines, so they can be shown or hidden together.
    view.nameHolder = &MakeRect(t, "Name", {0, 0, 300, 60}).GameObject();
    view.tabNameTop = &MakeTabText(view.nameHolder->Transform(), "Top");
    view.tabNameBottom = &MakeTabText(view.nameHolder->Transform(), "Bottom");
    return view;
}

inline TabsPanelParts MakeTabsPanel(engine::Transform& parent) {
    TabsPanelParts parts;
    engine::RectTransform& root = MakeRect(parent, "Tabs", {0, 0, 1920, 1080});
    engine::RectTransform& buttons = MakeRect(root, "Buttons", {0, 0, 1920, 160});
    // Starts where the 160-high button row ends and reaches y 920, so a swipe at y 500 lands on
    // the pages.
    engine::RectTransform& pages = MakeRect(root, "Pages", {0, 160, 1920, 760});
    MakeImage(pages, "Backdrop", {0, 0, 1920, 760});
    parts.scroll = &pages.GameObject().AddComponent<engine::ScrollRect>();
    parts.snapper = &pages.GameObject().AddComponent<engine::PageSnapper>();
    engine::RectTransform& prototypes = MakeRect(root, "Prototypes", {0, 0, 10, 10});
    // Switched off before anything is put under it, so the prototypes are never active in the
    // hierarchy.
    prototypes.GameObject().SetActive(false);
    parts.prototypeHolder = &prototypes;
    parts.buttonPrototype = &MakeTabButtonPrototype(prototypes);
    engine::RectTransform& page = MakeRect(prototypes, "TabScreen", {0, 0, 1920, 760});
    auto& screen = page.GameObject().AddComponent<TabsScreenView>();
    screen.leftSeparator = &MakeImage(page, "Left", {0, 0, 10, 760});
    screen.rightSeparator = &MakeImage(page, "Right", {1910, 0, 10, 760});
    screen.mainHolder = &MakeRect(page, "Holder", {0, 0, 1920, 760});
    screen.screenName = &MakeTabText(page, "Name");
    parts.screenPrototype = &screen;
    TabsPanelView* panel = &root.GameObject().AddComponent<TabsPanelView>();
    panel->tabButtonGridHolder = &buttons;
    panel->scrollRect = parts.scroll;
    panel->horizontalScrollSnap = parts.snapper;
    // Pages must go under the snapper's own content, the part it scrolls and counts pages in.
    panel->tabScreenGridHolder = parts.snapper->Content();
    panel->tabButtonTemplate = parts.buttonPrototype;
    panel->tabScreenTemplate = parts.screenPrototype;
    panel->tabSwitchSoundEffect = "TabSwitch";
    parts.panel = panel;
    return parts;
}
