#pragma once

#include <memory>
#include <optional>
#include <string>

#include "cardgame/boosters/IPlayerSuperCubePresenter.h"
#include "cardgame/mvp/AbstractPresenter.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskCompletionSource.h"
#include "gondel/lobby/boosters/PlayerSuperCubeModel.h"
#include "gondel/lobby/boosters/PlayerSuperCubeView.h"
#include "gondel/lobby/boosters/SuperCubeInventoryView.h"

namespace engine {
class Template;
}
class IPlayer;

// The booster bar's presenter (the super cube): the one entry point of the
// match's booster-bar step into the bar. The step feeds it every "B1" and
// owns the socket; the presenter raises OnOverlayOpenClosedRequested when
// the player uses the bar (true) or the overlay closes (false), and
// OnBoosterChosen with the hand card picked in the overlay. It shows the
// swap of a picked card for the booster, throws a booster in throw mode,
// runs the purchase flow of the inventory when no super cube pays for the
// booster, and repairs the bar after a reconnect.
//
// The awaited flows (ShowBoosterChosen, ThrowCardStraightAwayRequested)
// always end normally: an error ends them with an Error line and the
// client's hand enabled again, so that the step that awaits them always
// releases the Game queue. Main thread only.
class PlayerSuperCubePresenter
    : public AbstractPresenter<PlayerSuperCubeModel, PlayerSuperCubeView>,
      public IPlayerSuperCubePresenter {
public:
    static constexpr float RECONNECT_WAIT_AFTER_VIDEO = 10.0f;

    engine::Event<bool>& OnOverlayOpenClosedRequested() override { return _onOverlayOpenClosed; }
    engine::Event<BaseCardPresenter*>& OnBoosterChosen() override { return _onBoosterChosen; }

    void SetGameDataInMvp(IGameDataProvider* dataProvider,
                          PlayerSuperCubeBoosterGameStep* parentStep) override;
    void NewBoosterDataArrived(std::shared_ptr<BoosterBarStatusCommandDTO> dto) override;
    void SetButtonLockState(bool isButtonAvailable) override;
    // Opens the overlay and listens for the card the player picks.
    void OverlayRequested() override;
    engine::Task<void> ShowBoosterChosen(std::shared_ptr<ActivateBoosterCommandDTO> dto) override;
    engine::Task<void> ThrowCardStraightAwayRequested(std::string activatedBooster) override;
    void CancelSelectionClicked() override;
    // After a reconnect: a picked card not yet swapped is dropped, the
    // overlay closed, the button available when it is the client's turn and
    // the server lets boosters play.
    void Reconnect(bool isClientPlayerTurn, bool boostersPlayable) override;
    // The bar is in tutorial mode for the match; the view makes the tutorial.
    void FtueRequested(std::shared_ptr<engine::Template> ftueTemplate) override;
    void Clear() override;

    // The bar's controls.
    void BoostersButtonClicked();
    void InfoButtonClicked();
    void PlusButtonClicked();

    bool IsButtonAvailable() const { return _isButtonAvailable; }

protected:
    void InitModel() override;
    void UpdateViewOnModelChanged() override;
    void Start() override;
    void Destroyed() override;

private:
    engine::Task<void> BoostersButtonClickedAsync();
    void ButtonClickedOnFTUE();
    engine::Task<SuperCubeInventoryView::ClickAnswer> StartExchangeFlow();
    void CardRequested(BaseCardPresenter* card);
    void ChosenBooster();
    engine::Task<void> ShowBoosterChosenTask(std::shared_ptr<ActivateBoosterCommandDTO> dto);
    engine::Task<void> ThrowTask(std::string activatedBooster);
    engine::Task<void> CancelSelectionTask(std::optional<bool> availableAfterReconnect);
    static engine::Task<void> Guarded(engine::Ref<PlayerSuperCubePresenter> self,
                                      engine::Task<void> flow, std::string name);
    // After a failed flow: the hand playable again for the current turn.
    void GiveHandBack();
    IPlayer* ClientPlayer() const;
    bool IsParentReconnecting() const;
    void StopListeningForCards();
    // The bar's button (and its free button while the tutorial shows), the
    // info button and the overlay's cancel button.
    void BindControls();

    engine::Event<bool> _onOverlayOpenClosed;
    engine::Event<BaseCardPresenter*> _onBoosterChosen;
    IGameDataProvider* _dataProvider = nullptr;
    engine::Ref<PlayerSuperCubeBoosterGameStep> _parentStep;
    bool _isButtonAvailable = false;
    engine::Ref<BaseCardPresenter> _chosenCard;
    engine::Ref<BaseCardPresenter> _lastChosenCard;
    std::shared_ptr<engine::TaskCompletionSource<void>> _blockDrawCardCompSource;
    // What the last reconnect decided for the button, until the cancel that
    // the step runs right after it; that cancel ends with it instead of an
    // available button, which the opponent's turn must not get.
    std::optional<bool> _availableAfterReconnect;
};
