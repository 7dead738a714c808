#pragma once

#include "gondel/presentation/animations/SpecialCardKingView.h"
#include "gondel/presentation/animations/SpecialCardPresenter.h"
#include "gondel/rules/specialcards/SpecialCardKingModel.h"

// The king card's effect: its clip plays on its own; the king rule waits
// GetAnimationLength before destroying the effect. Main thread only.
class SpecialCardKingPresenter : public SpecialCardPresenter {
public:
    // Nothing to prepare.
    void Init() {}
    // Seconds of the default clip of the view's clip player; 0 without one.
    float GetAnimationLength() const;

    SpecialCardKingView* GondelKingView() const { return ViewAs<SpecialCardKingView>(); }
    SpecialCardKingModel* GondelKingModel() const { return ModelAs<SpecialCardKingModel>(); }

protected:
    void InitModel() override;
};
