/*
 * Builds the goods bag used by the view and step tests: it writes the JSON of the bag template and
 * its animator, registers both in a catalog and prepares a camera canvas with a crown counter. The
 * state tables at the top feed the animator text and StateNames alike, so a state added there gets
 * its trigger, clip, transition and log name together. MakeBag creates a bag from a template, and
 * a StateEntryLog on the animated bag samples the animator in LateUpdate for the tests to read
 * with On. The comet controller reports into cometsStarted and cometsFinished.
 */
#include "GoodsBagFixture.h"

#include <chrono>

#include "engine/anim/AnimatorHash.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Canvas.h"
#include "goods/QuarloGoodsJsonParser.h"

namespace {

// Base Layer and Notif, as the fixture's comment lists them.
const std::vector<std::pair<std::string, float>> kBaseStates = {
    {"Entry", 0.5f}, {"Exit", 0.4f}, {"Open", 0.3f}, {"Close", 0.3f}, {"Punch", 0.2f}};
// Both layers share one list of triggers and one of clips, so these names must differ from those
// of the Base Layer.
const std::vector<std::pair<std::string, float>> kNotifStates = {{"Entry_Notif", 0.25f},
                                                                 {"Exit_Notif", 0.25f}};

// Writes one animator layer. For "Open" it adds a state playing "OpenClip" and a transition from
// any state on the trigger "Open" with duration 0. "toSelf" lets a trigger restart the state that
// is already playing, which StateEntryLog then counts as a new entry.
std::string Layer(const std::string& name,
                  const std::vector<std::pair<std::string, float>>& states) {
    // The list starts with Idle, so each later state can put a comma in front. The transitions
    // start empty and need the check below.
    std::string list = R"({ "name": "Idle", "clip": null })", transitions;
    for (const auto& [state, length] : states) {
        list += R"(, { "name": ")" + state + R"(", "clip": ")" + state + R"(Clip" })";
        transitions += std::string(transitions.empty() ? "" : ", ") +
                       R"({ "from": "Any", "to": ")" + state +
                       R"(", "toSelf": true, "conditions": [ { "param": ")" + state +
                       R"(", "op": "trigger" } ], "duration": 0 })";
    }
    return R"({ "name": ")" + name + R"(", "default": "Idle", "states": [ )" + list +
           R"( ], "transitions": [ )" + transitions + " ] }";
}

std::string BagAnimator() {
    std::string parameters, clips;
    for (const auto* states : {&kBaseStates, &kNotifStates})
        for (const auto& [state, length] : *states) {
            // Taken before either string grows. Both get one entry per state, so one test for the
            // first entry serves the two of them.
            const std::string sep = parameters.empty() ? "" : ", ";
            parameters += sep + R"({ "name": ")" + state + R"(", "type": "trigger" })";
            clips += sep + R"({ "name": ")" + state + R"(Clip", "length": )" +
                     std::to_string(length) + R"(, "loop": false })";
        }
    return R"({ "format": "gondel-animator/1", "parameters": [ )" + parameters +
           R"( ], "clips": [ )" + clips + R"( ], "layers": [ )" + Layer("Base Layer", kBaseStates) +
           ", " + Layer("Notif", kNotifStates) + " ] }";
}

// The plain bag lacks the state log as well as the animator, so LogOf must not be used on it: it
// dereferences the component it looks up.
std::string Bag(const std::string& name, bool withAnimator) {
    // The fragment brings its own trailing comma, so leaving it out still gives a valid component
    // list.
    const std::string animator =
        withAnimator
            ? R"({ "type": "engine.Animator", "fields": { "controller": { "asset": "BagTest/Anim" } } },
               { "type": "BagTest.StateEntryLog" },)"
            : "";
    return R"({ "format": "gondel-template/1",
      "root": { "name": ")" +
           name + R"(", "id": "bag", "rect": { "pos": [0, -300], "size": [160, 160] },
        "components": [ )" +
           animator + R"(
          { "type": "engine.Image", "fields": { "color": "#E9C46AFF" } },
          { "type": "engine.Button" },
          { "type": "GoodsInventoryView", "fields": {
              "goodsCountText": { "ref": "Count/Text", "component": "engine.Text" },
              "goodsTextContainer": { "ref": "Count" },
              "tooltipTemplate": { "asset": "GoodsTooltips/Tooltip" },
              "_cometStartRectTransform": { "ref": "CometStart" },
              "_cometEndRectTransform": { "ref": "#bag" },
              "_delayBeforeEntry": 0.5, "_delayBeforeCometStart": 0.2,
              "_delayBeforeBagOpen": 0.3, "_delayBeforeBagClose": 0.4,
              "_closeBagTrigger": "Close" } } ],
        "children": [
          { "name": "Count", "active": false, "rect": { "pos": [60, 60], "size": [40, 40] },
            "components": [ { "type": "engine.Image", "fields": { "color": "#E76F51FF" } } ],
            "children": [ { "name": "Text", "rect": { "size": [40, 40] },
              "components": [ { "type": "engine.Text" } ] } ] },
          { "name": "CometStart", "rect": { "pos": [0, 200], "size": [10, 10] } } ] } })";
}

std::vector<std::string> StateNames() {
    std::vector<std::string> names{"Idle"};
    for (const auto* states : {&kBaseStates, &kNotifStates})
        for (const auto& state : *states)
            names.push_back(state.first);
    return names;
}

}  // namespace

std::vector<std::string> StateEntryLog::On(int layer) const {
    std::vector<std::string> out;
    for (const auto& [entryLayer, state] : m_entered)
        if (entryLayer == layer)
            out.push_back(state);
    return out;
}

