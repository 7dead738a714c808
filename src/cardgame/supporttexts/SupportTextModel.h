#pragma once

#include <map>

#include "cardgame/mvp/AbstractModel.h"
#include "cardgame/supporttexts/SupportTextComponent.h"
#include "cardgame/supporttexts/SupportTextsType.h"
#include "engine/core/Ref.h"

// The hints on screen, at most one per type.
class SupportTextModel : public AbstractModel {
public:
    std::map<SupportTextsType, engine::Ref<SupportTextComponent>> SupportTextsOnScreen;
};
