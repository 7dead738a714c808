/*
 * Plays a scripted card lesson, from the deal to the declaration of the winner and the summary
 * popup. Each step is a coroutine that records itself in step, then drives the overlay, the hands
 * and the table with real-time pauses between. Overlay buttons start steps 1, 2 and 7; a played
 * card starts 3, 6 and 8, through CardPlayed; steps 4, 5 and the ending are started by the step
 * before them. overlapCard, tempCard and getCardCash carry cards from one step to a later one, so
 * the order matters.
 */
#include "gondel/presentation/tutorial/FTUEGameDirector.h"

#include <cmath>
#include <utility>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/SceneService.h"
#include "cardgame/table/TablePresenter.h"
#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Destroy.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiTweens.h"
#include "gondel/flow/cards/GondelCardDeck.h"
#include "gondel/presentation/animations/SpecialCardDiscardAllPresenter.h"
#include "gondel/presentation/table/FTUETableObjectPlacementController.h"
#include "gondel/rules/cards/CardTablePlacementData.h"
#include "gondel/rules/specialcards/GondelDiscardAllSpecialCard.h"
#include "lobby/QuarloFlatAvatarModel.h"
#include "lobby/views/FlatAvatarView.h"
#include "platform/analytics/AnalyticsEvent.h"
#include "platform/analytics/QuarloFirstSessionEventSendingManager.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/contract/QuarloPopupAddMode.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/locator/QuarloModels.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloPopupsManager.h"

namespace {

constexpr const char* REGULAR_THROW = CardTablePlacementData::REGULAR_THROW;
constexpr const char* COLOUR_CHANGE_THROW = "C";
constexpr const char* DISCARD_ALL_THROW = "DA";
constexpr int32_t OVERLAP_SORTING_ORDER = 100;
constexpr int32_t DECLARATION_OPPONENT_SORTING_ORDER = 49;
constexpr float DECLARATION_PANEL_ALPHA = 0.6f;
constexpr float FADE_SECONDS = 0.5f;

const std::vector<std::string>& EventChannels() {
    static const std::vector<std::string> channels{"Development", "Marketing", "Game"};
    return channels;
}

void SendEvent(const std::string& name) {
    QO::C().Analytics().SendEvent(AnalyticsEvent(name, EventChannels()), false);
}

// Measured on the real-time clock, so a changed game time scale does not stretch the lesson's
// pauses. The steps do not look at the returned bool.
engine::Task<bool> RealTimeWait(float seconds) {
    return engine::Delay(engine::Seconds(seconds), {}, engine::TimeSource::Realtime);
}

engine::Task<bool> RealTimeWaitMs(int32_t milliseconds) {
    return engine::Delay(engine::Milliseconds(milliseconds), {}, engine::TimeSource::Realtime);
}

CardTablePlacementData PlacementOf(BaseCardPresenter* card, const std::string& throwId,
                                   std::vector<std::pair<std::string, int32_t>> params = {}) {
    return CardTablePlacementData(throwId, card, -1, true, std::move(params), false);
}

// Starts the fade and returns without waiting for it; a null group is ignored.
void FadeTo(engine::CanvasGroup* group, float alpha) {
    if (group != nullptr)
        engine::Tweens::Fade(*group, alpha, engine::Seconds(FADE_SECONDS));
}

}  // namespace

// --- set-up ---------------------------------------------------------------------