// Compares each layer with what it showed a frame ago. A state entered and left again between two
// samples is not recorded.
void StateEntryLog::LateUpdate() {
    const auto* animator = GameObject().GetComponent<engine::Animator>();
    if (animator == nullptr)
        return;
    m_seen.resize(static_cast<std::size_t>(animator->LayerCount()));
    for (int layer = 0; layer < animator->LayerCount(); ++layer) {
        const engine::AnimatorStateInfo info = animator->GetCurrentStateInfo(layer);
        Seen& seen = m_seen[static_cast<std::size_t>(layer)];
        // A new hash means another state. The same hash with a smaller time means the state
        // started over: Punch seen at 0.6 and then at 0.1 counts twice.
        const bool entered =
            info.ShortNameHash() != seen.hash || info.NormalizedTime() < seen.normalizedTime;
        // The state is known here by its hash, so each known name is tried against it. Idle is
        // where a layer rests and is not logged.
        if (entered)
            for (const std::string& name : StateNames())
                if (info.IsName(name) && name != "Idle")
                    m_entered.emplace_back(layer, name);
        // Stored every frame, entered or not, because the restart check needs the latest time.
        seen = {info.ShortNameHash(), info.NormalizedTime()};
    }
}

void GoodsBagFixture::SetUp() {
    NavBarFixture::SetUp();
    // A failed ASSERT in the base SetUp only leaves that function, so this has to stop the rest by
    // itself.
    if (HasFatalFailure())
        return;
    // The template names this type as text, so it must be registered before a bag is instantiated.
    engine::Types::Global().Component<StateEntryLog>("BagTest.StateEntryLog");
    AddCatalog("goods-bag", {{"catalog.json", R"({ "format": "gondel-catalog/1", "entries": [
        { "key": "BagTest/Bag", "type": "Template", "file": "bag.tpl.json" },
        { "key": "BagTest/PlainBag", "type": "Template", "file": "plain.tpl.json" },
        { "key": "BagTest/Anim", "type": "AnimatorController", "file": "bag.anim.json" } ] })"},
                             {"bag.tpl.json", Bag("GoodsBag", true)},
                             {"plain.tpl.json", Bag("PlainBag", false)},
                             {"bag.anim.json", BagAnimator()}});

    // A crown counter the comets can see: a camera canvas, the target in
    // the middle of the screen.
    engine::GameObject* cameraObject = engine::GameObject::Create("CrownCamera");
    cameraObject->Transform().SetPosition({0, 0, -10});
    camera = &cameraObject->AddComponent<engine::Camera>();
    cameraUi = MakeUi(2);
    cameraUi.canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    cameraUi.canvas->SetWorldCamera(camera);
    cameraUi.canvas->SetPlaneDistance(50);
    // A 50 by 50 rectangle at 935, 515 has its centre at 960, 540.
    engine::RectTransform& counter = MakeRect(*cameraUi.rect, "CrownCounter", {935, 515, 50, 50});
    // The object is off while the target is added, so goodTypeCode is already set when the target
    // becomes active.
    counter.GameObject().SetActive(false);
    crownCounter = &counter.GameObject().AddComponent<QuarloCometTarget>();
    crownCounter->goodTypeCode = "PP";
    counter.GameObject().SetActive(true);
    QuarloCometController::Instance().OnCometStarted = [this](const std::string& code) {
        cometsStarted.push_back(code);
    };
    QuarloCometController::Instance().OnCometCompletionFinish.Add(
        [this](const std::string& code) { cometsFinished.push_back(code); });
}

void GoodsBagFixture::TearDown() {
    // The callback captures this fixture and must not outlast it. With no controller left there is
    // nothing to clear.
    if (QuarloCometController* comets = QuarloCometController::Existing())
        comets->OnCometStarted = nullptr;
    NavBarFixture::TearDown();
}

// A null record gives an empty bag. The key must name a template with a GoodsInventoryView on its
// root, as the component is used without a check.
GoodsInventoryView& GoodsBagFixture::MakeBag(const InGameInventoryCommandDTO* record,
                                             const std::string& key) {
    engine::GameObject* made = engine::Templates::Instantiate(key, &ui.canvas->Transform());
    auto* bag = made->GetComponent<GoodsInventoryView>();
    bag->Initialize(record);
    return *bag;
}

std::string GoodsBagFixture::Badge(const GoodsInventoryView& bag) {
    engine::Transform* count = bag.Transform().FindByPath("Count");
    // The whole hierarchy is checked, so a badge under a switched-off parent counts as hidden too.
    if (count == nullptr || !count->GameObject().ActiveInHierarchy())
        return "hidden";
    return count->GameObject().GetComponentInChildren<engine::Text>()->GetText();
}

// Turns "C3;PP2" into the items C with 3 and PP with 2, then sends them through the game's own
// parser. Each item needs a type code followed by a number; without a digit substr throws. An
// empty text gives an empty list.
QuarloGoodsList GoodsBagFixture::Goods(const std::string& text) {
    engine::Json items = engine::Json::array();
    std::size_t at = 0;
    while (at < text.size()) {
        std::size_t end = text.find(';', at);
        if (end == std::string::npos)
            end = text.size();
        const std::string item = text.substr(at, end - at);
        std::size_t digit = item.find_first_of("0123456789");
        items.push_back(
            {{"gTe", item.substr(0, digit)}, {"id", 0}, {"quy", std::stoll(item.substr(digit))}});
        // Without a closing semicolon end is the text's size, so at passes it and the loop ends.
        // With one, as in "C3;", at lands exactly on the size, and no empty item is read.
        at = end + 1;
    }
    return QuarloGoodsJsonParser::ParseGoodsList(items);
}
