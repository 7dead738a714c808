/*
 * Host reads the slot that SetHost overwrites, chosen by interface type; null empties it.
 */
#include "platform/contract/IPopupGameAdapter.h"

#include "platform/contract/AdapterHostSlot.h"

IPopupGameAdapter* IPopupGameAdapter::Host() {
    return AdapterHostSlot<IPopupGameAdapter>();
}

void IPopupGameAdapter::SetHost(IPopupGameAdapter* host) {
    AdapterHostSlot<IPopupGameAdapter>() = host;
}
