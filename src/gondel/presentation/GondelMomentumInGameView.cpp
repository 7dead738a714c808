/*
 * Answers each landed icon on the client's seat: momentum cards first, then the haptic, then the
 * clip that shows them.
 */
#include "gondel/presentation/GondelMomentumInGameView.h"

#include "gondel/rules/players/GondelPlayer.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"

void GondelMomentumInGameView::OnTweenComplete(IPlayer* clientPlayer) {
    // Gives null for a null client too, so both seat calls are guarded.
    auto* seat = dynamic_cast<GondelPlayer*>(clientPlayer);
    if (seat != nullptr)
        seat->HandleMomentumCards(true, false);
    QO::C().Haptics().PlayPreset(HapticPresetKind::LightImpact);
    if (seat != nullptr)
        seat->PlayShowCardsAnimation();
}
