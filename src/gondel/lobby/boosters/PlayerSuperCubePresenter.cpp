/*
 * Takes the super cube booster from the button press to a card in the hand or on the table. A
 * press opens the overlay at once or after an exchange; a card click then picks the card to give
 * up, and the swap replaces it with the activated booster. The throw skips the overlay and plays a
 * card directly. The picked card and a completion source are kept in fields between these calls,
 * so that the swap can wait for the pick and Reconnect can remove a card still under way. Swap and
 * throw run under Guarded, which gives the hand back after an error.
 */
#include "gondel/lobby/boosters/PlayerSuperCubePresenter.h"

#include <exception>
#include <utility>

#include "cardgame/boosters/PlayerSuperCubeBoosterGameStep.h"
#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/navbar/InitNavBarGameStep.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/records/ActivateBoosterCommandDTO.h"
#include "cardgame/records/BoosterBarStatusCommandDTO.h"
#include "cardgame/records/GondelHand.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Button.h"
#include "gondel/lobby/boosters/BoostersOverlayView.h"
#include "gondel/lobby/boosters/SuperCubeButtonView.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"

namespace {

// Rethrowing is the way to reach the object behind an exception_ptr. The pointer must not be null;
// Guarded calls this only after it caught something. A thrown value that is not a std::exception
// gives "unknown error".
std::string Describe(std::exception_ptr error) {
    try {
        std::rethrow_exception(std::move(error));
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return "unknown error";
    }
}

}  // namespace

void PlayerSuperCubePresenter::InitModel() {
    Model = std::make_shared<PlayerSuperCubeModel>();
}

void PlayerSuperCubePresenter::UpdateViewOnModelChanged() {
    // Both branches have the type shared_ptr<BoosterBarData>, so the any holds that type even when
    // there is no status and the pointer is null.
    if (PlayerSuperCubeView* view = View.Get())
        view->UpdateView(std::any(Model != nullptr ? Model->CurrentStatus() : nullptr));
}

void PlayerSuperCubePresenter::Start() {
    AbstractPresenter::Start();
    BindControls();
}

void PlayerSuperCubePresenter::BindControls() {
    PlayerSuperCubeView* view = View.Get();
    if (view == nullptr)
        return;
    // Each listener holds a Ref and tests it before the call, because a button can still fire when
    // the presenter is gone.
    const engine::Ref<PlayerSuperCubePresenter> self(this);
    if (SuperCubeButtonView* button = view->_buttonView.Get()) {
        engine::Button* press = button->_activeButton.Get();
        auto* protection = press != nullptr
                               ? press->GameObject().GetComponent<ButtonDoubleClickProtection>()
                               : nullptr;
        if (protection != nullptr) {
            protection->RemoveAllOtherListeners();
            protection->AddButtonClickedAction([self] {
                if (self)
                    self->BoostersButtonClicked();
            });
        }
        // The free button takes the same path as the active one; BoostersButtonClickedAsync
        // decides whether an exchange is needed.
        button->SetFreeButtonClickAction([self] {
            if (self)
                self->BoostersButtonClicked();
        });
        engine::GameObject* info = button->_infoButton.Get();
        if (auto* infoButton = info != nullptr ? info->GetComponent<engine::Button>() : nullptr)
            infoButton->OnClick().AddListener([self] {
                if (self)
                    self->InfoButtonClicked();
            });
    }
    if (BoostersOverlayView* overlay = view->_overlayView.Get())
        if (engine::Button* cancel = overlay->_cancelButton.Get())
            cancel->OnClick().AddListener([self] {
                if (self)
                    self->CancelSelectionClicked();
            });
}

void PlayerSuperCubePresenter::Destroyed() {
    // The card click event is static and outlives this presenter, so a subscription left behind
    // would call into a destroyed object.
    StopListeningForCards();
    AbstractPresenter::Destroyed();
}

// Null while the provider, the player director or the client player is missing, so callers test
// the result. A non-null player also proves that _dataProvider is set, which GiveHandBack and
// CancelSelectionTask rely on when they read CurrentTurnData.
IPlayer* PlayerSuperCubePresenter::ClientPlayer() const {
    IPlayerDirector* players = _dataProvider != nullptr ? _dataProvider->PlayerDirector() : nullptr;
    return players != nullptr ? players->GetClientPlayer() : nullptr;
}

