#pragma once

#include <memory>
#include <utility>

#include "engine/tasks/Routine.h"

// Runs inner to its end, then marks done; a routine stopped early marks it
// too, when its frame goes.
inline engine::Routine MarkWhenDone(engine::Routine inner, std::shared_ptr<bool> done) {
    struct Mark {
        std::shared_ptr<bool> done;
        ~Mark() { *done = true; }
    } mark{std::move(done)};
    co_yield std::move(inner);
}
