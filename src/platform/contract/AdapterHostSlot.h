#pragma once

#include "engine/core/WorldScoped.h"

// The slot behind an adapter interface's Host() and SetHost(): the running
// host's adapter of that interface, or null. A later world starts without a
// host, as a fresh run of the app would.
template <typename Adapter>
Adapter*& AdapterHostSlot() {
    static Adapter* host = nullptr;
    engine::ResetWithWorld<Adapter>([] { host = nullptr; });
    return host;
}
