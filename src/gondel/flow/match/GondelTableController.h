#pragma once

#include <string>

#include "cardgame/table/CoreTableController.h"
#include "engine/events/Event.h"

// The game's table controller: remembers the lobby table of the next or
// current match, picks the highest table the player may enter and refreshes
// the selected table's model whenever matchmaking starts (from the first
// login on, until it is destroyed). Main thread only.
class GondelTableController : public CoreTableController {
public:
    static constexpr const char* NO_TABLE_LINE =
        "RoomsPanelModel is empty Parsing error/Server error";

    GondelTableController() = default;
    ~GondelTableController() override;

    // Id (decimal text) of the table of the next or current match; kept per
    // world, so it outlives every controller of the run.
    static std::string& SelectedTableId();

    void ReconnectToTable(const std::string& tableID) override;
    void OnLogin(const Response& response) override;

    // Selects the highest normal table the player may enter; with none, a
    // Debug line and the selection kept.
    void UpdateTableId();
    // The model of SelectedTableId, and the screen kept awake for the match.
    void UpdateSelectedTableModel();

private:
    engine::ScopedSubscription m_startingMatchMaking;
};
