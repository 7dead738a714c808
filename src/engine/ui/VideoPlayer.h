#pragma once

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/events/UiEvent.h"

namespace engine {

// Plays a video from a URL. This platform has no video decoder: Prepare
// never completes, Prepared is never raised, Play leaves IsPlaying false,
// and the first call that would need a decoder says so once in a Debug line.
// Callers written for a real player (wait for Prepared, then Play) simply
// show nothing.
//
// A backend factory (tests) stands in for a decoder: every player that has
// none yet takes one from it at its first call, and the backend decides
// when the video is prepared (RaisePrepared) and whether it plays.
class VideoPlayer : public Component {
public:
    class Backend {
    public:
        virtual ~Backend() = default;
        virtual void Prepare(VideoPlayer& player) = 0;
        virtual void Play() = 0;
        virtual void Pause() = 0;
        virtual void Stop() = 0;
        virtual bool IsPrepared() const = 0;
        virtual bool IsPlaying() const = 0;
    };
    using BackendFactory = std::function<std::unique_ptr<Backend>()>;
    // Replaces the factory for players that have no backend yet; an empty
    // one restores the decoder-less behaviour.
    static void SetBackendFactory(BackendFactory factory);

    const std::string& Url() const { return m_url; }
    void SetUrl(std::string url) { m_url = std::move(url); }
    bool IsPrepared();
    bool IsPlaying();

    void Prepare();
    void Play();
    void Pause();
    void Stop();

    UiEvent<>& Prepared() { return m_prepared; }
    // For backends: the video is ready to play.
    void RaisePrepared() { m_prepared.Invoke(); }

private:
    void SayUnsupported();
    Backend* GetBackend();

    std::string m_url;
    bool m_said = false;
    UiEvent<> m_prepared;
    std::unique_ptr<Backend> m_backend;
};

}  // namespace engine
