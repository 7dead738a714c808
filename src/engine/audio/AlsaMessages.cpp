#include "engine/audio/AlsaMessages.h"

#include <dlfcn.h>

#include <cstdarg>
#include <cstdio>
#include <mutex>
#include <string>

#include "engine/core/Log.h"

namespace engine {

namespace {

// The shape of snd_lib_error_handler_t, without ALSA's headers.
using AlsaErrorHandler = void (*)(const char* file, int line, const char* function, int err,
                                  const char* format, ...);
using SetAlsaErrorHandler = int (*)(AlsaErrorHandler handler);

// Same text as ALSA's own handler, as a Debug line. ALSA may call it on
// SDL's audio thread; Log::Debug takes any thread.
void AlsaToDebugLog(const char* file, int line, const char* function, int /*err*/,
                    const char* format, ...) {
    char text[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(text, sizeof text, format, args);
    va_end(args);
    Log::Debug(std::string("ALSA lib ") + (file ? file : "") + ":" + std::to_string(line) + ":(" +
               (function ? function : "") + ") " + text);
}

}  // namespace

bool AlsaMessages::RouteToDebugLog() {
    static bool routed = false;
    static std::once_flag once;
    std::call_once(once, [] {
        // Kept loaded for the process: the handler stays installed.
        void* library = ::dlopen("libasound.so.2", RTLD_NOW | RTLD_LOCAL);
        if (library == nullptr)
            return;
        auto set =
            reinterpret_cast<SetAlsaErrorHandler>(::dlsym(library, "snd_lib_error_set_handler"));
        routed = set != nullptr && set(&AlsaToDebugLog) == 0;
    });
    return routed;
}

}  // namespace engine
