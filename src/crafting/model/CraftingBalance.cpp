/*
 * Sets the token amount: 5 over 5 ends silently, 8 over 5 notifies.
 */
#include "crafting/model/CraftingBalance.h"

#include "platform/common/ActionUtilities.h"

void CraftingBalance::SetAmount(int64_t amount) {
    if (amount == _amount)
        return;
    _amount = amount;
    ActionUtilities::SafeCall(OnTokenBalanceUpdate);
}
