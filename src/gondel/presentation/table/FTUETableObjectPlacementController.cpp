/*
 * Puts one thrown card on the tutorial's table. The untyped object first becomes placement data,
 * then one coroutine takes the card through the inherited placement steps: counter, ids, target,
 * discard pile, throw. A typed throw is tried and awaited; the regular throw is the fallback when
 * that attempt answers false.
 */
#include "gondel/presentation/table/FTUETableObjectPlacementController.h"

#include <utility>

#include "cardgame/services/TaskUtils.h"
#include "engine/tasks/Forget.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/rules/cards/GondelConsumeCard.h"

engine::Task<void> FTUETableObjectPlacementController::PlaceObjectOnTable(const std::any& obj,
                                                                          bool player) {
    // The object is converted here and Place takes the data by value, so the coroutine never reads
    // obj itself.
    return Run(&FTUETableObjectPlacementController::Place, this, PlacementDataOf(obj), player);
}

engine::Task<void> FTUETableObjectPlacementController::Place(CardTablePlacementData data,
                                                             bool player) {
    if (auto* pile = dynamic_cast<GondelConsumeCard*>(consumeCard.Get()))
        engine::Forget(pile->SetCardsOnFloatingDeck(data.AccumulatedDraw, false),
                       "GondelConsumeCard.SetCardsOnFloatingDeck");
    // An empty reference fails the cast just as a presenter of another type does, so both end at
    // the check below.
    auto* card = dynamic_cast<GondelCardPresenter*>(data.CardPresenter.Get());
    if (card == nullptr || card->Card() == nullptr)
        co_return;
    const PlacementIds ids = IdsOf(data, *card, player);
    engine::Ref<engine::RectTransform> target(GetTargetPosition(ids, *card, data, false));
    UpdateDiscardPile(card, data.ShouldMitigateCardPile, false);

    engine::Ref<GondelCardPresenter> flying(card);
    auto typedThrow = TryThrowAnimation(ids.placementId, flying, target, data);
    // False sends the card on to the regular throw; true must not, or the same card would be
    // thrown twice.
    const bool typed = co_await TaskUtils::DoTask(std::move(typedThrow), "TryThrowAnimation",
                                                  TaskType::Animation, true);
    // The tutorial's director goes on while the card is still flying.
    if (!typed)
        engine::Forget(DoRegularThrow(flying, target, data.ShouldRotate), "RegularThrow");
}

engine::RectTransform* FTUETableObjectPlacementController::GetPlayedObjectTargetPosition(
    bool /*player*/) {
    return _cardsPosition.Get();
}

void FTUETableObjectPlacementController::DestroyTableObjects() {
    DestroyPiles();
}
