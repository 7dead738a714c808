#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "cardgame/records/Card.h"
#include "engine/assets/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"

namespace engine {
class Animator;
class CanvasGroup;
}  // namespace engine

class BaseCardPresenter;
class FTUETableObjectPlacementController;
class GondelCardDeck;
class SpecialCardDiscardAllPresenter;
class TablePresenter;

// The director's progress through the lesson; it only moves forward.
enum class FTUEStep : int32_t {
    Welcome = 0,
    L1_Step1 = 1,
    L1_Step2 = 2,
    L1_Step3 = 3,
    L1_Step4 = 4,
    L1_Step5 = 5,
    L1_Step6 = 6,
    L1_Step7 = 7,
    L1_Step8 = 8,
    Declaration = 9,
};

// The new player's first match, a scripted lesson played in the client with
// no server: it deals fixed cards to both hands, lets the opponent throw
// set cards, lifts the one card the player is to play next (the rest of the
// hand tinted), waits for that card, advances the explanatory overlay with
// its "Next" trigger and reports every step to analytics as
// "FTUE:1:STEP:<n>". A win declaration and the summary overlay end it; the
// quit popup leaves for the lobby at any time.
//
// Steps 1, 2 and 7 are started by the overlay (buttons or animation events
// bound to the *ButtonAction methods), steps 3, 6 and 8 by the player's
// card, the others follow on their own. Every routine runs as a task owned
// by this component, so a scene left mid-lesson resumes none of them. The
// card lists are checked where the script reads them: a short list or a
// card missing from the hand gives an Error line and that step does
// nothing more (the quit popup still works). Main thread only.
class FTUEGameDirector : public engine::Component {
public:
    static constexpr const char* FTUE = "FTUE";
    static constexpr const char* FTUE_1 = "FTUE:1";
    static constexpr const char* FTUE_1_STEP = "FTUE:1:STEP";
    static constexpr const char* NEXT_TRIGGER = "Next";
    static constexpr const char* PLAYER_AVATAR_SPRITE_PATH = "AvatarMask/GondelFlatAvatar";
    static constexpr const char* PLAYER_AVATAR_NAME_PATH = "UserName/UserNameText";
    static constexpr const char* CARD_THROW_SOUND = "Card Pick";
    static constexpr const char* CARD_MOVE_SOUND = "Card_Move";
    static constexpr const char* CARD_DISCARD_SOUND = "Discard ";
    static constexpr const char* LAST_CARD_DISCARD_SOUND = "Discard Last Card Flip";
    static constexpr const char* ENDGAME_DECLARATION_EVENT = "FTUE:1:ENDGAME_DECLERATION";
    static constexpr const char* SKIP_BUTTON_EVENT = "FTUE:1:SKIP_TUTORIAL_BUTTON_CLICKED";
    static constexpr const char* SKIP_EVENT = "FTUE:1:SKIP";
    static constexpr const char* FINISH_FUNNEL_EVENT = "LD:300_FTUE_finish";
    static constexpr const char* DECLARATION_STATE = "EndGameDecleration_Win";
    static constexpr const char* WINNER_AVATAR_CLIP = "Avatar_InGame_WinDecleration_Winner";
    static constexpr const char* LOSER_AVATAR_CLIP = "Avatar_InGame_WinDecleration_Loser";
    static constexpr const char* GAMEPLAY_MUSIC = "GameplayMusic";
    static constexpr const char* LOBBY_SCENE = "Lobby";

    // Set in the scene.
    std::shared_ptr<engine::Template> baseCardTemplate;
    std::shared_ptr<engine::Template> discardAllTemplate;
    std::shared_ptr<engine::Template> endGame;
    std::shared_ptr<engine::Template> summaryPopup;
    std::string FTUEPopupText;
    std::vector<std::shared_ptr<const engine::AudioClip>> FTUEsounds;
    engine::Ref<engine::CanvasGroup> playerAvatar;
    engine::Ref<engine::CanvasGroup> opponentAvatar;
    // Entry 0 a colour change, entry 1 playable on the yellow 6, entry 2 a
    // discard-all playable on the green 5; the opponent's only fill a hand.
    std::vector<Card> playerCards;
    std::vector<Card> opponentCards;
    engine::Ref<GondelCardDeck> playerDeck;
    engine::Ref<GondelCardDeck> opponentDeck;
    engine::Ref<FTUETableObjectPlacementController> placementController;
    engine::Ref<engine::Animator> gondelFTUEAnimator;
    // Its third child is the dark panel behind the overlay.
    engine::Ref<TablePresenter> tablePresenter;