void FTUEGameDirector::Start() {
    if (GlobalUIView* ui = GlobalUIView::Instance())
        ui->ToggleStartupScreen(false, true);
    if (QuarloAudioController* audio = QO::C().Audio()) {
        audio->StopAllMusic();
        audio->PlayMusic(GAMEPLAY_MUSIC, true);
    }
    // Step 0 is reported by hand here; later lesson steps send their number through EnterStep.
    SendEvent(std::string(FTUE_1_STEP) + ":0");
    // The event is shared by all cards, and the callback captures this. Disabled() resets the
    // scoped subscription so that no call arrives after that.
    m_cardPlayed = BaseCardPresenter::OnCardPlayed().AddScoped(
        [this](BaseCardPresenter* card) { OnCardPlayed(card); });

    // CardPlayed has no case for Welcome or L1_Step1, so a card played before Step2 does not move
    // the lesson on.
    step = FTUEStep::Welcome;
    SetUpAvatar();
    if (TablePresenter* table = tablePresenter.Get()) {
        engine::Transform& tableTransform = table->Transform();
        // The dark panel is found by its place, not by its name: reordering the table's children
        // would make the lesson hide and show another object.
        if (tableTransform.ChildCount() > 2)
            panel = &tableTransform.GetChild(2)->GameObject();
    }
    // Hidden until Step1 switches it on.
    if (engine::GameObject* darkPanel = panel.Get())
        darkPanel->SetActive(false);
    else
        QuarloLogger::Error("The tutorial's table has no dark panel (its third child)");
    if (engine::Animator* overlay = gondelFTUEAnimator.Get())
        overlay->GameObject().SetActive(true);
    FillSoundsDictionary();
    // Both hands lay their cards out as the match's do.
    if (GondelCardDeck* deck = playerDeck.Get())
        deck->Init(true);
    if (GondelCardDeck* deck = opponentDeck.Get())
        deck->Init(false);
}

void FTUEGameDirector::Disabled() {
    m_cardPlayed.Reset();
}

void FTUEGameDirector::SetUpAvatar() {
    engine::CanvasGroup* avatar = playerAvatar.Get();
    if (avatar == nullptr)
        return;
    // Picture and name are looked up independently, so a missing one does not keep the other from
    // being filled.
    if (engine::Transform* picture = avatar->Transform().FindByPath(PLAYER_AVATAR_SPRITE_PATH))
        if (auto* view = picture->GameObject().GetComponent<FlatAvatarView>())
            view->UpdateView(QO::M().FlatAvatar().AvatarData());
    if (engine::Transform* name = avatar->Transform().FindByPath(PLAYER_AVATAR_NAME_PATH)) {
        QuarloPlatformUserModel* user = QO::M().User();
        auto* text = name->GameObject().GetComponent<engine::Text>();
        // Without a nickname the text keeps what the template holds.
        if (text != nullptr && user != nullptr && user->Nickname())
            text->SetText(*user->Nickname());
    }
}

void FTUEGameDirector::FillSoundsDictionary() {
    // Emptied first, since on a second fill each clip would otherwise be reported as a duplicate.
    FTUEsoundsDictionary.clear();
    for (const auto& clip : FTUEsounds) {
        if (clip == nullptr)
            continue;
        // emplace keeps the first clip of a name. A second one with that name is reported and left
        // out, so it cannot be played through PlayAnimationSound.
        if (!FTUEsoundsDictionary.emplace(clip->Name(), clip).second)
            engine::Log::Error("Missed audio clip asset");
    }
}

// --- bound in the overlay -------------------------------------------------------

void FTUEGameDirector::Step1ButtonAction() {
    // The button handler returns at once and the step runs on as a task of its own.
    engine::Forget(Run(&FTUEGameDirector::Step1, this), "FTUEGameDirector::Step1");
}

void FTUEGameDirector::Step2ButtonAction() {
    engine::Forget(Run(&FTUEGameDirector::Step2, this), "FTUEGameDirector::Step2");
}

void FTUEGameDirector::Step7ButtonAction() {
    engine::Forget(Run(&FTUEGameDirector::Step7, this), "FTUEGameDirector::Step7");
}

void FTUEGameDirector::OnCardPlayed(BaseCardPresenter* card) {
    // The card travels as a Ref because it may be destroyed during a step's pauses; the steps
    // resolve it again before they use it.
    engine::Forget(Run(&FTUEGameDirector::CardPlayed, this, engine::Ref<BaseCardPresenter>(card)),
                   "FTUEGameDirector::CardPlayed");
}

