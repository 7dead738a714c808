/*
 * Gathers goods into views and sends them off together. AddGoods either bumps the view of a kind
 * or creates one, then restarts a cancellable wait; when a wait runs out undisturbed, the whole
 * list goes to the comet manager and is emptied afterwards. Positions depend on the current number
 * of views, so each new view shifts the others. Waits and flights are static coroutines that hold
 * a shared pointer to the group, so it must itself be owned by a shared pointer.
 */
#include "gondel/flow/goods/InGameGoodViewsGroup.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/OperationCanceled.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "gondel/flow/goods/InGameGoodViewContainer.h"
#include "gondel/flow/goods/InGameGoodsCometManager.h"
#include "gondel/flow/goods/InGameTokenParticlesByChallengeType.h"
#include "missions/model/GoodMissionToken.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

InGameGoodViewsGroup::InGameGoodViewsGroup(
    engine::AssetRef<engine::Template> goodContainerTemplate,
    engine::Ref<InGameGoodsCometManager> cometManager,
    engine::Ref<engine::RectTransform> goodsParent, InGameGoodsPlacementData placementData,
    std::shared_ptr<const InGameTokenParticlesByChallengeType> particles,
    std::string entryAudioClipName)
    : _goodContainerTemplate(std::move(goodContainerTemplate)),
      _cometManager(std::move(cometManager)),
      _goodsParent(std::move(goodsParent)),
      _placementData(placementData),
      _particles(std::move(particles)),
      _entryAudioClipName(std::move(entryAudioClipName)) {}

void InGameGoodViewsGroup::AddGoods(const QuarloGoodsList& goods, bool addToBag) {
    // Asked before the loop below, because afterwards the new kinds would already have their views
    // and no sound would play.
    if (HasNewGoods(goods))
        if (QuarloAudioController* audio = QO::C().Audio())
            audio->PlaySound(_entryAudioClipName);
    // Goods are handled one at a time, so two entries of the same new kind give one view: the
    // first creates it and the second bumps it.
    for (const auto& good : goods.Goods)
        AddGoodViewToGroup(*good, addToBag);
    if (!goods.Goods.empty())
        QO::C().Haptics().PlayPreset(HapticPresetKind::Selection, HapticPresetKind::LightImpact);
    // Also reached with an empty list, which then restarts the wait without showing anything.
    TryStartCometAfterTimer();
}

bool InGameGoodViewsGroup::HasNewGoods(const QuarloGoodsList& goods) const {
    return std::any_of(goods.Goods.begin(), goods.Goods.end(), [this](const auto& good) {
        return TryGetExistingGoodViewToUpdate(*good) == nullptr;
    });
}

void InGameGoodViewsGroup::AddGoodViewToGroup(const QuarloGood& good, bool addToBag) {
    // addToBag matters only when a view is created. Goods that join an existing view follow the
    // flag that view was made with.
    if (InGameGoodViewContainer* view = TryGetExistingGoodViewToUpdate(good))
        UpdateExistingGoodView(*view, good);
    else
        CreateNewGoodView(good, addToBag);
}

InGameGoodViewContainer* InGameGoodViewsGroup::TryGetExistingGoodViewToUpdate(
    const QuarloGood& newGood) const {
    for (const auto& view : _goodViews)
        if (view && view->GoodModel() != nullptr && view->GoodModel()->EqualsType(newGood))
            return view.Get();
    return nullptr;
}

void InGameGoodViewsGroup::UpdateExistingGoodView(InGameGoodViewContainer& view,
                                                  const QuarloGood& good) {
    // The view takes a 32-bit step, so the quantity of one good must fit in int32_t to arrive
    // whole.
    view.UpdateCounterAndPlayAnimation(static_cast<int32_t>(good.Quantity));
}

bool InGameGoodViewsGroup::GoodsCapReached() const {
    // Equality is enough because views are added one by one with this check before each. With 4
    // per row and 2 rows the cap is 8 views; dead views still count, as their slots stay in the
    // list. Widening before the multiplication keeps the product from overflowing int.
    return static_cast<int64_t>(_goodViews.size()) ==
           static_cast<int64_t>(_placementData.MaxGoodsInRow) * _placementData.MaxNumberOfRows;
}

std::optional<GoodParticles> InGameGoodViewsGroup::GetGoodParticles(const QuarloGood& good) const {
    // Only mission tokens are looked up by challenge type; other goods are shown without
    // particles.
    const auto* token = dynamic_cast<const GoodMissionToken*>(&good);
    if (token == nullptr || _particles == nullptr)
        return std::nullopt;
    const GoodParticles* particles = _particles->GetGoodParticlesByChallenge(token->ChallengeType);
    if (particles == nullptr)
        return std::nullopt;
    return *particles;
}

