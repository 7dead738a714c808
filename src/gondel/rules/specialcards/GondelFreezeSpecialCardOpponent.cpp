/*
 * Plays the opponent's freeze from the server's answer, in the post step. That step awaits the
 * base's pre step, stops the effect's particles, awaits ShowCard, and then starts the base's post
 * step without waiting for it. GetCometTargets turns the card kinds named in the answer into
 * concrete cards of the client's hand, with GetCardsToFreeze matching kinds and
 * GetElementsForCardType picking among equal copies. Both the targets and the freeze marks find
 * the hand's owner through ClientSeat.
 */
#include "gondel/rules/specialcards/GondelFreezeSpecialCardOpponent.h"

#include <algorithm>
#include <any>
#include <memory>
#include <random>

#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/services/TaskUtils.h"
#include "cardgame/table/IGameDataProvider.h"
#include "cardgame/table/IViewDirector.h"
#include "engine/tasks/Forget.h"
#include "gondel/presentation/animations/SpecialCardFreezePresenter.h"
#include "gondel/rules/messages/GondelPlayCardCommandDTO.h"
#include "gondel/rules/players/GondelPlayer.h"

engine::Task<void> GondelFreezeSpecialCardOpponent::ActivateCardFunctionPostCommand() {
    // Held in the coroutine frame so the behaviour stays alive across the awaits below, even if
    // its handler lets go of it.
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    auto base = GondelFreezeBaseSpecialCard::ActivateCardFunctionPreCommand();
    co_await base;
    // The cast also gives null when no presenter is loaded, so a missing effect or one of another
    // type skips the stop and the card is still shown.
    if (auto* presenter = dynamic_cast<SpecialCardFreezePresenter*>(_specialCardPresenter.Get()))
        presenter->StopParticlesSystem();
    co_await ShowCard();
    // Started only once the card is placed, and not awaited, so the opponent's step ends while the
    // freeze still runs.
    engine::Forget(GondelFreezeBaseSpecialCard::ActivateCardFunctionPostCommand(),
                   "Opponent freeze");
}

engine::Task<void> GondelFreezeSpecialCardOpponent::ShowCard() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    BaseCardPresenter* card = DataContainer.Card.Get();
    // Created first but awaited last, so the sound, haptic, reveal and colour change do not wait
    // for the placement to finish. With no card, a completed task takes its place and the await
    // below has nothing to wait for.
    engine::Task<void> placement =
        card != nullptr ? PlaceOnTable(std::any(card)) : engine::CompletedTask();
    PlayFreezeCardSound();
    PlayHaptic();
    RevealOnTable();
    ChangeCardColor();
    co_await TaskUtils::DoTask(std::move(placement), "Finish placing freeze card on table",
                               TaskType::None);
}

void GondelFreezeSpecialCardOpponent::LastCardSpecialBehaviorPostThrow() {
    const auto* record =
        dynamic_cast<const GondelPlayCardCommandDTO*>(DataContainer.PlayCardCommandDto.get());
    // With no answer, or a record of another type, CardUsageData and the card's look stay as they
    // are.
    if (record == nullptr)
        return;
    // An answer without additional data leaves CardUsageData empty, and ChangeCardVisuals then
    // returns without touching the card.
    CardUsageData = record->PlayedCardData.AdditionalData.value_or(std::string());
    ChangeCardVisuals();
}

void GondelFreezeSpecialCardOpponent::ChangeCardVisuals() {
    BaseCardPresenter* card = DataContainer.Card.Get();
    BaseCardModel* model = card != nullptr ? card->GetModel() : nullptr;
    if (model == nullptr || !model->Card || CardUsageData.empty())
        return;
    // The colour goes into the model itself, so later readers of the card see it too. It must be
    // written before the copy below, which is what the view is redrawn from.
    model->Card->Type = CardUsageData;
    const Card shown = *model->Card;
    card->InitView(shown);
}

