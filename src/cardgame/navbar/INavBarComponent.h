#pragma once

#include <any>

// An entry of the match's nav bar. The bar's presenter calls Init on every
// entry under it when the bar is built; the context is what the nav-bar step
// passes (the match record, an IGameDataProvider*).
class INavBarComponent {
public:
    virtual ~INavBarComponent() = default;

    virtual void Init(const std::any& context) = 0;
};
