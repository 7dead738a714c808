#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "device/RemoteDocumentSource.h"
#include "engine/net/HttpClient.h"

namespace device {

// Loads a remote-settings document with a GET on the HTTP client. Any answer
// other than a completed exchange (status below 400) is a failure, logged at
// Warn with the client's error text. Shares the client with its other users.
// Main thread only.
class HttpDocumentSource : public RemoteDocumentSource {
public:
    // The largest document read; a larger body fails the load as "Response
    // body too large".
    static constexpr size_t kMaxDocumentBytes = 1024 * 1024;

    // client: the HTTP client to use (kept alive by this source); null makes
    // one at the first load.
    // timeoutSeconds: whole-exchange time-out of each request.
    HttpDocumentSource(std::shared_ptr<engine::HttpClient> client, int32_t timeoutSeconds = 10);

    engine::Task<std::optional<std::string>> Load(const std::string& url) override;

private:
    std::shared_ptr<engine::HttpClient> m_client;
    int32_t m_timeoutSeconds;
};

}  // namespace device
