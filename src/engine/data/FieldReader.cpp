/*
 * Turns parsed JSON into C++ field values and logs a line for each value it refuses. The Read
 * template picks a method here by the field's C++ type; the number, colour and enum readers
 * convert into locals and write their out parameter last, so a refused value leaves the field as
 * it was. A registered struct hands each member to that member's own read function with this same
 * reader, so nested values share one field path and one warning count. Enter and EnterIndex must
 * be in effect before a value is read, because Warn and Error print the path as it stands at that
 * moment. References and listeners are looked up through the RefScope, and types through the
 * registry, both given at construction.
 */
#include "engine/data/FieldReader.h"

#include <cmath>
#include <limits>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/data/AssetResolver.h"
#include "engine/data/JsonInteger.h"
#include "engine/data/JsonText.h"
#include "engine/data/RefScope.h"
#include "engine/data/Types.h"
#include "engine/events/ExceptionText.h"

namespace engine {

namespace {

// Supplies the "found ..." half of WrongType's message. Signed and unsigned storage share one
// phrase, so 5 and -5 are both "an integer" while 5.5 is "a number".
const char* KindOf(const nlohmann::json& value) {
    switch (value.type()) {
        case nlohmann::json::value_t::null:
            return "null";
        case nlohmann::json::value_t::boolean:
            return "a boolean";
        case nlohmann::json::value_t::number_integer:
        case nlohmann::json::value_t::number_unsigned:
            return "an integer";
        case nlohmann::json::value_t::number_float:
            return "a number";
        case nlohmann::json::value_t::string:
            return "a string";
        case nlohmann::json::value_t::array:
            return "an array";
        case nlohmann::json::value_t::object:
            return "an object";
        default:
            return "a value of another kind";
    }
}

// Takes either letter case and gives 0 to 15, so 'c' and 'C' are both 12. The -1 for any other
// character is what ReadColor tests before it combines two digits.
int HexDigit(char c) {
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// Integers beyond 2^53 do not survive a trip through a double, so fields
// that can hold them also take decimal strings.
constexpr int64_t kWidestExactReal = int64_t{1} << 53;

// Warns that v does not fit the field; returns false.
template <typename Int>
bool RefuseOutOfRange(FieldReader& reader, Int v) {
    // Int is int64_t or uint64_t here, and std::to_string has an overload for both, so the refused
    // value is printed exactly.
    reader.Warn(std::to_string(v) + " is out of range; keeping the default");
    return false;
}

// Warns why value gave no integer; returns false.
bool RefuseInteger(FieldReader& reader, const nlohmann::json& value, JsonIntegerFault fault,
                   std::string_view expected) {
    switch (fault) {
        case JsonIntegerFault::OutOfRange:
            reader.Warn("the integer is out of range; keeping the default");
            return false;
        case JsonIntegerFault::BadText:
            // get_ref throws a type_error unless the value holds a string, so this case relies on
            // BadText being reported for string values alone.
            reader.Warn("'" + JsonText::Shorten(value.get_ref<const std::string&>()) +
                        "' is not a decimal integer; keeping the default");
            return false;
        default:
            return reader.WrongType(expected, value);
    }
}

}  // namespace

FieldReader::FieldReader(std::string source, const RefScope* scope)
    : FieldReader(std::move(source), scope, Types::Global()) {}

// The registry is kept as a pointer, not copied, so types must outlive the reader.
FieldReader::FieldReader(std::string source, const RefScope* scope, const Types& types)
    : m_source(std::move(source)), m_scope(scope), m_types(&types) {}

FieldReader::FieldScope FieldReader::Enter(std::string_view name) {
    // The length is taken before the dot is added, so the end of the scope removes dot and name
    // together: "a" grows to "a.b" and is cut back to 1 character. Nested scopes must therefore
    // end in reverse order, which holding them as local variables ensures.
    const std::size_t restore = m_fieldPath.size();
    if (!m_fieldPath.empty())
        m_fieldPath.push_back('.');
    // The name can be a key straight from the JSON, as in ReadRegistered, so it is shortened
    // before it enters the log path.
    m_fieldPath.append(JsonText::Shorten(name));
    return FieldScope(*this, restore);
}

FieldReader::FieldScope FieldReader::EnterIndex(std::size_t index) {
    const std::size_t restore = m_fieldPath.size();
    // No dot goes before an index, so "_items" becomes "_items[2]", and a following Enter("size")
    // makes it "_items[2].size".
    m_fieldPath += "[" + std::to_string(index) + "]";
    return FieldScope(*this, restore);
}

namespace {

// Leaves out whichever of object and field is empty and picks the separator to match: "f.json:
// object 'A', field 'x': problem" with both, "f.json: field 'x': problem" without an object.
std::string Line(const std::string& source, const std::string& object, const std::string& field,
                 std::string_view problem) {
    std::string line = source;
    if (!object.empty())
        line += ": object '" + object + "'";
    if (!field.empty())
        line += (object.empty() ? ": field '" : ", field '") + field + "'";
    line += ": ";
    line += problem;
    return line;
}

}  // namespace

void FieldReader::Warn(std::string_view problem) {
    // WarningCount reports this number. Error does not add to it, so a count of zero does not mean
    // that no Error line was logged.
    ++m_warnings;
    Log::Warn(Line(m_source, m_objectPath, m_fieldPath, problem));
}

void FieldReader::Error(std::string_view problem) {
    Log::Error(Line(m_source, m_objectPath, m_fieldPath, problem));
}

// The constant false lets a caller refuse a value in one return statement; callers that return a
// pointer add ", nullptr" with the comma operator.
bool FieldReader::WrongType(std::string_view expected, const nlohmann::json& value) {
    Warn("expected " + std::string(expected) + ", found " + KindOf(value) +
         "; keeping the default");
    return false;
}

bool FieldReader::ReadInteger(const nlohmann::json& value, int64_t& out, int64_t min, int64_t max) {
    // Decimal text is allowed by the field's upper bound alone. An int32_t field, with a maximum
    // of 2147483647, refuses "12", while an int64_t field accepts it.
    const auto read = ConvertJsonInteger<int64_t>(
        value, {.wholeReals = true, .decimalText = max > kWidestExactReal});
    if (!read.value)
        return RefuseInteger(*this, value, read.fault, "an integer");
    // The conversion only proves that the value fits int64_t; the narrower field's limits are
    // applied here. For an int8_t field 300 converts well but exceeds 127 and is refused, which
    // makes the later cast in Read lossless.
    if (*read.value < min || *read.value > max)
        return RefuseOutOfRange(*this, *read.value);
    out = *read.value;
    return true;
}

// is_number_integer is true for both storage forms, so the second test is needed to single out the
// signed one. Without this early refusal a negative number would go on to the unsigned conversion.
bool FieldReader::ReadUnsigned(const nlohmann::json& value, uint64_t& out, uint64_t max) {
    // The parser keeps a non-negative integer unsigned, so a signed one read
    // from a file is negative; it is refused whole, whatever its value.
    if (value.is_number_integer() && !value.is_number_unsigned())
        return RefuseOutOfRange(*this, value.get<int64_t>());
    // A uint32_t maximum of 4294967295 is far below 2^53, so such a field takes no text; a
    // uint64_t field does.
    const auto read = ConvertJsonInteger<uint64_t>(
        value, {.wholeReals = true, .decimalText = max > uint64_t{kWidestExactReal}});
    if (!read.value)
        return RefuseInteger(*this, value, read.fault, "a non-negative integer");
    if (*read.value > max)
        return RefuseOutOfRange(*this, *read.value);
    out = *read.value;
    return true;
}

bool FieldReader::ReadNumber(const nlohmann::json& value, double& out) {
    if (!value.is_number())
        return WrongType("a number", value);
    // Integers are accepted too and converted, so one beyond 2^53 may be rounded here.
    const double d = value.get<double>();
    if (!std::isfinite(d)) {
        Warn("the number is out of range; keeping the default");
        return false;
    }
    out = d;
    return true;
}

bool FieldReader::ReadFloat(const nlohmann::json& value, float& out) {
    double d = 0;
    // This call settles the JSON kind and rules out infinities and NaN. Its result d is not used
    // further, since the float is made from the JSON value itself.
    if (!ReadNumber(value, d))
        return false;
    // A number can pass the double check and still not fit: 1e300 is a finite double, but the
    // largest float is about 3.4e38.
    const std::optional<float> f = JsonText::Float(value);
    if (!f) {
        Warn("the number is out of range; keeping the default");
        return false;
    }
    out = *f;
    return true;
}

bool FieldReader::ReadFloats(const nlohmann::json& value, float* out, std::size_t count,
                             std::string_view expected) {
    if (!value.is_array() || value.size() != count)
        return WrongType(expected, value);
    // Elements are gathered here first, so [1, 2, "x"] leaves out untouched instead of half
    // written. The buffer has four slots, so count must not exceed 4.
    float read[4] = {0, 0, 0, 0};
    for (std::size_t i = 0; i < count && i < 4; ++i) {
        const nlohmann::json& element = value[i];
        if (!element.is_number())
            return WrongType(expected, value);
        // One bad element refuses the whole array, because a vector or colour with a single
        // default component would be a different value, not a partial one.
        const std::optional<float> f = JsonText::Float(element);
        if (!f) {
            Warn("a number is out of range; keeping the default");
            return false;
        }
        read[i] = *f;
    }
    for (std::size_t i = 0; i < count && i < 4; ++i)
        out[i] = read[i];
    return true;
}

bool FieldReader::ReadColor(const nlohmann::json& value, Color& out) {
    static constexpr std::string_view kExpected = "\"#RRGGBB\", \"#RRGGBBAA\" or [r, g, b, a]";
    if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // Seven characters are '#' and three channels, nine add alpha. The size is tested first,
        // so text[0] is read only from text that has characters.
        if ((text.size() != 7 && text.size() != 9) || text[0] != '#')
            return WrongType(kExpected, value);
        // Alpha starts at 1, so the six-digit form is fully opaque.
        float channels[4] = {1, 1, 1, 1};
        // Each turn takes the two digits at 1 + 2i and 2 + 2i. With 7 characters i runs from 0 to
        // 2 and stops when 2i + 1 reaches 7; with 9 it also reads i = 3, the alpha.
        for (std::size_t i = 0; i * 2 + 1 < text.size(); ++i) {
            const int hi = HexDigit(text[1 + i * 2]);
            const int lo = HexDigit(text[2 + i * 2]);
            if (hi < 0 || lo < 0) {
                Warn("'" + JsonText::Shorten(text) + "' is not a colour; keeping the default");
                return false;
            }
            // Maps 0 to 255 onto 0 to 1: "#FF8000" gives 1, 128/255 (about 0.502) and 0.
            channels[i] = static_cast<float>(hi * 16 + lo) / 255.0f;
        }
        out = Color(channels[0], channels[1], channels[2], channels[3]);
        return true;
    }
    float f[4];
    // The array form needs four numbers, so [r, g, b] is refused. Its values are passed on without
    // being limited to 0 to 1.
    if (!ReadFloats(value, f, 4, kExpected))
        return false;
    out = Color(f[0], f[1], f[2], f[3]);
    return true;
}

bool FieldReader::ArraySize(const nlohmann::json& value, std::size_t& count) {
    if (!value.is_array())
        return WrongType("an array", value);
    // Tested before the caller sizes its container, so an oversized array costs no allocation. An
    // empty array passes with count 0, which makes ReadVector replace the field with an empty
    // vector.
    if (value.size() > kMaxArrayElements) {
        Warn("the array has " + std::to_string(value.size()) +
             " elements, more than the limit of " + std::to_string(kMaxArrayElements) +
             "; keeping the default");
        return false;
    }
    count = value.size();
    return true;
}

bool FieldReader::ReadEnum(const nlohmann::json& value, std::type_index type, int64_t& out) {
    const TypeInfo* info = m_types->Find(type);
    // A type that is registered as something other than an enum gets the same message as an
    // unknown one, as neither has enumerators to match against.
    if (!info || info->kind != TypeKind::Enum) {
        Warn(std::string("the enum type of the field is not registered (C++ ") + type.name() +
             "); keeping the default");
        return false;
    }
    if (value.is_string()) {
        const std::string& name = value.get_ref<const std::string&>();
        // The match is exact, including letter case, and the first matching entry wins.
        for (const auto& [enumerator, v] : info->enumerators) {
            if (enumerator == name) {
                out = v;
                return true;
            }
        }
        Warn("'" + JsonText::Shorten(name) + "' is not a value of " + info->name +
             "; keeping the default");
        return false;
    }
    if (value.is_number()) {
        int64_t v = 0;
        // The full int64_t range is allowed here because the enumerator list below is the real
        // limit: with 0, 1 and 2 registered, 3 is refused, and so is a combination of flags that
        // has no entry of its own.
        if (!ReadInteger(value, v, std::numeric_limits<int64_t>::min(),
                         std::numeric_limits<int64_t>::max()))
            return false;
        for (const auto& entry : info->enumerators) {
            if (entry.second == v) {
                out = v;
                return true;
            }
        }
        Warn(std::to_string(v) + " is not a value of " + info->name + "; keeping the default");
        return false;
    }
    return WrongType("an enumerator name of " + info->name, value);
}

// out carries no type of its own, so it must point to an object of exactly the C++ type that type
// names, as Read arranges by passing typeid(T) and &out together.
bool FieldReader::ReadRegistered(const nlohmann::json& value, std::type_index type, void* out) {
    const TypeInfo* info = m_types->Find(type);
    if (!info) {
        Warn(std::string("the field's type is not registered (C++ ") + type.name() +
             "); keeping the default");
        return false;
    }
    if (info->kind == TypeKind::Codec && info->codec) {
        // A codec may throw on JSON it does not expect. The exception is turned into a Warn here,
        // so the rest of the load goes on.
        try {
            return info->codec(value, out, *this);
        } catch (...) {
            Warn("reading " + info->name + " failed: " + DescribeCurrentException() +
                 "; keeping the default");
            return false;
        }
    }
    // Components and enums end up here, and so does a Codec entry that has no codec function set.
    if (info->kind != TypeKind::Struct) {
        Warn(info->name + " cannot be read as a value; keeping the default");
        return false;
    }
    if (!value.is_object())
        return WrongType("an object of " + info->name + " fields", value);
    for (const auto& [name, fieldValue] : value.items()) {
        // Entered before the lookup, so the line about an unknown name also carries that name in
        // its path.
        auto scope = Enter(name);
        const FieldInfo* field = info->FindField(name);
        if (!field) {
            Warn(info->name + " has no field '" + JsonText::Shorten(name) + "'");
            // An unknown name costs only itself; the other fields are still read.
            continue;
        }
        field->read(out, fieldValue, *this);
    }
    // True means that the object form was accepted, not that each field was set: a field that
    // failed has logged its own line, and one absent from the JSON keeps its value.
    return true;
}

GameObject* FieldReader::ResolveObject(const nlohmann::json& value) {
    // The order matters: operator[] on a const json must not be used with a missing key, so
    // contains has to come first.
    if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string())
        return WrongType("{\"ref\": path}", value), nullptr;
    if (!m_scope) {
        Warn("references need an instance to point into; left at default");
        return nullptr;
    }
    std::string problem;
    GameObject* object = m_scope->Find(value["ref"].get_ref<const std::string&>(), problem);
    if (!object)
        Warn(JsonText::Shorten(problem, 200) + "; left at default");
    return object;
}

