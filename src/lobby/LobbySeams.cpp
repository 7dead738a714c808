/*
 * Keeps the current tabs panel, crafting portal and entry animation, each in its own holder
 * reached through engine::WorldScoped. Registering creates the holder on demand and stores the
 * reference, while Instance only looks, so it gives null both before a holder exists and while its
 * reference is empty. The portal and animation holders also carry an event, and asking for that
 * event creates the holder, so a listener can subscribe before anything has registered.
 */
#include "engine/core/WorldScoped.h"
#include "lobby/ICraftingUIPortal.h"
#include "lobby/ILobbyEntryAnimation.h"
#include "lobby/ILobbyTabsPanel.h"
#include "platform/common/ActionUtilities.h"

namespace {

struct TabsPanelHolder {
    engine::Ref<ILobbyTabsPanel> panel;
};

struct EntryAnimationHolder {
    engine::Ref<ILobbyEntryAnimation> animation;
    engine::Event<> entered;
};

struct PortalHolder {
    engine::Ref<ICraftingUIPortal> portal;
    engine::Event<> loaded;
};

}  // namespace

ILobbyTabsPanel* LobbyTabsPanelSlot::Instance() {
    TabsPanelHolder* holder = engine::WorldScoped<TabsPanelHolder>::Get();
    return holder != nullptr ? holder->panel.Get() : nullptr;
}

void LobbyTabsPanelSlot::Register(engine::Ref<ILobbyTabsPanel> panel) {
    engine::WorldScoped<TabsPanelHolder>::GetOrCreate().panel = panel;
}

void LobbyTabsPanelSlot::Unregister(const ILobbyTabsPanel* panel) {
    TabsPanelHolder* holder = engine::WorldScoped<TabsPanelHolder>::Get();
    // Clears the slot only for the panel it still holds. If panel B registered after panel A, a
    // late Unregister(A) compares unequal and leaves B in place.
    if (holder != nullptr && holder->panel.Get() == panel)
        holder->panel = nullptr;
}

ICraftingUIPortal* CraftingUIPortalSlot::Instance() {
    PortalHolder* holder = engine::WorldScoped<PortalHolder>::Get();
    return holder != nullptr ? holder->portal.Get() : nullptr;
}

void CraftingUIPortalSlot::Register(engine::Ref<ICraftingUIPortal> portal) {
    PortalHolder& holder = engine::WorldScoped<PortalHolder>::GetOrCreate();
    holder.portal = portal;
    // Raised after the portal is stored, so a handler that calls Instance() already gets the new
    // one.
    ActionUtilities::SafeInvoke(holder.loaded);
}

void CraftingUIPortalSlot::Unregister(const ICraftingUIPortal* portal) {
    PortalHolder* holder = engine::WorldScoped<PortalHolder>::Get();
    if (holder != nullptr && holder->portal.Get() == portal)
        holder->portal = nullptr;
}

engine::Event<>& CraftingUIPortalSlot::OnCraftingUIPortalLoaded() {
    return engine::WorldScoped<PortalHolder>::GetOrCreate().loaded;
}

ILobbyEntryAnimation* LobbyEntryAnimationSlot::Instance() {
    EntryAnimationHolder* holder = engine::WorldScoped<EntryAnimationHolder>::Get();
    return holder != nullptr ? holder->animation.Get() : nullptr;
}

void LobbyEntryAnimationSlot::Register(engine::Ref<ILobbyEntryAnimation> animation) {
    engine::WorldScoped<EntryAnimationHolder>::GetOrCreate().animation = animation;
}

engine::Event<>& LobbyEntryAnimationSlot::OnLobbyAnimEnter() {
    return engine::WorldScoped<EntryAnimationHolder>::GetOrCreate().entered;
}
