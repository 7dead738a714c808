#pragma once

#include <string>

#include "gondel/rules/specialcards/GondelSpecialCardWithMvp.h"

// The client's lucky-draw card: its throw sounds and buzzes unless it ends
// the match; the pick itself happens in the lucky-draw overlay. It loads no
// effect presenter.
class GondelLuckyDrawSpecialCard : public GondelSpecialCardWithMvp {
public:
    static constexpr const char* THROW_SOUND = "LuckDrawThrow";

    engine::Task<void> ActivateCardFunctionPreCommand() override;
    engine::Task<void> ActivateCardFunctionPostCommand() override;
    void Reconnect() override {}
    bool IsPendingCommand() const override { return _isPendingCommand; }
    std::string SetKeyedAssetKey() override { return {}; }

private:
    bool _isPendingCommand = false;
};
