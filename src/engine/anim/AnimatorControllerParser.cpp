/*
 * Turns JSON text into one AnimatorController: Parse checks size, nesting, syntax, root and format
 * in turn, then a Reader fills in parameters, clips and layers in that order. The order matters
 * because names become indices by lookup in what is already stored: states look up clips,
 * conditions look up parameters, and transitions look up states of their own layer. Entries are
 * built in a local and moved into their vector once accepted, so a skipped one takes up no index.
 */
#include "engine/anim/AnimatorControllerParser.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/anim/AnimatorHash.h"
#include "engine/core/Log.h"

namespace engine {

namespace {

using nlohmann::json;

// The deepest nesting of arrays and objects, strings skipped; stops counting
// once past the limit.
int NestingDepth(std::string_view text, int limit) {
    // Brackets are counted without pairing their kinds, since malformed text is left for the JSON
    // parser to reject. For example, {"a":[1]} gives 2 and a bare number gives 0.
    int depth = 0, deepest = 0;
    bool inString = false, escaped = false;
    for (char c : text) {
        if (inString) {
            // The character after a backslash is passed over whatever it is, so an escaped quote
            // does not end the string, while a quote after an escaped backslash does.
            if (escaped)
                escaped = false;
            else if (c == '\\')
                escaped = true;
            else if (c == '"')
                inString = false;
            continue;
        }
        if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            deepest = std::max(deepest, ++depth);
            // The result is therefore at most limit + 1: with a limit of 64, the 65th open level
            // returns 65 at once.
            if (deepest > limit)
                return deepest;
        } else if (c == ']' || c == '}') {
            --depth;
        }
    }
    return deepest;
}

// Holds just the source name for log lines; results go into the controller, clip or layer handed
// to each method. The name is a view, so its characters must outlive the Reader.
class Reader {
public:
    explicit Reader(std::string_view source) : m_source(source) {}

    // The suffix "; skipped" is added here, so the text passed in should name the part that is
    // dropped, which may be a whole entry or just one value of it.
    void Warn(const std::string& what) const {
        Log::Warn("Animator controller '" + std::string(m_source) + "': " + what + "; skipped");
    }
    // For an entry that is kept with a safe default.
    void WarnKept(const std::string& what) const {
        Log::Warn("Animator controller '" + std::string(m_source) + "': " + what);
    }
    void Error(const std::string& what) const {
        Log::Error("Animator controller '" + std::string(m_source) + "': " + what);
    }

    // Absent, null and non-string values all come back as an empty string, which callers treat as
    // "not given".
    static std::string Str(const json& object, const char* key) {
        auto it = object.find(key);
        return (it != object.end() && it->is_string()) ? it->get<std::string>() : std::string();
    }
    // A finite number at key, or fallback when absent; nullopt for a value
    // of another type.
    static std::optional<float> Num(const json& object, const char* key, float fallback) {
        auto it = object.find(key);
        // An explicit null counts as absent, so it gives the fallback and not an error.
        if (it == object.end() || it->is_null())
            return fallback;
        // Booleans read as 1 or 0, which lets a bool parameter write "default": true. A caller
        // that must refuse booleans has to test for them itself, as ReadTransitions does for
        // exitTime.
        if (it->is_boolean())
            return it->get<bool>() ? 1.0f : 0.0f;
        if (!it->is_number())
            return std::nullopt;
        const double v = it->get<double>();
        if (!std::isfinite(v))
            return std::nullopt;
        return static_cast<float>(v);
    }
    // Only a JSON boolean counts; 1 or "true" yields the fallback without a warning.
    static bool Bool(const json& object, const char* key, bool fallback) {
        auto it = object.find(key);
        return (it != object.end() && it->is_boolean()) ? it->get<bool>() : fallback;
    }
    // The pointer refers into the parsed document, so it is valid only while the root lives. Null
    // covers both an absent key and a value that is not an array, and callers then read nothing.
    static const json* Array(const json& object, const char* key) {
        auto it = object.find(key);
        return (it != object.end() && it->is_array()) ? &*it : nullptr;
    }

