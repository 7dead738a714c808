#pragma once

#include <filesystem>
#include <utility>

namespace engine {

// A sound: its file and its length in seconds as the catalogue states it (0
// when unknown). Decoding comes with the audio backend.
class AudioClip {
public:
    static constexpr const char* TypeName = "AudioClip";

    AudioClip(std::filesystem::path file, double length)
        : m_file(std::move(file)), m_length(length) {}

    const std::filesystem::path& File() const { return m_file; }
    double Length() const { return m_length; }

private:
    std::filesystem::path m_file;
    double m_length;
};

}  // namespace engine
