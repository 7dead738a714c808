/*
 * Forwards the host and transport to one owned REST client, and later host changes to that same
 * client.
 */
#include "platform/rest/QuarloGenericServerCommunicator.h"

#include <utility>

QuarloGenericServerCommunicator::QuarloGenericServerCommunicator(
    std::optional<std::string> host, std::shared_ptr<engine::HttpClient> http)
    : restClient(std::move(host), std::move(http)) {}

void QuarloGenericServerCommunicator::ChangeHost(std::optional<std::string> host) {
    restClient.SetURL(std::move(host));
}
