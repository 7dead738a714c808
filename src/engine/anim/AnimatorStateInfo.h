#pragma once

#include <cstdint>
#include <string_view>

#include "engine/anim/AnimatorHash.h"

namespace engine {

// A snapshot of one layer's current (or next) state, as Animator reports it.
// A default-constructed info (no state) has zero hashes and length.
class AnimatorStateInfo {
public:
    AnimatorStateInfo() = default;
    AnimatorStateInfo(int32_t shortNameHash, int32_t fullPathHash, float length,
                      float normalizedTime, float speed, bool loop)
        : m_shortNameHash(shortNameHash),
          m_fullPathHash(fullPathHash),
          m_length(length),
          m_normalizedTime(normalizedTime),
          m_speed(speed),
          m_loop(loop) {}

    int32_t ShortNameHash() const { return m_shortNameHash; }
    // The hash of "Layer name.State name".
    int32_t FullPathHash() const { return m_fullPathHash; }
    // True when name is the state's short name or its full path.
    bool IsName(std::string_view name) const {
        const int32_t h = AnimatorHash(name);
        return m_shortNameHash != 0 && (h == m_shortNameHash || h == m_fullPathHash);
    }
    // Seconds of one pass: the clip's length over |speed| (1 s without a clip).
    float Length() const { return m_length; }
    // Passes played: 0 at the start, 1 at the end of the first pass, and on
    // past 1 while the state stays current.
    float NormalizedTime() const { return m_normalizedTime; }
    float Speed() const { return m_speed; }
    bool Loop() const { return m_loop; }

private:
    int32_t m_shortNameHash = 0;
    int32_t m_fullPathHash = 0;
    float m_length = 0;
    float m_normalizedTime = 0;
    float m_speed = 1;
    bool m_loop = false;
};

}  // namespace engine
