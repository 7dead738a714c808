#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "cardgame/cards/BaseCardPresenter.h"
#include "engine/core/Ref.h"
#include "gondel/rules/phases/GondelPlayerFreezeCardData.h"
#include "gondel/rules/specialcards/GondelSpecialCardWithMvp.h"

class GondelPlayer;

// A freeze card: the server says which cards of the other seat freeze and
// whether that seat misses turns; the client picks the card views, marks
// them frozen at once, flies a comet to each and then shows the seat frozen
// out, while the played card turns to the answer's colour. Main thread only.
class GondelFreezeBaseSpecialCard : public GondelSpecialCardWithMvp {
public:
    static constexpr const char* FREEZE_CARD_SOUND = "Freeze_Set_Card";

    using CometTargets = std::pair<std::optional<GondelPlayerFreezeCardData>,
                                   std::vector<engine::Ref<BaseCardPresenter>>>;

    // Nothing on the game's last card; otherwise the effect is loaded.
    engine::Task<void> ActivateCardFunctionPreCommand() override;
    // Nothing on the game's last card; otherwise the freeze sequence, not
    // awaited when the hand just emptied.
    engine::Task<void> ActivateCardFunctionPostCommand() override;
    bool IsPendingCommand() const override { return false; }
    std::string SetKeyedAssetKey() override { return "FreezeSpecialCardMVP"; }

    // The seat's freeze record and the card views to freeze; none without.
    virtual CometTargets GetCometTargets() { return {}; }
    virtual void FreezeOtherPlayer(int32_t /*freezeTurnsAmount*/) {}

    engine::Task<void> DoThrowSequence();
    // Fire and forget: after _delayForChangeColorMil the played card takes
    // the answer's colour.
    void ChangeCardColor();
    static void PlayFreezeCardSound();
    static void PlayHaptic();

    int32_t DelayForChangeColorMil() const { return _delayForChangeColorMil; }

protected:
    // The answer's freeze record of the seat at that position; none without.
    std::optional<GondelPlayerFreezeCardData> FreezeDataOf(int32_t position) const;
    static void Mark(GondelPlayer* seat, int32_t freezeTurnsAmount);
    static bool IsFrozen(const BaseCardPresenter* card);

    int32_t _delayForChangeColorMil = 0;

private:
    engine::Task<void> ChangeCardColorLater();

    // The pre step is loading the effect.
    bool m_loading = false;
};
