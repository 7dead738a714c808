#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "gondel/flow/goods/InGameGoodsPlacementData.h"
#include "goods/QuarloGoodsList.h"

class InGameGoodViewsGroup;
class InGameGoodsCometManager;
struct InGameTokenParticlesByChallengeType;

// The in-match goods display on the bag object: goods lists from the awards
// director (OnAwardsAdded) and the bag step's crowns appear as counters above
// the bag after _objectPlacementEventInvokeDelay, gather, and fly into the
// bag. Two groups alternate: while one flies, new goods go to the other.
//
// Goods that arrive before the groups are built (the particle table still
// loading) wait and are shown, in order, once the groups exist. Main thread
// only.
class InGameGoodsViewHandler : public engine::Component {
public:
    // Template fields.
    engine::Ref<InGameGoodsCometManager> _cometManager;
    engine::AssetRef<engine::Template> _goodContainerTemplate;
    engine::Ref<engine::RectTransform> _goodsParent;
    engine::AssetRef<engine::DataAsset> _particlesByChallengeTypeAssetReference;
    float _objectPlacementEventInvokeDelay = 0;  // seconds
    std::string _tokenEntryAudioClipName = "IGMI_Token_Entry";
    InGameGoodsPlacementData _goodsPlacementData;

    // The awards-added handler: AddGood(goods, true).
    void AddGood(const QuarloGoodsList& goods);
    // Logs "[IGMI] Adding goods: " with the list, waits the placement delay,
    // then shows the goods in the current group; not awaited.
    void AddGood(const QuarloGoodsList& goods, bool addToBag);
    // The current group becomes the other one while it flies.
    void TryChangeCurrentGroup();
    // Loads the particle table when the player has missions, then builds the
    // two groups; owned by the component.
    engine::Task<void> InitializeGroups();

    InGameGoodViewsGroup* MainGroup() const { return _mainGroup.get(); }
    InGameGoodViewsGroup* AlternateGroup() const { return _alternateGroup.get(); }
    InGameGoodViewsGroup* CurrentGroup() const { return _currentGroup.get(); }
    const InGameTokenParticlesByChallengeType* ParticleTable() const {
        return _particlesByChallengeType.get();
    }

protected:
    void Created() override;
    void Start() override;
    void Destroyed() override;

private:
    struct Pending {
        QuarloGoodsList goods;
        bool addToBag = false;
    };
    engine::Task<void> AddGoodBody(QuarloGoodsList goods, bool addToBag);
    engine::Task<void> InitializeBody();
    std::shared_ptr<InGameGoodViewsGroup> MakeGroup() const;
    void ShowInCurrentGroup(const QuarloGoodsList& goods, bool addToBag);

    std::shared_ptr<const InGameTokenParticlesByChallengeType> _particlesByChallengeType;
    std::shared_ptr<InGameGoodViewsGroup> _mainGroup;
    std::shared_ptr<InGameGoodViewsGroup> _alternateGroup;
    std::shared_ptr<InGameGoodViewsGroup> _currentGroup;
    std::vector<Pending> _waitingForGroups;
};
