/*
 * Fills one row of a tables list and, on a press, hands the row's table id to the callback given
 * to Init.
 */
#include "lobby/views/TabTablesTableView.h"

#include <cstdint>
#include <utility>

#include "engine/ui/Text.h"
#include "lobby/model/LobbyModels.h"

void TabTablesTableView::Init(const LobbyTableModel& lobbyTableModel,
                              ButtonClickedCallback callback) {
    buttonClicked = std::move(callback);
    // Whole quantities: 3,000,000,000 coins must not read as a negative
    // 32-bit number.
    const int64_t energy = lobbyTableModel.EnergyAmount();
    // Energy 5 with a bet of 1000 shows 5; energy 0 shows 1000.
    const int64_t amount = energy >= 1 ? energy : lobbyTableModel.BetAmount();
    if (engine::Text* text = buyIn.Get())
        text->SetText(std::to_string(amount));
    tableID = std::to_string(lobbyTableModel.TableId);
}

void TabTablesTableView::ButtonClicked() {
    // Calling an empty std::function would throw.
    if (buttonClicked)
        buttonClicked(tableID);
}
