#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Duration.h"

namespace engine {

// A sound that audio sources play: its name (the catalogue key, or the
// file's stem for a clip made from a file alone), the file it is read from
// (empty for a clip made in code) and its length. The length comes from the
// decoder or from the catalogue's "length"; without either it is 1 s, with a
// Warn line, so that timing still works. Immutable; shared by the sources
// that play it (std::shared_ptr).
class AudioClip {
public:
    static constexpr const char* TypeName = "AudioClip";

    // A clip without a file. A missing or negative length is 1 s (Warn).
    AudioClip(std::string name, std::optional<Duration> length);
    // A clip of `file` named by `name`. A missing or negative length is 1 s
    // (Warn).
    AudioClip(std::string name, std::filesystem::path file, std::optional<Duration> length);
    // A clip of `file`, named by its stem, `lengthSeconds` long; 0 or less
    // means unknown (1 s, Warn).
    AudioClip(std::filesystem::path file, double lengthSeconds);

    const std::string& Name() const { return m_name; }
    const std::filesystem::path& File() const { return m_file; }
    Duration Length() const { return m_length; }

    // The encoded sound itself, for a clip that came out of an archive: its
    // File() then names it inside the archive and is no path on disk. Null
    // for clips read from files.
    using Data = std::shared_ptr<const std::vector<uint8_t>>;
    const Data& EncodedData() const { return m_data; }
    void SetEncodedData(Data data) { m_data = std::move(data); }

private:
    std::string m_name;
    std::filesystem::path m_file;
    Duration m_length;
    Data m_data;
};

}  // namespace engine
