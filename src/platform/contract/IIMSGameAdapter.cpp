#include "platform/contract/IIMSGameAdapter.h"

#include "engine/core/WorldScoped.h"

namespace {

IIMSGameAdapter*& HostSlot() {
    static IIMSGameAdapter* host = nullptr;
    // A later world starts without a host, as a fresh run of the app would.
    engine::ResetWithWorld<IIMSGameAdapter>([] { host = nullptr; });
    return host;
}

}  // namespace

IIMSGameAdapter* IIMSGameAdapter::Host() {
    return HostSlot();
}

void IIMSGameAdapter::SetHost(IIMSGameAdapter* host) {
    HostSlot() = host;
}
