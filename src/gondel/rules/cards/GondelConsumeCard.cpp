/*
 * Runs a draw pile that has a second, floating deck for the cards of an accumulated draw.
 * SetCardsOnFloatingDeck compares the floating deck with the amount owed and moves the difference
 * between the two decks, then plays the penalty animation. The class-wide IsAnimating mark keeps
 * such moves one after another and is also what DrawCard waits on before it takes cards. Cards on
 * either deck carry the tap handler DrawCardClicked, which is removed when GetCard hands a card
 * out.
 */
#include "gondel/rules/cards/GondelConsumeCard.h"

#include <chrono>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/boosters/PlayerSuperCubeBoosterGameStep.h"
#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/messages/DebugLogUtils.h"
#include "cardgame/services/TaskUtils.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "gondel/rules/cards/GondelDrawCardHighlightData.h"
#include "gondel/rules/messages/GondelReconnectCommandDTO.h"

namespace {

// Marks a penalty move running for as long as it lives, so that the mark
// goes on every way out of the move: its end, a failure, or its frame
// dropped with the pile.
class AnimatingMark {
public:
    // The mark is a plain flag, not a count: of two marks alive together, the first to end would
    // clear it for both. ShowOnFloatingDeck therefore waits for the flag to fall before it makes
    // its own.
    AnimatingMark() { ConsumeCard::IsAnimating() = true; }
    ~AnimatingMark() { ConsumeCard::IsAnimating() = false; }
    AnimatingMark(const AnimatingMark&) = delete;
    AnimatingMark& operator=(const AnimatingMark&) = delete;
};

}  // namespace

void GondelConsumeCard::Created() {
    if (CardDeck* floating = _floatingCardDeck.Get()) {
        floating->SetDeckVisibility(true);
        floating->SetInteraction(false);
    }
    // The animation, not the pile, is registered as the listener, so Destroyed has to name the
    // same object to remove it.
    if (GondelConsumeCardAnimation* animation = _consumeCardAnimation.Get())
        PlayerSuperCubeBoosterGameStep::OnBoostersOverlayOpenedClosed().Add(
            animation, &GondelConsumeCardAnimation::ChangeFloatingNumberViewState);
    ConsumeCard::Created();
}

void GondelConsumeCard::Destroyed() {
    if (GondelConsumeCardAnimation* animation = _consumeCardAnimation.Get())
        PlayerSuperCubeBoosterGameStep::OnBoostersOverlayOpenedClosed().Remove(
            animation, &GondelConsumeCardAnimation::ChangeFloatingNumberViewState);
}

void GondelConsumeCard::AddCard(BaseCardPresenter* obj) {
    ConsumeCard::AddCard(obj);
    RegisterCardsClick(_cardDeck.Get());
    RegisterCardsClick(_floatingCardDeck.Get());
}

// A card that kept the handler would still call DrawCardClicked when tapped after leaving the
// pile. Null passes through, so GetCard can wrap the result of an empty deck.
BaseCardPresenter* GondelConsumeCard::Unregistered(BaseCardPresenter* card) {
    if (card != nullptr)
        card->OnStaticCardInteracted.Remove(static_cast<ConsumeCard*>(this),
                                            &ConsumeCard::DrawCardClicked);
    return card;
}

// The floating deck is served first: with 2 cards on it, a draw of 3 takes both and then one from
// the pile.
BaseCardPresenter* GondelConsumeCard::GetCard() {
    CardDeck* floating = _floatingCardDeck.Get();
    if (floating == nullptr || floating->IsEmpty())
        return Unregistered(ConsumeCard::GetCard());
    return Unregistered(floating->GetCard());
}

void GondelConsumeCard::HighlightDeck(const DrawCardHighlightData& highlightData, bool force) {
    const auto* gondel = dynamic_cast<const GondelDrawCardHighlightData*>(&highlightData);
    // Here force decides whether the arrow shows; the record supplies just the AccumulatedDraw
    // that sets its height.
    if (gondel != nullptr && _arrowIndicator)
        SetArrowState(*gondel, force);
    ConsumeCard::HighlightDeck(highlightData, force);
}

void GondelConsumeCard::Reconnect(std::shared_ptr<DTO> dto) {
    ConsumeCard::Reconnect(dto);
    // Clearing first makes the later comparison start from an empty floating deck: an accumulated
    // draw of 4 gives 0 - 4 = -4, and four cards move over. It also takes off the animating mark,
    // so the rebuild does not wait for a move from before the reconnect.
    DestroyFloatingDeck();
    if (engine::GameObject* depth = _cardDepthImage.Get())
        depth->SetActive(true);
    MitigateDeckSize();
    if (auto record = std::dynamic_pointer_cast<GondelReconnectCommandDTO>(dto))
        engine::Forget(SetCardsOnFloatingDeck(record->AccumulatedDraw, true),
                       "GondelConsumeCard.SetCardsOnFloatingDeck");
}

