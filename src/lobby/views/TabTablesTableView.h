#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class Text;
}
struct LobbyTableModel;

// One row of a tables list: its buy-in (the table's energy when it takes
// energy, else its coins, whole 64-bit quantities) and the table's id, which
// a press of the row's button hands to the list.
class TabTablesTableView : public engine::Component {
public:
    using ButtonClickedCallback = std::function<void(const std::string& tableId)>;

    ButtonClickedCallback buttonClicked;
    engine::Ref<engine::Text> buyIn;
    std::string tableID;

    void Init(const LobbyTableModel& lobbyTableModel, ButtonClickedCallback callback);
    // Bound to the row's button: the callback with tableID, when one is set.
    void ButtonClicked();
};
