#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/events/UiEvent.h"

namespace engine {

// Plays a video from a URL. This platform has no video decoder: Prepare
// never completes, Prepared is never raised, Play leaves IsPlaying false,
// and the first call that would need a decoder says so once in a Debug line.
// Callers written for a real player (wait for Prepared, then Play) simply
// show nothing.
class VideoPlayer : public Component {
public:
    const std::string& Url() const { return m_url; }
    void SetUrl(std::string url) { m_url = std::move(url); }
    bool IsPrepared() const { return false; }
    bool IsPlaying() const { return false; }

    void Prepare();
    void Play();
    void Pause() {}
    void Stop() {}

    UiEvent<>& Prepared() { return m_prepared; }

private:
    void SayUnsupported();

    std::string m_url;
    bool m_said = false;
    UiEvent<> m_prepared;
};

}  // namespace engine
