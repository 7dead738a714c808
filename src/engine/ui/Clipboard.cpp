#include "engine/ui/Clipboard.h"

#include <SDL2/SDL.h>

namespace engine {

namespace {

std::string& Memory() {
    static std::string text;
    return text;
}

// SDL's clipboard needs its video subsystem (a display); headless runs keep
// the text in memory.
bool UseSdl() {
    return SDL_WasInit(SDL_INIT_VIDEO) != 0;
}

}  // namespace

void Clipboard::SetText(const std::string& text) {
    Memory() = text;
    if (UseSdl())
        SDL_SetClipboardText(text.c_str());
}

std::string Clipboard::GetText() {
    if (UseSdl() && SDL_HasClipboardText()) {
        char* raw = SDL_GetClipboardText();
        std::string text = raw ? raw : "";
        SDL_free(raw);
        return text;
    }
    return Memory();
}

}  // namespace engine
