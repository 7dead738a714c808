#pragma once

#include <string>

#include "engine/tasks/Task.h"
#include "gondel/presentation/animations/SpecialCardPlusView.h"
#include "gondel/presentation/animations/SpecialCardPresenter.h"

// The plus card's effect: its clip in the card's colour. No model. Main
// thread only.
class SpecialCardPlusPresenter : public SpecialCardPresenter {
public:
    // The view's clip of that colour; at once without a plus view.
    engine::Task<void> PlayAnimation(std::string color);

    // The view as a plus view, or null.
    class SpecialCardPlusView* SpecialCardPlusView() const {
        return ViewAs<class SpecialCardPlusView>();
    }
};
