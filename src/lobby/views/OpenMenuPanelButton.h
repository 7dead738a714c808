#pragma once

#include "engine/core/Component.h"

// The lobby's menu icon: a tap opens every side menu panel. Its button is
// the one on its own object, bound in code when the icon is created. Main
// thread only.
class OpenMenuPanelButton : public engine::Component {
public:
    virtual void OnClick();

protected:
    void Created() override;
};
