/*
 * Turns the pages by hiding the one at currScreenIndex, moving the index and showing the new one.
 * ShowScreen counts the pages into numScreens, which SetArrows and Button_ArrowClicked rely on, so
 * it has to run before the arrows are used.
 */
#include "album/views/AlbumInfoScreenView.h"

#include <algorithm>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void AlbumInfoScreenView::Enabled() {
    AlbumScreenView::Enabled();
    const auto bind = [this](engine::GameObject* arrow, bool next) {
        engine::Button* button = arrow != nullptr ? arrow->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr)
            return;
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([self = engine::Ref<AlbumInfoScreenView>(this), next] {
            if (AlbumInfoScreenView* screen = self.Get())
                screen->Button_ArrowClicked(next);
        });
    };
    bind(nextButton.Get(), true);
    bind(prevButton.Get(), false);
}

void AlbumInfoScreenView::ShowPage(int32_t index, bool shown) {
    // An index outside the list, such as 0 when there are no pages, is skipped, so callers need no
    // check of their own.
    if (index >= 0 && static_cast<size_t>(index) < infoScreens.size())
        if (engine::GameObject* page = infoScreens[index].Get())
            page->SetActive(shown);
}

void AlbumInfoScreenView::ShowScreen(ClosedAction closedAction) {
    AlbumScreenView::ShowScreen(std::move(closedAction));
    for (size_t i = 0; i < infoScreens.size(); ++i)
        ShowPage(static_cast<int32_t>(i), false);
    ShowPage(currScreenIndex, true);
    // Has to come before SetArrows, which compares the index with this count.
    numScreens = static_cast<int32_t>(infoScreens.size());
    SetArrows();
}

void AlbumInfoScreenView::SetArrows() {
    if (engine::GameObject* prev = prevButton.Get())
        prev->SetActive(currScreenIndex > 0);
    if (engine::GameObject* next = nextButton.Get())
        next->SetActive(currScreenIndex < numScreens - 1);
}

void AlbumInfoScreenView::Button_ArrowClicked(bool next) {
    // With 3 pages, next on index 2 gives 3, clamped back to 2. The inner max keeps the upper
    // bound at 0 without pages, as std::clamp needs a low bound no greater than the high one.
    const int32_t index =
        std::clamp(currScreenIndex + (next ? 1 : -1), 0, std::max(numScreens - 1, 0));
    ShowPage(currScreenIndex, false);
    currScreenIndex = index;
    ShowPage(currScreenIndex, true);
    SetArrows();
}
