#pragma once

#include <filesystem>
#include <utility>

namespace engine {

// A font file, opened by the text renderer. This record only names the file.
class Font {
public:
    static constexpr const char* TypeName = "Font";

    explicit Font(std::filesystem::path file) : m_file(std::move(file)) {}

    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
};

}  // namespace engine
