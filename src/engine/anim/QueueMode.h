#pragma once

namespace engine {

// When a queued clip of a ClipPlayer starts: CompleteOthers once every clip
// playing now has ended, PlayNow at once (beside the others).
enum class QueueMode { CompleteOthers, PlayNow };

}  // namespace engine
