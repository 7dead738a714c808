#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

class QuarloNameEditToolTipView;

namespace engine {
class Text;
}

// The profile's info page: the nickname (editable), the coins balance and
// the level of the signed-in user, refreshed each time it is enabled. Main
// thread only.
class ProfileSubpageUserData : public engine::Component {
public:
    virtual void OpenNameEditor();
    virtual void SetInitialData();

    engine::Ref<QuarloNameEditToolTipView> nameEditor;
    engine::Ref<engine::Text> userName;
    engine::Ref<engine::Text> userBalance;
    engine::Ref<engine::Text> userLevelText;
    engine::Ref<engine::GameObject> userStatsHolder;

protected:
    void Enabled() override;

private:
    engine::Task<void> OnNameChosen(std::string newNickname, bool wasAccepted);
    void HideEditor();
};
