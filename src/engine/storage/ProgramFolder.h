#pragma once

#include <filesystem>

namespace engine {

// The folder of the running program's executable. The build writes what it
// generates (packed bundles) into its own tree beside the programs, so a
// program of any build tree finds the files of that tree here. Empty when the
// system does not say where the program is.
std::filesystem::path ProgramFolder();

}  // namespace engine