// A step that is gone counts as not reconnecting, so the wait after a video ends when the step
// disappears.
bool PlayerSuperCubePresenter::IsParentReconnecting() const {
    const PlayerSuperCubeBoosterGameStep* step = _parentStep.Get();
    return step != nullptr && step->IsReconnecting();
}

void PlayerSuperCubePresenter::StopListeningForCards() {
    BaseCardPresenter::OnCardClick().Remove(this, &PlayerSuperCubePresenter::CardRequested);
}

// --- called by the step ------------------------------------------------------

void PlayerSuperCubePresenter::SetGameDataInMvp(IGameDataProvider* dataProvider,
                                                PlayerSuperCubeBoosterGameStep* parentStep) {
    // The provider is a plain pointer that is not owned and must stay valid while this presenter
    // uses it; the step is held by a Ref and tested on use.
    _dataProvider = dataProvider;
    _parentStep = engine::Ref<PlayerSuperCubeBoosterGameStep>(parentStep);
    IViewDirector* views = dataProvider != nullptr ? dataProvider->ViewDirector() : nullptr;
    if (views != nullptr)
        if (PlayerSuperCubeView* view = View.Get())
            view->SetBoostersHolder(views->GetBoostersRect());
}

void PlayerSuperCubePresenter::NewBoosterDataArrived(
    std::shared_ptr<BoosterBarStatusCommandDTO> dto) {
    // The view is not touched here: the model stores the status and its change event leads to the
    // redraw. A null record is ignored by the model and redraws nothing.
    if (Model != nullptr)
        Model->InitModel(std::any(std::move(dto)));
}

void PlayerSuperCubePresenter::SetButtonLockState(bool isButtonAvailable) {
    // Remembered as well as shown, because PlusButtonClicked hands the latest value to the view.
    _isButtonAvailable = isButtonAvailable;
    if (PlayerSuperCubeView* view = View.Get())
        view->SetButtonLockState(isButtonAvailable);
}

// --- the button --------------------------------------------------------------

void PlayerSuperCubePresenter::BoostersButtonClicked() {
    engine::Forget(Run(&PlayerSuperCubePresenter::BoostersButtonClickedAsync, this),
                   "PlayerSuperCubePresenter.BoostersButtonClickedAsync");
}

engine::Task<void> PlayerSuperCubePresenter::BoostersButtonClickedAsync() {
    // The tutorial comes before the balance check, so its press opens the overlay even with a
    // balance of 0.
    if (Model != nullptr && Model->IsFTUERequested) {
        ButtonClickedOnFTUE();
        co_return;
    }
    const std::shared_ptr<BoosterBarData> status =
        Model != nullptr ? Model->CurrentStatus() : nullptr;
    const bool timed = status != nullptr && status->Duration > 0;
    const std::shared_ptr<BoosterBarStatusCommandDTO> record =
        _dataProvider != nullptr ? _dataProvider->BoosterBarData() : nullptr;
    const int32_t balance = record != nullptr && record->BarStatusData != nullptr
                                ? record->BarStatusData->GoodBalance
                                : 0;
    bool play = false;
    // A balance of 0 with no time left goes to the exchange. A balance of 2, or a balance of 0
    // with a Duration of 30, opens the overlay directly. A missing record counts as a balance of 0
    // and a missing status as no timer.
    if (_dataProvider != nullptr && balance < 1 && !timed) {
        const SuperCubeInventoryView::ClickAnswer answer = co_await StartExchangeFlow();
        play = answer.first;
        if (play && answer.second == BoosterPurchaseMethod::IMS_RV && _parentStep) {
            // The frame gives a reconnect caused by the video the chance to be flagged before the
            // check below.
            co_await engine::NextFrame();
            // A rewarded video can cost the socket: the request waits for the
            // reconnect, though not for ever.
            if (IsParentReconnecting()) {
                engine::Task<bool> reconnected =
                    engine::WaitUntil([this] { return !IsParentReconnecting(); }, {},
                                      engine::Seconds(RECONNECT_WAIT_AFTER_VIDEO));
                // The result is not read: whether the reconnect finished or the time ran out, the
                // flow goes on and raises the open event.
                co_await reconnected;
            }
        }
    } else {
        // Locked before the open event goes out, so that a second press cannot follow the first.
        // ChosenBooster unlocks it again; a cancel or a reconnect sets it anew.
        SetButtonLockState(false);
        play = true;
    }
    if (play)
        _onOverlayOpenClosed.Invoke(true);
}

