#include "platform/contract/IPopupGameAdapter.h"

#include "engine/core/WorldScoped.h"

namespace {

IPopupGameAdapter*& HostSlot() {
    static IPopupGameAdapter* host = nullptr;
    // A later world starts without a host, as a fresh run of the app would.
    engine::ResetWithWorld<IPopupGameAdapter>([] { host = nullptr; });
    return host;
}

}  // namespace

IPopupGameAdapter* IPopupGameAdapter::Host() {
    return HostSlot();
}

void IPopupGameAdapter::SetHost(IPopupGameAdapter* host) {
    HostSlot() = host;
}
