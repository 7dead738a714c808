#pragma once

#include "engine/core/Ref.h"
#include "lobby/tabs/TabsButtonView.h"

namespace engine {
class GameObject;
}

// A tab button that also shows a claim label while its tab is unselected,
// unlocked and its badge text is a whole number (something to collect).
class TabsButtonViewWithClaimText : public TabsButtonView {
public:
    void SetTabSelected(bool isSelected, bool isLocked) override;
    void OnTabStatusChanged() override;

    engine::Ref<engine::GameObject> _claimText;

private:
    void UpdateClaimText();

    bool _isTabSelected = false;
};