void PlayerSuperCubePresenter::ButtonClickedOnFTUE() {
    SetButtonLockState(false);
    if (PlayerSuperCubeView* view = View.Get())
        view->CloseFTUE();
    _onOverlayOpenClosed.Invoke(true);
}

engine::Task<SuperCubeInventoryView::ClickAnswer> PlayerSuperCubePresenter::StartExchangeFlow() {
    PlayerSuperCubeView* view = View.Get();
    // Without a view nothing can be bought; the false answer makes the press end without opening
    // the overlay.
    if (view == nullptr)
        co_return SuperCubeInventoryView::ClickAnswer{false, BoosterPurchaseMethod::None};
    co_return co_await view->PlusButtonClickedThroughBoosterBtn();
}

void PlayerSuperCubePresenter::InfoButtonClicked() {
    DebugLogUtils::Log("boosters Info button clicked", LoggingLevel::Debug);
    InitNavBarGameStep::OnBoosterInfoRequested().Invoke();
}

void PlayerSuperCubePresenter::PlusButtonClicked() {
    if (PlayerSuperCubeView* view = View.Get())
        view->PlusButtonClicked(_isButtonAvailable);
}

// --- overlay -----------------------------------------------------------------

void PlayerSuperCubePresenter::OverlayRequested() {
    if (PlayerSuperCubeView* view = View.Get())
        view->BoostersRequestButtonClicked();
    // From here on a click on a card counts as the pick, until ChosenBooster, a cancel, a
    // reconnect or the end of this presenter stops the listening.
    BaseCardPresenter::OnCardClick().Resubscribe(this, &PlayerSuperCubePresenter::CardRequested);
}

void PlayerSuperCubePresenter::CardRequested(BaseCardPresenter* card) {
    // Such a click is dropped while the listening goes on, so the player can still pick another
    // card.
    if (card == nullptr || card->Card() == nullptr)
        return;
    _chosenCard = engine::Ref<BaseCardPresenter>(card);
    if (IPlayer* player = ClientPlayer()) {
        player->UseTableObject(*card->Card());
        player->DisablePlayableDeck();
    }
    card->SetCardInteraction(false);
    card->TintCard(false);
    // ShowBoosterChosenTask waits on this source, so the view has to complete it when it is done
    // with the pick. Without a view it is completed right here, or the swap would wait for ever.
    _blockDrawCardCompSource = std::make_shared<engine::TaskCompletionSource<void>>();
    if (PlayerSuperCubeView* view = View.Get())
        view->CardRequested(card, _blockDrawCardCompSource);
    else
        _blockDrawCardCompSource->TrySetResult();
    // _chosenCard is the one the swap destroys; _lastChosenCard is the one Reconnect destroys, and
    // the throw uses it too.
    _lastChosenCard = _chosenCard;
    ChosenBooster();
}

void PlayerSuperCubePresenter::ChosenBooster() {
    SetButtonLockState(true);
    // The listening stops before the events go out, so a further click cannot replace the pick
    // that they announce.
    StopListeningForCards();
    _onBoosterChosen.Invoke(_chosenCard.Get());
    _onOverlayOpenClosed.Invoke(false);
}

engine::Task<void> PlayerSuperCubePresenter::Guarded(engine::Ref<PlayerSuperCubePresenter> self,
                                                     engine::Task<void> flow, std::string name) {
    // Any exception, cancellation included, becomes a log line and a returned hand, so whoever
    // awaits the flow sees a normal end. The presenter comes as a Ref because it may be destroyed
    // while the flow runs; then only the log line is written.
    std::exception_ptr error;
    try {
        co_await std::move(flow);
    } catch (...) {
        error = std::current_exception();
    }
    if (!error)
        co_return;
    QuarloLogger::Error(name + " failed: " + Describe(error));
    if (self)
        self->GiveHandBack();
}

// Reverses the DisablePlayableDeck of a flow that failed or played nothing, with the playable
// cards taken from the current turn. Without a client player there is no hand to restore.
void PlayerSuperCubePresenter::GiveHandBack() {
    IPlayer* player = ClientPlayer();
    if (player == nullptr)
        return;
    player->EnablePlayableDeck(std::any(_dataProvider->CurrentTurnData()));
    player->RevealPlayerDeck(false, true, false);
}

engine::Task<void> PlayerSuperCubePresenter::ShowBoosterChosen(
    std::shared_ptr<ActivateBoosterCommandDTO> dto) {
    return Guarded(engine::Ref<PlayerSuperCubePresenter>(this),
                   Run(&PlayerSuperCubePresenter::ShowBoosterChosenTask, this, std::move(dto)),
                   "The booster swap");
}

