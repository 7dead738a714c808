#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace engine {

// Game randomness: a seeded, repeatable generator (not for secrets; see
// SecureRandom). The static calls use the current world's generator, which
// the world seeds when it starts (the app from the clock, tests with a fixed
// value); until then it runs from a fixed seed. Main thread only.
class Random {
public:
    // A generator of its own, for code that makes a new generator per call.
    // Same seed, same sequence. Cheap to copy.
    class Generator {
    public:
        explicit Generator(uint64_t seed) : m_state(seed) {}

        // An integer in [min, maxExclusive); min when maxExclusive <= min.
        int Range(int min, int maxExclusive);
        // A float between min and maxInclusive, both ends included (also when
        // maxInclusive < min: then in [maxInclusive, min]).
        float Range(float min, float maxInclusive);
        // A float in [0, 1], both ends included.
        float Value();

    private:
        uint64_t Next();

        uint64_t m_state;
    };

    // Restarts the shared generator from seed.
    static void Seed(uint64_t seed);

    static int Range(int min, int maxExclusive);
    static float Range(float min, float maxInclusive);
    static float Value();

    static Generator NewGenerator(uint64_t seed) { return Generator(seed); }
};

// Unpredictable bytes from OpenSSL's CSPRNG, for the device id and anything
// else that must not be guessable. Any thread.
class SecureRandom {
public:
    // n random bytes; nullopt (with an Error line) when the generator fails or
    // n is too large for it. Zero bytes give an empty vector.
    static std::optional<std::vector<uint8_t>> Bytes(std::size_t n);
};

}  // namespace engine
