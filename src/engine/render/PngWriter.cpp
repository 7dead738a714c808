/*
 * Writes the whole surface by running the row writer's three steps in turn; the first to fail
 * stops the chain and leaves its reason in `error`.
 */
#include "engine/render/PngWriter.h"

#include <SDL2/SDL.h>

#include "engine/render/PngRowWriter.h"

namespace engine {

bool WritePng(SDL_Surface& surface, std::FILE* file, std::string& error) {
    if (surface.format->BytesPerPixel != 4 || surface.w <= 0 || surface.h <= 0) {
        error = "not a 32-bit picture";
        return false;
    }
    PngRowWriter writer(file, error);
    return writer.Begin(surface.w, surface.h) && writer.Rows(surface, 0, surface.h) && writer.End();
}

}  // namespace engine
