/*
 * Builds small comet objects in code and registers them as named templates, so that comet tests
 * need no asset files. Each builder makes a detached root, uses AddView to attach a view with its
 * holder and quantity label, then sets durations and curves and hands the root over. The animator
 * controllers for the labels are made from JSON text, once per length, and shared by the labels
 * built from them. RegisterTemplates has to run before a test asks for one of the names.
 */
#include "CometsFixture.h"

#include <string>

#include "engine/anim/AnimatorControllerParser.h"
#include "engine/ui/Text.h"

namespace {

// The result is dereferenced without a check, which relies on Create giving the new object a
// RectTransform.
engine::RectTransform& Child(engine::GameObject& parent, const std::string& name) {
    engine::GameObject* child = engine::GameObject::Create(name, &parent.Transform(), true);
    return *child->RectTransformOrNull();
}

// A label with a text and, when entrySeconds > 0, an animator whose
// "Entry" state lasts that long.
engine::Ref<QuarloCometQuantityTrailView> AddLabel(
    engine::GameObject& root, std::shared_ptr<const engine::AnimatorController> controller) {
    engine::RectTransform& rect = Child(root, "QuantityTrail");
    auto& label = rect.GameObject().AddComponent<QuarloCometQuantityTrailView>();
    // The text sits on a child of its own, and the label only holds a reference to it.
    label.quantityText = engine::Ref<engine::Text>(
        &Child(rect.GameObject(), "Text").GameObject().AddComponent<engine::Text>());
    // A null controller leaves the label without an Animator, so there is no entry animation to
    // play.
    if (controller)
        rect.GameObject().AddComponent<engine::Animator>().SetController(std::move(controller));
    return engine::Ref<QuarloCometQuantityTrailView>(&label);
}

// Works for any view with goodCometHolder and quantityTrailView. The returned reference points at
// a component of root, so callers may go on setting fields for as long as root exists.
template <typename View>
View& AddView(engine::GameObject& root, std::shared_ptr<const engine::AnimatorController> label) {
    auto& view = root.AddComponent<View>();
    view.goodCometHolder = engine::Ref<engine::RectTransform>(&Child(root, "Holder"));
    view.quantityTrailView = AddLabel(root, std::move(label));
    return view;
}

// Has no parent, so the unique_ptr is its owner until the builder returns it.
std::unique_ptr<engine::GameObject> Root(const std::string& name) {
    auto root = engine::GameObject::CreateDetached(name, true);
    root->RectTransformOrNull()->SetSizeDelta({10, 10});
    return root;
}

// Keys are time, value, incoming and outgoing slope. A Hermite curve from (0, 0) to (1, 1) with
// slope 1 at both ends is exactly t, so 0.25 maps to 0.25 and expected positions can be worked out
// by hand.
const engine::AnimationCurve kLinear{{0, 0, 1, 1}, {1, 1, 1, 1}};
// t^2 on 0..1: the Hermite of (0, 0) flat and (1, 1) with slope 2.
const engine::AnimationCurve kEaseIn{{0, 0, 0, 0}, {1, 1, 2, 2}};

}  // namespace

std::shared_ptr<const engine::AnimatorController> CometsFixture::LabelController(
    float entrySeconds) {
    // The label starts in "Hidden". Firing the trigger moves it to "Entry" from any state, and the
    // transition takes 0 seconds, so the entry clip is not shortened or blended. 0.4f is written
    // as 0.400000, which is a valid JSON number.
    const std::string text = R"({ "format": "gondel-animator/1",
        "parameters": [ {"name": "Entry", "type": "trigger"} ],
        "clips": [ {"name": "Hidden", "length": 0.1}, {"name": "Entry", "length": )" +
                             std::to_string(entrySeconds) + R"(} ],
        "layers": [ { "name": "Base Layer", "default": "Hidden",
          "states": [ {"name": "Hidden", "clip": "Hidden"}, {"name": "Entry", "clip": "Entry"} ],
          "transitions": [ {"from": "Any", "to": "Entry",
            "conditions": [{"param": "Entry", "op": "trigger"}], "duration": 0} ] } ] })";
    return engine::AnimatorControllerParser::Parse(text, "CometLabel");
}