void FTUEGameDirector::PlayAnimationSound(const std::string& soundName) {
    auto found = FTUEsoundsDictionary.find(soundName);
    // An unknown name is passed over silently. DiscardHand asks for one numbered sound per card,
    // whether or not a clip of that name exists.
    if (found == FTUEsoundsDictionary.end())
        return;
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound(found->second, false);
}

engine::Task<void> FTUEGameDirector::CardPlayed(engine::Ref<BaseCardPresenter> card) {
    // Each step started here calls EnterStep before its first wait, so by the time it pauses,
    // another played card finds no matching case and cannot start it twice.
    switch (step) {
        case FTUEStep::L1_Step2: {
            auto next = Run(&FTUEGameDirector::Step3, this, card);
            co_await next;
            break;
        }
        case FTUEStep::L1_Step5: {
            auto next = Run(&FTUEGameDirector::Step6, this, card);
            co_await next;
            break;
        }
        case FTUEStep::L1_Step7: {
            auto next = Run(&FTUEGameDirector::Step8, this, card);
            co_await next;
            break;
        }
        default:
            break;
    }
}

// --- the script -----------------------------------------------------------------

void FTUEGameDirector::EnterStep(FTUEStep value) {
    // The number after the colon is the enumerator's value, so changing a value in FTUEStep
    // renames its event.
    SendEvent(std::string(FTUE_1_STEP) + ":" + std::to_string(static_cast<int32_t>(value)));
    step = value;
}

void FTUEGameDirector::TriggerNext() {
    if (engine::Animator* overlay = gondelFTUEAnimator.Get())
        overlay->SetTrigger(NEXT_TRIGGER);
}

engine::Task<void> FTUEGameDirector::Step1() {
    EnterStep(FTUEStep::L1_Step1);
    co_await RealTimeWait(0.3f);
    if (engine::GameObject* darkPanel = panel.Get())
        darkPanel->SetActive(true);
    // Neither deal is awaited. DeckCreate has no wait of its own, and the one-second pause below
    // comes before OpponentThrow needs a card in the opponent's hand.
    engine::Forget(Run(&FTUEGameDirector::DeckCreate, this, opponentDeck, opponentCards, false),
                   "FTUEGameDirector::DeckCreate");
    engine::Forget(Run(&FTUEGameDirector::DeckCreate, this, playerDeck, playerCards, true),
                   "FTUEGameDirector::DeckCreate");
    co_await RealTimeWait(1.0f);
    // The face is decided here and not by the deal: OpponentThrow takes a card from the hand and
    // initialises it again as "6", "Y".
    engine::Forget(
        Run(&FTUEGameDirector::OpponentThrow, this, Card("6", "Y"), std::string(REGULAR_THROW)),
        "FTUEGameDirector::OpponentThrow");
    co_await RealTimeWait(0.5f);
    TriggerNext();
}

engine::Task<void> FTUEGameDirector::Step2() {
    EnterStep(FTUEStep::L1_Step2);
    co_await RealTimeWait(1.0f);
    // Lifts the opponent's card from Step1, which overlapCard still names. It stays lifted until
    // the next throw calls Overlaping(false).
    Overlaping(true);
    co_await RealTimeWait(0.7f);
    // The index counts in playerCards, not in the hand as it lies. Steps 2, 5 and 7 ask for
    // entries 1, 0 and 2, so the authored list needs at least three cards in that arrangement.
    auto highlight = Run(&FTUEGameDirector::HighlightPlayerCard, this, size_t{1});
    co_await highlight;
}

engine::Task<void> FTUEGameDirector::Step3(engine::Ref<BaseCardPresenter> card) {
    EnterStep(FTUEStep::L1_Step3);
    TriggerNext();
    UnFadeAllCards();
    auto thrown = Run(&FTUEGameDirector::PlayerThrow, this, card, std::string(REGULAR_THROW));
    co_await thrown;
    // Started and not awaited, so the task that handled the played card ends here and does not
    // stay open for the steps that follow.
    engine::Forget(Run(&FTUEGameDirector::Step4, this), "FTUEGameDirector::Step4");
}

