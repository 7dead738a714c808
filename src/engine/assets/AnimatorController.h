#pragma once

#include <filesystem>
#include <utility>

namespace engine {

// An animator controller's file (states, clips, transitions), read by the
// animator. This record only names the file.
class AnimatorController {
public:
    static constexpr const char* TypeName = "AnimatorController";

    explicit AnimatorController(std::filesystem::path file) : m_file(std::move(file)) {}

    const std::filesystem::path& File() const { return m_file; }

private:
    std::filesystem::path m_file;
};

}  // namespace engine
