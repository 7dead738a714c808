#pragma once

#include <any>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "cardgame/players/IPlayer.h"
#include "cardgame/players/PlayerPresenter.h"
#include "cardgame/records/CommonConstants.h"
#include "cardgame/records/GameFlatAvatarData.h"
#include "cardgame/records/UserData.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

class IGameDataProvider;

// The framework's seat of a match: it loads the seat view from its template,
// places it at the table's anchor of the seat, and forwards the seat's
// simple operations to the view's PlayerPresenter. The card operations are
// the game's seat's: here they throw std::logic_error. A seat whose view did
// not load, or has no PlayerPresenter, forwards nothing (one Warn line per
// seat says so) and survives the round's and the match's end. Main thread
// only.
class Player : public engine::Component, public IPlayer {
public:
    // Set in the seat's template.
    engine::AssetRef<engine::Template> _playerAsset;
    engine::Ref<engine::RectTransform> _rectTransform;
    bool _shouldShowPlayGO = false;

    // The signed-in user's id; none before the sign-in.
    static std::optional<int64_t> SignedInUserId();

    // Builds the seat for the index-th user of the ordered list (0: the
    // client): loads the view's template (a LoadKeyedAsset task), takes the
    // user's identity, puts the view at its anchor (the client's anchor for
    // the client, else other anchor index - 1) at scale 1, and sets up the
    // avatar. A template that does not load leaves the seat empty (Debug
    // "Cant load player keyed asset"). context may be null (no anchors).
    virtual engine::Task<void> InitPlayer(IGameDataProvider* context, int32_t index,
                                          UserData userData);

    bool IsClient() const override { return _isClient; }
    int32_t GetPosition() const override { return _position; }
    int64_t GetId() const { return _id; }
    // The presenter's end of the seat, then the seat's own object.
    void DestroyPlayer() override;
    void ShowPlayerObject(bool shouldShow, bool shouldAnimate) override;
    void PauseResumePlayerTimer(bool shouldPause) override;
    void SetCardsAvailableGestures(AvailableCardGesturesFlag availableCardGestures) override;

    // Not supported here: each throws std::logic_error.
    void ReceiveTableObject(const Card& card) override;
    void ReceiveTableObject(BaseCardPresenter* card) override;
    BaseCardPresenter* UseTableObject(const Card& card) override;
    BaseCardPresenter* UseTableObject() override;
    void RevealPlayerDeck(bool immediate, bool shouldSort, bool force) override;
    void EnablePlayableDeck(const std::any& context) override;
    void DisablePlayableDeck() override;
    bool IsLastObject() override;
    std::pair<engine::Vector3, engine::Vector3> GetObjectSortedPosition(
        BaseCardPresenter* cardObject) override;
    std::string GetPlayerHand() override;

    // Completes at once.
    engine::Task<void> AnimateCardReveal() override;
    // The presenter's ResetEndRound, as a General task.
    engine::Task<void> ResetPlayer() override;
    // Null here.
    engine::RectTransform* GetDeckRect() override { return nullptr; }
    BaseCardPresenter* GetLastObject() override { return nullptr; }
    virtual BaseCardPresenter* GetFirstOrderedObject() { return nullptr; }
    virtual engine::RectTransform* GetPlayerPositionOnBoard();
    // "Avatar_{gEr}_{id}" of the seat's avatar.
    virtual std::string GetAvatarId() const;
    // Nothing here.
    void PlayerStartTurn(bool isPlayerTurn, float playerTurnTimer, float remainingGlobalTimer,
                         float remainingTurnTime) override;
    void PlayerEndTurn() override {}
    void TogglePlayerStatsButton(bool /*isEnable*/) override {}
    void SyncOpponentHandSize(int32_t /*size*/) override {}
    void PlayPlayerFocusAnimation(bool isPlaying) override;
    void ResetObjectsDragAndUnderPointerDown() override;

    engine::RectTransform* RectTransform() const { return _rectTransform.Get(); }
    PlayerPresenter* Presenter() const { return _playerPresenter.Get(); }

protected:
    // The seat's presenter; null (after one Warn line for the seat) when
    // there is none.
    PlayerPresenter* PresenterOrWarn();

    int64_t _id = 0;
    bool _isClient = false;
    int32_t _position = 0;
    engine::Ref<PlayerPresenter> _playerPresenter;
    GameFlatAvatarData _avatarData = CommonConstants::DefaultAvatarData;

private:
    engine::Task<void> InitPlayerBody(IGameDataProvider* context, int32_t index, UserData userData);
    bool m_warnedNoPresenter = false;
};
