#include "platform/foundation/ConfigURLs.h"

#include "platform/foundation/GeneralUtilities.h"

std::optional<std::string> ConfigURLs::GetOtherLink(const std::string& name) const {
    if (GeneralUtilities::IsEmptyOrWhiteSpace(name))
        return std::nullopt;
    for (const auto& link : additionalLinks)
        if (link.name == name)
            return link.url;
    return std::nullopt;
}