engine::Task<void> PlayerSuperCubePresenter::ShowBoosterChosenTask(
    std::shared_ptr<ActivateBoosterCommandDTO> dto) {
    if (_blockDrawCardCompSource != nullptr) {
        // The local copy keeps the source alive during the wait, even if a new pick replaces the
        // field.
        const std::shared_ptr<engine::TaskCompletionSource<void>> source = _blockDrawCardCompSource;
        co_await source->Task();
    }
    PlayerSuperCubeView* view = View.Get();
    if (view == nullptr)
        co_return;
    co_await view->ShowChosenCard();
    // Reconnect destroys the same object through _lastChosenCard, so the card may be gone after
    // the wait above.
    if (BaseCardPresenter* chosen = _chosenCard.Get()) {
        IViewDirector* views = _dataProvider != nullptr ? _dataProvider->ViewDirector() : nullptr;
        if (engine::RectTransform* table = views != nullptr ? views->GetTableRect() : nullptr)
            chosen->Transform().SetParent(table, engine::KeepWorld::Yes);
        engine::Destroy(&chosen->GameObject());
    }
    view->CloseOverlayAndUpdateElements();
    BaseCardPresenter* booster = view->GetChosenBoosterMVP();
    IPlayer* player = ClientPlayer();
    // Throwing is how the swap fails: Guarded logs the text and gives the hand back.
    if (booster == nullptr || player == nullptr)
        throw std::runtime_error(booster == nullptr ? "the overlay shows no booster card"
                                                    : "there is no client player");
    // Taken before the move so that the test after it can tell whether the card still exists.
    const engine::Ref<BaseCardPresenter> card(booster);
    // The hand gets the booster the server activated, also when the status
    // before named another one or none.
    const std::string& activated = dto->ActivateBoosterData.ActivatedBooster;
    // If the overlay's card reads "A" and the server activated "B", the card is set up again as
    // "B". Equal codes, or an empty activated code, leave it as it is.
    if (!activated.empty() &&
        (booster->Card() == nullptr || booster->Card()->ToString() != activated))
        booster->InitView(GondelHand::GetCardFromValue(activated));
    // Keeping the world position stops the card from jumping when it changes parent;
    // MoveChosenToDeck then covers the way to the pose worked out below.
    if (engine::RectTransform* hand = player->GetDeckRect())
        booster->Transform().SetParent(hand, engine::KeepWorld::Yes);
    const std::pair<engine::Vector3, engine::Vector3> pose =
        player->GetObjectSortedPosition(booster);
    co_await view->MoveChosenToDeck(pose, booster);
    // The player is looked up again because the pointer from before the move may no longer be
    // valid.
    player = ClientPlayer();
    if (!card || player == nullptr)
        throw std::runtime_error("the booster card or the client went away during its move");
    // The booster joins the hand before the playable cards are applied, so that it can be one of
    // them. They come from the activation command here, not from the current turn data as in
    // GiveHandBack.
    player->ReceiveTableObject(card.Get());
    player->RevealPlayerDeck(true, true, false);
    player->EnablePlayableDeck(std::any(dto->ActivateBoosterData.PlayableCards));
    player->RevealPlayerDeck(false, true, true);
}

// --- throw -------------------------------------------------------------------

engine::Task<void> PlayerSuperCubePresenter::ThrowCardStraightAwayRequested(
    std::string activatedBooster) {
    return Guarded(engine::Ref<PlayerSuperCubePresenter>(this),
                   Run(&PlayerSuperCubePresenter::ThrowTask, this, std::move(activatedBooster)),
                   "The booster throw");
}

