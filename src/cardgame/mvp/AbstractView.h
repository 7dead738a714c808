#pragma once

#include <any>

#include "engine/core/Component.h"

// Base of the table's view components. The context and object are whatever
// the presenter passes (a Card, a bool, one of the game's records).
class AbstractView : public engine::Component {
public:
    virtual void InitializeView(const std::any& context) = 0;
    virtual void UpdateView(const std::any& obj) = 0;
};
