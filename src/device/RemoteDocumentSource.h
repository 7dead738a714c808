#pragma once

#include <optional>
#include <string>

#include "engine/tasks/Task.h"

namespace device {

// Where a remote-settings service gets its document from: the content host
// over HTTP in the app (HttpDocumentSource), a script in tests.
class RemoteDocumentSource {
public:
    virtual ~RemoteDocumentSource() = default;

    // The document's text, or nullopt when it could not be had (the source
    // writes the reason in a log line). Completes on the main thread.
    virtual engine::Task<std::optional<std::string>> Load(const std::string& url) = 0;
};

}  // namespace device
