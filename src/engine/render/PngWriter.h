#pragma once

#include <cstdio>
#include <string>

struct SDL_Surface;

namespace engine {

// Writes a 32-bit surface (any channel order; no alpha mask reads as
// opaque) to `file` as an 8-bit RGBA PNG, one row at a time: beside zlib's
// state it holds two rows, never a copy of the picture, so that a snapshot
// of a full screen costs no second screen of memory. Leaves the file open.
// False, with `error` set to the reason, when the surface is not 32-bit,
// cannot be locked, zlib fails, or a write fails (the system's text).
bool WritePng(SDL_Surface& surface, std::FILE* file, std::string& error);

}  // namespace engine
