/*
 * Gives a seat its identity and its view, and forwards view operations to the view's presenter.
 * InitPlayer loads the seat template, records who sits there, places the view at its anchor on the
 * table and sets up the avatar. Until it has found a presenter, the forwarding methods skip the
 * view call and the seat logs a single warning. Operations on cards and the hand throw, because
 * the game's own seat class supplies them.
 */
#include "cardgame/players/Player.h"

#include <memory>
#include <stdexcept>

#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/KeyedAssetsUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloModels.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

// Being noreturn, this lets the non-void methods below end in the call without a return value.
[[noreturn]] void NotImplemented(const char* operation) {
    throw std::logic_error(std::string("Player.") + operation +
                           " is not implemented: the game's seat supplies it");
}

}  // namespace

// Empty when nobody is signed in, which callers can tell apart from a real id.
std::optional<int64_t> Player::SignedInUserId() {
    const QuarloPlatformUserModel* user = QO::M().User();
    if (user == nullptr)
        return std::nullopt;
    return user->GetID();
}

engine::Task<void> Player::InitPlayer(IGameDataProvider* context, int32_t index,
                                      UserData userData) {
    return Run(&Player::InitPlayerBody, this, context, index, std::move(userData));
}

// The record is taken by value because it is read after the asset wait: a coroutine keeps such a
// parameter in its own frame, whatever becomes of the caller's record.
engine::Task<void> Player::InitPlayerBody(IGameDataProvider* context, int32_t index,
                                          UserData userData) {
    // Taken before the wait and used after it, so the view director has to outlive the load.
    IViewDirector* viewDirector = context != nullptr ? context->ViewDirector() : nullptr;
    std::shared_ptr<engine::Template> seat = co_await TaskUtils::DoTask(
        KeyedAssetsUtils::LoadKeyedAssetReference(_playerAsset),
        "LoadKeyedAssetReference(_playerAsset)", TaskType::LoadKeyedAsset);
    // No field has been written yet, so a failed load leaves the seat as it was, and the task
    // completes normally instead of throwing.
    if (!seat) {
        DebugLogUtils::Log("Cant load player keyed asset", LoggingLevel::Debug);
        co_return;
    }
    _id = userData.UserId;
    // An empty optional equals no id, so with nobody signed in the seat counts as an opponent's.
    _isClient = _id == SignedInUserId();
    _position = userData.Position;
    engine::GameObject* view = seat->Instantiate(&Transform());
    PlayerPresenter* presenter =
        view != nullptr ? view->GetComponentInChildren<PlayerPresenter>() : nullptr;
    _playerPresenter = engine::Ref<PlayerPresenter>(presenter);
    engine::RectTransform* anchor = nullptr;
    // The client holds index 0 and has an anchor of its own, so opponents' anchors are counted
    // from the next seat: index 1 takes anchor 0, index 2 takes anchor 1. This relies on the
    // client coming first and an opponent's index being at least 1.
    if (viewDirector != nullptr)
        anchor = _isClient ? viewDirector->GetPlayerPosition()
                           : viewDirector->GetOtherPlayerPosition(index - 1);
    if (view != nullptr && anchor != nullptr) {
        // The parent is set first: keeping the world transform adjusts the local values to the new
        // parent, and the two calls after it then put the view on the anchor at scale 1.
        view->Transform().SetParent(anchor, engine::KeepWorld::Yes);
        view->Transform().SetPosition(anchor->Position());
        view->Transform().SetLocalScale({1, 1, 1});
    }
    // Id, position and the placed view stay even without a presenter; only the avatar is left out.
    if (presenter == nullptr) {
        DebugLogUtils::Log("The seat view has no PlayerPresenter", LoggingLevel::Debug);
        co_return;
    }
    _avatarData = userData.FlatAvatarData;
    presenter->SetupAvatar(userData, _isClient, _shouldShowPlayGO);
}

PlayerPresenter* Player::PresenterOrWarn() {
    PlayerPresenter* presenter = _playerPresenter.Get();
    // The flag limits this to one line per seat, however many operations are called.
    if (presenter == nullptr && !m_warnedNoPresenter) {
        m_warnedNoPresenter = true;
        DebugLogUtils::Log("The seat of position " + std::to_string(_position) +
                               " has no player presenter: its view operations do nothing",
                           LoggingLevel::Warn);
    }
    return presenter;
}

