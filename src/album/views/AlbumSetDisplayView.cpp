/*
 * Fills the page with one set and lets the arrows move to its neighbours. Init drops the old cards
 * and stores the set, its cards and the joker, which InitView and InitArrowView then read, so the
 * storing has to come first. InitView makes the card views and hands them the same set and joker.
 * An arrow tap goes to the enclosing main screen looked up by Init, so a tap before Init has no
 * effect.
 */
#include "album/views/AlbumSetDisplayView.h"

#include <utility>

#include "album/AlbumSpriteHolder.h"
#include "album/views/AlbumMainScreenView.h"
#include "album/views/QuarloAlbumCardView.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goods/kinds/GoodCollectiblePack.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "platform/widgets/ButtonUtils.h"

namespace {

// The objects come from a template and may be unset; an unset one is skipped.
void Show(const engine::Ref<engine::GameObject>& object, bool shown) {
    if (engine::GameObject* target = object.Get())
        target->SetActive(shown);
}

}  // namespace

void AlbumSpecificSetDisplayView::Enabled() {
    for (const auto& [arrow, right] :
         {std::pair{&leftArrow, false}, std::pair{&rightArrow, true}}) {
        engine::GameObject* object = arrow->Get();
        engine::Button* button =
            object != nullptr ? object->GetComponent<engine::Button>() : nullptr;
        if (button == nullptr)
            continue;
        ButtonDoubleClickProtection& protection =
            ButtonUtils::GetButtonDoubleClickProtection(*button);
        // Enabled can run again on the same view; without clearing first, one tap would then
        // navigate twice.
        protection.RemoveAllOtherListeners();
        // The init capture copies the flag: before C++20 a lambda cannot capture a structured
        // binding directly, and the handler outlives the loop.
        protection.AddButtonClickedAction(
            [self = engine::Ref<AlbumSpecificSetDisplayView>(this), right = right] {
                if (AlbumSpecificSetDisplayView* view = self.Get())
                    view->Button_SetNavigationClicked(right);
            });
    }
}

void AlbumSpecificSetDisplayView::Init(std::shared_ptr<QuarloAlbumSetModel> albumSetModel,
                                       std::shared_ptr<GoodCollectiblePack> jokerCardModel) {
    // Inactive parents count too, so the lookup does not depend on the main screen being active
    // yet.
    mainScreen = engine::Ref<AlbumMainScreenView>(
        GameObject().GetComponentInParent<AlbumMainScreenView>(engine::IncludeInactive::Yes));
    CleanData();
    setModel = std::move(albumSetModel);
    // A null set gives an empty card list; InitView then returns at once and both arrows are
    // hidden.
    cardsModels = setModel ? setModel->GetSetsCards() : QuarloAlbumSetModel::Cards{};
    jokerCard = std::move(jokerCardModel);
    engine::Forget(Run(&AlbumSpecificSetDisplayView::InitView, this),
                   "AlbumSpecificSetDisplayView.InitView");
    InitArrowView();
}

void AlbumSpecificSetDisplayView::CleanData() {
    if (engine::GameObject* holder = cardsHolder.Get())
        for (engine::Transform* child : holder->Transform().Children())
            engine::Destroy(&child->GameObject());
}

// There is no co_await inside, so the cards are made in one pass that a later Init cannot cut
// into.
engine::Task<void> AlbumSpecificSetDisplayView::InitView() {
    if (!setModel)
        co_return;
    const AlbumSpriteHolder& sprites = AlbumSpriteHolder::Instance();
    if (engine::Image* title = setTitleImage.Get())
        title->SetSprite(sprites.SetTitle(*setModel));
    if (engine::Text* title = setTitleText.Get())
        title->SetText(setModel->SetName());
    engine::GameObject* holder = cardsHolder.Get();
    if (holder == nullptr || !cardViewTemplate)
        co_return;
    for (const auto& card : cardsModels) {
        if (!card)
            continue;
        engine::GameObject* made = cardViewTemplate->Instantiate(&holder->Transform());
        QuarloAlbumCardView* view =
            made != nullptr ? made->GetComponent<QuarloAlbumCardView>() : nullptr;
        // An instance without a card view gets no setup and stays under the holder until
        // CleanData.
        if (view == nullptr)
            continue;
        engine::Forget(view->Init(sprites.CardArt(*setModel, *card), card, setModel, jokerCard),
                       "QuarloAlbumCardView.Init");
    }
}

void AlbumSpecificSetDisplayView::InitArrowView() {
    AlbumMainScreenView* screen = mainScreen.Get();
    Show(rightArrow, screen != nullptr && setModel && screen->IsLastSet(setModel));
    // Set indexes start at 0: index 0 has nothing to its left and hides the arrow, index 1 shows
    // it.
    Show(leftArrow, screen != nullptr && setModel && screen->GetSetIndex(setModel) != 0);
}

void AlbumSpecificSetDisplayView::Button_SetNavigationClicked(bool right) {
    if (AlbumMainScreenView* screen = mainScreen.Get())
        screen->ButtonSetNavigationClicked(right, setModel, jokerCard);
}