void GondelConsumeCard::DestroyCards() {
    UnRegisterCardsClick(_cardDeck.Get());
    DestroyFloatingDeck();
    ConsumeCard::DestroyCards();
}

void GondelConsumeCard::RegisterCardsClick(CardDeck* deck) {
    if (deck == nullptr)
        return;
    ConsumeCard* pile = this;
    for (BaseCardPresenter* card : deck->GetAllCards()) {
        // Removing before adding keeps one handler per card, however often a deck is registered;
        // otherwise one tap would call DrawCardClicked several times.
        card->OnStaticCardInteracted.Remove(pile, &ConsumeCard::DrawCardClicked);
        card->OnStaticCardInteracted.Add(pile, &ConsumeCard::DrawCardClicked);
    }
}

void GondelConsumeCard::UnRegisterCardsClick(CardDeck* deck) {
    if (deck == nullptr)
        return;
    for (BaseCardPresenter* card : deck->GetAllCards())
        Unregistered(card);
}

void GondelConsumeCard::SetArrowState(const GondelDrawCardHighlightData& highlightData,
                                      bool showArrow) {
    engine::GameObject* arrow = _arrowIndicator.Get();
    engine::RectTransform* rect = arrow != nullptr ? arrow->RectTransformOrNull() : nullptr;
    if (rect == nullptr)
        return;
    if (showArrow) {
        // An accumulated draw of 0 or 1 uses the regular height, 2 or more the floating deck
        // height.
        const float height = highlightData.AccumulatedDraw < 2
                                 ? _arrowIndicatorYPosRegularState
                                 : _arrowIndicatorYPosFloatingDeckState;
        // Only the height changes: the arrow stays where the table put it.
        const engine::Vector3 at = rect->AnchoredPosition3D();
        rect->SetAnchoredPosition3D({at.x, height, at.z});
    }
    arrow->SetActive(showArrow);
}

void GondelConsumeCard::DestroyFloatingDeck() {
    // Lowered by hand so that nobody goes on waiting for a move whose cards are being cleared. The
    // tap handlers come off before ClearDeck, because they are found by going through the deck's
    // cards.
    IsAnimating() = false;
    CardDeck* floating = _floatingCardDeck.Get();
    UnRegisterCardsClick(floating);
    if (floating != nullptr)
        floating->ClearDeck();
    if (GondelConsumeCardAnimation* animation = _consumeCardAnimation.Get())
        animation->Clear();
}

// Clears the animation's view and leaves the floating cards where they are, unlike
// DestroyFloatingDeck.
void GondelConsumeCard::DiscardPlusTwoView() {
    if (GondelConsumeCardAnimation* animation = _consumeCardAnimation.Get())
        animation->Clear();
}

engine::Task<void> GondelConsumeCard::SetCardsOnFloatingDeck(int32_t amountOfAccumulatedCards,
                                                             bool fromReconnect) {
    return Run(&GondelConsumeCard::ShowOnFloatingDeck, this, amountOfAccumulatedCards,
               fromReconnect);
}

