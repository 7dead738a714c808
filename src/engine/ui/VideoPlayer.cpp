#include "engine/ui/VideoPlayer.h"

#include "engine/core/Log.h"

namespace engine {

void VideoPlayer::SayUnsupported() {
    if (m_said)
        return;
    m_said = true;
    Log::Debug("VideoPlayer: video is not supported on this platform; '" + m_url +
               "' is not played");
}

void VideoPlayer::Prepare() {
    SayUnsupported();
}

void VideoPlayer::Play() {
    SayUnsupported();
}

}  // namespace engine
