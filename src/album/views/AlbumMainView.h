#pragma once

#include <deque>
#include <map>
#include <memory>

#include "album/IAlbumMainView.h"
#include "album/model/AlbumScreens.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/PopupView.h"

namespace engine {
class Button;
class GameObject;
class Image;
}  // namespace engine
class AlbumCompletedScreenView;
class GoodCollectiblePack;
class AlbumScreenView;

// The album popup ("AlbumPopup"): six screens under screensHolder, one per
// AlbumScreens value. Main stays active underneath; every other screen is
// shown over it and closing it comes back to Main. It also queues the
// completed sets and album and shows them one at a time as "CompletedScreen"
// popups over itself. Made by the album controller, which calls InitData;
// destroyed by the popups manager's close flow, its queue with it.
class AlbumMainView : public PopupView, public IAlbumMainView {
public:
    static constexpr const char* COMPLETED_SCREEN_KEY = "CompletedScreen";

    engine::Component& ViewComponent() override { return *this; }
    void InitData() override;
    // Builds the screen map from the holder's direct children (a child
    // without a screen view, or a second screen of one type, is skipped with
    // a Warn line), then InitAlbumMainView.
    void DataReady();
    // Shows Main; sets up the main screen from the last opened album, which
    // ends by showing the first queued completed entry.
    void InitAlbumMainView();
    // Shows that screen with ScreenClosed as its closed callback; nothing for
    // a type the popup has no screen of.
    void ShowScreen(AlbumScreens albumScreen);
    void MainScreenViewButtonClicked(AlbumScreens albumScreen);
    // Any screen but Main closed: Main again.
    void ScreenClosed(AlbumScreens closedAlbumScreen);
    // A joker tile's choice: the jokers screen closes (Main shows again) and
    // Main enters joker-pick mode for that joker.
    void SetUseJokerView(std::shared_ptr<GoodCollectiblePack> jokerCard);
    void UpdateAlbumBg();
    void AddCompletedPopup(AlbumCompletedEntry entry) override;
    // Shows the oldest queued entry, at most one per call.
    void CheckForCompletedPopups();
    // "CompletedScreen" over the album for one entry; an entry whose screen
    // cannot be made is dropped (Error line).
    engine::Task<void> OpenCompletedView(int32_t orderId, int32_t id, bool isSet, int64_t prize);
    engine::Task<void> OnPrizeClaimed() override;

    // The screen registered for that type, or null.
    AlbumScreenView* Screen(AlbumScreens albumScreen) const;
    size_t QueuedCompletedEntries() const { return prizeCompletedQueue.size(); }
    AlbumCompletedScreenView* CompletedScreenView() const { return completedScreenView.Get(); }

    // Template fields.
    engine::Ref<engine::Image> mainAlbumBg;
    engine::Ref<engine::GameObject> screensHolder;
    // The popup's own close ("X"), bound when enabled; may be unset.
    engine::Ref<engine::Button> closeButton;

protected:
    void Enabled() override;

private:
    std::deque<AlbumCompletedEntry> prizeCompletedQueue;
    engine::Ref<AlbumCompletedScreenView> completedScreenView;
    std::map<AlbumScreens, engine::Ref<AlbumScreenView>> screenViews;
};
