#pragma once

#include "engine/core/Ref.h"
#include "engine/events/Event.h"

// What the lobby needs of the crafting village's portal, which lives in a
// room above this one: the portal implements it and registers itself.
class ICraftingUIPortal {
public:
    virtual ~ICraftingUIPortal() = default;

    // Raised when the village's enter animation starts and when it ends.
    virtual engine::Event<>& OnBeginEnterAnimation() = 0;
    virtual engine::Event<>& OnEndEnterAnimation() = 0;
    // Raised when the village's leave animation starts.
    virtual engine::Event<>& OnBeginLeaveAnimation() = 0;
    // Raised when the leave animation ended (the lobby is back).
    virtual engine::Event<>& OnEndLeaveAnimation() = 0;
    // Whether the village is shown.
    virtual bool ShowingCrafting() const = 0;
    // Leaves the village.
    virtual void Leave() = 0;
};

// The portal of the current lobby, kept per world; absent until a portal
// registers, and again once it is destroyed. Main thread only.
class CraftingUIPortalSlot {
public:
    CraftingUIPortalSlot() = delete;

    static ICraftingUIPortal* Instance();
    // Keeps the portal (an engine object) and raises OnCraftingUIPortalLoaded.
    static void Register(engine::Ref<ICraftingUIPortal> portal);
    // Empties the slot when it holds portal.
    static void Unregister(const ICraftingUIPortal* portal);
    // Raised each time a portal registers.
    static engine::Event<>& OnCraftingUIPortalLoaded();
};
