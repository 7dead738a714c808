#include "engine/core/Random.h"

#include <openssl/rand.h>

#include <algorithm>
#include <climits>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

constexpr uint64_t kDefaultSeed = 0x5EEDF00DCAFEULL;

Random::Generator& Shared() {
    static Random::Generator generator(kDefaultSeed);
    return generator;
}

}  // namespace

// splitmix64: small, fast, and good enough for game randomness.
uint64_t Random::Generator::Next() {
    uint64_t z = (m_state += 0x9E3779B97F4A7C15ULL);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ULL;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBULL;
    return z ^ (z >> 31);
}

int Random::Generator::Range(int min, int maxExclusive) {
    if (maxExclusive <= min)
        return min;
    const uint64_t span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - min);
    // Reject the top remainder so that every value is equally likely.
    const uint64_t limit = UINT64_MAX - UINT64_MAX % span;
    uint64_t x = Next();
    while (x >= limit)
        x = Next();
    return static_cast<int>(min + static_cast<int64_t>(x % span));
}

float Random::Generator::Value() {
    // 24 random bits over 2^24 - 1 steps: exact in float, 0 and 1 both reachable.
    return static_cast<float>(Next() >> 40) / 16777215.0f;
}

float Random::Generator::Range(float min, float maxInclusive) {
    const float t = Value();
    const float v = min + (maxInclusive - min) * t;
    // Rounding may step just outside the ends; keep the promise.
    return std::clamp(v, std::min(min, maxInclusive), std::max(min, maxInclusive));
}

void Random::Seed(uint64_t seed) {
    Shared() = Generator(seed);
}

int Random::Range(int min, int maxExclusive) {
    return Shared().Range(min, maxExclusive);
}

float Random::Range(float min, float maxInclusive) {
    return Shared().Range(min, maxInclusive);
}

float Random::Value() {
    return Shared().Value();
}

std::optional<std::vector<uint8_t>> SecureRandom::Bytes(std::size_t n) {
    if (n > static_cast<std::size_t>(INT_MAX)) {
        Log::Error("SecureRandom: too many bytes requested: " + std::to_string(n));
        return std::nullopt;
    }
    std::vector<uint8_t> bytes(n);
    if (n == 0)
        return bytes;
    if (RAND_bytes(bytes.data(), static_cast<int>(n)) != 1) {
        Log::Error("SecureRandom: the random generator failed");
        return std::nullopt;
    }
    return bytes;
}

}  // namespace engine
