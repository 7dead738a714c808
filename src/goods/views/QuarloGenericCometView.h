#pragma once

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "goods/views/QuarloCometView.h"

// The single-image comet of codes that have no comet of their own; its
// template shows the good's picture under goodHolder.
class QuarloGenericCometView : public QuarloCometView {
public:
    engine::Ref<engine::Transform> goodHolder;
};
