#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "cardgame/boosters/IPlayerInGameBoosterPresenter.h"
#include "cardgame/mvp/AbstractPresenter.h"
#include "engine/core/Ref.h"
#include "engine/tasks/CancellationTokenSource.h"
#include "gondel/lobby/boosters/PlayerInGameBoosterModel.h"
#include "gondel/lobby/boosters/PlayerInGameBoosterView.h"

class BaseCardPresenter;

// The presenter of the in-game booster row, as the in-game booster step
// drives it: it keeps the match record, redraws the row from the booster
// list and throws a booster card onto the table when the server granted it,
// then plays that card through the ordinary play-card handling. One throw at
// a time: a new throw, a reconnect or Clear cancels the running one and
// destroys its flying card. A card already played belongs to the table and
// is never destroyed here. Main thread only.
class PlayerInGameBoosterPresenter
    : public AbstractPresenter<PlayerInGameBoosterModel, PlayerInGameBoosterView>,
      public IPlayerInGameBoosterPresenter {
public:
    void SetGameDataInMvp(IGameDataProvider* dataProvider) override;
    void UpdateBoosterData(std::shared_ptr<InGameBoostersData> boostersData) override;
    void SetButtonLockState(bool isButtonAvailable) override;
    void AddedInGameBoostersGoods(const QuarloGoodsList& goods) override;
    // Ends normally in every case (an error is logged and the flying card
    // destroyed), so that the step always releases its queue.
    engine::Task<void> PlayBoosterCard(std::string activatedBooster) override;
    // Cancels the throw, destroys the flying card, redraws from the data and
    // plays the entry of buttons never filled.
    void Reconnect(std::shared_ptr<InGameBoostersData> inGameBoostersData) override;
    // Cancels the throw, destroys the flying card and the row's object.
    void Clear() override;
    engine::Task<void> RunBoosterHintAnimation(std::string boosterID, int32_t times,
                                               ::HintController* hintController,
                                               engine::CancellationToken token) override;

    // Cancels and forgets the running throw's source.
    void DiscardCancellation();
    // Destroys the flying card's object and forgets it.
    void ClearCardObject();

    // The card being thrown, null when none flies.
    BaseCardPresenter* CardToThrow() const { return _cardToThrow.Get(); }

protected:
    void InitModel() override;
    void UpdateViewOnModelChanged() override;

private:
    engine::Task<void> PlayBoosterCardBody(std::string activatedBooster);
    // A throw's own card destroyed; forgotten when it is still the one flying.
    void ClearThrownCard(const engine::Ref<BaseCardPresenter>& card);

    engine::Ref<BaseCardPresenter> _cardToThrow;
    std::optional<engine::CancellationTokenSource> _tokenSource;
    IGameDataProvider* _dataProvider = nullptr;
};
