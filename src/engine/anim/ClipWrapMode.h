#pragma once

namespace engine {

// What a clip player does when a clip reaches its length: Once stops it (and
// rewinds), Loop plays on, ClampForever holds the last frame and keeps
// reading as playing.
enum class ClipWrapMode { Once, Loop, ClampForever };

}  // namespace engine
