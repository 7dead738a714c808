/*
 * Makes the king model and measures the effect, reading the length from the view's clip player and
 * giving 0 when the view is not a king view, has no player or the player finds no default clip.
 */
#include "gondel/presentation/animations/SpecialCardKingPresenter.h"

#include <memory>

void SpecialCardKingPresenter::InitModel() {
    Model = std::make_shared<SpecialCardKingModel>();
}

float SpecialCardKingPresenter::GetAnimationLength() const {
    SpecialCardKingView* view = GondelKingView();
    const engine::ClipPlayer* player = view != nullptr ? view->GetAnimation() : nullptr;
    if (player == nullptr)
        return 0;
    auto clip = player->GetClip(player->DefaultClip());
    return clip ? clip->length : 0.0f;
}
