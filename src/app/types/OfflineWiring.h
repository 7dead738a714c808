#pragma once

// What an offline run sets before its first frame: no request reaches any
// host (engine::OfflineMode), and the start-up signs in the table's mock
// user (the "MockConfiguration" data asset's QoUserMockWrapper) through
// QuarloStartupWiring::OfflineUser. Main thread only, per world.
class OfflineWiring {
public:
    OfflineWiring() = delete;

    static void Install();
};
