/*
 * Buffers engine log lines in one process-wide deque and renders them as text on request. The
 * first call to any public method builds the state and registers Keep with the engine's log, which
 * from then on feeds the deque. Formatting waits until GetLog, so keeping a line costs only a move
 * and perhaps a drop from the front.
 */
#include "platform/logging/QuarloLogQueue.h"

#include <algorithm>
#include <cstddef>
#include <deque>
#include <limits>

#include "engine/core/Log.h"

namespace {

const char* TypeName(engine::LogType type) {
    switch (type) {
        case engine::LogType::Error:
            return "Error";
        case engine::LogType::Assert:
            return "Assert";
        case engine::LogType::Warning:
            return "Warning";
        case engine::LogType::Log:
            return "Log";
        case engine::LogType::Exception:
            return "Exception";
    }
    return "Log";
}

// A kept line: the message as the engine's log raised it, taken over
// without a copy; GetLog puts it in its one-line form.
struct KeptLine {
    engine::LogType type;
    std::string message;
};

struct QueueState {
    std::deque<KeptLine> logQueue;
    int32_t logQueueSize = static_cast<int32_t>(QuarloLogQueue::kDefaultQueueLength);

    static void Keep(engine::LogType type, std::string&& message);

    void Attach() { engine::Log::SetKeeper(&QueueState::Keep); }
    void Detach() { engine::Log::SetKeeper(nullptr); }
};

// First use attaches the keeper.
QueueState& State() {
    static QueueState* state = [] {
        auto* created = new QueueState();  // lives as long as the process, like the log event
        created->Attach();
        return created;
    }();
    return *state;
}

void QueueState::Keep(engine::LogType type, std::string&& message) {
    QueueState& state = State();
    if (state.logQueueSize < 1)
        return;
    // Makes room before adding: with a size of 3 and 3 lines held, one goes and the new line
    // brings the count back to 3.
    while (state.logQueue.size() >= static_cast<size_t>(state.logQueueSize))
        state.logQueue.pop_front();
    state.logQueue.push_back(KeptLine{type, std::move(message)});
}

}  // namespace

std::string QuarloLogQueue::GetLog() {
    const QueueState& state = State();
    std::string out;
    for (size_t i = 0; i < state.logQueue.size(); ++i) {
        if (i > 0)
            out += '\n';
        const KeptLine& kept = state.logQueue[i];
        out += '[';
        out += TypeName(kept.type);
        out += "] ";
        const size_t start = out.size();
        out += kept.message;
        // Starts after the prefix just added, so the '\n' between entries survives: a Warning
        // "a\nb" becomes "[Warning] a b".
        std::replace(out.begin() + static_cast<std::ptrdiff_t>(start), out.end(), '\n', ' ');
    }
    return out;
}

void QuarloLogQueue::SetQueueSize(int32_t n) {
    QueueState& state = State();
    if (n < 1) {
        // With the keeper off, this notice does not come back through Keep. It is attached again
        // even though nothing is kept now, because Keep returns early at a size below 1 and a
        // later positive size then needs no other step.
        state.Detach();
        engine::Log::Write(engine::LogType::Log,
                           "Can't add logs to queue anymore - queue size is too small.");
        state.Attach();
        state.logQueue.clear();
    } else {
        while (state.logQueue.size() > static_cast<size_t>(n))
            state.logQueue.pop_front();
    }
    state.logQueueSize = n;
}

int32_t QuarloLogQueue::QueueSize() {
    return State().logQueueSize;
}

void QuarloLogQueue::RefreshQueueSizeFromRemoteConfig(const RemoteLongReader& getLong) {
    const int64_t value =
        getLong ? getLong(kQueueLengthKey, kDefaultQueueLength) : kDefaultQueueLength;
    // 5000000000 becomes 2147483647, where a bare cast would give 705032704. A value below 1 takes
    // SetQueueSize's clearing branch.
    SetQueueSize(static_cast<int32_t>(std::clamp<int64_t>(
        value, std::numeric_limits<int32_t>::min(), std::numeric_limits<int32_t>::max())));
}
