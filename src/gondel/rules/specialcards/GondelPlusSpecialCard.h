#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "gondel/presentation/animations/SpecialCardPlusPresenter.h"
#include "gondel/rules/specialcards/GondelSpecialCardWithMvp.h"

// The plus card: its effect plays the clip of the card's colour. The
// client's effect runs on its own while the play goes on. Main thread only.
class GondelPlusSpecialCard : public GondelSpecialCardWithMvp {
public:
    // ShowPlusCard; the play is sent at once.
    engine::Task<void> ActivateCardFunctionPreCommand() override;
    bool IsPendingCommand() const override { return false; }
    std::string SetKeyedAssetKey() override { return "PlusSpecialCardMVP"; }

    // Loads the effect once and keeps it as a plus presenter; true when
    // there is none ("_specialCardComp is null").
    engine::Task<bool> GetPlusPresenter();
    // The effect's clip in the played card's colour.
    engine::Task<void> AnimatePlus();
    // Not on the game's last card: the client starts AnimatePlus and goes on.
    virtual engine::Task<void> ShowPlusCard();

protected:
    engine::Ref<SpecialCardPlusPresenter> _specialCardComp;
};
