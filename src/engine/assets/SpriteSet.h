#pragma once

#include <filesystem>
#include <utility>

namespace engine {

// A set of sprites in one file, read by the UI that shows them. This record only names the file.
class SpriteSet {
public:
    static constexpr const char* TypeName = "SpriteSet";

    explicit SpriteSet(std::filesystem::path file) : m_file(std::move(file)) {}

    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
};

}  // namespace engine
