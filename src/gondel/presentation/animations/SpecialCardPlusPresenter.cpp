/*
 * Hands the colour to the plus view and returns that view's task, or an already completed one when
 * there is no plus view.
 */
#include "gondel/presentation/animations/SpecialCardPlusPresenter.h"

#include <utility>

engine::Task<void> SpecialCardPlusPresenter::PlayAnimation(std::string color) {
    // The accessor shares its name with the type and hides it in this scope, so the type needs the
    // class keyword here.
    class SpecialCardPlusView* view = SpecialCardPlusView();
    if (view == nullptr)
        return engine::CompletedTask();
    return view->PlayAnimation(std::move(color));
}
