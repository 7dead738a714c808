/*
 * Runs the swap overlay as two coroutines: InitBody loads the joker's picture and sets up the
 * card, AcceptBody sends the swap, waits for the answer and plays out the success. Init stores the
 * three models that AcceptBody later sends, so it must come before an accept can do anything. Both
 * buttons are bound in Enabled and end in the same CloseButtonPressed.
 */
#include "album/views/AlbumJokerSwapView.h"

#include <utility>

#include "album/controller/QuarloCollectiblesController.h"
#include "album/model/QuarloAlbumCardModel.h"
#include "album/model/QuarloAlbumSetModel.h"
#include "album/views/AlbumKeyedSprite.h"
#include "album/views/AlbumMainView.h"
#include "album/views/QuarloAlbumCardView.h"
#include "engine/assets/Sprite.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "platform/common/AnimatorExtensions.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

// Makes action the button's listener in place of earlier ones, so enabling the popup again does
// not double a tap. An unset button is left out.
template <typename Action>
void Bind(const engine::Ref<engine::Button>& button, Action action) {
    if (engine::Button* target = button.Get()) {
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*target);
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction(std::move(action));
    }
}

}  // namespace

void AlbumJokerSwapView::Enabled() {
    PopupView::Enabled();
    const engine::Ref<AlbumJokerSwapView> self(this);
    Bind(acceptButton, [self] {
        if (AlbumJokerSwapView* view = self.Get())
            engine::Forget(view->AcceptButtonPressed(), "AlbumJokerSwapView.Accept");
    });
    Bind(declineButton, [self] {
        if (AlbumJokerSwapView* view = self.Get())
            view->DeclineButtonPressed();
    });
}

engine::Task<void> AlbumJokerSwapView::Init(std::shared_ptr<const engine::Sprite> cardSprite,
                                            std::shared_ptr<QuarloAlbumCardModel> card,
                                            std::shared_ptr<QuarloAlbumSetModel> set,
                                            std::shared_ptr<GoodCollectiblePack> joker) {
    cardModel = std::move(card);
    setModel = std::move(set);
    jokerCardModel = std::move(joker);
    if (engine::Text* title = cardNameTitle.Get())
        title->SetText(cardModel ? cardModel->CardName() : "");
    // The models and the name are already in place when the coroutine starts, so an accept does
    // not depend on the picture having loaded.
    return Run(&AlbumJokerSwapView::InitBody, this, std::move(cardSprite));
}

engine::Task<void> AlbumJokerSwapView::InitBody(std::shared_ptr<const engine::Sprite> cardSprite) {
    auto load = GetJokerImage(jokerCardModel ? jokerCardModel->MaxRarity : 0);
    std::shared_ptr<const engine::Sprite> joker = co_await load;
    if (engine::Image* image = jokerImage.Get())
        image->SetSprite(std::move(joker));
    // Not awaited: InitBody ends without waiting for the card view, so a finished Init does not
    // mean the card is fully drawn.
    if (QuarloAlbumCardView* card = cardView.Get())
        engine::Forget(card->Init(std::move(cardSprite), cardModel, setModel, nullptr),
                       "QuarloAlbumCardView.Init");
}

engine::Task<void> AlbumJokerSwapView::AcceptButtonPressed() {
    // AcceptBody uses the three models without checks of its own, so this test has to cover them
    // all.
    if (m_accepting || IsClosing() || !cardModel || !setModel || !jokerCardModel)
        return engine::CompletedTask();
    return Run(&AlbumJokerSwapView::AcceptBody, this);
}

engine::Task<void> AlbumJokerSwapView::AcceptBody() {
    // The flag stops direct calls of AcceptButtonPressed and the disabled button stops taps. A
    // null answer undoes both; after a success both stay, as the overlay is about to close.
    m_accepting = true;
    SetAcceptEnabled(false);
    auto send = QuarloCollectiblesController::Instance().SendJokerSwapConfirmCommand(
        cardModel->ID(), setModel->ID(), jokerCardModel->PackId);
    const std::shared_ptr<QuarloCollectiblesOpenPackModel> result = co_await send;
    if (!result) {
        m_accepting = false;
        SetAcceptEnabled(true);
        co_return;
    }
    if (QuarloAlbumCardView* card = cardView.Get())
        card->UpdateCardOwnedView(true);
    auto swap = PlaySwapAnimation();
    co_await swap;
    // A missing album view, or one of another type, gives null here and the check for completed
    // entries is skipped; the overlay still closes.
    if (auto* album =
            dynamic_cast<AlbumMainView*>(QuarloCollectiblesController::Instance().AlbumView()))
        album->CheckForCompletedPopups();
    // Closing comes last, as the steps before it still use this popup's card view and animator.
    CloseButtonPressed();
}

void AlbumJokerSwapView::SetAcceptEnabled(bool enabled) {
    if (engine::Button* button = acceptButton.Get())
        ButtonUtils::GetButtonDoubleClickProtection(*button).SetButtonEnabled(enabled);
}

void AlbumJokerSwapView::DeclineButtonPressed() {
    CloseButtonPressed();
}

// The joker's max rarity picks the picture: 5 gives the key "Joker_5".
engine::Task<std::shared_ptr<const engine::Sprite>> AlbumJokerSwapView::GetJokerImage(
    int32_t jokerMaxRarity) {
    return AlbumKeyedSprite::GetKeyedAssetSprite(
        AlbumKeyedSprite::Key(JOKER_SPRITE_KEY, jokerMaxRarity), "");
}

engine::Task<void> AlbumJokerSwapView::PlaySwapAnimation() {
    return Run(AnimatorExtensions::AwaitAnimationTrigger, animator, std::string(JOKER_SWAP_ANIM));
}
