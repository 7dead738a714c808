#pragma once

#include "engine/core/Ref.h"

namespace engine {
class Transform;
}
class IGoodsGameAdapter;
class QuarloChallengeModel;

// The goods of a genie challenge shown in a container through the goods
// adapter (taken from the missions controller when adapter is still null,
// and kept there): the shared step of the genie's prize, jackpot and
// congratulations views. Nothing without a container or an adapter; a
// challenge without goods shows an empty list.
void PopulateGenieChallengeGoods(IGoodsGameAdapter*& adapter, const QuarloChallengeModel& challenge,
                                 const engine::Ref<engine::Transform>& container);
