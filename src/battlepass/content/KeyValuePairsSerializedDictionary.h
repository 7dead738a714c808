#pragma once

#include <string>
#include <vector>

#include "engine/data/CloneMap.h"
#include "engine/data/Types.h"
#include "platform/common/SerializedDictionary.h"

// The small lookup tables the pass views carry in their templates (a visual
// state to an animator trigger, a number of goods to the holder that shows
// them). The entries are authored as KeyValuePairs and read in their stored
// order: First gives the first entry of a key, so a key authored twice
// keeps its first value. The base's hash part is never filled from them.
//
// Register each key and value pair once with Register before a template
// names it. A plain value; not thread-safe.
template <typename TKey, typename TValue>
class KeyValuePairsSerializedDictionary : public SerializedDictionary<TKey, TValue> {
public:
    struct KeyValuePairsSerializeable {
        TKey Key{};
        TValue Value{};
    };

    std::vector<KeyValuePairsSerializeable> KeyValuePairs;

    // The value of the first entry whose key equals key, or null when there
    // is none. The pointer lives until the entries change.
    const TValue* First(const TKey& key) const {
        for (const KeyValuePairsSerializeable& pair : KeyValuePairs)
            if (pair.Key == key)
                return &pair.Value;
        return nullptr;
    }

    // The table for a copy of its holder's hierarchy: keys and values that
    // refer into the copied subtree refer to their copies.
    KeyValuePairsSerializedDictionary RemapForClone(const engine::CloneMap& map) const {
        KeyValuePairsSerializedDictionary copy = *this;
        for (KeyValuePairsSerializeable& pair : copy.KeyValuePairs) {
            pair.Key = map.Remap(pair.Key);
            pair.Value = map.Remap(pair.Value);
        }
        return copy;
    }

    // Makes the table a template field type named `name`, read as
    // {"KeyValuePairs": [{"Key": ..., "Value": ...}, ...]}; the entry type
    // is `name` + ".Pair".
    static void Register(engine::Types& types, const std::string& name) {
        types.Struct<KeyValuePairsSerializeable>(name + ".Pair")
            .Field("Key", &KeyValuePairsSerializeable::Key)
            .Field("Value", &KeyValuePairsSerializeable::Value);
        types.Struct<KeyValuePairsSerializedDictionary>(name).Field(
            "KeyValuePairs", &KeyValuePairsSerializedDictionary::KeyValuePairs);
    }

private:
    // The parallel lists are not this table's authored form: hidden, so that
    // the template reader takes the registered struct above and not
    // {"keys", "values"}.
    using SerializedDictionary<TKey, TValue>::keyData;
    using SerializedDictionary<TKey, TValue>::valueData;
    using SerializedDictionary<TKey, TValue>::Rebuild;
};
