#pragma once

#include "engine/tasks/Task.h"
#include "gondel/presentation/animations/SpecialCardDiscardAllView.h"
#include "gondel/presentation/animations/SpecialCardPresenter.h"
#include "gondel/rules/specialcards/SpecialCardDiscardAllModel.h"

// The discard-all card's effect: counts the cards thrown away and closes
// itself. Main thread only.
class SpecialCardDiscardAllPresenter : public SpecialCardPresenter {
public:
    // One more card thrown away: the model's Counter grows and the view
    // shows it (the first card shows 1).
    void IncreaseCounter();
    // Fire and forget: waits for the view's closing animation, then
    // destroys this presenter's object. Reports nothing.
    void Destroy();

    SpecialCardDiscardAllView* GondelDiscardAllView() const {
        return ViewAs<SpecialCardDiscardAllView>();
    }
    SpecialCardDiscardAllModel* GondelDiscardAllModel() const {
        return ModelAs<SpecialCardDiscardAllModel>();
    }

protected:
    void InitModel() override;

private:
    engine::Task<void> CloseAndDestroy();
};