engine::Task<void> FTUEGameDirector::Step4() {
    EnterStep(FTUEStep::L1_Step4);
    co_await RealTimeWait(0.5f);
    engine::Forget(
        Run(&FTUEGameDirector::OpponentThrow, this, Card("7", "Y"), std::string(REGULAR_THROW)),
        "FTUEGameDirector::OpponentThrow");
    // This relies on the throw just started having set overlapCard before its first wait;
    // otherwise the earlier card would be lifted.
    Overlaping(true);
    TriggerNext();
    engine::Forget(Run(&FTUEGameDirector::Step5, this), "FTUEGameDirector::Step5");
}

engine::Task<void> FTUEGameDirector::Step5() {
    EnterStep(FTUEStep::L1_Step5);
    co_await RealTimeWait(0.7f);
    auto highlight = Run(&FTUEGameDirector::HighlightPlayerCard, this, size_t{0});
    co_await highlight;
}

engine::Task<void> FTUEGameDirector::Step6(engine::Ref<BaseCardPresenter> card) {
    EnterStep(FTUEStep::L1_Step6);
    UnFadeAllCards();
    engine::Forget(
        Run(&FTUEGameDirector::PlayerThrow, this, card, std::string(COLOUR_CHANGE_THROW)),
        "FTUEGameDirector::PlayerThrow");
    TriggerNext();
    // Step7 is started by a button and receives no card, so it finds the colour-change card here.
    // The lesson rests until that button is pressed.
    tempCard = card;
    co_return;
}

engine::Task<void> FTUEGameDirector::Step7() {
    EnterStep(FTUEStep::L1_Step7);
    co_await RealTimeWait(0.5f);
    // The colour change shows the colour the lesson picks for the player.
    if (BaseCardPresenter* colourChange = tempCard.Get())
        colourChange->InitView(Card("C", "G"));
    co_await RealTimeWait(1.0f);
    // The "G" is the value just given to the colour-change card, so the opponent's "5" follows the
    // chosen colour.
    engine::Forget(
        Run(&FTUEGameDirector::OpponentThrow, this, Card("5", "G"), std::string(REGULAR_THROW)),
        "FTUEGameDirector::OpponentThrow");
    Overlaping(true);
    co_await RealTimeWait(0.5f);
    TriggerNext();
    co_await RealTimeWait(0.55f);
    // The pauses add up to 0.5 + 1.0 + 0.5 + 0.55 = 2.55 s between the start of the step and this
    // highlight.
    auto highlight = Run(&FTUEGameDirector::HighlightPlayerCard, this, size_t{2});
    co_await highlight;
}

engine::Task<void> FTUEGameDirector::Step8(engine::Ref<BaseCardPresenter> card) {
    EnterStep(FTUEStep::L1_Step8);
    UnFadeAllCards();
    engine::Forget(Run(&FTUEGameDirector::PlayerThrow, this, card, std::string(DISCARD_ALL_THROW)),
                   "FTUEGameDirector::PlayerThrow");
    TriggerNext();
    // This card is thrown twice: above with the discard-all throw, and again with
    // TO_DISCARD_PILE_THROW once the hand is gone. tempCard names it in between.
    tempCard = card;

    // Without a template or its presenter, effect stays empty and an error is logged, but the hand
    // is still discarded, only without a counter.
    engine::GameObject* effectObject =
        discardAllTemplate ? discardAllTemplate->Instantiate(DefaultCanvas()) : nullptr;
    engine::Ref<SpecialCardDiscardAllPresenter> effect(
        effectObject != nullptr ? effectObject->GetComponent<SpecialCardDiscardAllPresenter>()
                                : nullptr);
    if (!effect)
        QuarloLogger::Error(
            "The tutorial's discard-all effect has no SpecialCardDiscardAllPresenter");
    co_await RealTimeWait(1.2f);
    auto discarded = Run(&FTUEGameDirector::DiscardHand, this, effect);
    co_await discarded;
    if (effect)
        engine::Destroy(&effect->GameObject());
    PlayAnimationSound(LAST_CARD_DISCARD_SOUND);
    auto toPile = Run(&FTUEGameDirector::PlayerThrow, this, tempCard,
                      std::string(GondelDiscardAllSpecialCard::TO_DISCARD_PILE_THROW));
    co_await toPile;
    // PlayerThrow has already waited 0.3 s, so the declaration starts 0.8 s after the last throw
    // began.
    co_await RealTimeWait(0.5f);
    engine::Forget(Run(&FTUEGameDirector::EndGameDeclaration, this),
                   "FTUEGameDirector::EndGameDeclaration");
}

