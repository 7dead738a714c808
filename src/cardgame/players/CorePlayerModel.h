#pragma once

#include <any>

#include "cardgame/mvp/AbstractModel.h"

// Base of a seat's model; the game's seat model fills the two operations.
class CorePlayerModel : public AbstractModel {
public:
    // Set by the seat presenter's avatar set-up.
    bool isClient = false;

    // Nothing here.
    virtual void UpdateData(const std::any& /*obj*/) {}
    virtual void DestroyModel() {}
};