    void ReadParameters(const json& root, AnimatorController& out) const {
        const json* list = Array(root, "parameters");
        if (!list)
            return;
        for (const json& p : *list) {
            if (!p.is_object()) {
                Warn("a parameter that is not an object");
                continue;
            }
            AnimatorController::Parameter parameter;
            parameter.name = Str(p, "name");
            const std::string type = Str(p, "type");
            if (parameter.name.empty()) {
                Warn("a parameter without a name");
                continue;
            }
            // Compared with accepted parameters only: the first valid one wins, and a name whose
            // earlier entry was rejected can still be used by a later one.
            if (out.FindParameter(parameter.name) >= 0) {
                Warn("duplicate parameter '" + parameter.name + "'");
                continue;
            }
            if (type == "trigger")
                parameter.type = AnimatorParameterType::Trigger;
            else if (type == "bool")
                parameter.type = AnimatorParameterType::Bool;
            else if (type == "int")
                parameter.type = AnimatorParameterType::Int;
            else if (type == "float")
                parameter.type = AnimatorParameterType::Float;
            else {
                Warn("parameter '" + parameter.name + "' has unknown type '" + type + "'");
                continue;
            }
            const std::optional<float> value = Num(p, "default", 0);
            // A trigger starts at 0 even if the text gives it a default. A default of the wrong
            // type costs only the default; the parameter is kept, so conditions naming it still
            // resolve.
            if (!value || parameter.type == AnimatorParameterType::Trigger) {
                if (!value)
                    Warn("the default of parameter '" + parameter.name + "' is not a number");
                parameter.defaultValue = 0;
            } else {
                // Ints drop the fraction toward zero (2.9 becomes 2, -2.9 becomes -2), bools turn
                // any non-zero number into 1 (0.5 becomes 1), and floats are stored as read.
                parameter.defaultValue = parameter.type == AnimatorParameterType::Int
                                             ? std::trunc(*value)
                                             : (parameter.type == AnimatorParameterType::Bool
                                                    ? (*value != 0 ? 1.0f : 0.0f)
                                                    : *value);
            }
            out.parameters.push_back(std::move(parameter));
        }
    }

    void ReadEvents(const json& c, AnimationClip& clip) const {
        const json* events = Array(c, "events");
        if (!events)
            return;
        for (const json& e : *events) {
            if (!e.is_object()) {
                Warn("an event of clip '" + clip.name + "' that is not an object");
                continue;
            }
            AnimationEvent event;
            event.method = Str(e, "method");
            // An absent time reads as 0, the start of the clip; only a value of the wrong type
            // makes the event fail the next test.
            const std::optional<float> time = Num(e, "time", 0);
            if (event.method.empty() || !time) {
                Warn("an event of clip '" + clip.name + "' without a method or time");
                continue;
            }
            event.time = *time;
            // The integer test has to precede the general number test, which is true for integers
            // as well: 3 is stored as an int, 3.0 as a float. An argument of another type is
            // ignored and the event is kept.
            auto arg = e.find("arg");
            if (arg != e.end()) {
                if (arg->is_string())
                    event.arg = arg->get<std::string>();
                else if (arg->is_number_integer())
                    event.arg = arg->get<int>();
                else if (arg->is_number())
                    event.arg = arg->get<float>();
            }
            // Added in file order, which the stable sort preserves for equal times: A at 0.5, B at
            // 0.2 and C at 0.5 end up as B, A, C.
            clip.events.push_back(std::move(event));
        }
        // Dispatch walks them in time order.
        std::stable_sort(
            clip.events.begin(), clip.events.end(),
            [](const AnimationEvent& a, const AnimationEvent& b) { return a.time < b.time; });
    }

    // Tracks that are not objects and keys that are not a [time, value] pair are dropped without a
    // warning. Keys stay in file order; unlike events, they are not sorted here.
    void ReadTracks(const json& c, AnimationClip& clip) const {
        const json* tracks = Array(c, "tracks");
        if (!tracks)
            return;
        for (const json& t : *tracks) {
            if (!t.is_object())
                continue;
            AnimationTrack track;
            track.path = Str(t, "path");
            track.property = Str(t, "property");
            if (const json* keys = Array(t, "keys")) {
                for (const json& k : *keys) {
                    // [time, value] where value is a number or an array of numbers.
                    if (!k.is_array() || k.size() != 2 || !k[0].is_number())
                        continue;
                    AnimationTrack::Key key;
                    key.time = k[0].get<float>();
                    // A single number is stored as a one-element value, so scalar and vector keys
                    // share the same form.
                    if (k[1].is_number()) {
                        key.value.push_back(k[1].get<float>());
                    } else if (k[1].is_array() && k[1].size() <= 4) {
                        for (const json& v : k[1]) {
                            if (v.is_number())
                                key.value.push_back(v.get<float>());
                        }
                    }
                    track.keys.push_back(std::move(key));
                }
            }
            clip.tracks.push_back(std::move(track));
        }
    }

