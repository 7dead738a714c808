#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/Color.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Rect.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/data/Vector4.h"
#include "engine/events/UiEvent.h"

namespace engine {

class RefScope;
class Types;

namespace detail {
template <typename T>
struct IsStdVector : std::false_type {};
template <typename T, typename A>
struct IsStdVector<std::vector<T, A>> : std::true_type {};
template <typename T>
struct IsStdArray : std::false_type {};
template <typename T, std::size_t N>
struct IsStdArray<std::array<T, N>> : std::true_type {};
template <typename T>
struct IsRef : std::false_type {};
template <typename T>
struct IsRef<Ref<T>> : std::true_type {};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
template <typename T>
struct IsUiEvent : std::false_type {};
template <typename... A>
struct IsUiEvent<UiEvent<A...>> : std::true_type {};
}  // namespace detail

// A lazily loaded asset key held in a field ({"key": "Seat/Default"}): a
// type constructible from the key string that has RuntimeKeyIsValid() (as
// AssetRef does) or declares `using AssetKeyTag = void;`.
template <typename T>
concept AssetKeyField = std::is_constructible_v<T, std::string> &&(
    requires { typename T::AssetKeyTag; } || requires(const T& t) { t.RuntimeKeyIsValid(); });

// A dictionary authored as parallel key and value lists
// ({"keys": [...], "values": [...]}): any type with `keyData` and
// `valueData` vectors and a `Rebuild()` that pairs them after loading.
template <typename T>
concept KeysValuesField = requires(T& t) {
    t.keyData.size();
    t.valueData.size();
    t.Rebuild();
};

// Reads JSON values into C++ fields for the template, scene and data
// loaders, and for the codecs other modules register (Types::Codec).
//
// The C++ type of the field decides the JSON form (Read). A value of the
// wrong form logs one Warn line naming the file, the object path and the
// field, and leaves the field as it was (its C++ default). References are
// resolved at once inside the reader's RefScope; assets through the
// AssetResolver.
//
// A reader belongs to one load; it is not copyable. Main thread only.
class FieldReader {
public:
    // Longest array a field may hold; longer ones are refused with a Warn.
    static constexpr std::size_t kMaxArrayElements = 65536;

    // `source` names the file in log lines. `scope` (may be null: no
    // references possible, as in data assets) must outlive the reader.
    FieldReader(std::string source, const RefScope* scope);
    FieldReader(std::string source, const RefScope* scope, const Types& types);
    FieldReader(const FieldReader&) = delete;
    FieldReader& operator=(const FieldReader&) = delete;

    const std::string& Source() const { return m_source; }
    const Types& Registry() const { return *m_types; }
    const RefScope* Scope() const { return m_scope; }

    // The object whose fields are read next, for log lines ("Popup/Close").
    void SetObjectPath(std::string path) { m_objectPath = std::move(path); }
    const std::string& ObjectPath() const { return m_objectPath; }

    // Names the field being read while it lives (nested names are joined:
    // "QuarloGoodView._items[2].size"). Use through Enter.
    class FieldScope {
    public:
        FieldScope(FieldReader& reader, std::size_t restore)
            : m_reader(&reader), m_restore(restore) {}
        ~FieldScope() {
            if (m_reader)
                m_reader->m_fieldPath.resize(m_restore);
        }
        FieldScope(FieldScope&& other) noexcept
            : m_reader(std::exchange(other.m_reader, nullptr)), m_restore(other.m_restore) {}
        FieldScope(const FieldScope&) = delete;
        FieldScope& operator=(const FieldScope&) = delete;
        FieldScope& operator=(FieldScope&&) = delete;

    private:
        FieldReader* m_reader;
        std::size_t m_restore;
    };
    // Appends ".name" (or "name" at the start) to the field path.
    [[nodiscard]] FieldScope Enter(std::string_view name);
    // Appends "[index]".
    [[nodiscard]] FieldScope EnterIndex(std::size_t index);
    const std::string& FieldPath() const { return m_fieldPath; }

