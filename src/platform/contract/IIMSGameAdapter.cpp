/*
 * Both accessors share the slot selected by this interface type; SetHost overwrites its raw
 * pointer.
 */
#include "platform/contract/IIMSGameAdapter.h"

#include "platform/contract/AdapterHostSlot.h"

IIMSGameAdapter* IIMSGameAdapter::Host() {
    return AdapterHostSlot<IIMSGameAdapter>();
}

void IIMSGameAdapter::SetHost(IIMSGameAdapter* host) {
    AdapterHostSlot<IIMSGameAdapter>() = host;
}