    void ReadClips(const json& root, AnimatorController& out) const {
        const json* list = Array(root, "clips");
        if (!list)
            return;
        for (const json& c : *list) {
            if (!c.is_object()) {
                Warn("a clip that is not an object");
                continue;
            }
            AnimationClip clip;
            clip.name = Str(c, "name");
            const std::optional<float> length = Num(c, "length", 0);
            // An absent length reads as 0 and is accepted; a negative one or one of the wrong type
            // rejects the clip.
            if (clip.name.empty() || !length || *length < 0) {
                Warn("a clip without a name or with a bad length");
                continue;
            }
            // Checked before events and tracks are read, so a rejected duplicate produces no
            // warnings about its contents.
            if (out.FindClip(clip.name) >= 0) {
                Warn("duplicate clip '" + clip.name + "'");
                continue;
            }
            clip.length = *length;
            clip.loop = Bool(c, "loop", false);
            // Needs clip.name to be set already, as the event warnings quote it.
            ReadEvents(c, clip);
            ReadTracks(c, clip);
            out.clips.push_back(std::move(clip));
        }
    }

    // Expects layer.name to be set, because it goes into the full path hash, and the clips of the
    // controller to be complete, because states store indices into them.
    void ReadStates(const json& l, AnimatorController::Layer& layer,
                    const AnimatorController& out) const {
        const json* states = Array(l, "states");
        if (!states)
            return;
        for (const json& s : *states) {
            if (!s.is_object()) {
                Warn("a state that is not an object");
                continue;
            }
            AnimatorController::State state;
            state.name = Str(s, "name");
            // Names need to be unique only within their layer, so two layers may each have an
            // "Idle".
            if (state.name.empty() || AnimatorController::FindState(layer, state.name) >= 0) {
                Warn("a state without a name or with a duplicate name on layer '" + layer.name +
                     "'");
                continue;
            }
            // An absent or null clip is a normal state without one and logs nothing; only a name
            // that matches no clip is reported, and the state is kept so that transitions to it
            // still resolve.
            const std::string clip = Str(s, "clip");
            if (!clip.empty()) {
                state.clip = out.FindClip(clip);
                if (state.clip < 0)
                    WarnKept("clip '" + clip + "' of state '" + state.name +
                             "' is unknown; the state has no clip");
            }
            // Absent or wrongly typed speeds become 1; zero and negative numbers are kept as they
            // are.
            const std::optional<float> speed = Num(s, "speed", 1);
            state.speed = speed ? *speed : 1;
            // The index test must come first, since a state without a clip holds -1, which is no
            // position in the vector. A "loop" on the state overrides the value taken from the
            // clip, in either direction.
            const bool clipLoop = state.clip >= 0 && out.clips[state.clip].loop;
            state.loop = Bool(s, "loop", clipLoop);
            state.shortNameHash = AnimatorHash(state.name);
            // State "Idle" on layer "Base Layer" hashes the text "Base Layer.Idle".
            state.fullPathHash = AnimatorHash(layer.name + "." + state.name);
            layer.states.push_back(std::move(state));
        }
    }

    // An empty result tells ReadTransitions to drop the whole transition, not just this condition.
    std::optional<AnimatorController::Condition> ReadCondition(
        const json& c, const AnimatorController& out) const {
        if (!c.is_object())
            return std::nullopt;
        AnimatorController::Condition condition;
        const std::string param = Str(c, "param");
        // A missing "param" reads as an empty name, which never matches because ReadParameters
        // refuses nameless parameters.
        condition.parameter = out.FindParameter(param);
        if (condition.parameter < 0) {
            Warn("a condition on unknown parameter '" + param + "'");
            return std::nullopt;
        }
        const std::string op = Str(c, "op");
        using Op = AnimatorController::ConditionOp;
        if (op == "trigger")
            condition.op = Op::Trigger;
        else if (op == "true")
            condition.op = Op::True;
        else if (op == "false")
            condition.op = Op::False;
        else if (op == "eq")
            condition.op = Op::Eq;
        else if (op == "ne")
            condition.op = Op::Ne;
        else if (op == "gt")
            condition.op = Op::Gt;
        else if (op == "lt")
            condition.op = Op::Lt;
        else {
            Warn("a condition with unknown op '" + op + "'");
            return std::nullopt;
        }
        // Read for every op, so a wrongly typed value rejects even a trigger condition. When
        // absent it is 0, so "gt" without a value is stored with 0 to compare against.
        const std::optional<float> value = Num(c, "value", 0);
        if (!value) {
            Warn("a condition whose value is not a number");
            return std::nullopt;
        }
        condition.value = *value;
        return condition;
    }

