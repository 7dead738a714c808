#pragma once

namespace engine {

// What a wait that takes a CancellationToken does when the token is cancelled.
enum class OnCancel {
    Return,  // the wait completes normally with its default result (false, T{})
    Throw,   // the wait ends with OperationCanceled
};

}  // namespace engine
