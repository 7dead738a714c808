#pragma once

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/data/FieldReader.h"
#include "engine/data/Types.h"

// One authored entry of a SerializeableDictionaryPairs: either side may be
// missing from the data.
template <typename TKey, typename TValue>
struct KeyValuePairsSerializeable {
    std::optional<TKey> Key;
    std::optional<TValue> Value;
};

// A hash dictionary whose content is authored as one list of key/value
// pairs ({"KeyValuePairs": [{"Key": ..., "Value": ...}, ...]}); loading the
// list rebuilds the dictionary (OnAfterDeserialize). Saving leaves the list
// as it was authored (OnBeforeSerialize does nothing).
//
// Use it as the std::unordered_map it is. Not thread-safe.
template <typename TKey, typename TValue, typename Hash = std::hash<TKey>>
class SerializeableDictionaryPairs : public std::unordered_map<TKey, TValue, Hash> {
public:
    using Pair = KeyValuePairsSerializeable<TKey, TValue>;

    std::vector<Pair> KeyValuePairs;

    void OnBeforeSerialize() {}
    // Clears the dictionary and adds the pairs in order: a pair without its
    // key or its value is skipped, and of two pairs with one key the first
    // is kept, both without a message.
    void OnAfterDeserialize() {
        this->clear();
        for (const Pair& pair : KeyValuePairs)
            if (pair.Key && pair.Value)
                this->try_emplace(*pair.Key, *pair.Value);
    }

    // Registers the data form of this dictionary type under `name`, so that
    // a struct field of the type reads from data and is rebuilt.
    static void RegisterType(engine::Types& types, std::string name) {
        types.Codec<SerializeableDictionaryPairs>(std::move(name), &Read);
    }

private:
    static bool Read(const nlohmann::json& value, SerializeableDictionaryPairs& out,
                     engine::FieldReader& reader) {
        if (!value.is_object() || !value.contains("KeyValuePairs") ||
            !value["KeyValuePairs"].is_array())
            return reader.WrongType("{\"KeyValuePairs\": [...]}", value);
        out.KeyValuePairs.clear();
        for (const nlohmann::json& entry : value["KeyValuePairs"]) {
            Pair pair;
            if (entry.is_object() && entry.contains("Key") && !entry["Key"].is_null()) {
                TKey key{};
                if (reader.Read(entry["Key"], key))
                    pair.Key = std::move(key);
            }
            if (entry.is_object() && entry.contains("Value") && !entry["Value"].is_null()) {
                TValue item{};
                if (reader.Read(entry["Value"], item))
                    pair.Value = std::move(item);
            }
            out.KeyValuePairs.push_back(std::move(pair));
        }
        out.OnAfterDeserialize();
        return true;
    }
};
