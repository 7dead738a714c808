#pragma once

namespace engine {

// Where a keyed load stands: not loaded (an invalid handle), loaded, or
// failed with an error text.
enum class AssetStatus { None, Succeeded, Failed };

}  // namespace engine
