#pragma once

// The table's offline-mode settings, a data asset ("gondel-data/1" of type
// MockConfiguration) that the table scene's template names by key: with
// UseMockSocket the table talks to the offline mock of the game server
// instead of the server itself.
struct MockConfiguration {
    bool UseMockSocket = false;
};
