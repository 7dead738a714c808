/*
 * Keeps the chosen table as an id string in world-scoped storage and looks SelectedTableModel up
 * from it. Changing the id does not change the model: that follows only when
 * UpdateSelectedTableModel runs, directly or at the start of matchmaking.
 */
#include "gondel/flow/match/GondelTableController.h"

#include "device/Services.h"
#include "device/System.h"
#include "engine/core/WorldScoped.h"
#include "gondel/presentation/GondelMatchMakingPresenter.h"
#include "lobby/model/LobbyModels.h"
#include "lobby/model/LobbyTablesController.h"
#include "platform/logging/QuarloLogger.h"

namespace {

struct TableStatics {
    std::string selectedTableId;
};

}  // namespace

GondelTableController::~GondelTableController() = default;

std::string& GondelTableController::SelectedTableId() {
    return engine::WorldScoped<TableStatics>::GetOrCreate().selectedTableId;
}

void GondelTableController::ReconnectToTable(const std::string& tableID) {
    // Stored before the base call, so that anything it runs already sees the table being rejoined.
    SelectedTableId() = tableID;
    CoreTableController::ReconnectToTable(tableID);
}

// The callback captures this; holding the subscription in a member ends it together with the
// controller.
void GondelTableController::OnLogin(const Response& /*response*/) {
    // Each login replaces the subscription, so there is only ever one.
    m_startingMatchMaking = GondelMatchMakingPresenter::StartingMatchMaking().AddScoped(
        [this] { UpdateSelectedTableModel(); });
}

void GondelTableController::UpdateTableId() {
    LobbyTablesController* tables = LobbyTablesController::Instance();
    const auto table = tables != nullptr ? tables->GetHighestAvailableTable(true) : nullptr;
    if (table == nullptr) {
        QuarloLogger::Debug(NO_TABLE_LINE);
        return;
    }
    // The id is kept as decimal text: a TableId of 12 is stored as "12".
    SelectedTableId() = std::to_string(table->TableId);
    UpdateSelectedTableModel();
}

void GondelTableController::UpdateSelectedTableModel() {
    SelectedTableModel = GetTableModelWithId(SelectedTableId());
    if (const auto& system = device::Services::Current().System)
        system->SetScreenSleep(device::ScreenSleep::Never);
}
