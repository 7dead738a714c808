/*
 * Draws a set's tile in two passes and opens the set on a click. UpdateView first sets the icon,
 * marks and progress from the set alone, then lets the joker and the lock override them, so the
 * second part must stay after the first. One tile can be redrawn for different jokers, which is
 * why the branches also switch marks off. The joker stored by the redraw is what a click passes on
 * to the main screen.
 */
#include "album/views/AlbumSetView.h"

#include <string>
#include <utility>

#include "album/AlbumSpriteHolder.h"
#include "album/controller/QuarloCollectiblesController.h"
#include "album/model/QuarloAlbumSetModel.h"
#include "album/views/AlbumMainScreenView.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

// An unset object counts as not shown.
bool Shown(const engine::Ref<engine::GameObject>& object) {
    const engine::GameObject* target = object.Get();
    return target != nullptr && target->ActiveSelf();
}

}  // namespace

void AlbumSetView::Enabled() {
    if (engine::Button* tile = button.Get()) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*tile);
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([self = engine::Ref<AlbumSetView>(this)] {
            if (AlbumSetView* view = self.Get())
                view->ButtonSetClicked();
        });
    }
}

void AlbumSetView::UpdateView(bool isLocked, std::shared_ptr<GoodCollectiblePack> jokerCard) {
    // SetSetModel has to come before the first redraw; without a set the tile is left as it was.
    if (!setModel)
        return;
    const QuarloAlbumSetModel& set = *setModel;
    engine::Image* icon = setImage.Get();
    if (icon != nullptr)
        icon->SetSprite(AlbumSpriteHolder::Instance().SetIcon(set));
    Show(newIcon, set.HasNewCard());
    // Any state other than InProgress swaps the progress bar for the completed mark.
    const bool inProgress = set.State() == AlbumItemState::InProgress;
    Show(completedIcon, !inProgress);
    Show(progressBarContainer, inProgress);
    if (inProgress) {
        const auto cards = static_cast<int32_t>(set.GetSetsCards().size());
        // A set without cards shows 0/0 with an empty bar rather than a
        // division by zero.
        const float fill =
            cards > 0 ? static_cast<float>(set.SetCounter()) / static_cast<float>(cards) : 0.0f;
        if (engine::Image* bar = fillImage.Get())
            bar->SetFillAmount(fill);
        if (engine::Text* text = progressBarText.Get())
            text->SetText(std::to_string(set.SetCounter()) + "/" + std::to_string(cards));
    }
    // Without a current album the redraw ends here, and the joker, its indications and the grey
    // look stay as they were.
    if (!QuarloCollectiblesController::Instance().GetCurrentAlbum())
        return;
    jokerCardModel = std::move(jokerCard);

    bool locked = isLocked;
    if (jokerCardModel) {
        // The bound is one above the joker's top rarity so that a card of exactly that rarity
        // counts, as it does in the card view: MaxRarity 4 asks for missing cards under 5.
        const int32_t reach = jokerCardModel->MaxRarity + 1;
        const bool canServe =
            set.State() != AlbumItemState::Awarded && set.CardsLeftUnderRarity(reach) > 0;
        if (canServe) {
            // Both counts must be 1: with two cards missing and one in reach, the swap would still
            // leave the set incomplete.
            Show(completeSetIndication,
                 set.CardsLeft() == 1 && set.CardsLeftUnderRarity(reach) == 1);
            Show(insufficientRarityIndication, false);
        } else {
            locked = true;
            // A tile redrawn for another joker must not keep the first one's
            // indication.
            Show(completeSetIndication, false);
            // A set that is not in progress is greyed without this mark, since the joker's rarity
            // is not what rules it out.
            Show(insufficientRarityIndication, inProgress);
        }
    } else {
        Show(completeSetIndication, false);
        Show(insufficientRarityIndication, false);
        if (isLocked)
            Show(completedIcon, false);
    }

    if (locked) {
        if (icon != nullptr)
            icon->SetGreyScale(true);
        Show(newIcon, false);
        // Reads back the mark set above, so it must run after the joker branch. The bar stays on a
        // tile whose joker is too weak and is hidden on one locked without a joker.
        Show(progressBarContainer, jokerCardModel && Shown(insufficientRarityIndication));
    } else if (icon != nullptr) {
        // Undoes the grey of an earlier locked redraw.
        icon->SetGreyScale(false);
    }
}

void AlbumSetView::ButtonSetClicked() {
    AlbumMainScreenView* mainScreen =
        GameObject().GetComponentInParent<AlbumMainScreenView>(engine::IncludeInactive::Yes);
    if (mainScreen != nullptr && setModel)
        mainScreen->OpenSetClicked(setModel->ID(), jokerCardModel);
}
