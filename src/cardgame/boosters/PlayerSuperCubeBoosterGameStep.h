#pragma once

#include <functional>
#include <memory>

#include "cardgame/records/DTO.h"
#include "cardgame/records/GondelHand.h"
#include "cardgame/steps/GameStep.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "goods/QuarloGoodsList.h"

class BaseCardPresenter;
class IPlayer;
class IPlayerSuperCubePresenter;
struct ActivateBoosterCommandDTO;

// The booster bar (the super cube) of a match: a bar on the client's side
// that fills by stages and, when full, grants a booster. "B1" reports the
// bar: the first one creates it (its template under the table's booster
// container, waited for up to TIMEOUT_FOR_GET_BOOSTERS_RECT seconds of real
// time), also before the step starts; later ones update it. A card chosen in
// the bar's overlay is asked for with "B2" (one reply consumed); the game's
// subclass plays it with CallPlayCardBoosterCommand ("B3"), whose reply
// (Game queue) throws the card for the client or gives the opponent a
// hidden card, and releases the queue ("RequestBoosterPlayV2FromServer"). A
// refused reply for the client (non-zero status) applies nothing and gives
// back the deck and the button. "BA" keeps the pre-game boosters' symbols
// when the game has a pre-game controller. "G5" clears the bar.
//
// Abstract: the game's subclass chooses the lock events of the button and
// what opening or closing the overlay does. The bar is reached through
// IPlayerSuperCubePresenter on the bar object. Main thread only.
class PlayerSuperCubeBoosterGameStep : public GameStep {
public:
    static constexpr float TIMEOUT_FOR_GET_BOOSTERS_RECT = 5.0f;

    // World-scoped, class-wide. The subclass raises it when the overlay
    // opens (true) or closes (false); card play stops while it is open.
    static engine::Event<bool>& OnBoostersOverlayOpenedClosed();
    // Raised with false when a "B3" reply for the client arrives while card
    // play is closed: the play-card logic opens it again.
    static engine::Event<bool>& OnSuperCubePlay();
    // The playable cards of a "B2" reply that carries some.
    static engine::Event<GondelHand>& PlayableBoosterReceived();
    // Whether the game has a pre-game controller now, asked at each "BA".
    // Set by the game's root while it lives; unset, there is none. World-
    // scoped.
    using PreGameControllerHook = std::function<bool()>;
    static PreGameControllerHook& HasPreGameController();

    // The bar's template, set in the step's template.
    engine::AssetRef<engine::Template> _gameBoosters;

    // Keeps the record and subscribes to "B1", "BA", "G5", "G3" and "B3".
    void InitStep(IGameDataProvider* context) override;
    // Nothing while reconnecting; otherwise the lock events and the
    // creation of the bar from the record's "B1" data. No gate. Owned by
    // the component.
    engine::Task<void> StartStep(IGameDataProvider* context) override;
    // The lock events again and an open selection cancelled; completes at
    // once.
    engine::Task<void> Reconnect(std::shared_ptr<ReconnectCommandDTO> dto) override;

    // "G3": the bar's button unavailable.
    virtual void StartTurnCommandArrived(std::shared_ptr<DTO> dto);
    virtual void SubscribeToLockUnlockEvents() = 0;
    // The record's bar data to the presenter.
    virtual void InitBoosters();
    // "B2" reply (one per request).
    virtual void ShowBoosterReceived(std::shared_ptr<DTO> obj);
    // Nothing in the base.
    virtual void LogData(const ActivateBoosterCommandDTO& activateBoosterCommandDto);
    // The presenter asked for the overlay to open or close.
    virtual void BoostersPlayRequested(bool wasOverlayOpened) = 0;
    // Removes the handlers of init and those on the presenter.
    virtual void UnsubscribeFromEvents();

    // "B1" (not awaited).
    void BoosterBarDataUpdated(std::shared_ptr<DTO> dto);
    // "BA": the symbols kept in the record when HasPreGameController says
    // so, else an Error line.
    void PreGameBoostersCommandArrived(std::shared_ptr<DTO> obj);
    // The card chosen in the overlay: "B2" with its card string.
    void RequestBoosterFromServer(BaseCardPresenter* obj);
    // The chosen booster card is to be played: the button unavailable, the
    // client's cards disabled, "B3" without parameters.
    void CallPlayCardBoosterCommand(IPlayer* gondelClientPlayer);
    // "B3" reply (not awaited).
    void RequestBoosterPlayV2FromServer(std::shared_ptr<DTO> dto);
    // Sets the user's balances to the list's; false, with an Error line,
    // for a missing or empty list.
    bool TryUpdatePlayerBalance(const QuarloGoodsList* goodsList);
    // "G5": the bar cleared, the handlers removed.
    void EndGameArrived(std::shared_ptr<DTO> obj);

    IPlayerSuperCubePresenter* Presenter() const;
    engine::GameObject* BarObject() const { return _gameBoosterGO.Get(); }

protected:
    void Created() override;
    void Destroyed() override;

    engine::Task<void> CreatePresenterAndLoadData();
    engine::Task<engine::GameObject*> InstantiatePlayerBoosters();

    IPlayerSuperCubePresenter* _playerSuperCubePresenter = nullptr;
    IGameDataProvider* _gameDataProvider = nullptr;
    // Completed when the presenter is attached, for a subclass that waits.
    std::unique_ptr<engine::TaskCompletionSource<void>> _gettingPresenterCompletionSource;
    engine::Ref<engine::GameObject> _gameBoosterGO;
    bool _didCreateBoostersMvp = false;

private:
    engine::Task<void> BarStatusBody(std::shared_ptr<DTO> dto);
    engine::Task<void> ShowBoosterBody(std::shared_ptr<ActivateBoosterCommandDTO> dto);
    engine::Task<void> PlayReplyBody(std::shared_ptr<ActivateBoosterCommandDTO> dto);
    void ClearBoosters();
    IPlayer* SeatAt(int32_t position) const;
};
