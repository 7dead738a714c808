#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "engine/events/Event.h"

// What the lobby's start-up and cashier need of the lobby's tab panel, which
// lives in a room above this one: the panel implements it and registers
// itself while it exists.
class ILobbyTabsPanel {
public:
    virtual ~ILobbyTabsPanel() = default;

    // Raised once the panel has built its tabs.
    virtual engine::Event<>& OnTabsBuildComplete() = 0;
    // Raised when a slide between pages ends: (page, nextPage).
    virtual engine::Event<int32_t, int32_t>& OnPageEndTransition() = 0;
    virtual void NavigateToTab(const std::string& tabName) = 0;
    // Whether NavigateToTab(tabName) would stay where the panel is (or is
    // going): it moves no page and raises no OnPageEndTransition then.
    virtual bool IsCurrentTab(const std::string& tabName) const = 0;
};

// The panel of the current lobby, kept per world; absent until a panel
// registers, and again once it is destroyed. Main thread only.
class LobbyTabsPanelSlot {
public:
    LobbyTabsPanelSlot() = delete;

    static ILobbyTabsPanel* Instance();
    // The panel must be an engine object (a component), so that the slot
    // reads empty once it is destroyed.
    static void Register(engine::Ref<ILobbyTabsPanel> panel);
    // Empties the slot when it holds panel.
    static void Unregister(const ILobbyTabsPanel* panel);
};
