/*
 * Turns a JSON document into a new value of the registered struct it names. Problems with the
 * document or its type end in an Error and no value, while problems with single fields end in a
 * warning and leave the rest to load. LoadFile and ParseAs are thin layers over Parse, adding file
 * reading and a type check.
 */
#include "engine/data/DataFile.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/FieldReader.h"
#include "engine/data/JsonText.h"
#include "engine/data/Types.h"
#include "engine/events/ExceptionText.h"

namespace engine {

namespace {
constexpr std::string_view kFormat = "gondel-data/1";
}

std::optional<DataFile::Loaded> DataFile::Parse(std::string_view text, const std::string& source) {
    std::optional<nlohmann::json> document =
        JsonText::ParseDocument(text, source, kFormat, "a data asset");
    if (!document)
        return std::nullopt;
    const auto type = document->find("type");
    // The string check has to come before get_ref below, which throws on a JSON value of another
    // kind.
    if (type == document->end() || !type->is_string()) {
        Log::Error(source + ": the data asset names no \"type\"");
        return std::nullopt;
    }
    const std::string& typeName = type->get_ref<const std::string&>();
    const TypeInfo* info = Types::Global().Find(typeName);
    // A registered component type is refused here too, as is a struct without a make function,
    // which is called further down.
    if (!info || info->kind != TypeKind::Struct || !info->make) {
        Log::Error(source + ": the type '" + JsonText::Shorten(typeName) +
                   "' is not a registered struct");
        return std::nullopt;
    }
    // Catches misspelt keys: a document with "field" for "fields" gets a warning here and then
    // loads with every default.
    for (const auto& item : document->items()) {
        if (item.key() != "format" && item.key() != "type" && item.key() != "fields")
            Log::Warn(source + ": unknown key '" + JsonText::Shorten(item.key()) + "' ignored");
    }
    // Made before any field is read, so the early returns below still hand out a complete default
    // value.
    Loaded loaded{info, info->make()};
    const auto fields = document->find("fields");
    if (fields == document->end())
        return loaded;
    FieldReader reader(source, nullptr);
    if (!fields->is_object()) {
        reader.WrongType("an object of " + info->name + " fields", *fields);
        return loaded;
    }
    // Both scopes are held in named locals; as discarded temporaries they would end before the
    // reads they surround.
    auto typeScope = reader.Enter(info->name);
    for (const auto& [name, value] : fields->items()) {
        auto scope = reader.Enter(name);
        const FieldInfo* field = info->FindField(name);
        if (!field) {
            reader.Warn("unknown field ignored");
            continue;
        }
        // Caught per field, so one throwing reader does not stop the fields after it.
        try {
            field->read(loaded.value.get(), value, reader);
        } catch (...) {
            reader.Warn("reading failed: " + DescribeCurrentException() + "; keeping the default");
        }
    }
    return loaded;
}

std::optional<DataFile::Loaded> DataFile::LoadFile(const std::string& path) {
    std::string error;
    std::optional<std::string> text = JsonText::ReadFile(path, error);
    if (!text) {
        Log::Error(path + ": " + error);
        return std::nullopt;
    }
    return Parse(*text, path);
}

std::shared_ptr<void> DataFile::ParseAs(std::string_view text, const std::string& source,
                                        std::type_index type) {
    std::optional<Loaded> loaded = Parse(text, source);
    if (!loaded)
        return nullptr;
    // The public ParseAs casts the void pointer to T unchecked, so this exact match is what makes
    // that cast valid. A struct derived from T is refused as well.
    if (loaded->type->cppType != type) {
        const TypeInfo* wanted = Types::Global().Find(type);
        Log::Error(source + ": the data asset is a " + loaded->type->name + ", not a " +
                   (wanted ? wanted->name : std::string(type.name())));
        return nullptr;
    }
    return loaded->value;
}

}  // namespace engine
