#pragma once

#include "cardgame/mvp/AbstractPresenter.h"
#include "gondel/presentation/animations/TrumpSelectData.h"
#include "gondel/presentation/animations/TrumpSelectModel.h"
#include "gondel/presentation/animations/TrumpSelectView.h"

// The trump selection overlay's presenter; the trump step loads its object
// and calls SetupTrump. Main thread only.
class TrumpSelectPresenter : public AbstractPresenter<TrumpSelectModel, TrumpSelectView> {
public:
    // Hands the data to the view's InitializeView.
    void SetupTrump(const TrumpSelectData& trump);

protected:
    void InitModel() override;
    // Throws std::logic_error: the model never changes.
    void UpdateViewOnModelChanged() override;
};
