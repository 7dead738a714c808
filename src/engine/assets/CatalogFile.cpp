/*
 * Turns catalogue JSON into a CatalogFile, dropping bad items one at a time. Read loads the text
 * and hands it to Parse with the file's parent folder as the join base; Parse checks the document
 * as a whole, then runs one Reader over the entries and after them the scenes. Reader judges a
 * single item and answers nullopt for a refused one, having logged why, while Parse sees the whole
 * list and so handles duplicates. Refusals are logged as errors, field problems as warnings that
 * leave the item in place.
 */
#include "engine/assets/CatalogFile.h"

#include <algorithm>
#include <array>
#include <optional>
#include <set>

#include "engine/core/Log.h"
#include "engine/core/Text.h"
#include "engine/data/JsonText.h"
#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"

namespace engine {

namespace {

// Matched by exact text, so case counts: "Sprite" is known and "sprite" is refused. A type added
// here is accepted with empty `fields` unless ReadEntry gains a branch for it.
constexpr std::array<std::string_view, 11> kTypes = {
    "Template",           "TextAsset", "DataAsset", "Sprite",      "Texture",      "AudioClip",
    "AnimatorController", "Font",      "SpriteSet", "SpriteAtlas", "TextSpriteSet"};

// Compared as one whole string, so a document with another number after the slash is rejected
// outright.
constexpr const char* kFormat = "gondel-catalog/1";

// Holds its own copies of the join folder and the source name. It keeps no state between items, so
// the result for one item never depends on another.
class Reader {
public:
    Reader(const std::filesystem::path& folder, std::string_view source)
        : m_folder(folder), m_source(source) {}

    // Usable once the key has passed its check; before that, messages name the item by its
    // zero-based index.
    std::string Where(std::string_view key) const {
        return "Catalogue " + m_source + ": entry '" + std::string(key) + "'";
    }

    // Writes the field whatever the input, so a Sprite's `fields` has the name even when the
    // document leaves it out. An absent field takes the fallback silently; one that Floats<N>
    // rejects takes it with a warning.
    template <std::size_t N>
    void ArrayField(const nlohmann::json& raw, CatalogFile::Entry& entry, const char* name,
                    std::array<float, N> fallback) {
        std::array<float, N> value = fallback;
        if (raw.contains(name)) {
            if (auto parsed = JsonText::Floats<N>(raw[name])) {
                value = *parsed;
            } else {
                Log::Warn(Where(entry.key) + ": '" + name + "' is not " + std::to_string(N) +
                          " numbers; using the default");
            }
        }
        entry.fields[name] = value;
    }

    // `positive` decides whether zero passes: a "pixelsPerUnit" of 0 becomes 100, while a "length"
    // of 0 is kept. A negative value falls back in both cases.
    void NumberField(const nlohmann::json& raw, CatalogFile::Entry& entry, const char* name,
                     double fallback, bool positive) {
        double value = fallback;
        if (raw.contains(name)) {
            const nlohmann::json& v = raw[name];
            // is_number must come first, because get<double>() throws on a string or an object.
            const bool ok =
                v.is_number() && (positive ? v.get<double>() > 0 : v.get<double>() >= 0);
            if (ok)
                value = v.get<double>();
            else
                Log::Warn(Where(entry.key) + ": '" + name + "' is not a " +
                          (positive ? "positive" : "non-negative") + " number; using " +
                          std::to_string(fallback));
        }
        entry.fields[name] = value;
    }

    // Checks the key, then the type, then the file, and stops at the first failure, so a refused
    // entry logs one error. Labels and per-type fields come last since they can only warn.
    std::optional<CatalogFile::Entry> ReadEntry(const nlohmann::json& raw, std::size_t index) {
        if (!raw.is_object()) {
            Log::Error("Catalogue " + m_source + ": entry #" + std::to_string(index) +
                       " is not an object; refused");
            return std::nullopt;
        }
        CatalogFile::Entry entry;
        // value() throws on a non-object, which the check above rules out. The null default lets a
        // missing key fail the same test as one of the wrong kind.
        const nlohmann::json key = raw.value("key", nlohmann::json());
        if (!key.is_string() || IsBlank(key.get<std::string>())) {
            Log::Error("Catalogue " + m_source + ": entry #" + std::to_string(index) +
                       " has no key; refused");
            return std::nullopt;
        }
        entry.key = key.get<std::string>();
        const nlohmann::json type = raw.value("type", nlohmann::json());
        if (!type.is_string() || !CatalogFile::IsKnownType(type.get<std::string>())) {
            Log::Error(Where(entry.key) + " has an unknown type " +
                       (type.is_string() ? "'" + type.get<std::string>() + "'" : type.dump()) +
                       "; refused");
            return std::nullopt;
        }
        entry.type = type.get<std::string>();
        const nlohmann::json file = raw.value("file", nlohmann::json());
        // An absent "file" and an explicit null both arrive here as null. A Template that does
        // give a file still goes through SafeJoin like the other types.
        if (file.is_null() && entry.type == "Template") {
            // A code template listed for its labels.
        } else if (!file.is_string()) {
            Log::Error(Where(entry.key) + " has no file; refused");
            return std::nullopt;
        } else if (auto joined = Paths::SafeJoin(m_folder, file.get<std::string>())) {
            entry.file = *joined;
        } else {
            Log::Error(Where(entry.key) + ": file '" + file.get<std::string>() +
                       "' is not a safe relative path; refused");
            return std::nullopt;
        }
        if (raw.contains("labels")) {
            const nlohmann::json& labels = raw["labels"];
            if (labels.is_array()) {
                for (const auto& label : labels) {
                    // A bad label costs only itself: ["goods", 7] leaves ["goods"] and one
                    // warning. Repeated labels are kept as listed.
                    if (label.is_string() && !IsBlank(label.get<std::string>()))
                        entry.labels.push_back(label.get<std::string>());
                    else
                        Log::Warn(Where(entry.key) + ": ignored a label that is not a text");
                }
            } else {
                Log::Warn(Where(entry.key) + ": 'labels' is not a list; ignored");
            }
        }
        if (entry.type == "Sprite") {
            ArrayField<2>(raw, entry, "pivot", {0.5f, 0.5f});
            ArrayField<4>(raw, entry, "border", {0, 0, 0, 0});
            NumberField(raw, entry, "pixelsPerUnit", 100.0, true);
        } else if (entry.type == "AudioClip") {
            NumberField(raw, entry, "length", 0.0, false);
        }
        return entry;
    }

