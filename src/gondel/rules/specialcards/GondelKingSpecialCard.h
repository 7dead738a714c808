#pragma once

#include <string>

#include "engine/core/Ref.h"
#include "gondel/rules/specialcards/GondelSpecialCardWithMvp.h"

class SpecialCardPresenter;

// The client's king card: the player must go on with a highlighted card and
// may not draw, the accumulated draw is reset and its display goes back to
// 0, and the king effect plays on its own. Main thread only.
class GondelKingSpecialCard : public GondelSpecialCardWithMvp {
public:
    static constexpr const char* PLAY_HIGHLIGHTED_CARD = "Play a highlighted card";

    // DrawDisabled, the reset marked; not on the game's last card: the
    // effect loaded and AnimateKing set going.
    engine::Task<void> ActivateCardFunctionPreCommand() override;
    // The placement of accumulated draw 0, not awaited.
    engine::Task<void> ActivateCardFunctionPostCommand() override;
    bool IsPendingCommand() const override { return false; }
    std::string SetKeyedAssetKey() override { return "KingSpecialCard"; }

    // 300 ms, then the king effect.
    engine::Task<void> AnimateKing();
    // The loaded effect as a king presenter: Init, its clip's length, then
    // the effect destroyed ("_specialCardPresenter is not
    // SpecialCardKingPresenter" without one).
    static engine::Task<void> PlayKingEffect(engine::Ref<SpecialCardPresenter> loaded);
};
