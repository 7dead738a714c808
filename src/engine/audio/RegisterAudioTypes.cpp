/*
 * Ties the names used in data to AudioSource's members, so a changed string breaks data that uses
 * the old one. Mute and volume appear both as properties and as methods through the same setters,
 * which keeps the clamping and the no-change check in both.
 */
#include "engine/audio/RegisterAudioTypes.h"

#include "engine/audio/AudioSource.h"
#include "engine/data/Types.h"

namespace engine {

void RegisterAudioTypes(Types& types) {
    types.Component<AudioSource>("engine.AudioSource")
        .Property("clip", &AudioSource::Clip, &AudioSource::SetClip)
        .Property("loop", &AudioSource::Loop, &AudioSource::SetLoop)
        .Property("mute", &AudioSource::Mute, &AudioSource::SetMute)
        .Property("volume", &AudioSource::Volume, &AudioSource::SetVolume)
        .Method("Play", &AudioSource::Play)
        .Method("Stop", &AudioSource::Stop)
        .Method("Pause", &AudioSource::Pause)
        .Method("UnPause", &AudioSource::UnPause)
        .Method("SetMute", &AudioSource::SetMute)
        .Method("SetVolume", &AudioSource::SetVolume);
}

}  // namespace engine
