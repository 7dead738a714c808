#include "platform/config/ConfigURLs.h"

#include "platform/common/GeneralUtilities.h"

std::optional<std::string> ConfigURLs::GetOtherLink(const std::string& name) const {
    if (GeneralUtilities::IsEmptyOrWhiteSpace(name))
        return std::nullopt;
    for (const auto& link : additionalLinks)
        if (link.name == name)
            return link.url;
    return std::nullopt;
}
