#pragma once

#include <memory>
#include <string>

#include "engine/assets/AssetStatus.h"

namespace engine::detail {

// What every copy of one AssetHandle shares: the outcome of the load and
// whether its reference was given back. The asset is type-erased here;
// AssetHandle<T> casts it back.
struct AssetHandleState {
    std::string key;
    AssetStatus status = AssetStatus::None;
    std::shared_ptr<void> result;
    std::string error;
    bool holdsReference = false;  // a successful load took one; Release gives it back
};

}  // namespace engine::detail
