#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "gondel/flow/goods/GoodParticles.h"
#include "gondel/flow/goods/InGameGoodsPlacementData.h"
#include "goods/QuarloGood.h"
#include "goods/QuarloGoodsList.h"

class InGameGoodViewContainer;
class InGameGoodsCometManager;
struct InGameTokenParticlesByChallengeType;

// One batch of token counters above the bag: one view per kind of good, laid
// out in centred rows, gathered for a second after the last goods arrived
// and then flown into the bag by the comet manager. While its views fly
// (IsCometPlaying) the handler sends new goods to its other group, so a
// flight never loses goods. A kind that finds the group at its cap
// (MaxGoodsInRow x MaxNumberOfRows views) is neither shown nor added to the
// bag. Owned by the handler through a shared pointer, which its own waits
// keep while they run. Main thread only.
class InGameGoodViewsGroup : public std::enable_shared_from_this<InGameGoodViewsGroup> {
public:
    InGameGoodViewsGroup(engine::AssetRef<engine::Template> goodContainerTemplate,
                         engine::Ref<InGameGoodsCometManager> cometManager,
                         engine::Ref<engine::RectTransform> goodsParent,
                         InGameGoodsPlacementData placementData,
                         std::shared_ptr<const InGameTokenParticlesByChallengeType> particles,
                         std::string entryAudioClipName);
    InGameGoodViewsGroup(const InGameGoodViewsGroup&) = delete;
    InGameGoodViewsGroup& operator=(const InGameGoodViewsGroup&) = delete;

    // Shows the goods (the entry sound when a new kind is among them, the
    // paired haptic for any) and restarts the gathering wait.
    void AddGoods(const QuarloGoodsList& goods, bool addToBag);
    // Some good of the list has no view in the group yet.
    bool HasNewGoods(const QuarloGoodsList& goods) const;
    void AddGoodViewToGroup(const QuarloGood& good, bool addToBag);
    // The view showing the good's kind (same kind: EqualsType), or null.
    InGameGoodViewContainer* TryGetExistingGoodViewToUpdate(const QuarloGood& newGood) const;
    void UpdateExistingGoodView(InGameGoodViewContainer& view, const QuarloGood& good);
    void CreateNewGoodView(const QuarloGood& good, bool addToBag);
    bool GoodsCapReached() const;
    // The token's particles from the table, or none.
    std::optional<GoodParticles> GetGoodParticles(const QuarloGood& good) const;
    // Every view to its place: the new one at once, the others tweened.
    void RepositionGoods(InGameGoodViewContainer* newView);
    // Local position of view index among the group's views: rows of
    // MaxGoodsInRow, each centred, the rows YSpacing apart downwards.
    engine::Vector3 GetGoodPosition(int index) const;
    float GetGoodXPosition(int index) const;
    float GetGoodYPosition(int index) const;
    // Restarts the 1 s gathering wait, then flies the views; not awaited.
    void TryStartCometAfterTimer();
    // Cancels and drops the pending wait (the handler's end).
    void HandleCancellationTokenOnDestroy();

    bool IsCometPlaying() const { return _isCometPlaying; }
    // The views in creation order (a dead one reads null).
    const std::vector<engine::Ref<InGameGoodViewContainer>>& GoodViews() const {
        return _goodViews;
    }

    // The gathering wait, in milliseconds.
    static constexpr int COMET_DELAY_MS = 1000;

private:
    static engine::Task<void> CometAfterTimer(std::shared_ptr<InGameGoodViewsGroup> self,
                                              engine::CancellationToken token);
    static engine::Task<void> MoveToBackpack(std::shared_ptr<InGameGoodViewsGroup> self);

    engine::AssetRef<engine::Template> _goodContainerTemplate;
    engine::Ref<InGameGoodsCometManager> _cometManager;
    engine::Ref<engine::RectTransform> _goodsParent;
    InGameGoodsPlacementData _placementData;
    std::shared_ptr<const InGameTokenParticlesByChallengeType> _particles;
    std::string _entryAudioClipName;
    std::vector<engine::Ref<InGameGoodViewContainer>> _goodViews;
    std::optional<engine::CancellationTokenSource> _cometDelayCancellationToken;
    bool _isCometPlaying = false;
};