void CometsFixture::RegisterTemplates() {
    // A function-local static is initialised once, on the first call, so tests may call this
    // function repeatedly without registering a name twice. The variable exists only for that
    // effect.
    static const bool registered = [] {
        // Static, so the builders below can use the controllers without capturing them and still
        // find them after this function has returned. The 0.4 second label ends before the
        // movement of the views that use it; the 2 second one outlasts the 0.5 second curve comet.
        static const auto shortLabel = LabelController(0.4f);
        static const auto longLabel = LabelController(2.0f);
        engine::Templates::Register("CometTest/Single", [] {
            auto root = Root("SingleComet");
            auto& view = AddView<QuarloCometView>(*root, shortLabel);
            view.animDuration = 1;
            view.scaleAmount = 0.5f;
            view.delayBeforeDestroy = 0.25f;
            // The axes get different curves: halfway, X gives 0.5 and Y gives 0.25, so swapped
            // axes would show in the position.
            view.CurveX = kLinear;
            view.CurveY = kEaseIn;
            view.CurveScale = kLinear;
            view.delayUntilCometStartMovement = 0.3f;
            return root;
        });
        engine::Templates::Register("CometTest/Generic", [] {
            auto root = Root("GenericComet");
            auto& view = AddView<QuarloGenericCometView>(*root, shortLabel);
            view.animDuration = 0.5f;
            view.CurveX = kLinear;
            view.CurveY = kLinear;
            // Points at the same object as goodCometHolder, so it can only be set once AddView has
            // created that holder.
            view.goodHolder = engine::Ref<engine::Transform>(view.goodCometHolder.Get());
            return root;
        });
        engine::Templates::Register("CometTest/Curve", [] {
            auto root = Root("CurveComet");
            auto& view = AddView<QuarloCurveCometView>(*root, longLabel);
            view.animDuration = 0.5f;
            view.scaleAmount = 0.5f;
            view.delayBeforeDestroy = 0.1f;
            view.CurveX = kLinear;
            view.CurveY = kLinear;
            view.CurveScale = kLinear;
            // Refers by name to the item template registered below; the two strings have to stay
            // the same.
            view._cometItem = std::make_shared<engine::Template>("CometTest/Item");
            view._delayBetweenCometItems = 0.1f;
            view._scatteringMoveDuration = 0.2f;
            view._scatteringScaleDuration = 0.2f;
            view._scatteringCurveX = kLinear;
            view._scatteringCurveY = kLinear;
            view._scatteringCurveScale = kLinear;
            view._radiusOffset = 5;
            view._angleOffset = 0.2f;
            view._startPoint = engine::Ref<engine::RectTransform>(&Child(*root, "StartPoint"));
            view._playLightHapticOnCometEntry = true;
            view._playLightHapticOnCometCompleted = true;
            view._movementCompletedAudioClipKey = "CometArrived";
            return root;
        });
        engine::Templates::Register("CometTest/Item", [] {
            auto root = Root("Item");
            root->AddComponent<engine::CanvasGroup>();
            root->AddComponent<engine::Image>();
            return root;
        });
        // The same item without a CanvasGroup, for checking that a comet copes when the component
        // is absent.
        engine::Templates::Register("CometTest/ItemNoGroup", [] {
            auto root = Root("ItemNoGroup");
            root->AddComponent<engine::Image>();
            return root;
        });
        // A bare root with no comet view on it, for the case where a template turns out not to be
        // a comet.
        engine::Templates::Register("CometTest/NoView", [] { return Root("NotAComet"); });
        return true;
    }();
    (void)registered;
}
