/*
 * Joins two behaviours on one card: the inherited colour pick, then a GondelPlusTwoSpecialCard
 * created for this play. The pre step runs the pick and the helper's pre step while the card
 * counts as a plus-two, then puts the card's own data back. The post step and Reconnect pass on to
 * the helper once it exists.
 */
#include "gondel/rules/specialcards/GondelPlusTwoChangeColorSpecialCard.h"

#include "cardgame/services/TaskUtils.h"

engine::Task<std::optional<Card>> GondelPlusTwoChangeColorSpecialCard::DoChangeColorCard() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    std::optional<Card> saved = ShowAsPlusTwo();
    auto base = GondelChangeColorSpecialCard::ActivateCardFunctionPreCommand();
    co_await base;
    co_return saved;
}

engine::Task<void> GondelPlusTwoChangeColorSpecialCard::ActivateCardFunctionPreCommand() {
    if (IsGameLastCard()) {
        // No pick takes place on the last card, so the play carries the default colour.
        CardUsageData = DEFAULT_COLOR;
        co_return;
    }
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    const std::optional<Card> saved = co_await DoChangeColorCard();
    // Must be owned by a shared_ptr, because its post step locks weak_from_this to stay alive
    // through its waits.
    _plusTwoSpecialCard = std::make_shared<GondelPlusTwoSpecialCard>(2);
    // Assigned after the pick, so the helper starts with the container as the pick left it.
    _plusTwoSpecialCard->DataContainer = DataContainer;
    std::shared_ptr<GondelPlusTwoSpecialCard> plusTwo = _plusTwoSpecialCard;
    co_await TaskUtils::DoTask(plusTwo->ActivateCardFunctionPreCommand(),
                               " plusTwoSpecialCard.ActivateCardFunctionPreCommand()",
                               TaskType::General);
    if (saved)
        RestoreCard(*saved);
}

engine::Task<void> GondelPlusTwoChangeColorSpecialCard::ActivateCardFunctionPostCommand() {
    // The helper is null until the pick has finished, and there is then no plus-two step to run.
    if (IsGameLastCard() || !_plusTwoSpecialCard)
        co_return;
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    std::shared_ptr<GondelPlusTwoSpecialCard> plusTwo = _plusTwoSpecialCard;
    co_await TaskUtils::DoTask(plusTwo->ActivateCardFunctionPostCommand(),
                               "plusTwoSpecialCard.ActivateCardFunctionPostCommand()",
                               TaskType::General);
}

void GondelPlusTwoChangeColorSpecialCard::Reconnect() {
    GondelChangeColorSpecialCard::Reconnect();
    // During the pick there is no helper yet, so only the inherited reconnect runs.
    if (_plusTwoSpecialCard)
        _plusTwoSpecialCard->Reconnect();
}