    // Logs "{source}: object '{path}', field '{field}': {problem}" as a Warn
    // line (without the field part when no field is being read).
    void Warn(std::string_view problem);
    // Logs the same way as an Error line.
    void Error(std::string_view problem);
    // Warns "expected {expected}, found {kind of value}; keeping the default"
    // and returns false.
    bool WrongType(std::string_view expected, const nlohmann::json& value);
    int WarningCount() const { return m_warnings; }

    // Reads `value` into `out` by the C++ type of `out`:
    //   bool, integers, float, double    JSON literal (integers must fit;
    //                                     int64 also as a decimal string)
    //   std::string                      string
    //   registered enum                  enumerator name, or a registered value
    //   Vector2/3/4, Rect                [x, y(, z(, w))], [x, y, w, h]
    //   Color                            "#RRGGBB", "#RRGGBBAA" or [r, g, b, a]
    //   std::vector<T>, std::array<T,N>  array (bad elements stay default)
    //   Ref<GameObject>                  {"ref": "A/B"} or {"ref": "#id"}
    //   Ref<Transform/RectTransform>     the same, the object's transform
    //   Ref<component or interface>      {"ref": path, "component": "Type", "index": 0}
    //   std::shared_ptr<T>               {"asset": key}, through the AssetResolver
    //   AssetKeyField                    {"key": key}
    //   UiEvent<...>                     [{"target", "component", "method", "arg"}]
    //   KeysValuesField                  {"keys": [...], "values": [...]}
    //   registered struct                object of its fields
    //   Types::Codec type                whatever its codec reads
    // A JSON null leaves `out` untouched without a line. Returns whether
    // `out` was set.
    template <typename T>
    bool Read(const nlohmann::json& value, T& out);

    // Building blocks for codecs. Each returns false after a Warn line.
    bool ReadInteger(const nlohmann::json& value, int64_t& out, int64_t min, int64_t max);
    bool ReadUnsigned(const nlohmann::json& value, uint64_t& out, uint64_t max);
    bool ReadNumber(const nlohmann::json& value, double& out);
    bool ReadFloat(const nlohmann::json& value, float& out);
    // An array of exactly `count` numbers into `out[0..count)`.
    bool ReadFloats(const nlohmann::json& value, float* out, std::size_t count,
                    std::string_view expected);
    bool ReadColor(const nlohmann::json& value, Color& out);
    // The element count of an array within kMaxArrayElements.
    bool ArraySize(const nlohmann::json& value, std::size_t& count);

private:
    bool ReadEnum(const nlohmann::json& value, std::type_index type, int64_t& out);
    bool ReadRegistered(const nlohmann::json& value, std::type_index type, void* out);
    // The object named by {"ref": ...}, or nullptr after a Warn.
    GameObject* ResolveObject(const nlohmann::json& value);
    // The component of `object` picked by the value's "component" (a
    // registered type name, optional) and "index" (default 0) among those
    // that `accept` takes; nullptr after a Warn.
    Component* ResolveComponent(GameObject& object, const nlohmann::json& value,
                                const std::function<bool(Component&)>& accept);
    std::shared_ptr<void> ResolveAsset(const nlohmann::json& value, std::type_index type);
    bool ReadAssetKey(const nlohmann::json& value, std::string& key);
    // One persistent listener: its target and how the call binds to it.
    bool ResolveListener(const nlohmann::json& entry, UiEventBinding& binding);
    // Reads the "keys"/"values" lists' JSON, for KeysValuesField.
    bool KeysValuesParts(const nlohmann::json& value, const nlohmann::json*& keys,
                         const nlohmann::json*& values);

    template <typename T>
    bool ReadRef(const nlohmann::json& value, Ref<T>& out);
    template <typename T>
    bool ReadVector(const nlohmann::json& value, T& out);
    template <typename... A>
    bool ReadUiEvent(const nlohmann::json& value, UiEvent<A...>& out);
    template <typename T>
    bool ReadKeysValues(const nlohmann::json& value, T& out);

