/*
 * Turns a folder, an archive file or bytes in memory into a Bundle registered with the current
 * world, or into an error text. The three load functions read their source into a BundleFiles and
 * end in Finish, which has Build check and construct the bundle and then adds it to the world's
 * BundleRegistry. Build stops at the first fault, so a refused bundle never reaches the registry.
 * The table of added types is shared by the whole process, while the registry belongs to one
 * world.
 */
#include "engine/assets/Bundles.h"

#include <map>
#include <set>
#include <system_error>

#include "engine/assets/AudioClip.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/BundleFiles.h"
#include "engine/assets/BundleLimits.h"
#include "engine/assets/BundleRegistry.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/SpriteAtlas.h"
#include "engine/assets/Template.h"
#include "engine/assets/TextAsset.h"
#include "engine/assets/Texture.h"
#include "engine/core/Duration.h"
#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/core/World.h"
#include "engine/data/DataTemplate.h"
#include "engine/data/JsonText.h"
#include "engine/storage/Files.h"

namespace engine {

namespace {

constexpr const char* kFormat = "gondel-bundle/1";
constexpr const char* kManifest = "bundle.json";

// Each type named here has its own branch in Build. A type added only here would pass the type
// check there, yet nothing would be built for it.
bool IsEngineType(std::string_view type) {
    return type == Template::TypeName || type == Sprite::TypeName || type == Texture::TypeName ||
           type == SpriteAtlas::TypeName || type == TextAsset::TypeName ||
           type == DataAsset::TypeName || type == AudioClip::TypeName;
}

struct AddedType {
    std::type_index type;
    Bundles::CarriedTypeBuilder build;
};

// A static inside a function is made on first use, so types can be added even while other static
// objects are still being set up.
std::map<std::string, AddedType, std::less<>>& AddedTypes() {
    static std::map<std::string, AddedType, std::less<>> types;
    return types;
}

bool IsCarriedType(std::string_view type) {
    return IsEngineType(type) || AddedTypes().find(type) != AddedTypes().end();
}

// A view of the same memory without a copy; it must not outlive the bytes.
std::string_view AsText(const Bytes& bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

// Object entries of a template: the root, its children and nested instances,
// at every depth. JsonText's nesting limit bounds the recursion.
std::size_t CountObjects(const nlohmann::json& entry) {
    // Each entry counts itself, even one that is not an object. A root with two children, one of
    // which has a child of its own, gives 1 + 1 + (1 + 1) = 4.
    std::size_t count = 1;
    if (entry.is_object()) {
        auto children = entry.find("children");
        if (children != entry.end() && children->is_array()) {
            for (const auto& child : *children)
                count += CountObjects(child);
        }
    }
    return count;
}

// Looked up on each call and not kept, so it follows whichever world is current.
BundleRegistry& Registry() {
    return World::Current().System<BundleRegistry>();
}

}  // namespace

// Refusing engine names also keeps Build's choice of branch right: it searches the added types
// before it comes to AudioClip, so that name must never be in the table.
bool Bundles::SetCarriedType(std::string typeName, std::type_index type, CarriedTypeBuilder build) {
    if (IsEngineType(typeName))
        return false;
    // Adding a name again replaces its type and builder for later loads; assets already built stay
    // as they are. Removing a name that was never added does nothing and still returns true.
    if (build)
        AddedTypes().insert_or_assign(std::move(typeName), AddedType{type, std::move(build)});
    else if (auto it = AddedTypes().find(typeName); it != AddedTypes().end())
        AddedTypes().erase(it);
    return true;
}

std::optional<std::type_index> Bundles::AddedCarriedType(std::string_view typeName) {
    auto it = AddedTypes().find(typeName);
    if (it == AddedTypes().end())
        return std::nullopt;
    return it->second.type;
}

// The common end of every load, so each refusal is logged once and returned with the same text.
// Null `files` means reading failed, and readError is then the reason; otherwise Build supplies
// it.
BundleResult Bundles::Finish(BundleFiles* files, const std::string& source,
                             const std::string& readError) {
    std::string error = readError;
    std::shared_ptr<Bundle> bundle = files ? Build(*files, source, error) : nullptr;
    if (!bundle) {
        Log::Error("Bundle " + source + " refused: " + error);
        return {nullptr, error};
    }
    // The name comes from the manifest, so a duplicate can only be noticed after Build. The bundle
    // just built is dropped and the one already loaded stays.
    if (Registry().Find(bundle->Name())) {
        error = std::string(kDuplicate) + " '" + bundle->Name() + "': a bundle of that name is " +
                "already loaded";
        Log::Error("Bundle " + source + " refused: " + error);
        return {nullptr, error};
    }
    // The registry shares ownership, so the bundle lives on when the caller drops the result.
    Registry().Add(bundle);
    Log::Debug("Bundle '" + bundle->Name() + "' loaded from " + source + " with " +
               std::to_string(bundle->Entries().size()) + " assets");
    return {bundle, {}};
}

BundleResult Bundles::LoadFromFolder(const std::filesystem::path& dir) {
    std::string error;
    auto files = BundleFiles::FromFolder(dir, error);
    // `files` is a local value that lives until Finish returns; Build moves the image bytes out of
    // it.
    return Finish(files ? &*files : nullptr, dir.string(), error);
}

BundleResult Bundles::LoadFromFile(const std::filesystem::path& file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(file, ec);
    std::string error;
    // ec still holds the outcome of file_size here, and must be tested before is_regular_file
    // overwrites it.
    if (ec || !std::filesystem::is_regular_file(file, ec)) {
        error = "no such file";
    } else if (size > BundleLimits::kMaxArchiveBytes) {
        // Refused before reading, so a huge file is never read into memory.
        error = "the archive is larger than 64 MiB";
    } else if (auto bytes = Files::ReadBytes(file)) {
        auto files = BundleFiles::FromArchive(*bytes, error);
        return Finish(files ? &*files : nullptr, file.string(), error);
    } else {
        error = "cannot read the file";
    }
    return Finish(nullptr, file.string(), error);
}

BundleResult Bundles::LoadFromMemory(std::span<const uint8_t> bytes, const std::string& source) {
    std::string error;
    auto files = BundleFiles::FromArchive(bytes, error);
    return Finish(files ? &*files : nullptr, source, error);
}

// Returns a copy of the list, so a caller may unload bundles while walking through it.
std::vector<std::shared_ptr<Bundle>> Bundles::Loaded() {
    return Registry().All();
}

// Checks and builds in one pass over the manifest. The bundle stays local until the end, so any
// early return discards whatever was built so far.
std::shared_ptr<Bundle> Bundles::Build(BundleFiles& files, const std::string& source,
                                       std::string& error) {
    const Bytes* manifestBytes = files.Find(kManifest);
    if (!manifestBytes) {
        error = "no bundle.json at its root";
        return nullptr;
    }
    std::string jsonError;
    auto manifest = JsonText::Parse(AsText(*manifestBytes), jsonError);
    if (!manifest) {
        error = "bundle.json: " + jsonError;
        return nullptr;
    }
    // The object test must come first, because value() throws on other kinds of JSON. A missing
    // format reads as null, which does not equal the expected text and is refused.
    if (!manifest->is_object() || manifest->value("format", nlohmann::json()) != kFormat) {
        error = std::string("bundle.json: the format is not \"") + kFormat + "\"";
        return nullptr;
    }
    auto name = manifest->find("name");
    if (name == manifest->end() || !name->is_string() ||
        IsBlank(name->get_ref<const std::string&>())) {
        error = "bundle.json: no name";
        return nullptr;
    }
    auto assets = manifest->find("assets");
    if (assets == manifest->end() || !assets->is_array()) {
        error = "bundle.json: no \"assets\" list";
        return nullptr;
    }

    std::shared_ptr<Bundle> bundle(new Bundle());
    bundle->m_name = name->get<std::string>();
    bundle->m_source = source;
    bundle->m_folder = files.Folder();
    // Asset names are unique across the whole bundle, not per type: a Sprite "bg" and a Texture
    // "bg" cannot both be listed.
    std::set<std::string, std::less<>> names;
    std::set<std::string, std::less<>> imageFiles;
    if (assets->size() > BundleLimits::kMaxAssets) {
        error = "bundle.json: more than " + std::to_string(BundleLimits::kMaxAssets) + " assets";
        return nullptr;
    }
    std::size_t referenced = 0;
    std::size_t decodedImages = 0;
    for (std::size_t i = 0; i < assets->size(); ++i) {
        const nlohmann::json& item = (*assets)[i];
        const std::string at = "bundle.json: asset " + std::to_string(i);
        if (!item.is_object()) {
            error = at + " is not an object";
            return nullptr;
        }
        // Gives null both for a missing key and for a value that is not a string, so "name": 5 is
        // refused like no name at all. The pointer leads into the manifest, which outlives the
        // loop.
        auto field = [&](const char* key) -> const std::string* {
            auto it = item.find(key);
            return it != item.end() && it->is_string() ? &it->get_ref<const std::string&>()
                                                       : nullptr;
        };
        const std::string* assetName = field("name");
        const std::string* type = field("type");
        const std::string* file = field("file");
        if (!assetName || IsBlank(*assetName) || !type || !file) {
            error = at + " needs a name, a type and a file";
            return nullptr;
        }
        const std::string what = "asset '" + JsonText::Shorten(*assetName) + "'";
        if (!names.insert(*assetName).second) {
            error = what + " is listed twice";
            return nullptr;
        }
        if (!IsCarriedType(*type)) {
            error =
                what + " has type '" + JsonText::Shorten(*type) + "', which bundles do not carry";
            return nullptr;
        }
        // The readers stored their files under this same normal form, so a manifest may say
        // "./img//bg.png" and still find "img/bg.png".
        auto normal = BundleFiles::NormalName(*file);
        if (!normal) {
            error = what + ": file '" + JsonText::Shorten(*file) + "' is not a safe relative path";
            return nullptr;
        }
        Bytes* bytes = files.Find(*normal);
        if (!bytes) {
            error = what + ": file '" + *normal + "' is not in the bundle";
            return nullptr;
        }
        // Counted per entry, not per file: a 10 MiB file named by 26 assets counts as 260 MiB and
        // is refused, though it is stored once.
        referenced += bytes->size();
        if (referenced > BundleLimits::kMaxReferencedBytes) {
            error = "the files the assets name are larger than 256 MiB together";
            return nullptr;
        }
        // The whole manifest item goes along, so keys not read here, such as a sprite's "pivot",
        // stay with the entry.
        Bundle::Entry entry{*assetName, *type, *normal, item};

        if (*type == Template::TypeName || *type == DataAsset::TypeName) {
            auto json = JsonText::Parse(AsText(*bytes), jsonError);
            if (!json) {
                error = what + " (" + *normal + "): " + jsonError;
                return nullptr;
            }
            if (*type == DataAsset::TypeName) {
                // The label joins source and file, such as "pack.tar:data/a.json", so a message
                // can point to the file inside the bundle.
                bundle->m_built[entry.name] =
                    std::make_shared<DataAsset>(std::move(*json), source + ":" + *normal);
            } else {
                // The objects are counted on the parse that then becomes the
                // template, so a large template is read only once.
                const auto root = json->is_object() ? json->find("root") : json->end();
                // A document without a "root" skips the count and is left for FromDocument to
                // judge.
                if (json->is_object() && root != json->end() &&
                    CountObjects(*root) > BundleLimits::kMaxTemplateObjects) {
                    error = what + " (" + *normal + ") has more than " +
                            std::to_string(BundleLimits::kMaxTemplateObjects) + " objects";
                    return nullptr;
                }
                auto data = DataTemplate::FromDocument(std::move(*json), source + ":" + *normal);
                if (!data) {
                    error = what + " (" + *normal + ") is not a valid template";
                    return nullptr;
                }
                bundle->m_templates[entry.name] = std::move(data);
            }
        } else if (*type == Sprite::TypeName || *type == Texture::TypeName ||
                   *type == SpriteAtlas::TypeName) {
            // Only the header is read, so the size limits are applied without decoding any pixels.
            std::string imageError;
            auto header = ImageCodec::ReadHeader(*bytes, imageError);
            if (header)
                imageError = ImageCodec::CheckLimits(*header);
            if (!imageError.empty()) {
                error = what + " (" + *normal + "): " + imageError;
                return nullptr;
            }
            // Four bytes per pixel: a 1024 x 1024 image counts 4 MiB, so 256 of them just reach 1
            // GiB and still pass. The casts come before the product, so it is worked out in
            // size_t. An image named by two assets counts twice.
            decodedImages += std::size_t(header->width) * std::size_t(header->height) * 4;
            if (decodedImages > BundleLimits::kMaxDecodedImageBytes) {
                error = "the images would decode to more than 1 GiB together";
                return nullptr;
            }
            // Only noted for now. Taking the bytes here would make a later asset that names the
            // same file fail as missing. The set also makes sure a shared image is taken once.
            imageFiles.insert(*normal);
        } else if (*type == TextAsset::TypeName) {
            // The bytes are left in `files`, since another asset may name the same file.
            bundle->m_built[entry.name] = std::make_shared<TextAsset>(*bytes);
        } else if (auto added = AddedTypes().find(*type); added != AddedTypes().end()) {
            // A copy: the builder may replace itself.
            const CarriedTypeBuilder build = added->second.build;
            std::string buildError;
            auto asset = build(*bytes, source + ":" + *normal, buildError);
            if (!asset) {
                // A builder may return null without giving a reason; the text then becomes, for
                // example, "is not a valid AnimatorController".
                error = what + " (" + *normal +
                        "): " + (buildError.empty() ? "is not a valid " + *type : buildError);
                return nullptr;
            }
            bundle->m_built[entry.name] = std::move(asset);
        } else if (*type == AudioClip::TypeName) {
            // The length is optional, and without it `seconds` stays empty. 0 and 2.5 are
            // accepted; -1, the string "2.5" and anything above a million refuse the bundle.
            auto length = item.find("length");
            std::optional<Duration> seconds;
            if (length != item.end()) {
                if (!length->is_number() || length->get<double>() < 0 ||
                    length->get<double>() > 1e6) {
                    error = what + ": \"length\" is not a number of seconds";
                    return nullptr;
                }
                seconds = Seconds(length->get<double>());
            }
            // For the folder "packs/a" the clip's path is "packs/a/snd/hit.ogg"; for an archive it
            // is just "snd/hit.ogg", the name inside it.
            const std::filesystem::path clipFile =
                files.Folder().empty() ? std::filesystem::path(*normal) : files.Folder() / *normal;
            auto clip = std::make_shared<AudioClip>(entry.name, clipFile, seconds);
            // An archive has no files on disk: the clip keeps its own bytes.
            if (files.Folder().empty())
                clip->SetEncodedData(std::make_shared<const std::vector<uint8_t>>(*bytes));
            bundle->m_built[entry.name] = std::move(clip);
        }
        // Moved only now, because the branches above still use entry.name as their key. Appending
        // here keeps the manifest's order.
        bundle->m_entries.push_back(std::move(entry));
    }
    // Only the images stay as bytes; everything else was built above.
    for (const std::string& file : imageFiles)
        bundle->m_files.emplace(file, files.Take(file));
    return bundle;
}

}  // namespace engine
