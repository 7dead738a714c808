/*
 * Answers in-app-message actions and decisions by opening the pre-game popup, a match, the cashier
 * or a direct purchase. Start registers one handler per id, and the three pre-game handlers share
 * TryShowPreGamePopup, which picks the table, clears popups and starts the new one. Both cashier
 * handlers end in OpenCashier, the action one after dealing with popups and crafting. Each handler
 * passes its callback on or calls it once, whatever the outcome.
 */
#include "gondel/lobby/root/GondelIMS.h"

#include <cctype>
#include <exception>
#include <string>
#include <utility>

#include "engine/core/Ref.h"
#include "engine/tasks/Forget.h"
#include "gondel/lobby/GondelGameBootController.h"
#include "gondel/lobby/pregame/PreGameController.h"
#include "gondel/lobby/root/GondelManager.h"
#include "lobby/ICraftingUIPortal.h"
#include "lobby/ILobbyTabsPanel.h"
#include "lobby/LobbyManager.h"
#include "lobby/model/LobbyModelParser.h"
#include "lobby/model/LobbyModels.h"
#include "lobby/model/LobbyTablesController.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSController.h"
#include "platform/adapter/QuarloPlatformPurchasingController.h"
#include "platform/common/ActionUtilities.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/logging/QuarloLogger.h"
#include "ui/QuarloPopupsManager.h"

namespace {

using Zone = std::shared_ptr<IMSInteractionZone>;
using Callback = QuarloIMSController::ActionCallback;
// Passed as the bet when the popup should not be opened on a particular one.
constexpr int32_t NO_SPECIFIC_BET = -1;
constexpr int32_t BET_X2 = 2;

// Picks the table from one of two sources. A zone that is given but has no usable content yields
// null and does not fall back to the highest table; that one is used only when there is no zone.
std::shared_ptr<LobbyTableModel> TableOf(const Zone& zone) {
    if (zone) {
        // The tests run left to right, and each guards the access in the next: the list, its first
        // entry, then that entry's content.
        const auto& actions = zone->ActionsList();
        if (!actions || actions->empty() || !actions->front() ||
            !actions->front()->DynamicContent())
            return nullptr;
        // Content from the server: one that is no table must not end the
        // handler before it answers.
        try {
            return LobbyModelParser::ParseLobbyTable(*actions->front()->DynamicContent(),
                                                     std::string());
        } catch (const std::exception& e) {
            QuarloLogger::Error(std::string("The zone's table could not be read: ") + e.what());
            return nullptr;
        }
    }
    const LobbyTablesController* tables = LobbyTablesController::Instance();
    return tables != nullptr ? tables->GetHighestAvailableTable(true) : nullptr;
}

void LeaveCraftingIfShown() {
    if (ICraftingUIPortal* portal = CraftingUIPortalSlot::Instance();
        portal != nullptr && portal->ShowingCrafting())
        portal->Leave();
}

}  // namespace

void GondelIMS::Start() {
    RegisterHandlers();
}

void GondelIMS::RegisterHandlers() {
    QuarloIMSController* ims = QuarloIMSController::Instance();
    if (ims == nullptr) {
        QuarloLogger::Warn("No in-app-message controller: the game's actions are not registered.");
        return;
    }
    // Handlers can be called after this component is gone, so they hold a Ref and not a bare this.
    // Those that need the component ask for it on each call and do without it when they get null.
    const engine::Ref<GondelIMS> self(this);
    ims->AddActionHandler(
        ACTION_PLAY,
        [self](const Zone&, int32_t, std::optional<QuarloPopupAddMode>, const Callback& callback) {
            GondelIMS* alive = self.Get();
            std::shared_ptr<LobbyTableModel> table;
            // The null zone makes TableOf choose the highest table. If a table is found but there
            // is no pre-game controller, the match starts directly, without the popup. The
            // callback hears true in both cases, since it reports whether a table was found and
            // not whether the popup was shown.
            const bool shown =
                alive != nullptr &&
                alive->TryShowPreGamePopup(nullptr, false, true, table, NO_SPECIFIC_BET);
            if (!shown && table)
                GondelGameBootController::Instance().StartGame(*table);
            ActionUtilities::SafeCall(callback, table != nullptr);
        },
        true);
    ims->AddActionHandler(
        ACTION_OPEN_PREGAME_POPUP_BETS_X2,
        [self](const Zone&, int32_t, std::optional<QuarloPopupAddMode>, const Callback& callback) {
            GondelIMS* alive = self.Get();
            std::shared_ptr<LobbyTableModel> table;
            // Unlike play, this has no fallback to a match: without a pre-game controller it
            // answers false, even when a table was found.
            const bool shown = alive != nullptr &&
                               alive->TryShowPreGamePopup(nullptr, false, false, table, BET_X2);
            ActionUtilities::SafeCall(callback, shown);
        },
        true);
    ims->AddActionHandler(
        ACTION_OPEN_PREGAME_VARIANT_POPUP,
        [self](const Zone& zone, int32_t, std::optional<QuarloPopupAddMode>,
               const Callback& callback) {
            GondelIMS* alive = self.Get();
            std::shared_ptr<LobbyTableModel> table;
            const bool shown = alive != nullptr && alive->TryShowPreGamePopup(
                                                       zone, true, false, table, NO_SPECIFIC_BET);
            ActionUtilities::SafeCall(callback, shown);
        },
        true);
    ims->AddActionHandler(
        ACTION_OPEN_CASHIER,
        [self](const Zone&, int32_t, std::optional<QuarloPopupAddMode>, const Callback& callback) {
            GondelIMS* alive = self.Get();
            ActionUtilities::SafeCall(callback, alive != nullptr && alive->OpenCashierFromAction());
        },
        true);
    ims->AddActionHandler(
        ACTION_DIRECT_BUY,
        [](const Zone& zone, int32_t index, std::optional<QuarloPopupAddMode>,
           const Callback& callback) {
            // No component is needed here, as DirectBuyAddMode is static. The callback goes along
            // to the purchase, which takes over the answer.
            const std::optional<QuarloPopupAddMode> mode =
                zone ? DirectBuyAddMode(*zone) : std::nullopt;
            QO::C().Purchasing().ExecuteDirectBuyAction(zone, index, mode, callback);
        },
        true);
    ims->AddDecisionHandler(
        DECISION_OPEN_CASHIER,
        [self](const std::shared_ptr<IMSDecision>&,
               const QuarloIMSController::DecisionCallback& callback) {
            // The decision's callback carries no result and is called even when the component is
            // gone, so the flow behind it can go on.
            if (GondelIMS* alive = self.Get())
                alive->OpenCashier();
            ActionUtilities::SafeCall(callback);
        },
        true);
}