// Null when the provider or the player director is missing, or when the client's player is not a
// GondelPlayer.
GondelPlayer* GondelFreezeSpecialCardOpponent::ClientSeat() const {
    IGameDataProvider* provider = DataContainer.GameDataProvider;
    IPlayerDirector* players = provider != nullptr ? provider->PlayerDirector() : nullptr;
    return players != nullptr ? dynamic_cast<GondelPlayer*>(players->GetClientPlayer()) : nullptr;
}

GondelFreezeBaseSpecialCard::CometTargets GondelFreezeSpecialCardOpponent::GetCometTargets() {
    GondelPlayer* seat = ClientSeat();
    if (seat == nullptr)
        return {};
    std::optional<GondelPlayerFreezeCardData> data = FreezeDataOf(seat->GetPosition());
    if (!data)
        return {};
    // Must run before data is moved into the result, because FrozenCards is read here.
    std::vector<engine::Ref<BaseCardPresenter>> targets = GetCardsToFreeze(
        seat->GetAllCardsFromPlayer(), data->FrozenCards, seat->GetAllCardTypesFromPlayer());
    return {std::move(data), std::move(targets)};
}

void GondelFreezeSpecialCardOpponent::FreezeOtherPlayer(int32_t freezeTurnsAmount) {
    Mark(ClientSeat(), freezeTurnsAmount);
}

// Works kind by kind, so the result follows the order of playerCardTypes. Each kind must be listed
// there once, since a repeated kind would be processed again and could choose the same cards
// twice. If the hand holds three copies of one kind and the answer names it twice, copies has 3
// entries, named is 2, and two of the three are chosen. A kind the answer names but
// playerCardTypes lacks adds nothing.
std::vector<engine::Ref<BaseCardPresenter>> GondelFreezeSpecialCardOpponent::GetCardsToFreeze(
    const std::vector<BaseCardPresenter*>& allCards, const std::vector<Card>& cardTypesToFreeze,
    const std::vector<Card>& playerCardTypes) {
    const auto same = [](const Card& a, const Card& b) {
        return a.Type == b.Type && a.Value == b.Value;
    };
    std::vector<engine::Ref<BaseCardPresenter>> chosen;
    for (const Card& kind : playerCardTypes) {
        std::vector<BaseCardPresenter*> copies;
        for (BaseCardPresenter* card : allCards)
            if (card != nullptr && card->Card() != nullptr && same(*card->Card(), kind))
                copies.push_back(card);
        // The answer repeats a kind once for each card to freeze, so the number of equal entries
        // is the amount.
        const auto named = std::count_if(cardTypesToFreeze.begin(), cardTypesToFreeze.end(),
                                         [&](const Card& c) { return same(c, kind); });
        for (engine::Ref<BaseCardPresenter>& card :
             GetElementsForCardType(copies, static_cast<int32_t>(named)))
            chosen.push_back(std::move(card));
    }
    return chosen;
}

// Frozen cards are used only when the others run out. With two cards not frozen, two frozen and an
// amount of 3, both unfrozen ones come first in random order, then the first frozen one. An amount
// above the number of copies returns them all.
std::vector<engine::Ref<BaseCardPresenter>> GondelFreezeSpecialCardOpponent::GetElementsForCardType(
    const std::vector<BaseCardPresenter*>& allCards, int32_t amountOfCardsToFreeze) {
    std::vector<BaseCardPresenter*> notFrozen;
    std::vector<BaseCardPresenter*> frozen;
    for (BaseCardPresenter* card : allCards)
        (IsFrozen(card) ? frozen : notFrozen).push_back(card);
    std::mt19937 random(std::random_device{}());
    std::shuffle(notFrozen.begin(), notFrozen.end(), random);
    std::vector<engine::Ref<BaseCardPresenter>> chosen;
    // The size is cast to a signed type so that a zero or negative amount chooses nothing; an
    // unsigned comparison would turn a negative amount into a huge limit.
    for (BaseCardPresenter* card : notFrozen)
        if (static_cast<int32_t>(chosen.size()) < amountOfCardsToFreeze)
            chosen.emplace_back(card);
    for (BaseCardPresenter* card : frozen)
        if (static_cast<int32_t>(chosen.size()) < amountOfCardsToFreeze)
            chosen.emplace_back(card);
    return chosen;
}
