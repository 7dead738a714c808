#pragma once

#include <any>
#include <memory>

#include "cardgame/navbar/NavBarComponent.h"
#include "engine/core/Ref.h"

struct LobbyTableModel;

namespace engine {
class Text;
}

// The nav bar's table entry: the chosen table's buy-in in the short amount
// format ("250K") and its target points as a plain number. Main thread only.
class TargetBuyInNavBarComponent : public NavBarComponent {
public:
    engine::Ref<engine::Text> _buyInText;
    engine::Ref<engine::Text> _targetText;

    // Takes GetTableData(), then SetComponentView.
    void Init(const std::any& context) override;
    // Writes the table's texts; leaves them as they are without a table.
    void SetComponentView() override;
    void Reconnect() override {}

    // The table the player chose in the lobby (the persistent root's
    // SelectedTableModel), or null without a root or a choice.
    virtual std::shared_ptr<LobbyTableModel> GetTableData();

    const std::shared_ptr<LobbyTableModel>& TableModel() const { return _tableModel; }

protected:
    std::shared_ptr<LobbyTableModel> _tableModel;
};
