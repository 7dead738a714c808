#include "device/HttpDocumentSource.h"

#include <utility>

#include "device/UrlPolicy.h"
#include "engine/core/Log.h"

namespace device {

HttpDocumentSource::HttpDocumentSource(std::shared_ptr<engine::HttpClient> client,
                                       int32_t timeoutSeconds)
    : m_client(std::move(client)), m_timeoutSeconds(timeoutSeconds) {}

engine::Task<std::optional<std::string>> HttpDocumentSource::Load(const std::string& url) {
    if (url.empty()) {
        engine::Log::Warn("Remote settings: no URL to fetch the document from");
        co_return std::nullopt;
    }
    if (!m_client)
        m_client = std::make_shared<engine::HttpClient>();
    // Held for the exchange: this source may be gone when it ends.
    const std::shared_ptr<engine::HttpClient> client = m_client;
    engine::HttpRequest request;
    request.Method = engine::HttpMethod::Get;
    request.Url = url;
    request.TimeoutSeconds = m_timeoutSeconds;
    request.MaxBodyBytes = kMaxDocumentBytes;
    // The query may carry keys; the failure line names only the document.
    const std::string where = UrlPolicy::ForLog(url.substr(0, url.find_first_of("?#")));
    // Nothing of this source is touched after the exchange: it may be gone.
    const engine::HttpResponse response = co_await client->Send(std::move(request));
    if (!response.Succeeded()) {
        engine::Log::Warn("Remote settings: fetching " + where + " failed: " + response.ErrorText);
        co_return std::nullopt;
    }
    co_return response.Text();
}

}  // namespace device
