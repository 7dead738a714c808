/*
 * Shows a completed set or album with its coin prize, to be claimed or closed. Init records which
 * kind is shown, binds the collect button to the id and picks the texts and icon that InitView
 * writes. A collect tap starts the matching controller task, while a close asks the album's main
 * view to look for further completed popups.
 */
#include "album/views/AlbumCompletedScreenView.h"

#include "album/AlbumSpriteHolder.h"
#include "album/controller/QuarloCollectiblesController.h"
#include "album/views/AlbumMainView.h"
#include "engine/assets/Sprite.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "platform/common/FormatUtilsExtension.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

void AlbumCompletedScreenView::Enabled() {
    PopupView::Enabled();
    if (engine::Button* button = closeButton.Get()) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        // The close button needs no data, so it is bound at each enabling; the collect button
        // waits for Init, which supplies the id.
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([self = engine::Ref<AlbumCompletedScreenView>(this)] {
            if (AlbumCompletedScreenView* view = self.Get())
                view->CloseButtonPressed();
        });
    }
}

void AlbumCompletedScreenView::Init(int32_t orderId, int32_t id, bool isSet, int64_t prize) {
    isSetView = isSet;
    if (engine::Button* button = collectButton.Get()) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        protection.RemoveAllOtherListeners();
        // The id is captured by value because the tap comes after Init has returned. Clearing the
        // listeners first means a second Init replaces the old id.
        protection.AddButtonClickedAction([self = engine::Ref<AlbumCompletedScreenView>(this), id] {
            if (AlbumCompletedScreenView* view = self.Get())
                view->ButtonCollectClicked(id);
        });
    }
    const AlbumSpriteHolder& sprites = AlbumSpriteHolder::Instance();
    std::shared_ptr<const engine::Sprite> icon;
    if (isSet) {
        // Order ids count from 1 and the sprite list from 0: orderId 3 takes entry 2. An order id
        // of 0 or past the list's end leaves icon null, and InitView then keeps the image's
        // present sprite.
        if (orderId >= 1 && static_cast<size_t>(orderId) <= sprites.SetIconSpriteList.size())
            icon = sprites.SetIconSpriteList[orderId - 1];
    } else {
        icon = sprites.AlbumTitleSprite;
    }
    InitView(isSet ? SET_TITLE_TEXT : ALBUM_TITLE_TEXT,
             isSet ? SET_PRIZES_TITLE_TEXT : ALBUM_PRIZES_TITLE_TEXT,
             "<sprite=0> " + FormatUtilsExtension::FormatBalance(prize), std::move(icon));
}

void AlbumCompletedScreenView::InitView(const std::string& titleText, const std::string& prizeTitle,
                                        const std::string& prizeValue,
                                        std::shared_ptr<const engine::Sprite> icon) {
    if (engine::Text* text = title.Get())
        text->SetText(titleText);
    if (engine::Text* text = prizeTitleText.Get())
        text->SetText(prizeTitle);
    if (engine::Text* text = prizeValueText.Get())
        text->SetText(prizeValue);
    if (engine::Image* image = itemIcon.Get(); image != nullptr && icon)
        image->SetSprite(std::move(icon));
}

void AlbumCompletedScreenView::ButtonCollectClicked(int32_t id) {
    // Through the click protection, whose end would otherwise turn the button
    // back on and let a second tap claim again.
    if (engine::Button* button = collectButton.Get())
        ButtonUtils::GetButtonDoubleClickProtection(*button).SetButtonEnabled(false);
    QuarloCollectiblesController& controller = QuarloCollectiblesController::Instance();
    // Relies on isSetView from Init. The id matters only for a set; the album claim takes none.
    if (isSetView)
        engine::Forget(controller.CollectCompletedSet(id), "CollectCompletedSet");
    else
        engine::Forget(controller.CollectCompletedAlbum(), "CollectCompletedAlbum");
}

// Ends without awaiting anything, so this screen adds no wait of its own here.
engine::Task<void> AlbumCompletedScreenView::RunComet() {
    co_return;
}

void AlbumCompletedScreenView::CloseButtonPressed() {
    // Must be read before the base call, which may itself start the closing; read afterwards, a
    // first close could pass for a repeated one and the next popup would not be looked for.
    const bool closing = IsClosing();
    PopupView::CloseButtonPressed();
    if (closing)
        return;  // the next entry was shown by the first close
    // Both steps may give null: there may be no controller, and the cast fails when the album view
    // is absent or of another type. The screen then closes without looking for a further popup.
    if (QuarloCollectiblesController* controller = QuarloCollectiblesController::Existing())
        if (auto* view = dynamic_cast<AlbumMainView*>(controller->AlbumView()))
            view->CheckForCompletedPopups();
}
