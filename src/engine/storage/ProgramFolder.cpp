/*
 * Resolves the Linux link /proc/self/exe to the running executable and takes its parent folder.
 */
#include "engine/storage/ProgramFolder.h"

#include <system_error>

namespace engine {

std::filesystem::path ProgramFolder() {
    std::error_code ec;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (ec)
        return {};
    return program.parent_path();
}

}  // namespace engine
