/*
 * Sets up one card in two stages. Init fills in what the models already hold and decides on the
 * joker swap, then LoadSprites waits for the label, frame and star sprites and adds the stars. The
 * models and the joker are stored by Init before UpdateCardJokerView compares them, and the swap
 * button later passes the same three to the controller. Whether the card is owned is read once in
 * Init and carried to the stars, which do not exist until the loads end.
 */
#include "album/views/QuarloAlbumCardView.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "album/controller/QuarloCollectiblesController.h"
#include "album/model/QuarloAlbumCardModel.h"
#include "album/model/QuarloAlbumSetModel.h"
#include "album/views/AlbumKeyedSprite.h"
#include "album/views/CardRarityStarView.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/WhenAll.h"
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

void Grey(const engine::Ref<engine::Image>& image, bool grey) {
    if (engine::Image* target = image.Get())
        target->SetGreyScale(grey);
}

}  // namespace

// Not a coroutine itself: the first stage runs within the call, and the returned task covers the
// sprite loads alone.
engine::Task<void> QuarloAlbumCardView::Init(std::shared_ptr<const engine::Sprite> cardSprite,
                                             std::shared_ptr<QuarloAlbumCardModel> card,
                                             std::shared_ptr<QuarloAlbumSetModel> set,
                                             std::shared_ptr<GoodCollectiblePack> jokerCardModel) {
    cardModel = std::move(card);
    setModel = std::move(set);
    if (engine::Image* image = cardImage.Get())
        image->SetSprite(std::move(cardSprite));
    // Without a card the art is still set, but the name, marks and swap button keep their template
    // state.
    if (!cardModel)
        return engine::CompletedTask();
    if (engine::Text* name = cardName.Get())
        name->SetText(cardModel->CardName());
    Show(isCardNewLabel, cardModel->IsNew());
    // One copy is enough to own the card; a counter of 0 means it is missing.
    const bool owned = cardModel->Counter() != 0;
    UpdateCardOwnedView(owned);
    const bool isAce = cardModel->Rarity() == ACE_RARITY;
    jokerCard = std::move(jokerCardModel);
    UpdateCardJokerView();
    return Run(&QuarloAlbumCardView::LoadSprites, this, isAce, cardModel->Rarity(), owned);
}

engine::Task<void> QuarloAlbumCardView::LoadSprites(bool isAce, int32_t rarity, bool owned) {
    std::vector<engine::Task<std::shared_ptr<const engine::Sprite>>> loads;
    // The order of these three fixes the indexes used below: 0 label, 1 frame, 2 star.
    loads.push_back(GetCardLabelSprite(isAce));
    loads.push_back(GetCardFrameSprite(isAce));
    loads.push_back(GetRarityImage(rarity));
    auto all = engine::WhenAll(loads);
    std::vector<std::shared_ptr<const engine::Sprite>> sprites = co_await all;
    if (engine::Image* label = cardLabel.Get())
        label->SetSprite(sprites[0]);
    if (engine::Image* frame = cardFrame.Get())
        frame->SetSprite(sprites[1]);
    engine::GameObject* holder = cardRarityHolder.Get();
    // The label and frame are already set here, so a missing star holder or template costs the
    // stars alone.
    if (holder == nullptr || !cardRarityStarTemplate)
        co_return;
    // Rarity 4 makes four stars, an ace (6) makes one, and a negative rarity is raised to 0 and
    // makes none.
    const int32_t stars = isAce ? 1 : std::max(rarity, 0);
    // The holder is not cleared first, so a second Init on the same view would add its stars to
    // the earlier ones.
    for (int32_t i = 0; i < stars; ++i) {
        engine::GameObject* made = cardRarityStarTemplate->Instantiate(&holder->Transform());
        if (CardRarityStarView* star =
                made != nullptr ? made->GetComponent<CardRarityStarView>() : nullptr)
            star->Init(sprites[2], owned);
    }
}

// Leaves the stars alone: they take their look from LoadSprites when they are made, so a later
// call here does not recolour them.
void QuarloAlbumCardView::UpdateCardOwnedView(bool isCardOwned) {
    for (const auto* image : {&cardImage, &cardFrame, &cardLabel})
        Grey(*image, !isCardOwned);
}

void QuarloAlbumCardView::UpdateCardJokerView() {
    // The null tests come first because the comparison reads both objects. With MaxRarity 4, a
    // missing card of rarity 4 can be swapped; one of rarity 5, or one already owned, cannot.
    const bool canSwap = jokerCard && cardModel && jokerCard->MaxRarity >= cardModel->Rarity() &&
                         cardModel->Counter() == 0;
    if (engine::Image* mark = cardJokerSwap.Get())
        mark->GameObject().SetActive(canSwap);
    engine::Button* button = cardJokerSwapButton.Get();
    if (button == nullptr)
        return;
    ButtonDoubleClickProtection& protection = ButtonUtils::GetButtonDoubleClickProtection(*button);
    // Binding afresh keeps repeated updates from stacking handlers. When no swap is possible an
    // old handler may remain, and disabling the button below is what stops it.
    if (canSwap) {
        protection.RemoveAllOtherListeners();
        protection.AddButtonClickedAction([self = engine::Ref<QuarloAlbumCardView>(this)] {
            if (QuarloAlbumCardView* view = self.Get())
                view->ButtonSwapJokerCardClicked();
        });
    }
    protection.SetButtonEnabled(canSwap);
}

void QuarloAlbumCardView::ButtonSwapJokerCardClicked() {
    std::shared_ptr<const engine::Sprite> art;
    // The art is read from the image at the time of the click, so the overlay gets the picture now
    // on the card; without an image it gets null.
    if (engine::Image* image = cardImage.Get())
        art = image->Sprite();
    engine::Forget(QuarloCollectiblesController::Instance().JokerSwapCardClicked(
                       std::move(art), cardModel, setModel, jokerCard),
                   "JokerSwapCardClicked");
}

engine::Task<std::shared_ptr<const engine::Sprite>> QuarloAlbumCardView::GetRarityImage(
    int32_t cardRarity) {
    // The default key covers a rarity whose own star sprite cannot be had.
    return GetKeyedAssetSprite(AlbumKeyedSprite::Key(CARD_RARITY_KEY, cardRarity),
                               CARD_RARITY_DEFAULT_KEY);
}

engine::Task<std::shared_ptr<const engine::Sprite>> QuarloAlbumCardView::GetCardFrameSprite(
    bool isAce) {
    // The key is also its own default, so an ace does not fall back to the regular frame, nor a
    // regular card to the ace one.
    const char* key = isAce ? CARD_ACE_FRAME_KEY : CARD_REGULAR_FRAME_KEY;
    return GetKeyedAssetSprite(key, key);
}

engine::Task<std::shared_ptr<const engine::Sprite>> QuarloAlbumCardView::GetCardLabelSprite(
    bool isAce) {
    const char* key = isAce ? CARD_ACE_LABEL_KEY : CARD_REGULAR_LABEL_KEY;
    return GetKeyedAssetSprite(key, key);
}

engine::Task<std::shared_ptr<const engine::Sprite>> QuarloAlbumCardView::GetKeyedAssetSprite(
    std::string key, std::string defaultKey) {
    return AlbumKeyedSprite::GetKeyedAssetSprite(std::move(key), std::move(defaultKey));
}
