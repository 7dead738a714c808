#pragma once

#include <string>
#include "engine/core/Component.h"

#include "engine/core/Ref.h"

namespace engine {
class Text;
}
class UserStatsModel;

// A panel that shows one figure of the player's statistics, filled once
// when it starts; it does not follow later changes. Before any statistics
// were fetched it stays as the screen left it.
class UserStatPanelBaseView : public engine::Component {
public:
    engine::Ref<engine::Text> _text;

    virtual void SetStatsView(const UserStatsModel& userStats) = 0;

protected:
    void Start() override;
    // Shows value on _text, when set.
    void Show(const std::string& value);
};
