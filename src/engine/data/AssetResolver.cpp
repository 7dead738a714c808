/*
 * Keeps the installed lookup function in a function-local static, made on first use, so Set works
 * even before other statics exist.
 */
#include "engine/data/AssetResolver.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/events/ExceptionText.h"

namespace engine {

namespace {

AssetResolver::Function& TheFunction() {
    static AssetResolver::Function function;
    return function;
}

}  // namespace

void AssetResolver::Set(Function resolve) {
    TheFunction() = std::move(resolve);
}

std::shared_ptr<void> AssetResolver::Resolve(std::type_index type, std::string_view key) {
    // A copy: the function may replace itself.
    const Function function = TheFunction();
    // Calling an empty std::function throws, which would end in an Error line below; with nothing
    // installed the answer is a quiet null.
    if (!function)
        return nullptr;
    try {
        return function(type, key);
    } catch (...) {
        Log::Error("Exception when resolving asset '" + std::string(key) +
                   "': " + DescribeCurrentException());
        return nullptr;
    }
}

}  // namespace engine