    FTUEStep Step() const { return step; }
    // The dark panel, once set up; null before or without one.
    engine::GameObject* Panel() const { return panel.Get(); }

    // Bound in the overlay; each starts its step without waiting.
    void Step1ButtonAction();
    void Step2ButtonAction();
    void Step7ButtonAction();
    // The quit button: the question popup, whose accept leaves the lesson.
    void ShowFTUEQuitQuestionPopup();

    // The card-played handler: starts CardPlayed without waiting.
    void OnCardPlayed(BaseCardPresenter* card);
    // Plays the named clip of FTUEsounds once; an unknown name plays nothing.
    void PlayAnimationSound(const std::string& soundName);

    // Steps 3, 6 and 8 by the current step; any other step ignores the card.
    engine::Task<void> CardPlayed(engine::Ref<BaseCardPresenter> card);

    // Sends "FTUE:1:SKIP", then ReturnToLobby.
    void SkipTutorialRequested();
    // "LD:300_FTUE_finish" through the first-session sender, then the move
    // to "Lobby". Not awaited.
    void ReturnToLobby();

    // The pause after the discarded card number counter, in seconds: 0.388
    // below 1, else 0.4 x 0.97^(counter + 1).
    static float CalculateDelayBetweenCards(int32_t counter);
    // The same pause as the discard loop waits it: whole milliseconds of
    // 1000 x 0.4 x 0.97^(i + 1) in single precision (376, 365, 354, ...).
    static int32_t DiscardPauseMilliseconds(int32_t i);

protected:
    void Start() override;
    void Disabled() override;

private:
    engine::Task<void> Step1();
    engine::Task<void> Step2();
    engine::Task<void> Step3(engine::Ref<BaseCardPresenter> card);
    engine::Task<void> Step4();
    engine::Task<void> Step5();
    engine::Task<void> Step6(engine::Ref<BaseCardPresenter> card);
    engine::Task<void> Step7();
    engine::Task<void> Step8(engine::Ref<BaseCardPresenter> card);
    engine::Task<void> EndGameDeclaration();
    engine::Task<void> DeckCreate(engine::Ref<GondelCardDeck> deck, std::vector<Card> cards,
                                  bool isPlayer);
    engine::Task<void> HighlightCard(engine::Ref<BaseCardPresenter> card);
    engine::Task<void> OpponentThrow(Card card, std::string throwId);
    engine::Task<void> PlayerThrow(engine::Ref<BaseCardPresenter> card, std::string throwId);
    // The discard-all card's effect counts the rest of the hand onto the table.
    engine::Task<void> DiscardHand(engine::Ref<SpecialCardDiscardAllPresenter> effect);
    // Takes entry `index` of playerCards out of the player's hand and
    // highlights it; an Error line naming the entry when the list is short
    // or the hand lacks the card.
    engine::Task<void> HighlightPlayerCard(size_t index);
    void UnFadeAllCards();
    void Overlaping(bool activate);
    // The declaration's pieces: the table hidden and both hands emptied, the
    // dark panel's fade, and both avatars faded out (awaiting the opponent's).
    void HideTableAndClearHands();
    void FadePanel(float alpha);
    engine::Task<void> FadeAvatarsOut();

    // Sends the step's event and records it.
    void EnterStep(FTUEStep value);
    void TriggerNext();
    void SetUpAvatar();
    void FillSoundsDictionary();
    // The table's Default canvas, or null outside a table scene.
    static engine::Transform* DefaultCanvas();

    FTUEStep step = FTUEStep::Welcome;
    std::map<std::string, std::shared_ptr<const engine::AudioClip>> FTUEsoundsDictionary;
    engine::Ref<engine::GameObject> panel;
    engine::Ref<BaseCardPresenter> overlapCard;
    engine::Ref<BaseCardPresenter> getCardCash;
    engine::Ref<BaseCardPresenter> tempCard;
    engine::ScopedSubscription m_cardPlayed;
};