Component* FieldReader::ResolveComponent(GameObject& object, const nlohmann::json& value,
                                         const std::function<bool(Component&)>& accept) {
    const TypeInfo* named = nullptr;
    std::string wanted = "a component of the field's type";
    if (auto it = value.find("component"); it != value.end()) {
        if (!it->is_string())
            return WrongType("a component type name", *it), nullptr;
        const std::string& name = it->get_ref<const std::string&>();
        named = m_types->Find(name);
        // cast is required as well as the kind, since the search below uses it to recognise
        // components and ResolveListener's binding uses it to find the call's target.
        if (!named || named->kind != TypeKind::Component || !named->cast) {
            Warn("'" + JsonText::Shorten(name) +
                 "' is not a registered component type; left at default");
            return nullptr;
        }
        wanted = named->name;
    }
    int64_t index = 0;
    if (auto it = value.find("index"); it != value.end()) {
        // A refused index has already been reported by ReadInteger, so there is no second line
        // here.
        if (!ReadInteger(*it, index, 0, std::numeric_limits<int32_t>::max()))
            return nullptr;
    }
    int64_t seen = 0;
    bool namedButOtherType = false;
    for (std::size_t i = 0; i < object.ComponentCount(); ++i) {
        Component& c = object.ComponentAt(i);
        if (named && !named->cast(c))
            continue;
        if (!accept(c)) {
            // Set only when the JSON named a type and a component of that type was turned down by
            // accept; it selects the more exact message below.
            namedButOtherType = namedButOtherType || named;
            continue;
        }
        // index counts matching components, not positions on the object. With Image, Button, Image
        // and index 1, the first Image makes seen 1, the Button is skipped, and the second Image
        // is returned.
        if (seen++ == index)
            return &c;
    }
    if (namedButOtherType) {
        Warn(wanted + " on '" + object.Name() + "' does not fit the field's type; left at default");
    } else {
        Warn("'" + object.Name() + "' has no " + wanted +
             (index > 0 ? " at index " + std::to_string(index) : "") + "; left at default");
    }
    return nullptr;
}

