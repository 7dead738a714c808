#pragma once

#include <filesystem>
#include <utility>

namespace engine {

// A texture: its image file. Decoding comes with the renderer.
class Texture {
public:
    static constexpr const char* TypeName = "Texture";

    explicit Texture(std::filesystem::path file) : m_file(std::move(file)) {}

    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
};

}  // namespace engine
