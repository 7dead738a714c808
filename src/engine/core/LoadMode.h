#pragma once

namespace engine {

// How LoadScene treats the scenes already loaded: Single unloads all but the
// persistent scene and makes the new one active; Additive only adds it.
enum class LoadMode { Single, Additive };

}  // namespace engine
