#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "gondel/lobby/root/EconomyType.h"

// The balance panels of a lobby tab screen: of its four holders it shows
// exactly the one of the game's current economy when it first starts (the
// legacy panels for energy, also without a game root) and hides the other
// three. The holders are scene data; a missing one is skipped.
class GondelLobbyTabScreen : public engine::Component {
public:
    engine::Ref<engine::GameObject> _legacyBalancePanelsHolder;
    engine::Ref<engine::GameObject> _gemsEconomyBalancePanelsHolder;
    engine::Ref<engine::GameObject> _coinsEconomyBalancePanelHolder;
    engine::Ref<engine::GameObject> _craftingTokenEconomyBalancePanelHolder;

    void SetCurrencyPanels();

    // The holder shown for each economy type, the same rule for every view of
    // the balance panels; others are hidden.
    static void ShowBalancePanels(EconomyType economy, engine::GameObject* legacy,
                                  engine::GameObject* gems, engine::GameObject* coins,
                                  engine::GameObject* craftingToken);

protected:
    void Start() override;
};
