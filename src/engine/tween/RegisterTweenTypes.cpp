/*
 * Teaches the data layer the tween module's value types: name tables for the enums and a JSON
 * reader for animation curves. RegisterTweenTypes hands ReadCurve to Types as the codec, and
 * ReadCurve passes each key to ReadKey and each wrap mode to ReadWrap. Problems are reported
 * through the FieldReader, and how far one spreads depends on where it sits. A bad wrap mode falls
 * back to Clamp and a bad key is dropped, while a value of the wrong overall shape fails the whole
 * curve.
 */
#include "engine/tween/RegisterTweenTypes.h"

#include <algorithm>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/data/FieldReader.h"
#include "engine/data/JsonText.h"
#include "engine/data/Types.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Keyframe.h"
#include "engine/tween/PathType.h"
#include "engine/tween/RotateMode.h"

namespace engine {

namespace {

// Quoted when a value is not a curve at all. It shows the four-number key, though ReadKey takes
// the two-number one as well.
constexpr std::string_view kCurveForm =
    "{\"curve\": [[t, v, inTangent, outTangent], ...], \"pre\", \"post\"}";

// One wrap mode; an unknown name clamps (after a Warn).
CurveWrapMode ReadWrap(const nlohmann::json& value, FieldReader& reader) {
    // A value that is no string is reported but still yields a mode, so a bad "pre" or "post"
    // never costs the curve its keys.
    if (!value.is_string()) {
        reader.WrongType("a wrap mode name", value);
        return CurveWrapMode::Clamp;
    }
    // get_ref throws on any other JSON type, so it has to stay behind the is_string test. The
    // reference points into value, so nothing is copied.
    const std::string& name = value.get_ref<const std::string&>();
    if (name == "Clamp")
        return CurveWrapMode::Clamp;
    if (name == "Loop")
        return CurveWrapMode::Loop;
    if (name == "PingPong")
        return CurveWrapMode::PingPong;
    reader.Warn("'" + JsonText::Shorten(name) + "' is not a wrap mode; the curve clamps");
    return CurveWrapMode::Clamp;
}

// Returns false when the key can't be used; out is then untouched and ReadCurve skips the key.
bool ReadKey(const nlohmann::json& value, Keyframe& out, FieldReader& reader) {
    static constexpr std::string_view kKeyForm = "[t, v] or [t, v, inTangent, outTangent]";
    // The zeros serve as tangents for the short form: [0.5, 2] gives {0.5, 2, 0, 0}, a key with
    // flat tangents.
    float f[4] = {0, 0, 0, 0};
    // Exactly two or four numbers pass; [t, v, inTangent] is refused rather than given a zero
    // outTangent. The size test also keeps the count given to ReadFloats within the four slots of
    // f.
    const bool numbers = value.is_array() && (value.size() == 2 || value.size() == 4) &&
                         std::all_of(value.begin(), value.end(),
                                     [](const nlohmann::json& n) { return n.is_number(); });
    if (!numbers) {
        reader.Warn("a key is " + std::string(kKeyForm) + "; this one is left out");
        return false;
    }
    if (!reader.ReadFloats(value, f, value.size(), kKeyForm))
        return false;
    out = Keyframe{f[0], f[1], f[2], f[3]};
    return true;
}

// Fills out only on success: a failed read returns before the assignment and leaves the caller's
// curve as it was. If every key is dropped the result is still true, with a curve that has no
// keys.
bool ReadCurve(const nlohmann::json& value, AnimationCurve& out, FieldReader& reader) {
    if (!value.is_object() || !value.contains("curve"))
        return reader.WrongType(kCurveForm, value);
    std::vector<Keyframe> keys;
    // Wrap modes wait in locals because the curve is built after the loop. This also makes the
    // order of "curve", "pre" and "post" in the data irrelevant, and an absent one stays Clamp.
    CurveWrapMode pre = CurveWrapMode::Clamp;
    CurveWrapMode post = CurveWrapMode::Clamp;
    for (const auto& [name, item] : value.items()) {
        // Needs a name, although nothing reads it: a temporary would be destroyed at once, whereas
        // this lives until the item has been handled. The same goes for index below.
        auto field = reader.Enter(name);
        if (name == "curve") {
            std::size_t count = 0;
            // Without a usable array there is nothing to build from, so this ends the read, unlike
            // a single bad key.
            if (!reader.ArraySize(item, count))
                return false;
            for (std::size_t i = 0; i < count; ++i) {
                auto index = reader.EnterIndex(i);
                Keyframe key;
                // A bad key is left out; the others still make the curve.
                if (ReadKey(item[i], key, reader))
                    keys.push_back(key);
            }
        } else if (name == "pre") {
            pre = ReadWrap(item, reader);
        } else if (name == "post") {
            post = ReadWrap(item, reader);
        } else {
            reader.Warn("unknown key ignored");
        }
    }
    // This assignment replaces the whole curve, so the wrap modes must be set after it, or they
    // would be lost.
    out = AnimationCurve(std::move(keys));
    out.SetPreWrapMode(pre);
    out.SetPostWrapMode(post);
    return true;
}

}  // namespace

void RegisterTweenTypes(Types& types) {
    // These strings are what data files spell, so renaming one breaks the data that uses it. Each
    // name is paired with its enumerator by hand; an ease without an entry can't be chosen by name
    // through this type.
    types.Enum<Ease>("engine.Ease", {{"Linear", Ease::Linear},
                                     {"InSine", Ease::InSine},
                                     {"OutSine", Ease::OutSine},
                                     {"InOutSine", Ease::InOutSine},
                                     {"InQuad", Ease::InQuad},
                                     {"OutQuad", Ease::OutQuad},
                                     {"InOutQuad", Ease::InOutQuad},
                                     {"InCubic", Ease::InCubic},
                                     {"OutCubic", Ease::OutCubic},
                                     {"InOutCubic", Ease::InOutCubic},
                                     {"InQuart", Ease::InQuart},
                                     {"OutQuart", Ease::OutQuart},
                                     {"InOutQuart", Ease::InOutQuart},
                                     {"InExpo", Ease::InExpo},
                                     {"OutExpo", Ease::OutExpo},
                                     {"InOutExpo", Ease::InOutExpo},
                                     {"InCirc", Ease::InCirc},
                                     {"OutCirc", Ease::OutCirc},
                                     {"InOutCirc", Ease::InOutCirc},
                                     {"InBack", Ease::InBack},
                                     {"OutBack", Ease::OutBack},
                                     {"InOutBack", Ease::InOutBack},
                                     {"InElastic", Ease::InElastic},
                                     {"OutElastic", Ease::OutElastic},
                                     {"InOutElastic", Ease::InOutElastic},
                                     {"InBounce", Ease::InBounce},
                                     {"OutBounce", Ease::OutBounce},
                                     {"InOutBounce", Ease::InOutBounce}});
    types.Codec<AnimationCurve>("engine.AnimationCurve", ReadCurve);
    types.Enum<RotateMode>("engine.RotateMode", {{"Fast", RotateMode::Fast},
                                                 {"FastBeyond360", RotateMode::FastBeyond360},
                                                 {"LocalAxisAdd", RotateMode::LocalAxisAdd},
                                                 {"WorldAxisAdd", RotateMode::WorldAxisAdd}});
    types.Enum<PathType>("engine.PathType",
                         {{"Linear", PathType::Linear}, {"CatmullRom", PathType::CatmullRom}});
    types.Enum<PathMode>("engine.PathMode", {{"Full3D", PathMode::Full3D},
                                             {"TopDown2D", PathMode::TopDown2D},
                                             {"Sidescroller2D", PathMode::Sidescroller2D}});
}

}  // namespace engine