void InGameGoodViewsGroup::CreateNewGoodView(const QuarloGood& good, bool addToBag) {
    if (GoodsCapReached())
        return;
    engine::GameObject* made =
        engine::Instantiate(_goodContainerTemplate.Key(), _goodsParent.Get());
    auto* view = made != nullptr ? made->GetComponent<InGameGoodViewContainer>() : nullptr;
    if (view == nullptr)
        return;
    InGameGoodViewContainerViewData data;
    // A borrowed pointer is enough here, since Initialize copies the good before this method
    // returns.
    data.Good = &good;
    data.Particles = GetGoodParticles(good);
    view->Initialize(data, addToBag);
    // The view must be in the list before RepositionGoods, which takes both its index and the row
    // width from there.
    _goodViews.emplace_back(view);
    view->PlayIntroAnimation();
    RepositionGoods(view);
}

void InGameGoodViewsGroup::RepositionGoods(InGameGoodViewContainer* newView) {
    const engine::Duration duration = engine::Seconds(_placementData.TokenRepositionDuration);
    for (std::size_t i = 0; i < _goodViews.size(); ++i) {
        InGameGoodViewContainer* view = _goodViews[i].Get();
        // A dead view is skipped but keeps its index, so the others do not close the gap.
        if (view == nullptr)
            continue;
        const engine::Vector3 target = GetGoodPosition(static_cast<int>(i));
        // The new view has no earlier place to slide from and is set directly. The others slide,
        // because one more view in a row moves that row's centre.
        if (view == newView)
            view->Transform().SetLocalPosition(target);
        else
            engine::Tweens::LocalMove(view->Transform(), target, duration)
                .SetTarget(view->Transform());
    }
}

engine::Vector3 InGameGoodViewsGroup::GetGoodPosition(int index) const {
    return {GetGoodXPosition(index), GetGoodYPosition(index), 0};
}

float InGameGoodViewsGroup::GetGoodXPosition(int index) const {
    const int m = _placementData.MaxGoodsInRow;
    // Guards the modulo below against a zero divisor.
    if (m <= 0)
        return 0;
    const int n = static_cast<int>(_goodViews.size());
    const int column = index % m;
    // The last row may be short and is centred on its own count. With 4 per row and 6 views, index
    // 5 has column 1 and its row starts at 4, so inRow is min(6 - 4, 4) = 2 and x is 0.5 *
    // XSpacing; index 4 gets -0.5 * XSpacing.
    const int inRow = std::min(n - (index - column), m);
    return _placementData.XSpacing * (static_cast<float>(column) - (inRow - 1) / 2.0f);
}

float InGameGoodViewsGroup::GetGoodYPosition(int index) const {
    const int m = _placementData.MaxGoodsInRow;
    if (m <= 0)
        return 0;
    // Integer division gives the row: with 4 per row, index 5 lies in row 1, at -YSpacing.
    return -_placementData.YSpacing * static_cast<float>(index / m);
}

void InGameGoodViewsGroup::TryStartCometAfterTimer() {
    // The previous wait is cancelled before its source is replaced, so at most one wait can lead
    // to a flight. Goods arriving at 0 ms and 600 ms leave together at 1600 ms.
    if (_cometDelayCancellationToken)
        _cometDelayCancellationToken->Cancel();
    _cometDelayCancellationToken.emplace();
    // The coroutine owns the shared pointer it is passed, so the group outlives the wait even if
    // the handler lets go of it.
    engine::Forget(CometAfterTimer(shared_from_this(), _cometDelayCancellationToken->Token()),
                   "InGameGoodViewsGroup.TryStartCometAfterTimer");
}

engine::Task<void> InGameGoodViewsGroup::CometAfterTimer(std::shared_ptr<InGameGoodViewsGroup> self,
                                                         engine::CancellationToken token) {
    const bool waited = co_await engine::Delay(std::chrono::milliseconds(COMET_DELAY_MS), token);
    // False means the wait was cancelled, by newer goods or by the handler's end; the views are
    // then left as they are. The token covers only this wait, so a flight that has begun is not
    // stopped by it.
    if (!waited)
        co_return;
    engine::Task<void> flight = MoveToBackpack(self);
    co_await flight;
}

engine::Task<void> InGameGoodViewsGroup::MoveToBackpack(
    std::shared_ptr<InGameGoodViewsGroup> self) {
    // Raised before the first suspension, so goods arriving during the flight already find the
    // group busy.
    self->_isCometPlaying = true;
    InGameGoodsCometManager* manager = self->_cometManager.Get();
    if (manager != nullptr) {
        // The manager takes its own copy of the list, so the flight does not depend on _goodViews
        // staying unchanged.
        engine::Task<void> flights = manager->MoveGoodsToBackpack(self->_goodViews);
        // Absorbing the cancellation lets the reset below run; otherwise the group would stay
        // marked as flying and keep its old views.
        try {
            co_await flights;
        } catch (const engine::OperationCanceled&) {
            // The bag went during the flights.
        }
    }
    // Emptied before the flag drops, so a group that reads as idle after a flight has no flown
    // views left to bump.
    self->_goodViews.clear();
    self->_isCometPlaying = false;
}

void InGameGoodViewsGroup::HandleCancellationTokenOnDestroy() {
    if (!_cometDelayCancellationToken)
        return;
    // Cancelling comes first so that the pending wait ends before its source is disposed. The
    // reset makes a second call do nothing.
    _cometDelayCancellationToken->Cancel();
    _cometDelayCancellationToken->Dispose();
    _cometDelayCancellationToken.reset();
}
