#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/events/Event.h"
#include "platform/contract/QuarloPopupAddMode.h"

class ILobbyTabsPanel;
class IMSInteractionZone;
class IMSDecision;
struct LobbyTableModel;

// The game's in-app-message actions and decisions, registered (replacing
// any earlier ones) when the component first starts: play (109), the
// pre-game popup with bet 2 (117), the variant table's pre-game popup (17),
// the cashier as an action (1) and as a decision (7), and direct buy (2).
// A play or pre-game action with no table to play on logs an Error line,
// starts nothing and answers false. Main thread only.
class GondelIMS : public engine::Component {
public:
    static constexpr int32_t ACTION_PLAY = 109;
    static constexpr int32_t ACTION_OPEN_PREGAME_POPUP_BETS_X2 = 117;
    static constexpr int32_t ACTION_OPEN_PREGAME_VARIANT_POPUP = 17;
    static constexpr int32_t ACTION_OPEN_CASHIER = 1;
    static constexpr int32_t ACTION_DIRECT_BUY = 2;
    static constexpr int32_t DECISION_OPEN_CASHIER = 7;
    static constexpr const char* REVIVE_BANNER_LOCATION = "E2";
    static constexpr const char* NO_ADD_MODE_TEMPLATE = "FBB";
    static constexpr const char* CASHIER_TAB = "IMSBuyPage";
    static constexpr const char* NO_TABLE_LINE = "No lobby table to play on: nothing started";

    // The lobby's tab panel (an ILobbyTabsPanel component); unset outside
    // the lobby.
    engine::Ref<engine::Component> tabsPanelView;

    // The zone's table (parsed from its first action's dynamic content), or
    // without a zone the highest non-special table the player may enter,
    // handed back in lobbyTableModel; then closes every popup. True when
    // the pre-game popup was started (not awaited): there is a table and a
    // pre-game controller. leaveCrafting leaves a shown village first.
    bool TryShowPreGamePopup(const std::shared_ptr<IMSInteractionZone>& interactionZone,
                             bool variantTable, bool leaveCrafting,
                             std::shared_ptr<LobbyTableModel>& lobbyTableModel,
                             int32_t specificBetValue);

    // The add mode of a direct buy from the zone; none for template "FBB".
    static std::optional<QuarloPopupAddMode> DirectBuyAddMode(const IMSInteractionZone& zone);

protected:
    void Start() override;

private:
    ILobbyTabsPanel* TabsPanel() const;
    // The cashier over the popups: true when a tab panel was there to open.
    bool OpenCashierFromAction();
    void OpenCashier();
    void RegisterHandlers();
};
