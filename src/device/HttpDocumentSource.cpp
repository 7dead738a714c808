#include "device/HttpDocumentSource.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/tasks/TaskCompletionSource.h"

namespace device {

HttpDocumentSource::HttpDocumentSource(std::shared_ptr<engine::HttpClient> client,
                                       int32_t timeoutSeconds)
    : m_client(std::move(client)), m_timeoutSeconds(timeoutSeconds) {}

engine::Task<std::optional<std::string>> HttpDocumentSource::Load(const std::string& url) {
    engine::TaskCompletionSource<std::optional<std::string>> done;
    if (!m_client || url.empty()) {
        engine::Log::Warn("Remote settings: no URL to fetch the document from");
        done.TrySetResult(std::nullopt);
        return done.Task();
    }
    engine::HttpRequest request;
    request.Method = engine::HttpMethod::Get;
    request.Url = url;
    request.TimeoutSeconds = m_timeoutSeconds;
    m_client->Start(std::move(request), [done, url](engine::HttpResponse response) {
        if (!response.Succeeded()) {
            engine::Log::Warn("Remote settings: fetching " + url +
                              " failed: " + response.ErrorText);
            done.TrySetResult(std::nullopt);
            return;
        }
        done.TrySetResult(response.Text());
    });
    return done.Task();
}

}  // namespace device
