/*
 * Picks the comet template for a type code, falling back to the generic one.
 */
#include "goods/views/QuarloCometContentContainer.h"

#include "platform/logging/QuarloLogger.h"

std::shared_ptr<engine::Template> QuarloCometContentContainer::GetGoodCometTemplate(
    const std::string& goodTypeCode) const {
    const auto found = cometTemplateDictionary.find(goodTypeCode);
    // An entry that holds a null template counts as missing and takes the fallback too.
    if (found != cometTemplateDictionary.end() && found->second)
        return found->second;
    QuarloLogger::Info("Could\u2019t found a specific good comet template for good type = " +
                       goodTypeCode + ", return the Generic good comet template");
    return genericGoodCometTemplate;
}