std::shared_ptr<void> FieldReader::ResolveAsset(const nlohmann::json& value, std::type_index type) {
    if (!value.is_object() || !value.contains("asset") || !value["asset"].is_string())
        return WrongType("{\"asset\": key}", value), nullptr;
    const std::string& key = value["asset"].get_ref<const std::string&>();
    // Read casts this untyped pointer to the field's element type without a check, so what is
    // registered for type must really yield an object of that type.
    std::shared_ptr<void> asset = AssetResolver::Resolve(type, key);
    if (!asset)
        Warn("no asset '" + JsonText::Shorten(key) + "' of the field's type; left at default");
    return asset;
}

// Checks the form and copies the key without looking the asset up, so a key that names nothing
// raises no warning here.
bool FieldReader::ReadAssetKey(const nlohmann::json& value, std::string& key) {
    if (!value.is_object() || !value.contains("key") || !value["key"].is_string())
        return WrongType("{\"key\": key}", value);
    key = value["key"].get<std::string>();
    return true;
}

// The pointers lead into value, which must stay alive while they are used. A missing list leaves
// its pointer as the caller set it, null in ReadKeysValues, and an unknown key is reported without
// failing the read.
bool FieldReader::KeysValuesParts(const nlohmann::json& value, const nlohmann::json*& keys,
                                  const nlohmann::json*& values) {
    if (!value.is_object())
        return WrongType("{\"keys\": [...], \"values\": [...]}", value);
    if (auto it = value.find("keys"); it != value.end())
        keys = &*it;
    if (auto it = value.find("values"); it != value.end())
        values = &*it;
    for (const auto& item : value.items()) {
        if (item.key() != "keys" && item.key() != "values")
            Warn("unknown key '" + JsonText::Shorten(item.key()) + "'");
    }
    return true;
}

