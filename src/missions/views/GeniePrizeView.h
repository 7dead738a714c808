#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class IGoodsGameAdapter;
class QuarloChallengeModel;

// One upcoming challenge's prize in the genie popup: the challenge's goods,
// in the look of the Active challenge or of every other state. Made by the
// popup from its prize template, one per challenge shown.
class GeniePrizeView : public engine::Component {
public:
    // Template fields; each may be unset (skipped).
    engine::Ref<engine::Transform> _goodsViewContentContainer;
    engine::Ref<engine::GameObject> _activeContainer;
    engine::Ref<engine::GameObject> _lockedContainer;

    // Paints the challenge: the Active look only when it is Active, the
    // locked one otherwise, and its goods through the missions controller's
    // goods adapter. A null challenge logs the error "Quarlo Challenge Model
    // is null!".
    void SetPrize(std::shared_ptr<QuarloChallengeModel> challenge);

private:
    void CreateGoodsViews(const QuarloChallengeModel& challenge);

    // The controller's goods adapter, taken at first use.
    IGoodsGameAdapter* _goodsGameAdapter = nullptr;
};
