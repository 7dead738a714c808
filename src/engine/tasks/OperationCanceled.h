#pragma once

#include <stdexcept>
#include <string>

namespace engine {

// Thrown by a wait in OnCancel::Throw mode and by awaiting a cancelled task.
// A task that ends with it (or a type derived from it) reads IsCanceled(), and
// Forget logs it at Debug only: a cancellation ends a flow quietly.
class OperationCanceled : public std::runtime_error {
public:
    OperationCanceled() : std::runtime_error("The operation was canceled.") {}
    explicit OperationCanceled(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace engine