engine::Task<void> FTUEGameDirector::DiscardHand(
    engine::Ref<SpecialCardDiscardAllPresenter> effect) {
    GondelCardDeck* deck = playerDeck.Get();
    if (deck == nullptr)
        co_return;
    // The loop walks its own list, because taking cards out with GetObject may change the deck's.
    // References are held since a card may be destroyed during a pause.
    std::vector<engine::Ref<BaseCardPresenter>> hand;
    for (BaseCardPresenter* card : deck->GetAllCards())
        hand.emplace_back(card);
    int32_t i = 1;
    for (const engine::Ref<BaseCardPresenter>& held : hand) {
        BaseCardPresenter* card = held.Get();
        // Card and deck are resolved again in each round, as either may have gone during the pause
        // before. A skipped card does not raise i, so sounds and counts run on without a gap.
        GondelCardDeck* liveDeck = playerDeck.Get();
        if (card == nullptr || liveDeck == nullptr)
            continue;
        liveDeck->GetObject(std::any(card));
        // After the loop this names the last card discarded, which EndGameDeclaration destroys by
        // itself.
        getCardCash = held;
        PlayAnimationSound(CARD_DISCARD_SOUND + std::to_string(i));
        // The placement is not awaited, so the flights may overlap; only the pause below spaces
        // them.
        if (FTUETableObjectPlacementController* table = placementController.Get())
            engine::Forget(
                table->PlaceObjectOnTable(
                    std::any(PlacementOf(card, GondelDiscardAllSpecialCard::DISCARDED_CARD_THROW,
                                         {{GondelDiscardAllSpecialCard::CARD_COUNT_PARAM, i}})),
                    true),
                "FTUETableObjectPlacementController::PlaceObjectOnTable");
        if (SpecialCardDiscardAllPresenter* counter = effect.Get())
            counter->IncreaseCounter();
        co_await RealTimeWaitMs(DiscardPauseMilliseconds(i));
        ++i;
    }
}

float FTUEGameDirector::CalculateDelayBetweenCards(int32_t counter) {
    // 0.388 is 0.4 * 0.97, what the formula gives for a counter of 0, so lower counters are
    // treated as 0. A counter of 1 gives 0.4 * 0.97 * 0.97, about 0.376 s.
    if (counter < 1)
        return 0.388f;
    return 0.4f * std::pow(0.97f, static_cast<float>(counter + 1));
}

int32_t FTUEGameDirector::DiscardPauseMilliseconds(int32_t i) {
    // Each pause is 3% shorter than the one before, so the discards speed up: 376 ms for i = 1,
    // 365 for 2 and 354 for 3, with the fraction cut off by the cast.
    const float ms = 1000.0f * 0.4f * std::pow(0.97f, static_cast<float>(i + 1));
    return static_cast<int32_t>(ms);
}

// --- shared routines ------------------------------------------------------------

