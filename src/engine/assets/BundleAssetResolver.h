#pragma once

#include <memory>
#include <string_view>
#include <typeindex>

namespace engine {

class Bundle;

// The assets module's AssetResolver function, which data files use for
// {"asset": name}: the bundles whose templates are being built right now
// (innermost first), then the current world's keyed catalogue (code
// registrations and catalogue entries, loaded at once). A field of a
// registered struct type (Types::Struct) that finds no asset of that type
// under the key takes the key's DataAsset, a "gondel-data/1" document of that
// type, read into a new value for the field (an Error line when the document
// names another type). Main thread only.
class BundleAssetResolver {
public:
    // Makes this the AssetResolver function (again); replaces any other.
    static void Install();

    // While it lives, `bundle`'s assets come first. Scopes nest.
    class Scope {
    public:
        explicit Scope(std::shared_ptr<Bundle> bundle);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;
    };

    // What the installed function answers; null when nothing fits.
    static std::shared_ptr<void> Resolve(std::type_index type, std::string_view key);

private:
    // The asset of exactly that type: bundles, then the catalogue.
    static std::shared_ptr<void> ResolveExact(std::type_index type, std::string_view key);
    // A new value of a registered struct from the key's data asset, or null.
    static std::shared_ptr<void> ParseDataAsset(std::type_index type, std::string_view key);
};

}  // namespace engine
