#pragma once

namespace engine {

class Types;

// Registers engine.AudioSource for data: "clip" ({"asset": key} of an
// AudioClip), "loop", "mute" and "volume" (clamped to 0..1 like the
// setter); methods Play, Stop, Pause, UnPause, SetMute and SetVolume. Call
// once from main and from test fixtures; calling it again is harmless.
void RegisterAudioTypes(Types& types);

}  // namespace engine
