#pragma once

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <unordered_map>
#include <vector>

// A hash dictionary whose content is authored as two parallel lists, keyData
// and valueData (a view's map from a good's type code to its art, from an
// index to an offset). Whoever loads the lists calls Rebuild; the dictionary
// itself is never saved, and the lists are not refreshed from it.
//
// Use it as the std::unordered_map it is. Not thread-safe.
template <typename TKey, typename TValue, typename Hash = std::hash<TKey>>
class SerializedDictionary : public std::unordered_map<TKey, TValue, Hash> {
public:
    std::vector<TKey> keyData;
    std::vector<TValue> valueData;

    // Clears the dictionary and adds (keyData[i], valueData[i]) for every
    // key in order. A pair that cannot be added (a key seen before, a null
    // key, no value at that index) is skipped without a log line; values
    // past the last key are ignored.
    void Rebuild() {
        this->clear();
        for (std::size_t i = 0; i < keyData.size(); ++i) {
            if (i >= valueData.size())
                break;
            if (IsNullKey(keyData[i]))
                continue;
            this->try_emplace(keyData[i], valueData[i]);
        }
    }

private:
    static bool IsNullKey(const TKey& key) {
        if constexpr (std::is_pointer_v<TKey> || std::is_null_pointer_v<TKey>) {
            return key == nullptr;
        } else if constexpr (requires { key == nullptr; }) {
            return key == nullptr;  // smart pointers
        } else {
            return false;
        }
    }
};
