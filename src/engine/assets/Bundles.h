#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "engine/assets/BundleResult.h"

namespace engine {

class Bundle;
class BundleFiles;

// Loads asset bundles: a folder, a .tar or a .tar.gz holding `bundle.json`
// at its root:
//   { "format": "gondel-bundle/1", "name": "ims_po_summer",
//     "assets": [ { "name": "bg", "type": "Sprite", "file": "img/bg.png",
//                   "pivot": [0.5, 0.5] }, ... ] }
// The manifest order is the bundle's asset order. Bundles are pure data:
// templates can only name registered types and methods. They carry the
// engine's asset types (Template, Sprite, Texture, SpriteAtlas, TextAsset,
// DataAsset, AudioClip) and the types a module above adds with
// SetCarriedType (RegisterAnimTypes adds "AnimatorController").
//
// Every load checks the whole bundle first and either gives a bundle or
// refuses it whole, with an error text (and an Error line naming the
// source): entry names that are unsafe, links and devices, BundleLimits, a
// manifest that is not valid, an asset type bundles do not carry, an asset
// whose file is missing, JSON that breaks JsonText's limits or does not
// parse, a template with more than BundleLimits::kMaxTemplateObjects
// objects, a file that is not a PNG or JPG for an image, an image over
// ImageCodec's limits, more assets or referenced bytes or decoded image
// bytes than BundleLimits allows. Images are decoded only on first Load.
//
// Loaded bundles belong to the current world (Loaded()); a second bundle
// with a name already loaded is refused with "duplicate bundle ...". Main
// thread only; needs a current World.
class Bundles {
public:
    // The opening of the error text of a refused duplicate.
    static constexpr const char* kDuplicate = "duplicate bundle";

    static BundleResult LoadFromFolder(const std::filesystem::path& dir);
    // A .tar or .tar.gz file (recognised by content, not by name).
    static BundleResult LoadFromFile(const std::filesystem::path& file);
    // The bytes of a .tar or .tar.gz; `source` names them in log lines.
    static BundleResult LoadFromMemory(std::span<const uint8_t> bytes,
                                       const std::string& source = "bundle data");

    // The bundles loaded and not unloaded, in load order.
    static std::vector<std::shared_ptr<Bundle>> Loaded();

    // Builds an asset of a type that a module above this one defines (the
    // animator controller) from its file's bytes, when the bundle is
    // loaded; `source` names the file in log lines. Null, with the reason
    // in `error`, refuses the whole bundle.
    using CarriedTypeBuilder = std::function<std::shared_ptr<void>(
        std::span<const uint8_t> bytes, const std::string& source, std::string& error)>;

    // Lets bundles carry assets of `typeName`, resolved as the C++ type
    // `type` (process-wide, like AssetCatalog::SetLoader; an empty builder
    // removes it). The engine's own types cannot be replaced: false then.
    static bool SetCarriedType(std::string typeName, std::type_index type,
                               CarriedTypeBuilder build);
    // The C++ type of a type added by SetCarriedType, or none.
    static std::optional<std::type_index> AddedCarriedType(std::string_view typeName);

private:
    // The checked bundle made of `files`, or null with `error` set.
    static std::shared_ptr<Bundle> Build(BundleFiles& files, const std::string& source,
                                         std::string& error);
    static BundleResult Finish(BundleFiles* files, const std::string& source,
                               const std::string& error);
};

}  // namespace engine
