/*
 * Answers template requests from dictionaries held in memory: a look-up finishes first, and Ready
 * then wraps its result in a task. A good view is sought by size and then by type code, a tooltip
 * button by size alone. A miss is logged and answered with null.
 */
#include "goods/views/QuarloGoodsViewBuiltInContentContainer.h"

#include "goods/QuarloGood.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// Takes the pointer by value, so the coroutine keeps its own reference to the template however
// long the task waits.
engine::Task<std::shared_ptr<engine::Template>> Ready(std::shared_ptr<engine::Template> result) {
    co_return result;
}

}  // namespace

engine::Task<std::shared_ptr<engine::Template>> QuarloGoodsViewBuiltInContentContainer::GetGoodView(
    const QuarloGood& good, GoodSize goodSize) const {
    // The look-up runs before the task is made, so the good need not outlive this call.
    return Ready(FindGoodView(std::string(good.TypeCode()), goodSize));
}

std::shared_ptr<engine::Template> QuarloGoodsViewBuiltInContentContainer::FindGoodView(
    const std::string& code, GoodSize goodSize) const {
    stringBuilder.clear();
    if (!hasGoodViewTemplates) {
        stringBuilder += "Good view templates are not set. Set them in the ";
        stringBuilder += QuarloGoodsViewContentContainer::TypeName;
        stringBuilder += ".";
        QuarloLogger::Error(stringBuilder);
        return nullptr;
    }
    const auto sized = goodViewTemplates.find(goodSize);
    if (sized == goodViewTemplates.end()) {
        stringBuilder += "No good view templates for size ";
        stringBuilder += GoodSizeName(goodSize);
        stringBuilder += ". Add them to the goods view content container.";
        QuarloLogger::Error(stringBuilder);
        return nullptr;
    }
    const auto found = sized->second.find(code);
    // A code listed with a null template counts as missing, the same as a code that is not listed.
    if (found == sized->second.end() || !found->second) {
        stringBuilder += "No good view template for good code ";
        stringBuilder += code;
        stringBuilder += " in size ";
        stringBuilder += GoodSizeName(goodSize);
        stringBuilder += ". Add one to the goods view content container.";
        QuarloLogger::Error(stringBuilder);
        return nullptr;
    }
    return found->second;
}

engine::Task<std::shared_ptr<engine::Template>>
QuarloGoodsViewBuiltInContentContainer::GetTooltipButtonTemplate(GoodSize goodSize) const {
    const auto found = _globalTooltipButtonsDictionary.find(goodSize);
    if (found == _globalTooltipButtonsDictionary.end() || !found->second) {
        // Cleared only once a message is needed, since the buffer may still hold an earlier one.
        stringBuilder.clear();
        stringBuilder += "No global tooltip button template exists for size ";
        stringBuilder += GoodSizeName(goodSize);
        stringBuilder += ".";
        QuarloLogger::Warn(stringBuilder);
        return Ready(nullptr);
    }
    return Ready(found->second);
}
