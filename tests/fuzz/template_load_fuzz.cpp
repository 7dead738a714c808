// Feeds arbitrary bytes to the data template loader and instantiates what it
// accepts in a fresh World, and to the animator controller reader; the clip
// players, animators and particle systems so made run a few steps. Bad data
// must log and never crash, leak or hang.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/RegisterAnimTypes.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Ref.h"
#include "engine/core/Templates.h"
#include "engine/core/World.h"
#include "engine/data/DataTemplate.h"
#include "engine/data/RegisterDataTypes.h"
#include "engine/data/Types.h"
#include "engine/events/UiEvent.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/particles/RegisterParticleTypes.h"

namespace {

// Registered below under the names "A", "B" and "C". It serves both as a plain field and as the
// key of a dictionary.
enum class FuzzKind { A, B, C };

// A plain struct, not a component. FuzzView holds it by value, inside nested lists and behind a
// shared pointer, so one type goes through several ways of storing a struct.
struct FuzzItem {
    float weight = 0;
    FuzzKind kind = FuzzKind::A;
    std::vector<std::string> tags;
};

// A map that is filled from two parallel lists. Changing keyData or valueData does not touch the
// map entries until Rebuild runs.
template <typename K, typename V>
struct FuzzDict : std::unordered_map<K, V> {
    std::vector<K> keyData;
    std::vector<V> valueData;
    // Pairs keys and values by position and ignores the surplus of the longer list. For a repeated
    // key the first value stays, since try_emplace does not overwrite: keys A, A, B with values
    // "x", "y" give only A with "x".
    void Rebuild() {
        // The this-> is required: the base class depends on K and V, so an unqualified clear would
        // not be looked up in it.
        this->clear();
        for (std::size_t i = 0; i < keyData.size() && i < valueData.size(); ++i)
            this->try_emplace(keyData[i], valueData[i]);
    }
};

// The component that inputs can name as "Fuzz.View". Its fields cover different shapes of value,
// and its methods are targets for the two events. A new field or method also needs a line in
// RegisterOnce before data can name it.
class FuzzView : public engine::Component {
public:
    bool flag = false;
    int32_t count = 0;
    int64_t big = 0;
    uint8_t byte = 0;
    float ratio = 0;
    double precise = 0;
    std::string text;
    FuzzKind kind = FuzzKind::A;
    engine::Vector2 v2;
    engine::Vector3 v3;
    engine::Vector4 v4;
    engine::Rect rect;
    engine::Color color;
    std::vector<int32_t> list;
    // Fixed at four elements, unlike the list above, so data of another length meets a field that
    // cannot grow. The braces zero it.
    std::array<float, 4> quad{};
    // Lists of lists of structs, and each FuzzItem holds a list of its own, so reading it nests
    // three lists deep.
    std::vector<std::vector<FuzzItem>> grid;
    FuzzItem item;
    FuzzDict<FuzzKind, std::string> names;
    engine::Ref<engine::GameObject> target;
    // Refers to the component's own type, which lets views point at one another.
    engine::Ref<FuzzView> peer;
    engine::Ref<engine::RectTransform> rectRef;
    std::shared_ptr<FuzzItem> asset;
    engine::UiEvent<> onClick;
    engine::UiEvent<int32_t> onCount;

    // The five methods differ in their parameter: none, integer, float, string and bool.
    void Ping() { ++pings; }
    void SetCount(int32_t v) { count = v; }
    void SetRatio(float v) { ratio = v; }
    void SetText(const std::string& v) { text = v; }
    void Toggle(bool v) { flag = v; }

    // Not registered as a field, so only Ping changes it.
    int pings = 0;
};

// The initializer of the static runs once per process, while the function is called for each
// input. The type and template registries are global and outlive the World of a single input.
void RegisterOnce() {
    static bool done = [] {
        engine::Types& types = engine::Types::Global();
        engine::RegisterDataTypes(types);
        engine::RegisterAnimTypes(types);
        engine::RegisterParticleTypes(types);
        types.Enum<FuzzKind>("Fuzz.Kind",
                             {{"A", FuzzKind::A}, {"B", FuzzKind::B}, {"C", FuzzKind::C}});
        types.Struct<FuzzItem>("Fuzz.Item")
            .Field("weight", &FuzzItem::weight)
            .Field("kind", &FuzzItem::kind)
            .Field("tags", &FuzzItem::tags);
        types.Component<FuzzView>("Fuzz.View")
            .Field("flag", &FuzzView::flag)
            .Field("count", &FuzzView::count)
            .Field("big", &FuzzView::big)
            .Field("byte", &FuzzView::byte)
            .Field("ratio", &FuzzView::ratio)
            .Field("precise", &FuzzView::precise)
            .Field("text", &FuzzView::text)
            .Field("kind", &FuzzView::kind)
            .Field("v2", &FuzzView::v2)
            .Field("v3", &FuzzView::v3)
            .Field("v4", &FuzzView::v4)
            .Field("rect", &FuzzView::rect)
            .Field("color", &FuzzView::color)
            .Field("list", &FuzzView::list)
            .Field("quad", &FuzzView::quad)
            .Field("grid", &FuzzView::grid)
            .Field("item", &FuzzView::item)
            .Field("names", &FuzzView::names)
            .Field("target", &FuzzView::target)
            .Field("peer", &FuzzView::peer)
            .Field("rectRef", &FuzzView::rectRef)
            .Field("asset", &FuzzView::asset)
            .Field("onClick", &FuzzView::onClick)
            .Field("onCount", &FuzzView::onCount)
            .Method("Ping", &FuzzView::Ping)
            .Method("SetCount", &FuzzView::SetCount)
            .Method("SetRatio", &FuzzView::SetRatio)
            .Method("SetText", &FuzzView::SetText)
            .Method("Toggle", &FuzzView::Toggle);
        // Registers a function, not an object: each call builds a new detached root with a view
        // and one child. Inputs can thus mix templates made in code with templates made from data.
        engine::Templates::Register("Fuzz.Code", [] {
            auto root = engine::GameObject::CreateDetached("Code", true);
            root->AddComponent<FuzzView>();
            engine::GameObject::Create("Child", &root->Transform());
            return root;
        });
        // A data template that contains itself, for cycles through the fuzzed one.
        std::shared_ptr<engine::DataTemplate> self = engine::DataTemplate::Parse(
            R"({"format": "gondel-template/1", "root": {"name": "Self",
                "components": [{"type": "Fuzz.View"}],
                "children": [{"instance": "Fuzz.Self"}, {"instance": "Fuzz.Code"}]}})",
            "Fuzz.Self", "Fuzz.Self");
        // The lambda holds its own shared pointer, which keeps the parsed template alive after
        // this initializer returns.
        engine::Templates::Register("Fuzz.Self", [self] { return self->Build(); });
        return true;
    }();
    (void)done;
}

}  // namespace

