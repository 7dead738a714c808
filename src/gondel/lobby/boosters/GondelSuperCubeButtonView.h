#pragma once

#include <memory>

#include "gondel/lobby/boosters/SuperCubeButtonView.h"

// The game's booster-bar button: a status is drawn without holding up the
// bar's view, which goes on at once.
class GondelSuperCubeButtonView : public SuperCubeButtonView {
public:
    // Starts the base's SetButton without waiting and completes at once; a
    // null status is logged as an Error and changes nothing.
    engine::Task<void> SetButton(std::shared_ptr<BoosterBarData> data) override;
};