// The amount is the total that should lie on the floating deck, not a number to add. MINUS_ONE
// changes nothing, and MINUS_TWO sends the whole floating deck back to the pile.
engine::Task<void> GondelConsumeCard::ShowOnFloatingDeck(int32_t amountOfAccumulatedCards,
                                                         bool fromReconnect) {
    if (IsAnimating()) {
        const auto timeout =
            std::chrono::milliseconds(static_cast<int64_t>(CONSUME_CARD_ANIM_TIMEOUT * 1000));
        engine::Task<bool> previous = engine::WaitUntil([] { return !IsAnimating(); }, {}, timeout);
        engine::Task<bool> waited = TaskUtils::DoTask(
            std::move(previous),
            "Waiting for previous consume card animation to aviod running in parallel",
            TaskType::None);
        const bool ended = co_await waited;
        // A move that ended just as the timeout came lets this one go on. If it is still marked as
        // running, the exception gives up this penalty's display.
        if (!ended && IsAnimating()) {
            // The earlier move is stuck: its mark goes, so that the next
            // penalty is not refused too.
            IsAnimating() = false;
            throw std::runtime_error("Waiting for previous consume card animation timed out");
        }
    }
    // Read after the wait, since these objects may have gone while it lasted.
    CardDeck* pile = _cardDeck.Get();
    CardDeck* floating = _floatingCardDeck.Get();
    GondelConsumeCardAnimation* animation = _consumeCardAnimation.Get();
    if (amountOfAccumulatedCards == MINUS_ONE)
        co_return;
    if (amountOfAccumulatedCards == MINUS_TWO) {
        // Held until the discard animation ends. The card move itself is not awaited: with
        // shouldAnimate false, MoveCards reaches no wait.
        AnimatingMark mark;
        if (floating != nullptr)
            engine::Forget(
                MoveCardFromDrawToFloatingDeck(floating->GetCardAmountInDeck(), floating, pile,
                                               amountOfAccumulatedCards, false, fromReconnect),
                "GondelConsumeCard.MoveCardFromDrawToFloatingDeck");
        if (animation != nullptr)
            co_await animation->DiscardPlusTwoAnimation(false);
        co_return;
    }
    if (amountOfAccumulatedCards == 0) {
        if (animation != nullptr)
            co_await animation->DiscardPlusTwoAnimation(true);
        co_return;
    }
    const int32_t floatingCount = floating != nullptr ? floating->GetCardAmountInDeck() : 0;
    // With 2 floating cards and 6 owed the result is -4, so four cards go from the pile to the
    // floating deck; with 6 floating and 2 owed, four go back. Equal numbers return before any
    // mark is set.
    const int32_t difference = floatingCount - amountOfAccumulatedCards;
    if (difference == 0)
        co_return;
    AnimatingMark mark;
    if (difference < 0)
        co_await MoveCardFromDrawToFloatingDeck(-difference, pile, floating,
                                                amountOfAccumulatedCards, true, fromReconnect);
    else
        co_await MoveCardFromDrawToFloatingDeck(difference, floating, pile,
                                                amountOfAccumulatedCards, true, fromReconnect);
}

engine::Task<void> GondelConsumeCard::MoveCardFromDrawToFloatingDeck(
    int32_t numberOfCards, CardDeck* fromDeck, CardDeck* toDeck, int32_t amountOfAccumulatedCards,
    bool shouldAnimate, bool fromReconnect) {
    return Run(&GondelConsumeCard::MoveCards, this, numberOfCards, engine::Ref<CardDeck>(fromDeck),
               engine::Ref<CardDeck>(toDeck), amountOfAccumulatedCards, shouldAnimate,
               fromReconnect);
}

engine::Task<void> GondelConsumeCard::MoveCards(int32_t numberOfCards,
                                                engine::Ref<CardDeck> fromDeck,
                                                engine::Ref<CardDeck> toDeck,
                                                int32_t amountOfAccumulatedCards,
                                                bool shouldAnimate, bool fromReconnect) {
    std::vector<BaseCardPresenter*> moved;
    engine::RectTransform* pileRect = DeckPosition();
    for (int32_t i = 0; i < numberOfCards; ++i) {
        CardDeck* from = fromDeck.Get();
        CardDeck* to = toDeck.Get();
        // A deck that runs out gives null and the round is skipped, so fewer cards than asked for
        // may be moved.
        BaseCardPresenter* card = from != nullptr ? from->GetCard() : nullptr;
        MitigateDeckSize();
        if (card == nullptr || to == nullptr)
            continue;
        to->AddObject(card);
        // A tween still running on the card would go on changing it and overwrite the pose set
        // below.
        engine::Tweens::Kill(card->GameObject());
        engine::RectTransform* rect = card->Rect();
        if (rect != nullptr) {
            if (pileRect != nullptr)
                rect->SetParent(pileRect, engine::KeepWorld::No);
            // Position, scale and rotation are all set afresh, because the new parent was taken
            // without keeping the world pose.
            rect->SetAnchoredPosition3D(_cardAnchoredPosition);
            rect->SetLocalScale(_cardScale);
            rect->SetLocalEulerAngles(engine::Vector3::Zero());
        }
        moved.push_back(card);
    }
    // A card that arrived on either deck is tappable there.
    RegisterCardsClick(_cardDeck.Get());
    RegisterCardsClick(_floatingCardDeck.Get());
    if (!moved.empty())
        moved.back()->ShowLogo(false);
    DebugLogUtils::Log("ShowingPlusTwoAnimation, amount of card total =" +
                           std::to_string(amountOfAccumulatedCards) + "," +
                           " number of cards to show " + std::to_string(numberOfCards),
                       LoggingLevel::Debug);
    // The caller's animating mark lasts until this animation ends. It gets the cards that were
    // really moved, along with the total owed.
    GondelConsumeCardAnimation* animation = _consumeCardAnimation.Get();
    if (shouldAnimate && animation != nullptr)
        co_await TaskUtils::DoTask(
            animation->PlusTwoAnimation(std::move(moved), amountOfAccumulatedCards, fromReconnect),
            "_consumeCardAnimation.PlusTwoAnimation", TaskType::Animation);
}