engine::Task<void> PlayerSuperCubePresenter::ThrowTask(std::string activatedBooster) {
    QuarloLogger::Info("Starting Boosters Throw Card Flow");
    // The hand is disabled first, so no other card can be played while this one flies. Within this
    // flow it is given back only when nothing was played or an error reached Guarded.
    if (IPlayer* player = ClientPlayer())
        player->DisablePlayableDeck();
    PlayerSuperCubeView* view = View.Get();
    if (view == nullptr)
        throw std::runtime_error("the bar has no view");
    // Stored before the throw starts, so that a Reconnect during the flight finds the card and
    // destroys it.
    _lastChosenCard = engine::Ref<BaseCardPresenter>(view->GetCardToThrow());
    co_await TaskUtils::DoTask(view->ThrowCardStraightAway(_lastChosenCard.Get(), activatedBooster),
                               "View.ThrowCardStraightAway", TaskType::General);
    // Read again after the wait: null means that the view gave no card or that the card went away
    // during the throw.
    BaseCardPresenter* card = _lastChosenCard.Get();
    if (card == nullptr) {
        QuarloLogger::Info("last chosen card is null, cant play card");
        // Nothing was played: the hand must not stay disabled.
        GiveHandBack();
        co_return;
    }
    QuarloLogger::Info("Boosters Throw Card Flow- calling play card");
    // Interaction is on just for the forced swipe and off again right after it, so the played card
    // cannot be moved a second time.
    card->SetCardInteraction(true);
    card->ForceSwipe();
    card->OnCardMoved();
    card->SetCardInteraction(false);
    // Forgotten once played; otherwise a later Reconnect would destroy a card that already lies on
    // the table.
    _lastChosenCard = {};
}

// --- cancel, reconnect, tutorial, clear --------------------------------------

void PlayerSuperCubePresenter::CancelSelectionClicked() {
    // Taken and cleared even when no overlay is showing, so a value stored by Reconnect serves one
    // cancel at most.
    const std::optional<bool> afterReconnect =
        std::exchange(_availableAfterReconnect, std::nullopt);
    PlayerSuperCubeView* view = View.Get();
    if (view == nullptr || !view->IsOverlayShowing())
        return;
    engine::Forget(Run(&PlayerSuperCubePresenter::CancelSelectionTask, this, afterReconnect),
                   "PlayerSuperCubePresenter.CancelSelectionClicked");
}

engine::Task<void> PlayerSuperCubePresenter::CancelSelectionTask(
    std::optional<bool> availableAfterReconnect) {
    // The hand stays disabled while the overlay closes and is enabled only after that wait, with
    // the player looked up anew.
    if (IPlayer* player = ClientPlayer())
        player->DisablePlayableDeck();
    StopListeningForCards();
    _onOverlayOpenClosed.Invoke(false);
    if (PlayerSuperCubeView* view = View.Get())
        co_await view->CanceledOverlay();
    if (IPlayer* player = ClientPlayer()) {
        player->EnablePlayableDeck(std::any(_dataProvider->CurrentTurnData()));
        player->RevealPlayerDeck(false, true, false);
    }
    // With nothing stored by a reconnect the button is unlocked; a stored false keeps it locked,
    // as when it is not the client's turn.
    SetButtonLockState(availableAfterReconnect.value_or(true));
}

void PlayerSuperCubePresenter::Reconnect(bool isClientPlayerTurn, bool boostersPlayable) {
    StopListeningForCards();
    // Covers a card that was picked or is still flying. A played throw has cleared the field, and
    // a finished swap has destroyed the object, so neither is touched here.
    if (BaseCardPresenter* picked = _lastChosenCard.Get()) {
        if (IPlayer* player = ClientPlayer(); player != nullptr && picked->Card() != nullptr)
            player->UseTableObject(*picked->Card());
        engine::Destroy(&picked->GameObject());
    }
    if (PlayerSuperCubeView* view = View.Get())
        view->Reconnect(_dataProvider != nullptr ? _dataProvider->BoosterBarData() : nullptr);
    _lastChosenCard = {};
    SetButtonLockState(isClientPlayerTurn && boostersPlayable);
    // Kept for the next cancel, which would otherwise unlock the button by default: in the
    // client's turn with boosters not playable, this stores false.
    _availableAfterReconnect = isClientPlayerTurn && boostersPlayable;
}

void PlayerSuperCubePresenter::FtueRequested(std::shared_ptr<engine::Template> ftueTemplate) {
    // The flag is set even without a view; from then on each press takes the tutorial path.
    if (Model != nullptr)
        Model->IsFTUERequested = true;
    if (PlayerSuperCubeView* view = View.Get())
        view->BoosterFtueRequested(ftueTemplate);
}

void PlayerSuperCubePresenter::Clear() {
    if (PlayerSuperCubeView* view = View.Get())
        view->Clear();
    // A repeated Clear, or one after destruction was requested, stops here. The listening ends at
    // once and not only in Destroyed, because a card click could still arrive before the
    // destruction takes effect.
    if (IsAlive() && !IsDestroyRequested()) {
        StopListeningForCards();
        engine::Destroy(&GameObject());
    }
}
