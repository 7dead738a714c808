/*
 * Installs the asset resolver and takes nothing from its Types argument.
 */
#include "engine/assets/RegisterAssetTypes.h"

#include "engine/assets/BundleAssetResolver.h"

namespace engine {

void RegisterAssetTypes(Types&) {
    BundleAssetResolver::Install();
}

}  // namespace engine
