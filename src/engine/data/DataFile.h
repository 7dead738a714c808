#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

struct TypeInfo;

// Data assets ("gondel-data/1"): a registered struct (or DataAsset class)
// authored as JSON, for content containers and tables:
//   { "format": "gondel-data/1", "type": "SharedContentContainer", "fields": { ... } }
// Field values follow FieldReader::Read; asset fields resolve through the
// AssetResolver when the file is loaded; there is no instance, so object
// references stay at their default with a Warn. Stateless; main thread only.
class DataFile {
public:
    struct Loaded {
        const TypeInfo* type = nullptr;  // the registered struct the file names
        std::shared_ptr<void> value;     // a new value of that type
    };

    // A new value of the type the document names, with the fields it sets
    // (unknown or wrong fields log a Warn and keep defaults). nullopt with an
    // Error line naming `source` when the text is not JSON, breaks a limit,
    // has another format, or names a type that is not a registered struct.
    static std::optional<Loaded> Parse(std::string_view text, const std::string& source);
    // Parse of a file's content; nullopt with an Error line also when the
    // file cannot be read.
    static std::optional<Loaded> LoadFile(const std::string& path);

    // Parse for a known C++ type: nullptr with an Error line also when the
    // document names another type than T's registration.
    template <typename T>
    static std::shared_ptr<T> ParseAs(std::string_view text, const std::string& source) {
        return std::static_pointer_cast<T>(ParseAs(text, source, std::type_index(typeid(T))));
    }

private:
    static std::shared_ptr<void> ParseAs(std::string_view text, const std::string& source,
                                         std::type_index type);
};

}  // namespace engine
