#pragma once

#include <cstdint>

#include "cardgame/mvp/AbstractPresenter.h"
#include "gondel/presentation/table/GondelFloatingDeckModel.h"
#include "gondel/presentation/table/GondelFloatingDeckView.h"

// The floating deck's counter: numbers up to a maximum are shown, larger
// ones leave the shown count alone. Main thread only.
class GondelFloatingDeckPresenter
    : public AbstractPresenter<GondelFloatingDeckModel, GondelFloatingDeckView> {
public:
    // Set in the template.
    int32_t _maxAmountToPresent = 0;

    void UpdateFloatingDeckNumber(int32_t number);

protected:
    void InitModel() override;
    void UpdateViewOnModelChanged() override {}
};
