#pragma once

#include <optional>
#include <string>

#include "engine/core/Duration.h"

namespace engine {

// A sound that sources play: its name (the catalogue key) and its length.
// The length comes from the decoder or from the catalogue's "length";
// without either it is 1 s, with a Warn line, so that timing still works.
// Immutable; shared by the sources that play it (std::shared_ptr).
class AudioClip {
public:
    AudioClip(std::string name, std::optional<Duration> length);

    const std::string& Name() const { return m_name; }
    Duration Length() const { return m_length; }

private:
    std::string m_name;
    Duration m_length;
};

}  // namespace engine