bool GondelIMS::TryShowPreGamePopup(const std::shared_ptr<IMSInteractionZone>& interactionZone,
                                    bool variantTable, bool leaveCrafting,
                                    std::shared_ptr<LobbyTableModel>& lobbyTableModel,
                                    int32_t specificBetValue) {
    // Written before any return, so that after a false answer the caller can still tell a missing
    // table from a missing pre-game controller.
    lobbyTableModel = TableOf(interactionZone);
    // Nothing would take the player anywhere: the popup and the match both
    // need a table.
    if (!lobbyTableModel) {
        QuarloLogger::Error(NO_TABLE_LINE);
        return false;
    }
    // Popups are cleared before the controller is looked up, so a false answer that comes with a
    // table has already closed them. With no table they stay open.
    if (QuarloPopupsManager* popups = QuarloPopupsManager::Instance())
        popups->RemoveAllPopups();
    GondelManager* root = GondelManager::Instance();
    PreGameController* preGame = root != nullptr ? root->PreGameController() : nullptr;
    if (preGame == nullptr)
        return false;
    if (leaveCrafting)
        LeaveCraftingIfShown();
    // The popup is created by a task that nobody awaits, so true means that it was started, not
    // that it is on screen.
    engine::Forget(preGame->CreatePreGamePopup(lobbyTableModel, variantTable, specificBetValue),
                   "GondelIMS.CreatePreGamePopup");
    return true;
}

std::optional<QuarloPopupAddMode> GondelIMS::DirectBuyAddMode(const IMSInteractionZone& zone) {
    // The later tests override the earlier ones. Location "e2" is raised to "E2" and keeps other
    // popups open; template "FBB" then clears the mode even at that location. A zone that matches
    // neither replaces the other popups.
    std::optional<QuarloPopupAddMode> mode = QuarloPopupAddMode::ShowImmediatelyAndRemoveOther;
    std::string location = zone.Location().value_or("");
    for (char& c : location)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (location == REVIVE_BANNER_LOCATION)
        mode = QuarloPopupAddMode::ShowImmediatelyAndKeepOther;
    if (zone.TemplateId() == NO_ADD_MODE_TEMPLATE)
        mode = std::nullopt;
    return mode;
}

ILobbyTabsPanel* GondelIMS::TabsPanel() const {
    // Gives null both when the reference is unset and when the component is not a tab panel, so
    // callers need only one test.
    return dynamic_cast<ILobbyTabsPanel*>(tabsPanelView.Get());
}

bool GondelIMS::OpenCashierFromAction() {
    ILobbyTabsPanel* panel = TabsPanel();
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    if (panel != nullptr && popups != nullptr && popups->ShownPopups() > 0) {
        if (panel->IsCurrentTab(CASHIER_TAB)) {
            // Already on the cashier page: no slide comes to wait for.
            popups->ClosePopup(nullptr);
        } else {
            // The popup closes once the panel has slid to the cashier page.
            auto handler = std::make_shared<engine::ScopedSubscription>();
            *handler = panel->OnPageEndTransition().AddScoped([handler](int32_t, int32_t) {
                // Reset may destroy this callback together with its captured pointer, so a local
                // copy keeps the subscription object alive until the call is over. Captures must
                // not be used after the reset.
                const std::shared_ptr<engine::ScopedSubscription> self = handler;
                self->Reset();
                if (QuarloPopupsManager* shown = QuarloPopupsManager::Instance())
                    shown->ClosePopup(nullptr);
            });
        }
    }
    LeaveCraftingIfShown();
    OpenCashier();
    // Without a panel the cashier is still requested above, but the action is answered with false.
    return panel != nullptr;
}

void GondelIMS::OpenCashier() {
    LobbyManager::OpenCashierOn(TabsPanel());
}