engine::Task<void> FTUEGameDirector::DeckCreate(engine::Ref<GondelCardDeck> deck,
                                                std::vector<Card> cards, bool isPlayer) {
    GondelCardDeck* hand = deck.Get();
    if (hand == nullptr || !baseCardTemplate) {
        QuarloLogger::Error("The tutorial cannot deal: a hand or the card template is missing");
        co_return;
    }
    for (const Card& card : cards) {
        engine::GameObject* object = baseCardTemplate->Instantiate(&hand->Transform());
        auto* presenter = object != nullptr ? object->GetComponent<BaseCardPresenter>() : nullptr;
        // All cards come from the same template, so the deal stops here instead of failing again
        // for each remaining card.
        if (presenter == nullptr) {
            QuarloLogger::Error("The tutorial's card template has no BaseCardPresenter");
            co_return;
        }
        presenter->InitView(card);
        if (isPlayer) {
            presenter->RevealCard();
        } else if (BaseCardView* view = presenter->View.Get()) {
            // The card template shows the face; the opponent's hand is dealt
            // face down, as the match deals it.
            if (engine::Image* back = view->_backImage.Get())
                back->GameObject().SetActive(true);
        }
        hand->AddObject(std::any(presenter));
    }
    // One spread after the loop lays out the whole hand, instead of one for each card added.
    hand->SpreadDeck(false, true);
}

engine::Task<void> FTUEGameDirector::HighlightPlayerCard(size_t index) {
    GondelCardDeck* deck = playerDeck.Get();
    // Checked before the deck is searched, because the search takes the address of
    // playerCards[index].
    if (index >= playerCards.size()) {
        QuarloLogger::Error("The tutorial's playerCards has no entry " + std::to_string(index) +
                            ": the lesson cannot go on");
        co_return;
    }
    // GetObject is asked in three ways in this class: with a pointer to an authored card here,
    // with a presenter in DiscardHand, and with an empty any in OpponentThrow, where the script
    // does not care which card leaves the hand.
    BaseCardPresenter* card =
        deck != nullptr ? deck->GetObject(std::any(&playerCards[index])) : nullptr;
    if (card == nullptr) {
        QuarloLogger::Error("The tutorial's playerCards entry " + std::to_string(index) + " (" +
                            playerCards[index].ToString() +
                            ") is not in the player's hand: the lesson cannot go on");
        co_return;
    }
    auto highlight =
        Run(&FTUEGameDirector::HighlightCard, this, engine::Ref<BaseCardPresenter>(card));
    co_await highlight;
}

engine::Task<void> FTUEGameDirector::HighlightCard(engine::Ref<BaseCardPresenter> card) {
    PlayAnimationSound(CARD_MOVE_SOUND);
    BaseCardPresenter* lifted = card.Get();
    if (lifted == nullptr)
        co_return;
    lifted->HighLightCard();
    getCardCash = card;
    if (GondelCardDeck* deck = playerDeck.Get())
        for (BaseCardPresenter* other : deck->GetAllCards())
            other->TintCard(true);
    // Interaction goes on last, after the lift and the tints; PlayerThrow turns it off again when
    // the card is thrown.
    lifted->SetCardInteraction(true);
}

void FTUEGameDirector::UnFadeAllCards() {
    if (GondelCardDeck* deck = playerDeck.Get())
        for (BaseCardPresenter* card : deck->GetAllCards())
            card->TintCard(false);
}

engine::Task<void> FTUEGameDirector::OpponentThrow(Card card, std::string throwId) {
    GondelCardDeck* deck = opponentDeck.Get();
    BaseCardPresenter* thrown = deck != nullptr ? deck->GetObject(std::any()) : nullptr;
    if (thrown == nullptr) {
        QuarloLogger::Error("The tutorial's opponent has no card left to throw " + card.ToString());
        co_return;
    }
    // This must happen while overlapCard still names the earlier card. Once it is replaced below,
    // the sorting canvas on that card could no longer be reached through it.
    if (overlapCard)
        Overlaping(false);
    overlapCard = engine::Ref<BaseCardPresenter>(thrown);
    // The scripted face is set before the reveal, so the card does not first show the face it was
    // dealt with.
    thrown->InitView(card);
    thrown->RevealCard();
    const CardTablePlacementData placement = PlacementOf(thrown, throwId);
    PlayAnimationSound(CARD_THROW_SOUND);
    if (FTUETableObjectPlacementController* table = placementController.Get()) {
        auto placed = table->PlaceObjectOnTable(std::any(placement), false);
        co_await placed;
    }
    // The hand closes its gap once the placement is done, whereas PlayerThrow spreads before it
    // places. The deck is resolved again because it may have gone during the wait.
    if (GondelCardDeck* hand = opponentDeck.Get())
        hand->SpreadDeck(false, true);
}

