/*
 * Connects one seat's view with the table's timer service. PlayerTurnStart requests a timer whose
 * callbacks drive the view's ring; the timer running out, the turn's end or the presenter's
 * destruction ends it. Single timers are handled by _timerId, and the seat's timers as a group by
 * TimerOrigin(), which depends on the position kept by SetupAvatar. SetupAvatar therefore has to
 * run before the first turn. A missing view or timer service makes the matching step do nothing.
 */
#include "cardgame/players/PlayerPresenter.h"

#include <stdexcept>
#include <typeinfo>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/ServiceProvider.h"
#include "cardgame/services/TimerService.h"
#include "engine/core/Destroy.h"
#include "engine/events/ExceptionText.h"

namespace {

TimerService* Timers() {
    ServiceProvider* provider = ServiceProvider::Instance();
    return provider != nullptr ? provider->TimerService.Get() : nullptr;
}

}  // namespace

std::string PlayerPresenter::TimerOrigin() const {
    // typeid on the object yields the derived class, so a game's presenter gets its own name here.
    // For position 2 the origin is that name followed by 2. The position must not change while a
    // timer runs, or ending by origin would look for a different name.
    return engine::DemangledTypeName(typeid(*this)) + std::to_string(m_position);
}

void PlayerPresenter::InitModel() {
    Model = std::make_shared<CorePlayerModel>();
}

void PlayerPresenter::UpdateViewOnModelChanged() {
    throw std::logic_error("PlayerPresenter.UpdateViewOnModelChanged is not implemented");
}

void PlayerPresenter::InitView(bool isClientPlayer) {
    if (PlayerView* view = View.Get())
        view->InitializeView(isClientPlayer);
}

void PlayerPresenter::SetupAvatar(const UserData& userData, bool isClientPlayer,
                                  bool shouldShowPlayGo) {
    // The client flag and position are stored whether or not there is a view, because the timer
    // origin needs the position either way.
    if (Model)
        Model->isClient = isClientPlayer;
    m_position = userData.Position;
    if (PlayerView* view = View.Get())
        view->SetupAvatar(userData, isClientPlayer, shouldShowPlayGo);
}

void PlayerPresenter::UpdatePlayerView(const std::any& obj) {
    if (PlayerView* view = View.Get())
        view->UpdateView(obj);
}

void PlayerPresenter::UpdatePlayerModel(const std::any& obj) {
    if (Model)
        Model->UpdateData(obj);
}

engine::Task<void> PlayerPresenter::ResetEndRound() {
    DebugLogUtils::Log("ResetPlayer", LoggingLevel::Debug);
    return engine::CompletedTask();
}

void PlayerPresenter::PlayerTurnStart(bool isThisPlayersTurn, float playerTurnTimer,
                                      float remainingGlobalTime, float remainingTurnTime) {
    // The casts drop the fraction: 12.9 seconds left becomes 12.
    _globalTimeLeft = static_cast<int32_t>(remainingGlobalTime);
    PlayerView* view = View.Get();
    // On this player's turn the timer starts even without a view. On another player's turn just
    // the ring is closed; removing the timer itself is PlayerTurnEnded's work.
    if (isThisPlayersTurn)
        StartTurnTimer(static_cast<int32_t>(playerTurnTimer),
                       static_cast<int32_t>(remainingTurnTime));
    else if (view != nullptr)
        view->ClosePlayerTimer();
    if (view != nullptr)
        view->PlayPlayerFocusAnimation(isThisPlayersTurn);
}

void PlayerPresenter::StartTurnTimer(int32_t playerTurnTime, int32_t remainingTurnTime) {
    TimerService* timers = Timers();
    if (timers == nullptr)
        return;
    // The seat may go with its timer still counting: the callbacks check.
    const engine::Ref<PlayerPresenter> self(this);
    // Each call overwrites _timerId, so the calls that work by id reach the latest timer, while
    // those that work by origin also reach earlier ones.
    _timerId = timers->RequestTimer(
        playerTurnTime, TimerOrigin(),
        [self](float value) {
            if (PlayerPresenter* presenter = self.Get())
                presenter->UpdateTurnTimer(value);
        },
        [self] {
            if (PlayerPresenter* presenter = self.Get())
                presenter->OnTimerDone();
        },
        remainingTurnTime);
    // The id is stored before the timer starts, so that OnTimerDone has the right one to stop even
    // if the time is already up.
    timers->StartTimer(_timerId);
    if (PlayerView* view = View.Get())
        view->StartTurnTimer();
}

void PlayerPresenter::UpdateTurnTimer(float value) {
    if (PlayerView* view = View.Get())
        view->UpdateTurnTimer(value);
}

// Called by the timer service when the time runs out. It ends the timer and the ring but not the
// turn, whose end arrives through PlayerTurnEnded.
void PlayerPresenter::OnTimerDone() {
    if (TimerService* timers = Timers())
        timers->StopTimer(_timerId);
    if (PlayerView* view = View.Get())
        view->ClosePlayerTimer();
}

void PlayerPresenter::PauseResumePlayerTurnTimer(bool shouldPause) {
    if (TimerService* timers = Timers())
        timers->PauseTimer(_timerId, shouldPause);
}

void PlayerPresenter::PlayerTurnEnded() {
    // Ending by origin also removes timers whose id a later StartTurnTimer has overwritten.
    if (TimerService* timers = Timers())
        timers->DestroyAllTimersOfOrigin(TimerOrigin());
    if (PlayerView* view = View.Get())
        view->ResetPlayerEndTurn();
}

void PlayerPresenter::DestroyPresenter() {
    // The timers go first so that none ticks into a view being torn down, and this presenter's own
    // object goes last because the view and model are reached through it.
    if (TimerService* timers = Timers())
        timers->DestroyAllTimersOfOrigin(TimerOrigin());
    if (PlayerView* view = View.Get())
        view->DestroyView();
    if (Model)
        Model->DestroyModel();
    engine::Destroy(&GameObject());
}

engine::RectTransform* PlayerPresenter::GetPlayerPositionOnBoard() const {
    // The result is null without a view, so callers check it before placing anything there.
    PlayerView* view = View.Get();
    return view != nullptr ? view->PlayerPosition() : nullptr;
}

void PlayerPresenter::ChangePlayerAlpha(bool shouldShowPlayer, bool shouldAnimate) {
    if (PlayerView* view = View.Get())
        view->SetPlayerObjectAlpha(shouldShowPlayer, shouldAnimate);
}

void PlayerPresenter::PlayPlayerFocusAnimation(bool isThisPlayersTurn) {
    if (PlayerView* view = View.Get())
        view->PlayPlayerFocusAnimation(isThisPlayersTurn);
}

void PlayerPresenter::ResetObjectsDragAndUnderPointerDown() {
    if (PlayerView* view = View.Get())
        view->ResetObjectsDragAndUnderPointerDown();
}

void PlayerPresenter::SetCardsGesturesFlags(AvailableCardGesturesFlag availableCardGestures) {
    if (PlayerView* view = View.Get())
        view->SetCardsAvailableGestures(availableCardGestures);
}
