/*
 * Delays incoming goods lists, holds them back until two view groups exist, and hands each list to
 * the group whose turn it is. The awards subscription is made in Created, before Start launches
 * the asynchronous setup, so lists can arrive early; AddGoodBody parks them in _waitingForGroups
 * and InitializeBody replays them. Both paths end in ShowInCurrentGroup, which chooses the group
 * afresh for each list.
 */
#include "gondel/flow/goods/InGameGoodsViewHandler.h"

#include <chrono>
#include <utility>

#include "cardgame/table/AwardsDirector.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "gondel/flow/goods/InGameGoodViewsGroup.h"
#include "gondel/flow/goods/InGameGoodsCometManager.h"
#include "gondel/flow/goods/InGameTokenParticlesByChallengeType.h"
#include "missions/model/QuarloMissionsModel.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "platform/logging/QuarloLogger.h"

namespace {

using AwardsHandler = void (InGameGoodsViewHandler::*)(const QuarloGoodsList&);
// AddGood is overloaded, so the typed pointer selects the one-argument form; Add and Remove share
// it and thus name the same handler.
constexpr AwardsHandler kOnAwards = &InGameGoodsViewHandler::AddGood;

}  // namespace

void InGameGoodsViewHandler::Created() {
    AwardsDirector::OnAwardsAdded().Add(this, kOnAwards);
}

void InGameGoodsViewHandler::Start() {
    engine::Forget(InitializeGroups(), "InGameGoodsViewHandler.InitializeGroups");
}

void InGameGoodsViewHandler::Destroyed() {
    AwardsDirector::OnAwardsAdded().Remove(this, kOnAwards);
    // Both groups are still null when the component is destroyed before loading has ended.
    for (const auto& group : {_mainGroup, _alternateGroup})
        if (group)
            group->HandleCancellationTokenOnDestroy();
}

void InGameGoodsViewHandler::AddGood(const QuarloGoodsList& goods) {
    AddGood(goods, true);
}

void InGameGoodsViewHandler::AddGood(const QuarloGoodsList& goods, bool addToBag) {
    QuarloLogger::Info("[IGMI] Adding goods: " + goods.ToString());
    engine::Forget(Run(&InGameGoodsViewHandler::AddGoodBody, this, goods, addToBag),
                   "InGameGoodsViewHandler.AddGood");
}

// The list is taken by value because the body resumes after the delay, when the caller's reference
// may be gone.
engine::Task<void> InGameGoodsViewHandler::AddGoodBody(QuarloGoodsList goods, bool addToBag) {
    co_await engine::Delay(std::chrono::milliseconds(
        GeneralUtilities::ToMiliseconds(_objectPlacementEventInvokeDelay)));
    // Tested after the delay, so goods whose wait outlasts the loading go straight to a group.
    if (!_mainGroup) {
        _waitingForGroups.push_back({std::move(goods), addToBag});
        co_return;
    }
    ShowInCurrentGroup(goods, addToBag);
}

void InGameGoodsViewHandler::ShowInCurrentGroup(const QuarloGoodsList& goods, bool addToBag) {
    TryChangeCurrentGroup();
    if (_currentGroup)
        _currentGroup->AddGoods(goods, addToBag);
}

void InGameGoodsViewHandler::TryChangeCurrentGroup() {
    if (!_currentGroup)
        _currentGroup = _mainGroup;
    // One swap at most per call: if the main group is current and flying, the alternate is taken
    // without asking whether it flies too.
    if (_currentGroup && _currentGroup->IsCometPlaying())
        _currentGroup = _currentGroup == _mainGroup ? _alternateGroup : _mainGroup;
}

engine::Task<void> InGameGoodsViewHandler::InitializeGroups() {
    return Run(&InGameGoodsViewHandler::InitializeBody, this);
}

engine::Task<void> InGameGoodsViewHandler::InitializeBody() {
    const QuarloMissionsModel* missions = QuarloMissionsModel::Existing();
    const bool hasMissions =
        missions != nullptr && missions->QuarloMissions() && !missions->QuarloMissions()->empty();
    if (hasMissions && _particlesByChallengeTypeAssetReference.RuntimeKeyIsValid()) {
        auto loading = QuarloKeyedAssets::TryLoadAsset<engine::DataAsset>(
            _particlesByChallengeTypeAssetReference.Key());
        auto handle = co_await loading;
        if (handle) {
            if (const std::shared_ptr<engine::DataAsset> asset = handle->Result())
                _particlesByChallengeType =
                    InGameTokenParticlesByChallengeType::FromDataAsset(*asset);
            handle->Release();
        }
    }
    // Built after the load, since MakeGroup passes on the particle table as it stands now; it is
    // null without missions or after a failed load.
    _mainGroup = MakeGroup();
    _alternateGroup = MakeGroup();
    _currentGroup = _mainGroup;
    // The queue is emptied before the replay, and clear() gives the moved-from vector a definite
    // state. With _mainGroup set, AddGoodBody no longer queues.
    std::vector<Pending> waiting = std::move(_waitingForGroups);
    _waitingForGroups.clear();
    for (const Pending& pending : waiting)
        ShowInCurrentGroup(pending.goods, pending.addToBag);
}

std::shared_ptr<InGameGoodViewsGroup> InGameGoodsViewHandler::MakeGroup() const {
    return std::make_shared<InGameGoodViewsGroup>(
        _goodContainerTemplate, _cometManager, _goodsParent, _goodsPlacementData,
        _particlesByChallengeType, _tokenEntryAudioClipName);
}
