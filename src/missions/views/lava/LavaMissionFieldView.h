#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "missions/views/lava/LavaMissionAnimationsHandler.h"

// An authored holder of the lava field's tile nodes and of the template's
// animations handler; it has no behaviour of its own.
class LavaMissionFieldView : public engine::Component {
public:
    std::vector<engine::Ref<engine::Transform>> _listOfTiles;
    engine::Ref<LavaMissionAnimationsHandler> _missionAnimationsHandler;
};