engine::Task<void> FTUEGameDirector::PlayerThrow(engine::Ref<BaseCardPresenter> card,
                                                 std::string throwId) {
    // Returns the opponent's card to normal sorting; with its own canvas at order 100 it could
    // cover the card the player is about to put on it.
    Overlaping(false);
    BaseCardPresenter* thrown = card.Get();
    // Switched off before the flight so that the card cannot be played again while it moves.
    if (thrown != nullptr)
        thrown->SetCardInteraction(false);
    if (GondelCardDeck* hand = playerDeck.Get())
        hand->SpreadDeck(false, true);
    if (thrown != nullptr)
        if (FTUETableObjectPlacementController* table = placementController.Get())
            engine::Forget(table->PlaceObjectOnTable(std::any(PlacementOf(thrown, throwId)), true),
                           "FTUETableObjectPlacementController::PlaceObjectOnTable");
    PlayAnimationSound(CARD_THROW_SOUND);
    // The throw counts as done after this fixed pause, whether or not the placement started above
    // has ended.
    co_await RealTimeWait(0.3f);
}

void FTUEGameDirector::Overlaping(bool activate) {
    BaseCardPresenter* card = overlapCard.Get();
    if (card == nullptr)
        return;
    engine::GameObject& object = card->GameObject();
    if (activate) {
        // Lifting a card twice reuses its canvas. Lowering removes the whole component, and does
        // nothing for a card that has none.
        auto& canvas = object.GetOrAddComponent<engine::Canvas>();
        canvas.SetOverrideSorting(true);
        canvas.SetSortingOrder(OVERLAP_SORTING_ORDER);
    } else if (auto* canvas = object.GetComponent<engine::Canvas>()) {
        engine::Destroy(canvas);
    }
}

// --- the end --------------------------------------------------------------------

engine::Task<void> FTUEGameDirector::EndGameDeclaration() {
    SendEvent(ENDGAME_DECLARATION_EVENT);
    // Set directly and not through EnterStep, so no numbered step event is sent beside the
    // declaration's own. CardPlayed has no case for this value either.
    step = FTUEStep::Declaration;

    // Held as a Ref because it is used again only after the waits below, when it may already be
    // gone.
    engine::Ref<engine::GameObject> declaration(endGame ? endGame->Instantiate(DefaultCanvas())
                                                        : nullptr);
    if (engine::GameObject* shown = declaration.Get())
        if (auto* animator = shown->GetComponent<engine::Animator>())
            animator->Play(DECLARATION_STATE);
    if (engine::CanvasGroup* avatar = playerAvatar.Get())
        if (engine::Transform* parent = avatar->Transform().Parent())
            if (auto* clips = parent->GameObject().GetComponent<engine::ClipPlayer>())
                clips->Play(WINNER_AVATAR_CLIP);
    if (engine::CanvasGroup* avatar = opponentAvatar.Get()) {
        if (engine::Transform* parent = avatar->Transform().Parent()) {
            if (auto* clips = parent->GameObject().GetComponent<engine::ClipPlayer>())
                clips->Play(LOSER_AVATAR_CLIP);
            // The canvas that decides the opponent's sorting order sits two levels above the
            // avatar, while the clips sit one level above.
            if (engine::Transform* grandparent = parent->Parent())
                if (auto* canvas = grandparent->GameObject().GetComponent<engine::Canvas>())
                    canvas->SetSortingOrder(DECLARATION_OPPONENT_SORTING_ORDER);
        }
    }
    FadePanel(DECLARATION_PANEL_ALPHA);

    co_await RealTimeWait(0.2f);
    HideTableAndClearHands();

    co_await RealTimeWait(2.0f);
    auto firstFade = Run(&FTUEGameDirector::FadeAvatarsOut, this);
    co_await firstFade;

    HideTableAndClearHands();
    if (BaseCardPresenter* last = getCardCash.Get())
        engine::Destroy(&last->GameObject());
    if (engine::Animator* overlay = gondelFTUEAnimator.Get())
        overlay->GameObject().SetActive(false);
    FadePanel(0);
    // FadePanel does not wait. This call, whose opponent fade also lasts FADE_SECONDS, gives the
    // panel time to reach 0 before the declaration is removed.
    auto secondFade = Run(&FTUEGameDirector::FadeAvatarsOut, this);
    co_await secondFade;

    if (engine::GameObject* shown = declaration.Get())
        engine::Destroy(shown);
    // With both fades at 0.5 s, the summary comes 0.2 + 2.0 + 0.5 + 0.5 = 3.2 s after the
    // declaration.
    if (summaryPopup)
        summaryPopup->Instantiate(DefaultCanvas());
    else
        QuarloLogger::Error("The tutorial has no summary overlay template");
}

