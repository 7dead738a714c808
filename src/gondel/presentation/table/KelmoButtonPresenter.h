#pragma once

#include "cardgame/mvp/AbstractPresenter.h"
#include "engine/events/Event.h"
#include "gondel/presentation/table/KelmoButtonModel.h"
#include "gondel/presentation/table/KelmoButtonView.h"

// The Kelmo button: a press is announced to whoever offers the button.
// Main thread only.
class KelmoButtonPresenter : public AbstractPresenter<KelmoButtonModel, KelmoButtonView> {
public:
    engine::Event<> OnKelmoButtonClicked;

    // Bound to the button in the template.
    void KelmoButtonClicked();
    // Drops every subscriber, so none outlives the button, and destroys the
    // button's object.
    void DestroyPresenter();

protected:
    void InitModel() override;
    void UpdateViewOnModelChanged() override {}
};
