#pragma once

#include <vector>

#include "album/views/AlbumScreenView.h"

namespace engine {
class GameObject;
}

// The album's rules, as pages turned by two arrows. The page shown is kept
// while the popup lives, so the screen reopens at the page last shown.
class AlbumInfoScreenView : public AlbumScreenView {
public:
    AlbumScreens AlbumScreenType() const override { return AlbumScreens::Info; }
    // The base, then only page currScreenIndex shown and the arrows set.
    void ShowScreen(ClosedAction closedAlbumScreenAction) override;
    // The previous arrow while a page comes before, the next one while a
    // page comes after.
    void SetArrows();
    // One page on (next) or back, kept within the pages.
    void Button_ArrowClicked(bool next);

    int32_t CurrScreenIndex() const { return currScreenIndex; }

    // Template fields: the pages in order and the two arrows (each carrying
    // a button, bound when the screen is enabled).
    std::vector<engine::Ref<engine::GameObject>> infoScreens;
    engine::Ref<engine::GameObject> nextButton;
    engine::Ref<engine::GameObject> prevButton;

protected:
    void Enabled() override;

private:
    void ShowPage(int32_t index, bool shown);

    int32_t currScreenIndex = 0;
    int32_t numScreens = 0;
};
