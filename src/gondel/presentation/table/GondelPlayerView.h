#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/cards/CardDeck.h"
#include "cardgame/players/PlayerView.h"
#include "cardgame/records/Card.h"
#include "engine/anim/ClipInfo.h"
#include "engine/assets/AssetRef.h"
#include "engine/assets/Template.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"
#include "engine/tasks/Task.h"

class AnimationQueueHandler;
class BaseCardPresenter;
class GondelGlobalTimerView;
class GondelPlayerFreezeView;
class LastCardBubbleView;
namespace engine {
class Button;
class CanvasGroup;
class GameObject;
class Image;
class Text;
}  // namespace engine

// The view of one Gondel seat: the framework's seat view with the hand (a
// card deck per side, the one in use chosen at the avatar set-up), the round
// points, the global-timer ring and widget, the frozen-out indicator, the
// last-card bubble, the win-call button's clips, the win and lose clips and
// the client's momentum cards. One seat template carries the client's and
// the opponent's variant of every widget; the own side is the client's
// widget on the client's seat, else the opponent's. The seat presenter
// drives it.
//
// Hand cards are created from the card template, loaded by key as a
// LoadKeyedAsset task, so cards asked for in one frame arrive in later
// frames in the order their loads finish. A card whose load finishes after
// the seat or its hand deck is gone is not made. Main thread only.
class GondelPlayerView : public PlayerView {
public:
    static constexpr const char* PLAYABLE_CARD_HIGHLIGHT_SOUND = "PlayableCardHighlight";
    static constexpr const char* WIN_BUTTON_APPEAR_SOUND = "WinGameButtonAppear";

    // Set in the template.
    engine::AssetRef<engine::Template> _cardAsset;
    engine::Ref<CardDeck> _playerCardDeck;
    engine::Ref<CardDeck> _opponentCardDeck;
    engine::Ref<engine::Text> _clientPlayerRoundScore;
    engine::Ref<engine::Text> _opponentPlayerRoundScore;
    // One placeholder, {0}: the points.
    std::string pointsFormat = "{0}";
    engine::Ref<engine::Image> _playerGlobalTimerIndication;
    engine::Ref<engine::Image> _opponentGlobalTimerIndication;
    engine::Ref<GondelGlobalTimerView> _playerGlobalTimerView;
    engine::Ref<GondelGlobalTimerView> _opponentGlobalTimerView;
    engine::Ref<engine::Button> _playerAvatarButton;
    engine::Ref<engine::Button> _opponentAvatarButton;
    engine::Ref<LastCardBubbleView> _lasrLastCardBubbleView;
    engine::Ref<GondelPlayerFreezeView> clientFreezeView;
    engine::Ref<GondelPlayerFreezeView> opponentFreezeView;
    engine::Ref<AnimationQueueHandler> _clientAnimationQueueHandler;
    engine::ClipInfo _ShowWinButtonAnimationClip;
    engine::ClipInfo _WinButtonIdleAnimationClip;
    engine::ClipInfo _hideWinButtonAnimationClip;
    engine::ClipInfo _showWinAnimationClip;
    engine::ClipInfo _showLoseAnimationClip;
    engine::ClipInfo _showMomentumAnimationClip;
    engine::Ref<engine::GameObject> _momentumClientCardsObject;

    // A Card: its card is created from the card template (started, not
    // awaited). A BaseCardPresenter*: joins the hand. Static on the
    // opponent's seat, not on the client's. Anything else: the Error line
    // "No card added to player".
    void UpdateView(const std::any& obj) override;
    // Picks and initialises the own side's hand deck, the framework's
    // set-up, then "0" round points.
    void SetupAvatar(const UserData& userData, bool isClientPlayer, bool shouldShowPlayGo) override;
    // Nothing: a Gondel seat shows the turn with the table's turn arrow.
    void PlayPlayerFocusAnimation(bool isThisPlayersTurn) override;
    // Clears the hand, destroys the hand deck's object, then the seat's.
    void DestroyView() override;
    void ResetObjectsDragAndUnderPointerDown() override;
    void SetCardsAvailableGestures(AvailableCardGesturesFlag availableCardGestures) override;
    // Fades the first canvas group under the hand deck and the given group
    // to alpha, over FADE_DURATION each.
    void AnimatePlayerAlpha(engine::CanvasGroup* canvasGroup, float alpha) override;
    // The card's place in the sorted hand (the deck's GetCardSortedPosition,
    // which also moves the card there); two zero vectors without a deck.
    virtual std::pair<engine::Vector3, engine::Vector3> GetObjectSortedPosition(
        BaseCardPresenter* card);

    // The hand deck in use; null before the avatar set-up.
    CardDeck* Deck() const { return _cardDeck.Get(); }
    // The own side's round points as pointsFormat writes them; nothing when
    // the own side has no points text.
    void UpdateRoundPoints(const std::string& text);
    // Takes the card's presenter out of the hand; null, with an Info line,
    // when the hand has none.
    BaseCardPresenter* RemoveCard(const Card* card);
    // Takes the first hand card of that colour out of the hand; null when
    // there is none.
    BaseCardPresenter* RemoveOneCardOfColor(const std::string& color);
    // Loads the card template, instantiates it under the hand deck, face
    // down, and adds the card; a template that does not load adds nothing.
    engine::Task<void> CreateCard(Card card);
    // Hides the turn ring, fills the own global ring to fill and shows the
    // own global-timer widget (its timer hidden while the seat is frozen).
    void SetGlobalTimer(float fill);
    // Hides the own global-timer widget.
    void CloseGlobalTimer();
    // The own global ring's fill.
    void UpdateGlobalTimer(float value);
    // Empties the hand (every card destroyed) and disables the cards' input.
    engine::Task<void> ResetEndRound();
    // Show: the entry clip queued on the client's seat, the sound, and
    // after the entry clip the idle loop if the button is still shown.
    // Hide, when shown: the exit clip, stopping the others.
    void ShowHidePlayerWinButton(bool show);
    // The own side's win or lose clip.
    void ShowHidePlayerWin(bool didWin);
    void HandleMomentumCards(bool show, bool destroy);
    void ShowMomentumCardsAnimation();
    void ReportLastCard();
    void FreezePlayer(int32_t freezeTurnsAmount);
    void UnfreezePlayer();
    void TogglePlayerStatsButton(bool isEnable);

    GondelPlayerFreezeView* OwnFreezeView() const;
    GondelGlobalTimerView* OwnGlobalTimerView() const;
    engine::Image* OwnGlobalTimerRing() const;
    bool IsShowingWinButton() const { return _isShowingWinButton; }
    // Cards asked for whose template has not loaded yet.
    int32_t CardsLoading() const { return *_cardsLoading; }

private:
    // The card joins the hand deck, static on the opponent's seat.
    void AddToDeck(BaseCardPresenter* card);
    engine::ClipPlayer* OwnSeatAnimation() const;
    engine::Task<void> IdleAfterWinButtonShown();

    engine::Ref<CardDeck> _cardDeck;
    bool _isShowingWinButton = false;
    // Shared with the loads, which may end after the view is gone.
    std::shared_ptr<int32_t> _cardsLoading = std::make_shared<int32_t>(0);
};