    std::string m_source;
    const RefScope* m_scope;
    const Types* m_types;
    std::string m_objectPath;
    std::string m_fieldPath;
    int m_warnings = 0;
};

template <typename T>
bool FieldReader::Read(const nlohmann::json& value, T& out) {
    if (value.is_null())
        return false;
    if constexpr (std::is_same_v<T, bool>) {
        if (!value.is_boolean())
            return WrongType("true or false", value);
        out = value.get<bool>();
        return true;
    } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
        int64_t v = 0;
        if (!ReadInteger(value, v, std::numeric_limits<T>::min(), std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_integral_v<T>) {
        uint64_t v = 0;
        if (!ReadUnsigned(value, v, std::numeric_limits<T>::max()))
            return false;
        out = static_cast<T>(v);
        return true;
    } else if constexpr (std::is_same_v<T, float>) {
        return ReadFloat(value, out);
    } else if constexpr (std::is_same_v<T, double>) {
        return ReadNumber(value, out);
    } else if constexpr (std::is_same_v<T, std::string>) {
        if (!value.is_string())
            return WrongType("a string", value);
        out = value.get<std::string>();
        return true;
    } else if constexpr (std::is_enum_v<T>) {
        int64_t v = 0;
        if (!ReadEnum(value, std::type_index(typeid(T)), v))
            return false;
        out = static_cast<T>(static_cast<std::underlying_type_t<T>>(v));
        return true;
    } else if constexpr (std::is_same_v<T, Vector2>) {
        float f[2];
        if (!ReadFloats(value, f, 2, "[x, y]"))
            return false;
        out = Vector2(f[0], f[1]);
        return true;
    } else if constexpr (std::is_same_v<T, Vector3>) {
        float f[3];
        if (!ReadFloats(value, f, 3, "[x, y, z]"))
            return false;
        out = Vector3(f[0], f[1], f[2]);
        return true;
    } else if constexpr (std::is_same_v<T, Vector4>) {
        float f[4];
        if (!ReadFloats(value, f, 4, "[x, y, z, w]"))
            return false;
        out = Vector4(f[0], f[1], f[2], f[3]);
        return true;
    } else if constexpr (std::is_same_v<T, Rect>) {
        float f[4];
        if (!ReadFloats(value, f, 4, "[x, y, width, height]"))
            return false;
        out = Rect(f[0], f[1], f[2], f[3]);
        return true;
    } else if constexpr (std::is_same_v<T, Color>) {
        return ReadColor(value, out);
    } else if constexpr (detail::IsStdVector<T>::value || detail::IsStdArray<T>::value) {
        return ReadVector(value, out);
    } else if constexpr (detail::IsRef<T>::value) {
        return ReadRef(value, out);
    } else if constexpr (detail::IsSharedPtr<T>::value) {
        using A = typename T::element_type;
        std::shared_ptr<void> asset = ResolveAsset(value, std::type_index(typeid(A)));
        if (!asset)
            return false;
        out = std::static_pointer_cast<A>(asset);
        return true;
    } else if constexpr (AssetKeyField<T>) {
        std::string key;
        if (!ReadAssetKey(value, key))
            return false;
        out = T(std::move(key));
        return true;
    } else if constexpr (detail::IsUiEvent<T>::value) {
        return ReadUiEvent(value, out);
    } else if constexpr (KeysValuesField<T>) {
        return ReadKeysValues(value, out);
    } else {
        return ReadRegistered(value, std::type_index(typeid(T)), &out);
    }
}

template <typename T>
bool FieldReader::ReadVector(const nlohmann::json& value, T& out) {
    std::size_t count = 0;
    if (!ArraySize(value, count))
        return false;
    if constexpr (detail::IsStdArray<T>::value) {
        if (count > out.size()) {
            Warn("expected at most " + std::to_string(out.size()) + " elements, found " +
                 std::to_string(count) + "; the rest are ignored");
            count = out.size();
        }
        T read{};
        for (std::size_t i = 0; i < count; ++i) {
            auto scope = EnterIndex(i);
            Read(value[i], read[i]);
        }
        out = std::move(read);
    } else {
        using E = typename T::value_type;
        T read(count);
        for (std::size_t i = 0; i < count; ++i) {
            auto scope = EnterIndex(i);
            if constexpr (std::is_same_v<E, bool>) {
                bool element = false;
                Read(value[i], element);
                read[i] = element;
            } else {
                Read(value[i], read[i]);
            }
        }
        out = std::move(read);
    }
    return true;
}

template <typename T>
bool FieldReader::ReadRef(const nlohmann::json& value, Ref<T>& out) {
    GameObject* object = ResolveObject(value);
    if (!object)
        return false;
    if constexpr (std::is_same_v<T, GameObject>) {
        out = Ref<GameObject>(object);
        return true;
    } else if constexpr (std::is_base_of_v<Transform, T>) {
        T* transform = dynamic_cast<T*>(&object->Transform());
        if (!transform) {
            Warn("'" + object->Name() + "' has no " +
                 (std::is_same_v<T, Transform> ? "transform" : "transform of that kind") +
                 "; left at default");
            return false;
        }
        out = Ref<T>(transform);
        return true;
    } else {
        Component* component = ResolveComponent(*object, value, [](Component& c) {
            // A field of any component takes the first one (and a cast to
            // the base would be a null test on a reference).
            if constexpr (std::is_same_v<T, Component>)
                return true;
            else
                return dynamic_cast<T*>(&c) != nullptr;
        });
        if (!component)
            return false;
        out = Ref<T>(dynamic_cast<T*>(component));
        return true;
    }
}

template <typename... A>
bool FieldReader::ReadUiEvent(const nlohmann::json& value, UiEvent<A...>& out) {
    std::size_t count = 0;
    if (!ArraySize(value, count))
        return false;
    out.RemoveAllPersistentListeners();
    for (std::size_t i = 0; i < count; ++i) {
        auto scope = EnterIndex(i);
        UiEventBinding binding;
        if (ResolveListener(value[i], binding))
            out.AddPersistentListener(std::move(binding));
    }
    return true;
}

template <typename T>
bool FieldReader::ReadKeysValues(const nlohmann::json& value, T& out) {
    const nlohmann::json* keys = nullptr;
    const nlohmann::json* values = nullptr;
    if (!KeysValuesParts(value, keys, values))
        return false;
    decltype(out.keyData) keyData;
    decltype(out.valueData) valueData;
    std::vector<std::size_t> badKeys;
    if (keys) {
        auto scope = Enter("keys");
        std::size_t count = 0;
        if (ArraySize(*keys, count)) {
            keyData.resize(count);
            for (std::size_t i = 0; i < count; ++i) {
                auto element = EnterIndex(i);
                // A null key is skipped silently; an unreadable one has warned.
                if ((*keys)[i].is_null() || !Read((*keys)[i], keyData[i]))
                    badKeys.push_back(i);
            }
        }
    }
    if (values) {
        auto scope = Enter("values");
        Read(*values, valueData);
    }
    // A key that is null or could not be read must not stand in as a
    // default key for its value: its pair is dropped.
    for (auto it = badKeys.rbegin(); it != badKeys.rend(); ++it) {
        keyData.erase(keyData.begin() + static_cast<std::ptrdiff_t>(*it));
        if (*it < valueData.size())
            valueData.erase(valueData.begin() + static_cast<std::ptrdiff_t>(*it));
    }
    out.keyData = std::move(keyData);
    out.valueData = std::move(valueData);
    out.Rebuild();
    return true;
}

}  // namespace engine