// A false return drops this one listener; ReadUiEvent goes on with the next entry. binding is
// written only after every check has passed.
bool FieldReader::ResolveListener(const nlohmann::json& entry, UiEventBinding& binding) {
    static constexpr std::string_view kExpected =
        "a listener {\"target\", \"component\", \"method\", \"arg\"}";
    if (!entry.is_object())
        return WrongType(kExpected, entry);
    auto target = entry.find("target");
    auto method = entry.find("method");
    if (target == entry.end() || !target->is_string() || method == entry.end() ||
        !method->is_string()) {
        Warn("a listener needs a \"target\" path and a \"method\" name; listener skipped");
        return false;
    }
    if (!m_scope) {
        Warn("listeners need an instance to point into; listener skipped");
        return false;
    }
    std::string problem;
    GameObject* object = m_scope->Find(target->get_ref<const std::string&>(), problem);
    if (!object) {
        Warn(JsonText::Shorten(problem, 200) + "; listener skipped");
        return false;
    }
    const TypeInfo* info = nullptr;
    Object* bound = nullptr;
    if (entry.contains("component")) {
        // Both branches produce a temporary json, a copy of the entry's index or a 0, and binding
        // it to a const reference keeps it alive to the end of this block.
        const nlohmann::json& index = entry.contains("index") ? entry["index"] : nlohmann::json(0);
        nlohmann::json pick = {{"component", entry["component"]}, {"index", index}};
        // accept takes any component because a listener has no field type to fit; the named type
        // and the index alone decide.
        Component* component = ResolveComponent(*object, pick, [](Component&) { return true; });
        if (!component)
            return false;
        // ResolveComponent has already refused a "component" that is not a string or not
        // registered, so get_ref cannot throw here and info is not null.
        info = m_types->Find(entry["component"].get_ref<const std::string&>());
        bound = component;
    } else {
        info = m_types->Find(std::type_index(typeid(GameObject)));
        if (!info) {
            Warn("engine.GameObject is not registered; listener skipped");
            return false;
        }
        bound = object;
    }
    const std::string& methodName = method->get_ref<const std::string&>();
    const MethodInfo* m = info->FindMethod(methodName);
    if (!m) {
        Warn(info->name + " has no registered method '" + JsonText::Shorten(methodName) +
             "'; listener skipped");
        return false;
    }
    MethodArg arg;
    const auto argIt = entry.find("arg");
    // A null "arg" counts as absent: it is fine for a method without an argument and refused for
    // one that needs it.
    const bool hasArg = argIt != entry.end() && !argIt->is_null();
    const std::string where = info->name + "." + m->name;
    if (m->arg == MethodArgKind::None) {
        if (hasArg) {
            Warn(where + " takes no argument; listener skipped");
            return false;
        }
    } else if (!hasArg) {
        Warn(where + " needs an argument; listener skipped");
        return false;
    } else {
        auto scope = Enter("arg");
        const nlohmann::json& v = *argIt;
        switch (m->arg) {
            case MethodArgKind::Bool:
                if (!v.is_boolean())
                    return WrongType("true or false for " + where, v);
                arg = v.get<bool>();
                break;
            case MethodArgKind::Int: {
                int64_t i = 0;
                // The int32_t limits make the narrowing cast below lossless.
                if (!ReadInteger(v, i, std::numeric_limits<int32_t>::min(),
                                 std::numeric_limits<int32_t>::max()))
                    return false;
                arg = static_cast<int32_t>(i);
                break;
            }
            case MethodArgKind::Float: {
                float f = 0;
                if (!ReadFloat(v, f))
                    return false;
                arg = f;
                break;
            }
            case MethodArgKind::String:
                if (!v.is_string())
                    return WrongType("a string for " + where, v);
                arg = v.get<std::string>();
                break;
            case MethodArgKind::None:
                break;
        }
    }
    // m points into the registry's type information, so the name and, below, the call are taken
    // from it by value and not through m later.
    binding.target = bound;
    binding.method = m->name;
    // The call is made from the target's type, so that a copy of the
    // target binds it to itself.
    if (info->kind == TypeKind::Component) {
        // arg is moved into this closure but copied into the inner one, so bindTo can be called
        // again for another object. The inner function keeps a bare pointer to its target, which
        // must still be alive when the event fires.
        binding.bindTo = [cast = info->cast, invoke = m->call,
                          arg = std::move(arg)](Object& on) -> std::function<void()> {
            auto* component = dynamic_cast<Component*>(&on);
            void* self = component ? cast(*component) : nullptr;
            // An object that is not of the listener's component type yields an empty function,
            // which callers must test for before calling.
            if (!self)
                return {};
            return [invoke, self, arg]() { invoke(self, arg); };
        };
    } else {
        binding.bindTo = [invoke = m->call,
                          arg = std::move(arg)](Object& on) -> std::function<void()> {
            auto* object = dynamic_cast<GameObject*>(&on);
            if (!object)
                return {};
            // self is the GameObject's own address, taken after the dynamic_cast; the address of
            // its Object base need not be the same once it is a void*.
            return [invoke, self = static_cast<void*>(object), arg]() { invoke(self, arg); };
        };
    }
    return true;
}

}  // namespace engine
