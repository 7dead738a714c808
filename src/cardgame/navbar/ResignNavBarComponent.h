#pragma once

#include <any>

#include "cardgame/navbar/NavBarComponent.h"

// The nav bar's resign entry. Its button is bound to the bar presenter's
// ResignButtonPressed, which the nav-bar step hears; the entry itself only
// logs that it was set up.
class ResignNavBarComponent : public NavBarComponent {
public:
    // "ResignNavBarComp" at Debug level.
    void Init(const std::any& context) override;
    void SetComponentView() override {}
    void Reconnect() override {}
};
