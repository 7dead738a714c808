#pragma once

#include <string>

#include "engine/core/Component.h"

// A card of the trump-suit selection: the suit it stands for, set in its template. No behaviour.
class TrumpSelectCard : public engine::Component {
public:
    std::string Trump;
};
