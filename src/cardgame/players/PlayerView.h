#pragma once

#include <any>
#include <functional>
#include <string>
#include <vector>

#include "cardgame/mvp/AbstractView.h"
#include "cardgame/players/IPlayer.h"
#include "cardgame/records/UserData.h"
#include "engine/core/Ref.h"

namespace engine {
class CanvasGroup;
class ClipPlayer;
class GameObject;
class Image;
class RectTransform;
class Text;
}  // namespace engine

// The view of one seat: the client and the opponent variant of the seat
// (only the side of the seat's user is active), the nickname texts, the
// avatar image of each side, the turn-timer ring of each side and the clips
// that mark whose turn it is. The seat presenter drives it. The seat starts
// showing its own turn, so a first focus call for this player's turn plays
// nothing. Main thread only.
//
// The avatar images are the lobby's avatar views, which this framework does
// not link: the view holds them as plain components and shows an avatar id
// through the class-wide avatar hook, which the app sets.
class PlayerView : public AbstractView {
public:
    // The sound of a change of turn.
    static constexpr const char* AVATAR_TURN_INDICATION = "AvatarTurnIndication";
    // The seat's fade, in seconds.
    static constexpr float FADE_DURATION = 0.15f;
    static constexpr const char* MY_TURN_CLIP = "Avatar_InGame_MyTurn";
    static constexpr const char* OPPONENT_TURN_CLIP = "Avatar_InGame_OpponentTurn";

    // Shows an avatar id ("Avatar_m_12") on an avatar view of a seat. Unset
    // (or cleared with an empty function), avatars are not shown. A later
    // call replaces the hook.
    using AvatarHook = std::function<void(engine::Component& avatarView, const std::string& id)>;
    static void SetAvatarHook(AvatarHook hook);

    // Set in the seat's template.
    engine::Ref<engine::ClipPlayer> _clientPlayerAnimation;
    engine::Ref<engine::ClipPlayer> _opponentPlayerAnimation;
    engine::Ref<engine::Component> _clientFlatAvatarView;
    engine::Ref<engine::Component> _opponentFlatAvatarView;
    engine::Ref<engine::GameObject> _clientPlayerObject;
    engine::Ref<engine::GameObject> _opponantPlayerObject;
    std::vector<engine::Ref<engine::Text>> _nicknameTexts;
    engine::Ref<engine::Image> _playerTimerIndication;
    engine::Ref<engine::Image> _opponentTimerIndication;
    engine::Ref<engine::RectTransform> _playerPosition;

    // Does nothing.
    void InitializeView(const std::any& context) override;
    // Not supported here (the game's seat view supplies it): throws
    // std::logic_error for every object.
    void UpdateView(const std::any& obj) override;

    // Shows the seat's user: the side, full timer rings, the nickname, the
    // avatar "Avatar_{gEr}_{id}" on this side's avatar view, then the side
    // shown or hidden at once by shouldShowPlayGo.
    virtual void SetupAvatar(const UserData& userData, bool isClientPlayer, bool shouldShowPlayGo);
    // On a change of turn only: the turn sound and this side's clip of whose
    // turn it is.
    virtual void PlayPlayerFocusAnimation(bool isThisPlayersTurn);
    // Destroys the view's object.
    virtual void DestroyView();
    // Do nothing here; the game's seat view passes them to its hand.
    virtual void ResetObjectsDragAndUnderPointerDown();
    virtual void SetCardsAvailableGestures(AvailableCardGesturesFlag availableCardGestures);
    // Fades the group to alpha over FADE_DURATION; nothing without a group.
    virtual void AnimatePlayerAlpha(engine::CanvasGroup* canvasGroup, float alpha);

    // This side's object shown (alpha 1) or hidden (0), faded or at once;
    // nothing when the object or its canvas group is absent.
    void SetPlayerObjectAlpha(bool shouldShowPlayGo, bool shouldAnimate);
    // This side's timer ring shown / hidden.
    void StartTurnTimer();
    void ClosePlayerTimer();
    // This side's ring fill: the fraction of the turn left.
    void UpdateTurnTimer(float value);
    // Both rings full again (when both exist).
    void ResetPlayerEndTurn();

    engine::RectTransform* PlayerPosition() const { return _playerPosition.Get(); }
    bool IsClient() const { return _isClient; }
    // Whether the seat shows its own turn (true on a fresh seat).
    bool ShowsOwnTurn() const { return _playerOpenClosedState; }

protected:
    bool _isClient = false;
    // Whether the seat shows its own turn.
    bool _playerOpenClosedState = true;

private:
    engine::Image* SideTimer() const;
    static AvatarHook& Avatars();
};
