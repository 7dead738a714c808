#pragma once

#include <cstdint>

#include "gondel/presentation/animations/SpecialCardPlusTwoView.h"
#include "gondel/presentation/animations/SpecialCardPresenter.h"
#include "gondel/rules/specialcards/SpecialCardPlusTwoModel.h"

// The plus-two card's effect: shows how many cards are to be drawn. It makes
// no model. Main thread only.
class SpecialCardPlusTwoPresenter : public SpecialCardPresenter {
public:
    void SetCounter(int32_t amount);

    SpecialCardPlusTwoView* GondelPlusTwoView() const { return ViewAs<SpecialCardPlusTwoView>(); }
    SpecialCardPlusTwoModel* GondelPlusTwoModel() const {
        return ModelAs<SpecialCardPlusTwoModel>();
    }
};
