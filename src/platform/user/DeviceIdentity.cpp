/*
 * Supplies the installation's persistent id: ReadOrCreate prefers the stored one, and otherwise
 * stores what Generate draws from random bytes.
 */
#include "platform/user/DeviceIdentity.h"

#include <string_view>

#include "engine/core/Random.h"
#include "engine/storage/Prefs.h"
#include "platform/logging/QuarloLogger.h"

namespace {
constexpr std::string_view ALPHABET =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
}

std::string DeviceIdentity::ReadOrCreate() {
    engine::KeyValueStore& store = engine::Prefs::Store();
    std::string id = store.GetString(STORED_KEY);
    if (!id.empty()) {
        QuarloLogger::Debug("Device id found in the stored settings.");
        return id;
    }
    id = Generate();
    // Leaves before SetString, so a failure stores nothing and the next call tries again.
    if (id.empty()) {
        QuarloLogger::Error("Could not generate a device id: the random source failed.");
        return id;
    }
    QuarloLogger::Debug("Generated a new device id.");
    store.SetString(STORED_KEY, id);
    return id;
}

std::string DeviceIdentity::Generate() {
    std::string id(PREFIX);
    // Bytes of 248 and above are dropped so that every character is equally
    // likely (248 = 4 * 62).
    constexpr unsigned limit = 4 * ALPHABET.size();
    // The finished id has 10 + 26 = 36 characters.
    while (id.size() < std::string_view(PREFIX).size() + RANDOM_LENGTH) {
        // Asks for 52 bytes to fill 26 places. Only 8 of 256 byte values are rejected, so one
        // round is nearly always enough.
        const auto bytes = engine::SecureRandom::Bytes(RANDOM_LENGTH * 2);
        if (!bytes)
            return {};
        for (uint8_t b : *bytes) {
            if (b >= limit)
                continue;
            // Byte 65, for example, gives 65 % 62 = 3, the letter D.
            id.push_back(ALPHABET[b % ALPHABET.size()]);
            if (id.size() == std::string_view(PREFIX).size() + RANDOM_LENGTH)
                break;
        }
    }
    return id;
}
