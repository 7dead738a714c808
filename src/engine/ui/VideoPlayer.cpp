/*
 * Forwards each call to a backend that GetBackend creates on demand. Without one, the queries
 * answer false, Prepare and Play log a single line per player, and Pause and Stop do nothing.
 */
#include "engine/ui/VideoPlayer.h"

#include "engine/core/Log.h"

namespace engine {

namespace {

VideoPlayer::BackendFactory& Factory() {
    // Built on first use, so a factory may be set even during static initialisation.
    static VideoPlayer::BackendFactory factory;
    return factory;
}

}  // namespace

void VideoPlayer::SetBackendFactory(BackendFactory factory) {
    Factory() = std::move(factory);
}

VideoPlayer::Backend* VideoPlayer::GetBackend() {
    // An empty factory is not called, as that would throw. While there is no backend each call
    // tries again; once made, it is kept.
    if (!m_backend && Factory())
        m_backend = Factory()();
    return m_backend.get();
}

void VideoPlayer::SayUnsupported() {
    if (m_said)
        return;
    m_said = true;
    Log::Debug("VideoPlayer: video is not supported on this platform; '" + m_url +
               "' is not played");
}

bool VideoPlayer::IsPrepared() {
    Backend* backend = GetBackend();
    return backend != nullptr && backend->IsPrepared();
}

bool VideoPlayer::IsPlaying() {
    Backend* backend = GetBackend();
    return backend != nullptr && backend->IsPlaying();
}

void VideoPlayer::Prepare() {
    if (Backend* backend = GetBackend())
        backend->Prepare(*this);
    else
        SayUnsupported();
}

void VideoPlayer::Play() {
    if (Backend* backend = GetBackend())
        backend->Play();
    else
        SayUnsupported();
}

void VideoPlayer::Pause() {
    if (Backend* backend = GetBackend())
        backend->Pause();
}

void VideoPlayer::Stop() {
    if (Backend* backend = GetBackend())
        backend->Stop();
}

}  // namespace engine
