#pragma once

#include <string>

// The app's own device id, shared by the login and the state controller:
// "generated-" followed by 26 characters of A-Z, a-z and 0-9, drawn from the
// cryptographic random source, made once per installation and kept under
// "device_id" in the device's stored settings.
//
// The id identifies the player's account to the server, so it is never
// written to a log line and never put into a URL. Main thread only.
class DeviceIdentity {
public:
    static constexpr const char* STORED_KEY = "device_id";
    static constexpr const char* PREFIX = "generated-";
    static constexpr int RANDOM_LENGTH = 26;

    DeviceIdentity() = delete;

    // The stored id, or a new one that is stored at once. Empty (with an
    // Error line, nothing stored) only when the random source fails.
    static std::string ReadOrCreate();
    // A new id; empty when the random source fails.
    static std::string Generate();
};