    // Runs after ReadStates has filled the layer, since both ends are stored as indices into its
    // states.
    void ReadTransitions(const json& l, AnimatorController::Layer& layer,
                         const AnimatorController& out) const {
        const json* transitions = Array(l, "transitions");
        if (!transitions)
            return;
        for (const json& t : *transitions) {
            if (!t.is_object()) {
                Warn("a transition that is not an object");
                continue;
            }
            AnimatorController::Transition transition;
            const std::string from = Str(t, "from");
            const std::string to = Str(t, "to");
            // "Any" is tested before the lookup, so it always means kAny as a source, even if a
            // state has that name. As a target it is an ordinary state name.
            transition.from = from == "Any" ? AnimatorController::Transition::kAny
                                            : AnimatorController::FindState(layer, from);
            transition.to = AnimatorController::FindState(layer, to);
            // kAny and a failed lookup are both -1, so the index alone cannot tell them apart; the
            // text of from has to be tested too.
            if ((from != "Any" && transition.from < 0) || transition.to < 0) {
                Warn("a transition from '" + from + "' to '" + to + "' on layer '" + layer.name +
                     "' names an unknown state");
                continue;
            }
            // Carries the failure out of the inner loop, where a continue would skip just the one
            // condition.
            bool ok = true;
            if (const json* conditions = Array(t, "conditions")) {
                for (const json& c : *conditions) {
                    auto condition = ReadCondition(c, out);
                    if (!condition) {
                        ok = false;
                        break;
                    }
                    transition.conditions.push_back(*condition);
                }
            }
            if (!ok)
                continue;  // a transition missing a condition would fire too eagerly
            // Presence is tested here because Num's fallback could not tell an absent exitTime
            // from a real 0. Absent or null leaves the optional empty, while 0 is stored as a
            // time.
            auto exit = t.find("exitTime");
            if (exit != t.end() && !exit->is_null()) {
                const std::optional<float> exitTime = Num(t, "exitTime", 0);
                // Num would turn true into 1, an exit at the end of the first pass, so booleans
                // are refused explicitly.
                if (!exitTime || exit->is_boolean()) {
                    Warn("a transition whose exitTime is not a number");
                    continue;
                }
                transition.exitTime = *exitTime;
            }
            // Absent, negative and wrongly typed durations all become 0, without a warning.
            const std::optional<float> duration = Num(t, "duration", 0);
            transition.duration = (duration && *duration > 0) ? *duration : 0;
            transition.toSelf = Bool(t, "toSelf", false);
            layer.transitions.push_back(std::move(transition));
        }
    }

    void ReadLayers(const json& root, AnimatorController& out) const {
        const json* list = Array(root, "layers");
        if (!list)
            return;
        for (const json& l : *list) {
            if (!l.is_object()) {
                Warn("a layer that is not an object");
                continue;
            }
            AnimatorController::Layer layer;
            layer.name = Str(l, "name");
            // States come before transitions and before the default state, as both of those are
            // looked up by name in the layer's finished state list.
            ReadStates(l, layer, out);
            ReadTransitions(l, layer, out);
            const std::string defaultState = Str(l, "default");
            layer.defaultState = AnimatorController::FindState(layer, defaultState);
            // With states "Idle" and "Run", a missing or unknown default gives index 0, "Idle";
            // only the unknown name is logged. A layer without states keeps -1, so users of
            // defaultState must still check it.
            if (layer.defaultState < 0 && !layer.states.empty()) {
                if (!defaultState.empty())
                    WarnKept("default state '" + defaultState + "' of layer '" + layer.name +
                             "' is unknown; the first state is the default");
                layer.defaultState = 0;
            }
            out.layers.push_back(std::move(layer));
        }
    }

private:
    std::string_view m_source;
};

}  // namespace

std::shared_ptr<const AnimatorController> AnimatorControllerParser::Parse(std::string_view text,
                                                                          std::string_view source) {
    Reader reader(source);
    // The length test costs nothing, so it comes before the scan that visits every character.
    if (text.size() > kMaxTextBytes) {
        reader.Error("the text is larger than 8 MiB");
        return nullptr;
    }
    // Works on the raw text, so nesting that is too deep is turned away before a JSON tree is
    // built.
    if (NestingDepth(text, kMaxDepth) > kMaxDepth) {
        reader.Error("the text is nested deeper than 64 levels");
        return nullptr;
    }
    // The false argument turns off exceptions: a syntax error yields a discarded value, which has
    // to be tested before root is used.
    const json root = json::parse(text, nullptr, false);
    if (root.is_discarded()) {
        reader.Error("the text is not valid JSON");
        return nullptr;
    }
    if (!root.is_object()) {
        reader.Error("the root is not an object");
        return nullptr;
    }
    // A missing or non-string format reads as empty and fails the exact comparison like any other
    // mismatch.
    const std::string format = Reader::Str(root, "format");
    if (format != "gondel-animator/1") {
        reader.Error("unsupported format '" + format + "'");
        return nullptr;
    }
    // Filled through a mutable pointer and returned as pointer to const, so holders of the result
    // cannot change it through that pointer. Sections that are missing leave their vectors empty,
    // and the result is still non-null.
    auto controller = std::make_shared<AnimatorController>();
    reader.ReadParameters(root, *controller);
    reader.ReadClips(root, *controller);
    reader.ReadLayers(root, *controller);
    return controller;
}

}  // namespace engine
