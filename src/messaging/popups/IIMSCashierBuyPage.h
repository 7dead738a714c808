#pragma once

#include <functional>

struct Cashier;

// The buy page a cashier popup carries on its template, as the popup sees
// it: the shop's page lives in a room above the messages, so it is reached
// through this face.
class IIMSCashierBuyPage {
public:
    virtual ~IIMSCashierBuyPage() = default;
    // Fills the page with cashier (not owned, read now) and calls
    // onInstantiate once the page's content was placed.
    virtual void FillCashierPage(const Cashier* cashier, std::function<void()> onInstantiate) = 0;
};
