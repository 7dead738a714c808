#pragma once

#include <cstdint>

#include "engine/tasks/Task.h"

namespace engine {
class Component;
}

// One completed entry the album popup queues: for a set its ClientAssetIndex,
// its ID, true and its prize's coins; for the album 0, its Id, false and the
// coins of its album prize.
struct AlbumCompletedEntry {
    int32_t orderId = 0;
    int32_t id = 0;
    bool isSet = false;
    int64_t prize = 0;

    bool operator==(const AlbumCompletedEntry&) const = default;
};

// What the album controller calls on the album popup's view. The views room
// implements it; the controller, which may not link the views, finds it
// among the components of the "AlbumPopup" it created.
class IAlbumMainView {
public:
    virtual ~IAlbumMainView() = default;
    // The view's own component, which the controller holds by Ref.
    virtual engine::Component& ViewComponent() = 0;
    // Once, right after the popup was created and its entries queued.
    virtual void InitData() = 0;
    virtual void AddCompletedPopup(AlbumCompletedEntry entry) = 0;
    // After a successful claim: closes the completed screen shown.
    virtual engine::Task<void> OnPrizeClaimed() = 0;

protected:
    IAlbumMainView() = default;
};
