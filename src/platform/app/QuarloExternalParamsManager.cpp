/*
 * Turns the query of a launch URL or deep link into a map of names and values that GetParam reads
 * and may consume. Both Init and InitParamsWithPushUrl hand non-blank text to ParseQueryParams,
 * which replaces the map and raises the update event. Until a first absolute URL has been parsed
 * the map is absent and GetParam yields none.
 */
#include "platform/app/QuarloExternalParamsManager.h"

#include <algorithm>
#include <cctype>

#include "device/Services.h"
#include "device/UrlPolicy.h"
#include "platform/common/ActionUtilities.h"
#include "platform/common/GeneralUtilities.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// "scheme:" with a letter first, then letters, digits, "+", "-", ".".
bool IsAbsoluteUrl(const std::string& text) {
    const size_t colon = text.find(':');
    if (colon == std::string::npos || colon == 0 ||
        !std::isalpha(static_cast<unsigned char>(text[0])))
        return false;
    for (size_t i = 1; i < colon; ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (!std::isalnum(c) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

std::vector<std::string> Split(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    while (true) {
        const size_t at = text.find(separator, start);
        // Without a further separator, at is npos and the count is larger than what is left, so
        // substr takes the rest. Empty pieces are kept: "a=" gives "a" and "".
        parts.push_back(text.substr(start, at - start));
        if (at == std::string::npos)
            return parts;
        start = at + 1;
    }
}

}  // namespace

void QuarloExternalParamsManager::Init() {
    m_system = device::Services::Current().System;
    // Subscribed before the launch URL is looked at, so a launch without one, which returns early
    // below, still follows later deep links.
    m_deepLinks = m_system->OnDeepLink.AddScoped(
        [this](const std::string& url) { InitParamsWithPushUrl(url); });
    const std::string launchUrl = m_system->LaunchUrl();
    if (GeneralUtilities::IsEmptyOrWhiteSpace(launchUrl)) {
        QuarloLogger::Debug("External params not found");
        return;
    }
    ParseQueryParams(launchUrl);
}

void QuarloExternalParamsManager::ParseQueryParams(const std::string& urlString) {
    if (!IsAbsoluteUrl(urlString)) {
        QuarloLogger::Warn("External params URL is not an absolute URL, ignoring it: " +
                           device::UrlPolicy::ForLog(urlString));
        return;
    }
    // Both are reset before the query is looked for, so a URL without one leaves an empty map, and
    // a name consumed earlier can be read again if the new URL brings it.
    _queryParams.emplace();
    _processedParams.clear();

    const size_t question = urlString.find('?');
    if (question != std::string::npos) {
        const size_t hash = urlString.find('#', question);
        const std::string query = urlString.substr(
            question + 1, hash == std::string::npos ? std::string::npos : hash - question - 1);
        if (!query.empty()) {
            for (const std::string& piece : Split(query, '&')) {
                const auto nameValue = Split(piece, '=');
                if (nameValue.size() != 2)
                    continue;
                (*_queryParams)[nameValue[0]] = nameValue[1];
                QuarloLogger::Debug("Parsed parameter: " + device::UrlPolicy::ForLog(nameValue[0]) +
                                    " with value: " + device::UrlPolicy::ForLog(nameValue[1]));
            }
        }
    }
    ActionUtilities::SafeInvoke(QueryParamsUpdateEvent);
}

void QuarloExternalParamsManager::InitParamsWithPushUrl(const std::string& launchUrl) {
    QuarloLogger::Debug("External params returned from background with parameter url: " +
                        device::UrlPolicy::ForLog(launchUrl));
    if (!GeneralUtilities::IsEmptyOrWhiteSpace(launchUrl))
        ParseQueryParams(launchUrl);
}

std::optional<std::string> QuarloExternalParamsManager::GetParam(const std::string& name,
                                                                 bool deleteAfterGet) {
    if (std::find(_processedParams.begin(), _processedParams.end(), name) !=
        _processedParams.end()) {
        QuarloLogger::Debug("Parameter " + name + " has already been processed.");
        return std::nullopt;
    }
    if (!_queryParams)
        return std::nullopt;
    auto it = _queryParams->find(name);
    if (it == _queryParams->end())
        return std::nullopt;
    // Copied before the erase, which invalidates the iterator.
    std::string value = it->second;
    if (deleteAfterGet) {
        _processedParams.push_back(name);
        _queryParams->erase(it);
    }
    return value;
}
