#pragma once

#include <cstdint>
#include <vector>

#include "gondel/rules/specialcards/GondelFreezeBaseSpecialCard.h"

// The client's freeze card: the play goes out at once while the card sounds
// and its particles start; the answer names how many of the next seat's
// face-down cards freeze, and the client picks which views at random.
class GondelFreezeSpecialCard : public GondelFreezeBaseSpecialCard {
public:
    // "R" on the game's last card; otherwise the effect, sound, haptic and
    // particles.
    engine::Task<void> ActivateCardFunctionPreCommand() override;
    // On the game's last card the play waits for that "R", so the message
    // carries it instead of an empty choice.
    bool IsPendingCommand() const override { return IsGameLastCard(); }
    // Particles not yet started stay off, then the freeze.
    engine::Task<void> ActivateCardFunctionPostCommand() override;
    CometTargets GetCometTargets() override;
    void FreezeOtherPlayer(int32_t freezeTurnsAmount) override;

    // Cards not frozen first, then frozen ones, each group in a random
    // order, up to amountOfElements; only Gondel cards.
    static std::vector<engine::Ref<BaseCardPresenter>> GetRandomElements(
        const std::vector<BaseCardPresenter*>& allCards, int32_t amountOfElements);

private:
    GondelPlayer* OtherSeat() const;
};
