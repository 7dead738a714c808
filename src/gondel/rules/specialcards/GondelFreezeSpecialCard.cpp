/*
 * Plays the client's freeze card against the next seat round the table. It adds sound, haptics and
 * particles around the base steps and supplies the two hooks the base sequence calls: the targets
 * before the comets and the seat freeze after them. The answer gives the number of cards to
 * freeze, and the views that show it are picked at random here.
 */
#include "gondel/rules/specialcards/GondelFreezeSpecialCard.h"

#include <algorithm>
#include <memory>
#include <random>

#include "cardgame/players/IPlayerDirector.h"
#include "cardgame/table/IGameDataProvider.h"
#include "gondel/presentation/animations/SpecialCardFreezePresenter.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "gondel/rules/players/GondelPlayer.h"

engine::Task<void> GondelFreezeSpecialCard::ActivateCardFunctionPreCommand() {
    if (IsGameLastCard()) {
        // The base step is not run on the game's last card, so no effect is loaded and no sound or
        // haptic plays.
        CardUsageData = "R";
        co_return;
    }
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    auto base = GondelFreezeBaseSpecialCard::ActivateCardFunctionPreCommand();
    co_await base;
    // Placed after the awaited load, so a load that throws leaves the card without sound, haptic
    // or particles.
    PlayFreezeCardSound();
    PlayHaptic();
    if (auto* presenter = dynamic_cast<SpecialCardFreezePresenter*>(_specialCardPresenter.Get()))
        presenter->StartParticlesSystem();
}

engine::Task<void> GondelFreezeSpecialCard::ActivateCardFunctionPostCommand() {
    std::shared_ptr<GondelSpecialCard> self = weak_from_this().lock();
    if (auto* presenter = dynamic_cast<SpecialCardFreezePresenter*>(_specialCardPresenter.Get()))
        presenter->DoNotPlayParticles();
    auto base = GondelFreezeBaseSpecialCard::ActivateCardFunctionPostCommand();
    co_await base;
}

// The seat after the client, wrapping round: with two players a client at 1 gives (1 + 1) % 2 = 0.
// The count test also keeps the modulo from dividing by zero.
GondelPlayer* GondelFreezeSpecialCard::OtherSeat() const {
    IGameDataProvider* provider = DataContainer.GameDataProvider;
    IPlayerDirector* players = provider != nullptr ? provider->PlayerDirector() : nullptr;
    IPlayer* client = players != nullptr ? players->GetClientPlayer() : nullptr;
    const int32_t count = players != nullptr ? players->GetNumberOfPlayers() : 0;
    if (client == nullptr || count < 1)
        return nullptr;
    return dynamic_cast<GondelPlayer*>(
        players->GetPlayerByPosition((client->GetPosition() + 1) % count));
}

// Each call draws anew, so the base sequence calls it once and keeps the result for marking and
// comets alike.
GondelFreezeBaseSpecialCard::CometTargets GondelFreezeSpecialCard::GetCometTargets() {
    GondelPlayer* seat = OtherSeat();
    if (seat == nullptr)
        return {};
    std::optional<GondelPlayerFreezeCardData> data = FreezeDataOf(seat->GetPosition());
    if (!data)
        return {};
    std::vector<engine::Ref<BaseCardPresenter>> targets =
        GetRandomElements(seat->GetAllCardsFromPlayer(), data->AmountOfCardsFrozen);
    // data is moved from here, so its amount has to be read before this line.
    return {std::move(data), std::move(targets)};
}

void GondelFreezeSpecialCard::FreezeOtherPlayer(int32_t freezeTurnsAmount) {
    Mark(OtherSeat(), freezeTurnsAmount);
}

// Cards not yet frozen are used up before frozen ones: for 3 out of two unfrozen and four frozen
// cards, both unfrozen ones and one frozen card are chosen. An amount above the hand size gives
// every eligible card, and zero or less gives none.
std::vector<engine::Ref<BaseCardPresenter>> GondelFreezeSpecialCard::GetRandomElements(
    const std::vector<BaseCardPresenter*>& allCards, int32_t amountOfElements) {
    std::vector<BaseCardPresenter*> notFrozen;
    std::vector<BaseCardPresenter*> frozen;
    for (BaseCardPresenter* card : allCards) {
        if (dynamic_cast<GondelCardPresenter*>(card) == nullptr)
            continue;
        (IsFrozen(card) ? frozen : notFrozen).push_back(card);
    }
    std::mt19937 random(std::random_device{}());
    std::shuffle(notFrozen.begin(), notFrozen.end(), random);
    std::shuffle(frozen.begin(), frozen.end(), random);
    std::vector<engine::Ref<BaseCardPresenter>> chosen;
    for (BaseCardPresenter* card : notFrozen)
        if (static_cast<int32_t>(chosen.size()) < amountOfElements)
            chosen.emplace_back(card);
    for (BaseCardPresenter* card : frozen)
        if (static_cast<int32_t>(chosen.size()) < amountOfElements)
            chosen.emplace_back(card);
    return chosen;
}