void FTUEGameDirector::HideTableAndClearHands() {
    if (FTUETableObjectPlacementController* table = placementController.Get())
        table->GameObject().SetActive(false);
    if (GondelCardDeck* deck = playerDeck.Get())
        deck->ClearDeck();
    if (GondelCardDeck* deck = opponentDeck.Get())
        deck->ClearDeck();
}

void FTUEGameDirector::FadePanel(float alpha) {
    // The fade needs an Image on the dark panel itself; without the panel or the image nothing
    // happens.
    engine::Image* image = panel ? panel->GetComponent<engine::Image>() : nullptr;
    if (image != nullptr)
        engine::Tweens::Fade(*image, alpha, engine::Seconds(FADE_SECONDS));
}

engine::Task<void> FTUEGameDirector::FadeAvatarsOut() {
    // Both fades start together and last equally long, so waiting for the opponent's covers the
    // player's too. Without an opponent avatar the method completes at once.
    FadeTo(playerAvatar.Get(), 0);
    if (engine::CanvasGroup* opponent = opponentAvatar.Get()) {
        auto faded = engine::Tweens::Fade(*opponent, 0, engine::Seconds(FADE_SECONDS)).Completion();
        co_await faded;
    }
}

// --- quitting -------------------------------------------------------------------

void FTUEGameDirector::ShowFTUEQuitQuestionPopup() {
    // Sent for the press itself, even when no popup can be shown; SKIP_EVENT is sent only from the
    // callback below.
    SendEvent(SKIP_BUTTON_EVENT);
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (popups == nullptr) {
        QuarloLogger::Warn("No popups manager: the tutorial's quit question is not shown");
        return;
    }
    // The popup may outlive the director, so its callback holds a Ref and does nothing once the
    // director is gone.
    engine::Ref<FTUEGameDirector> self(this);
    popups->ShowQuestionPopup(
        FTUEPopupText,
        [self] {
            if (FTUEGameDirector* director = self.Get())
                director->SkipTutorialRequested();
        },
        {}, QuarloPopupAddMode::ShowImmediatelyAndKeepOther, true, std::string("Yes"),
        std::string("No"), std::string("Quit?"), true, false, true, false);
}

void FTUEGameDirector::SkipTutorialRequested() {
    SendEvent(SKIP_EVENT);
    ReturnToLobby();
}

void FTUEGameDirector::ReturnToLobby() {
    // This goes through the first-session manager with its own channel list, not through
    // SendEvent, and before the scene change is requested.
    QO::C().FirstSessionEventSendingManager().SendEvent(
        AnalyticsEvent(FINISH_FUNNEL_EVENT,
                       std::vector<std::string>{"Development", FTUE, "Bootstrapper"}),
        false, {});
    SceneService::RequestMoveToSceneAsync(LOBBY_SCENE);
}

engine::Transform* FTUEGameDirector::DefaultCanvas() {
    // Asked for at each call and not kept, so an overlay goes under the canvas that is current at
    // that moment.
    return CameraService::CurrentCanvasTransform(RenderModeType::Default);
}
