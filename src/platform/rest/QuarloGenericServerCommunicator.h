#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/rest/QuarloRestClient.h"

namespace engine {
class HttpClient;
}

// The small base of platform comms classes: one REST client on the host
// given to the constructor. Derived comms send their commands through
// restClient and follow environment changes through ChangeHost.
class QuarloGenericServerCommunicator {
public:
    // http as for QuarloRestClient (null shares the common transport).
    explicit QuarloGenericServerCommunicator(std::optional<std::string> host,
                                             std::shared_ptr<engine::HttpClient> http = nullptr);
    virtual ~QuarloGenericServerCommunicator() = default;
    QuarloGenericServerCommunicator(const QuarloGenericServerCommunicator&) = delete;
    QuarloGenericServerCommunicator& operator=(const QuarloGenericServerCommunicator&) = delete;

    // Points the client at another base URL; calls already built keep theirs.
    void ChangeHost(std::optional<std::string> host);

protected:
    QuarloRestClient restClient;
};
