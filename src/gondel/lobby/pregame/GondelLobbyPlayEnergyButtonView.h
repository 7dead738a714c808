#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "gondel/lobby/manager/LobbyAnalyticsEventProvider.h"
#include "gondel/lobby/pregame/GondelPreGamePopupEnergyButtonView.h"

namespace engine {
class RectTransform;
class Text;
}  // namespace engine

// The lobby's main play button: the player's level ("Level 10" for 9 games
// won), the currency icon of the economy (of the buy-in once it is known:
// the price names what the match takes), and the entry cost only when
// pressing it pays and starts at once (the player gets no pre-game popup).
// A press reports the lobby's play analytics, then opens the pre-game popup
// for its table, or starts the match directly without a pre-game
// controller. Main thread only.
class GondelLobbyPlayEnergyButtonView : public GondelPreGamePopupEnergyButtonView {
public:
    static constexpr const char* LEVEL = "Lobby/Table/Level";

    // Set in the template.
    engine::Ref<engine::Text> _levelText;
    engine::Ref<engine::GameObject> _energyIcon;
    engine::Ref<engine::GameObject> _gemIcon;
    engine::Ref<engine::GameObject> _coinIcon;
    engine::Ref<engine::RectTransform> _buyInLayoutGroupRectTransform;

    bool ShowEntryCost() const override { return !HavePreGamePopup(); }
    void UpdateView() override;
    void UpdateEntryCostText() override;
    void ButtonClicked() override;
    void EnterGame() override;

    // The game root has (or now makes) a pre-game controller.
    static bool HavePreGamePopup();
    void UpdateLevelText();

protected:
    void Created() override;

private:
    std::unique_ptr<LobbyAnalyticsEventProvider> _analyticsEventProvider;
};
