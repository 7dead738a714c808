#pragma once

#include <map>

#include "cardgame/AbstractModel.h"
#include "cardgame/SupportTextComponent.h"
#include "cardgame/SupportTextsType.h"
#include "engine/core/Ref.h"

// The hints on screen, at most one per type.
class SupportTextModel : public AbstractModel {
public:
    std::map<SupportTextsType, engine::Ref<SupportTextComponent>> SupportTextsOnScreen;
};