void Player::DestroyPlayer() {
    // A view placed at an anchor no longer hangs under this object, so its presenter gets its own
    // call besides the Destroy below, which runs with or without a presenter.
    if (PlayerPresenter* presenter = PresenterOrWarn())
        presenter->DestroyPresenter();
    engine::Destroy(&GameObject());
}

void Player::ShowPlayerObject(bool shouldShow, bool shouldAnimate) {
    if (PlayerPresenter* presenter = PresenterOrWarn())
        presenter->ChangePlayerAlpha(shouldShow, shouldAnimate);
}

void Player::PauseResumePlayerTimer(bool shouldPause) {
    if (PlayerPresenter* presenter = PresenterOrWarn())
        presenter->PauseResumePlayerTurnTimer(shouldPause);
}

void Player::SetCardsAvailableGestures(AvailableCardGesturesFlag availableCardGestures) {
    if (PlayerPresenter* presenter = PresenterOrWarn())
        presenter->SetCardsGesturesFlags(availableCardGestures);
}

void Player::PlayPlayerFocusAnimation(bool isPlaying) {
    if (PlayerPresenter* presenter = PresenterOrWarn())
        presenter->PlayPlayerFocusAnimation(isPlaying);
}

void Player::ResetObjectsDragAndUnderPointerDown() {
    if (PlayerPresenter* presenter = PresenterOrWarn())
        presenter->ResetObjectsDragAndUnderPointerDown();
}

engine::RectTransform* Player::GetPlayerPositionOnBoard() {
    PlayerPresenter* presenter = PresenterOrWarn();
    return presenter != nullptr ? presenter->GetPlayerPositionOnBoard() : nullptr;
}

engine::Task<void> Player::ResetPlayer() {
    PlayerPresenter* presenter = PresenterOrWarn();
    // Without a presenter the reset counts as done at once, so a caller can await it as usual.
    if (presenter == nullptr)
        return engine::CompletedTask();
    return TaskUtils::DoTask(presenter->ResetEndRound(), "_playerPresenter.ResetEndRound()",
                             TaskType::General);
}

engine::Task<void> Player::AnimateCardReveal() {
    return engine::CompletedTask();
}

std::string Player::GetAvatarId() const {
    // A gEr of "x" and an id of 12 give "Avatar_x_12".
    return "Avatar_" + _avatarData.gEr + "_" + std::to_string(_avatarData.id);
}

// Has no effect here, whereas the operations below throw when a seat class does not override them.
void Player::PlayerStartTurn(bool /*isPlayerTurn*/, float /*playerTurnTimer*/,
                             float /*remainingGlobalTimer*/, float /*remainingTurnTime*/) {}

// From here on each operation throws std::logic_error with its own name, so a seat class that
// lacks an override fails at the first call instead of returning an invented value.
void Player::ReceiveTableObject(const Card& /*card*/) {
    NotImplemented("ReceiveTableObject");
}
void Player::ReceiveTableObject(BaseCardPresenter* /*card*/) {
    NotImplemented("ReceiveTableObject");
}
BaseCardPresenter* Player::UseTableObject(const Card& /*card*/) {
    NotImplemented("UseTableObject");
}
BaseCardPresenter* Player::UseTableObject() {
    NotImplemented("UseTableObject");
}
void Player::RevealPlayerDeck(bool /*immediate*/, bool /*shouldSort*/, bool /*force*/) {
    NotImplemented("RevealPlayerDeck");
}
void Player::EnablePlayableDeck(const std::any& /*context*/) {
    NotImplemented("EnablePlayableDeck");
}
void Player::DisablePlayableDeck() {
    NotImplemented("DisablePlayableDeck");
}
bool Player::IsLastObject() {
    NotImplemented("IsLastObject");
}
std::pair<engine::Vector3, engine::Vector3> Player::GetObjectSortedPosition(
    BaseCardPresenter* /*cardObject*/) {
    NotImplemented("GetObjectSortedPosition");
}
std::string Player::GetPlayerHand() {
    NotImplemented("GetPlayerHand");
}
