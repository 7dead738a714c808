/*
 * Connects the trump step to the selection view: the typed data goes in through SetupTrump and
 * reaches the view as a std::any.
 */
#include "gondel/presentation/animations/TrumpSelectPresenter.h"

#include <memory>
#include <stdexcept>

void TrumpSelectPresenter::SetupTrump(const TrumpSelectData& trump) {
    // The implicit std::any holds exactly a TrumpSelectData, the type the view casts back to;
    // wrapping a pointer or another type would make that cast fail.
    if (TrumpSelectView* view = View.Get())
        view->InitializeView(trump);
}

void TrumpSelectPresenter::InitModel() {
    Model = std::make_shared<TrumpSelectModel>();
}

void TrumpSelectPresenter::UpdateViewOnModelChanged() {
    throw std::logic_error("TrumpSelectPresenter.UpdateViewOnModelChanged is not implemented");
}
