#pragma once

#include "cardgame/mvp/AbstractPresenter.h"
#include "gondel/presentation/animations/SpecialCardView.h"
#include "gondel/rules/specialcards/SpecialCardModel.h"

// Base of the special cards' effect presenters: one effect overlay that the
// special-card rule loads by key when the card is played and destroys when
// its part is over. The base makes no model and reacts to no change; the
// effects reach their own view and model kinds through typed accessors.
// Main thread only.
class SpecialCardPresenter : public AbstractPresenter<SpecialCardModel, SpecialCardView> {
protected:
    void InitModel() override {}
    void UpdateViewOnModelChanged() override {}

    // View or Model as its own kind; null when it is of another kind.
    template <typename T>
    T* ViewAs() const {
        return dynamic_cast<T*>(View.Get());
    }
    template <typename T>
    T* ModelAs() const {
        return dynamic_cast<T*>(Model.get());
    }
};
