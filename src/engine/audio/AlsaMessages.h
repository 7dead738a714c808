#pragma once

namespace engine {

// ALSA's library prints its own complaints ("ALSA lib pcm.c:...: Unknown PCM
// default", eight of them on a machine without sound) straight to stderr,
// beside the one Info line that says sound is off. RouteToDebugLog sends
// them to the engine's Debug lines instead (seen with --verbose).
//
// libasound is not linked: SDL loads it only when it tries the ALSA driver,
// so this loads it the same way (the process then shares one copy) and sets
// its error handler. Where libasound is absent nothing happens. Process-wide,
// idempotent; call before SDL's audio starts.
class AlsaMessages {
public:
    AlsaMessages() = delete;

    // True when ALSA's messages now go to the Debug log.
    static bool RouteToDebugLog();
};

}  // namespace engine