// Every refused input logs a line, and the engine's sink prints it to
// std::cerr: thousands of lines a second that would bury libFuzzer's own.
// A stream without a buffer drops them; libFuzzer and the sanitizers write to
// the file descriptor, so their reports still come through.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    std::cerr.rdbuf(nullptr);
    return 0;
}

namespace {

// A few animate steps of what the input made, so that bad settings are also
// used, not only read.
void Run(engine::GameObject& root) {
    using engine::IncludeInactive;
    // Three steps of 100 ms make 0.3 seconds of simulated time per call of Run.
    constexpr engine::Duration kStep = engine::Milliseconds(100);
    // Inactive objects are included here and below, because an input may switch off the very
    // objects whose settings are to be exercised.
    for (auto* system : root.GetComponentsInChildren<engine::ParticleSystem>(IncludeInactive::Yes))
        system->Play(false);
    for (auto* player : root.GetComponentsInChildren<engine::ClipPlayer>(IncludeInactive::Yes))
        player->Play();
    // The components are looked up again for each loop instead of once before it, so a step starts
    // from what the hierarchy holds at that moment.
    for (int i = 0; i < 3; ++i) {
        for (auto* s : root.GetComponentsInChildren<engine::ParticleSystem>(IncludeInactive::Yes))
            s->Simulate(kStep, kStep);
        for (auto* p : root.GetComponentsInChildren<engine::ClipPlayer>(IncludeInactive::Yes))
            p->Animate(kStep);
        for (auto* a : root.GetComponentsInChildren<engine::Animator>(IncludeInactive::Yes))
            a->Update(kStep);
    }
}

}  // namespace

// The same bytes go to two independent readers, first as an animator controller and then as a
// template. Refusal by the first does not end the run; refusal by the second does.
extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    RegisterOnce();
    // Declared before the controller and the template, so it is destroyed after them. A new World
    // per input keeps objects of one input away from the next.
    engine::World world;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    if (auto controller = engine::AnimatorControllerParser::Parse(input, "fuzz.anim.json")) {
        engine::GameObject* host = engine::GameObject::Create("Host");
        engine::GameObject::Create("Panel", &host->Transform(), true);
        host->AddComponent<engine::Animator>().SetController(controller);
        // Runs the animator alone first, as the host has no clip player yet. The second Run below
        // steps it three more times beside the players.
        Run(*host);
        // Gives each clip a player of its own, so every clip of the controller is played. With no
        // clips, the second Run only steps the animator again.
        for (const engine::AnimationClip& clip : controller->clips) {
            auto& player = host->AddComponent<engine::ClipPlayer>();
            player.AddClip(clip);
            // Run calls Play without naming a clip, so the player's single clip is made its
            // default.
            player.SetDefaultClip(clip.name);
        }
        Run(*host);
    }
    std::shared_ptr<engine::DataTemplate> parsed =
        engine::DataTemplate::Parse(input, "fuzz.tpl.json", "Fuzz.Input");
    if (!parsed)
        return 0;
    // A template that parsed may still yield no root, so the result is tested before use.
    engine::GameObject* root = engine::Instantiate(*parsed, nullptr);
    if (!root)
        return 0;
    Run(*root);
    // Bound listeners only reach registered methods; run them once.
    for (FuzzView* view : root->GetComponentsInChildren<FuzzView>(engine::IncludeInactive::Yes)) {
        // Comes after Run, so listeners act on objects that have already been stepped. Views of
        // nested templates are covered too, as the search goes through the children.
        view->onClick.Invoke();
        view->onCount.Invoke(1);
    }
    return 0;
}