    std::optional<CatalogFile::Scene> ReadScene(const nlohmann::json& raw, std::size_t index) {
        // A scene that is not an object yields null for both values, so value() is never called on
        // it and the single test below refuses it.
        const nlohmann::json name = raw.is_object() ? raw.value("name", nlohmann::json()) : nullptr;
        const nlohmann::json file = raw.is_object() ? raw.value("file", nlohmann::json()) : nullptr;
        if (!name.is_string() || IsBlank(name.get<std::string>()) || !file.is_string()) {
            Log::Error("Catalogue " + m_source + ": scene #" + std::to_string(index) +
                       " needs a name and a file; refused");
            return std::nullopt;
        }
        auto joined = Paths::SafeJoin(m_folder, file.get<std::string>());
        if (!joined) {
            Log::Error("Catalogue " + m_source + ": scene '" + name.get<std::string>() +
                       "': file '" + file.get<std::string>() +
                       "' is not a safe relative path; refused");
            return std::nullopt;
        }
        return CatalogFile::Scene{name.get<std::string>(), *joined};
    }

private:
    std::filesystem::path m_folder;
    std::string m_source;
};

}  // namespace

bool CatalogFile::IsKnownType(std::string_view type) {
    return std::find(kTypes.begin(), kTypes.end(), type) != kTypes.end();
}

CatalogFile CatalogFile::Parse(std::string_view text, const std::filesystem::path& folder,
                               std::string_view source) {
    CatalogFile out;
    const std::string where = "Catalogue " + std::string(source);
    // The final false turns exceptions off; malformed text then comes back as a discarded value,
    // which the next line tests for.
    nlohmann::json doc = nlohmann::json::parse(text.begin(), text.end(), nullptr, false);
    if (doc.is_discarded() || !doc.is_object()) {
        Log::Error(where + " is not a JSON object; no catalogue entries");
        return out;
    }
    const nlohmann::json format = doc.value("format", nlohmann::json());
    if (!format.is_string() || format.get<std::string>() != kFormat) {
        Log::Error(where + " is not of format \"" + kFormat + "\"; no catalogue entries");
        return out;
    }
    Reader reader(folder, source);
    // Holds the keys of accepted entries only, because ReadEntry runs before the insert. If the
    // first "Goods/Coins" is refused for its file, a later valid one is still taken.
    std::set<std::string, std::less<>> keys;
    if (doc.contains("entries")) {
        const nlohmann::json& entries = doc["entries"];
        if (!entries.is_array()) {
            Log::Error(where + ": 'entries' is not a list; no entries");
        } else {
            for (std::size_t i = 0; i < entries.size(); ++i) {
                auto entry = reader.ReadEntry(entries[i], i);
                if (!entry)
                    continue;
                if (!keys.insert(entry->key).second) {
                    Log::Error(reader.Where(entry->key) + " is listed twice; keeping the first");
                    continue;
                }
                out.entries.push_back(std::move(*entry));
            }
        }
    }
    // Runs even when 'entries' was missing or not a list. Scene names have a set of their own, so
    // a scene may share its text with an entry's key.
    if (doc.contains("scenes")) {
        const nlohmann::json& scenes = doc["scenes"];
        if (!scenes.is_array()) {
            Log::Error(where + ": 'scenes' is not a list; no scenes");
        } else {
            std::set<std::string, std::less<>> names;
            for (std::size_t i = 0; i < scenes.size(); ++i) {
                auto scene = reader.ReadScene(scenes[i], i);
                if (!scene)
                    continue;
                if (!names.insert(scene->name).second) {
                    Log::Error(where + ": scene '" + scene->name +
                               "' is listed twice; keeping the first");
                    continue;
                }
                out.scenes.push_back(std::move(*scene));
            }
        }
    }
    return out;
}

CatalogFile CatalogFile::Read(const std::filesystem::path& file) {
    std::optional<std::string> text = Files::ReadText(file);
    if (!text) {
        Log::Warn("Catalogue " + file.string() + " cannot be read; no catalogue entries");
        return {};
    }
    // For "data/catalog.json" the join base is "data", so relative files move together with their
    // catalogue.
    return Parse(*text, file.parent_path(), file.string());
}

}  // namespace engine
