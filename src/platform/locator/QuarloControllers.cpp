/*
 * Builds the registry on first use; the lambda can reach the private constructor, which
 * std::make_unique could not.
 */
#include "platform/locator/QuarloControllers.h"

#include "engine/core/WorldScoped.h"

QuarloControllers& QuarloControllers::Instance() {
    return engine::WorldScoped<QuarloControllers>::GetOrCreate(
        [] { return std::unique_ptr<QuarloControllers>(new QuarloControllers()); });
}
