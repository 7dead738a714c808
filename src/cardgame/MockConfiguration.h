#pragma once

// The table's offline-mode settings, a data asset set in the table scene's
// template: with UseMockSocket the table talks to the offline mock of the
// game server instead of the server itself.
struct MockConfiguration {
    bool UseMockSocket = false;
};
