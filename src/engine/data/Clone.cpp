/*
 * Copies a live hierarchy in two passes. CopyTree first builds the whole detached copy, recording
 * each original and its copy in a CloneMap and each component in a list; Instantiate then walks
 * that list and copies the fields through the finished map. The split matters because a field may
 * refer to an object that comes later in the tree. Only after that is the copy attached and, where
 * asked for, given the original's world pose.
 */
#include "engine/data/Clone.h"

#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/data/CloneMap.h"
#include "engine/data/Types.h"

namespace engine {

namespace {

// Work item for the field pass. The original is held as a Component and still needs the type's
// cast, while the copy is already the pointer its field functions take.
struct CopiedComponent {
    const Component* original;
    const TypeInfo* info;
    void* copy;  // as the registered type
};

void CopyTransform(const Transform& from, Transform& to) {
    to.SetLocalPosition(from.LocalPosition());
    to.SetLocalRotation(from.LocalRotation());
    to.SetLocalScale(from.LocalScale());
    const auto* rectFrom = dynamic_cast<const RectTransform*>(&from);
    auto* rectTo = dynamic_cast<RectTransform*>(&to);
    if (rectFrom && rectTo) {
        rectTo->SetAnchorMin(rectFrom->AnchorMin());
        rectTo->SetAnchorMax(rectFrom->AnchorMax());
        rectTo->SetPivot(rectFrom->Pivot());
        rectTo->SetSizeDelta(rectFrom->SizeDelta());
        rectTo->SetAnchoredPosition3D(rectFrom->AnchoredPosition3D());
    }
}

// The copy of `original` and its subtree, detached; its components' fields
// are filled in later, once every copy exists.
std::unique_ptr<GameObject> CopyTree(const GameObject& original, CloneMap& map,
                                     std::vector<CopiedComponent>& components) {
    // Chosen at creation so that both sides have the same kind of transform; CopyTransform skips
    // the rect values unless both are RectTransforms.
    const bool rect = original.RectTransformOrNull() != nullptr;
    std::unique_ptr<GameObject> copy = GameObject::CreateDetached(original.Name(), rect);
    map.Add(original, *copy);
    map.Add(original.Transform(), copy->Transform());
    CopyTransform(original.Transform(), copy->Transform());
    copy->SetActive(original.ActiveSelf());
    const Types& types = Types::Global();
    for (std::size_t i = 0; i < original.ComponentCount(); ++i) {
        const Component& component = original.ComponentAt(i);
        // A skipped component gets no map entry, so a copied field that refers to it keeps
        // pointing at the original one.
        if (!component.IsAlive() || component.IsDestroyRequested())
            continue;
        // typeid of a reference gives the run-time class, so the lookup uses the component's own
        // type rather than Component.
        const TypeInfo* info = types.Find(std::type_index(typeid(component)));
        if (!info || !info->add) {
            Log::Warn("Instantiate '" + original.Path() + "': the component " +
                      std::string(typeid(component).name()) +
                      " is not a registered type; the copy goes without it");
            continue;
        }
        // The add function reports the new component twice: as a Component for the flag and the
        // map, and as a void pointer to the registered type for the field copiers. The two
        // addresses can differ under multiple inheritance, so neither stands in for the other.
        Component* added = nullptr;
        void* self = info->add(*copy, added);
        if (!added)
            continue;
        added->SetEnabled(component.IsEnabled());
        map.Add(component, *added);
        if (info->fields.empty())
            Log::Debug("Instantiate '" + original.Path() + "': " + info->name +
                       " has no registered fields; copied as a new one");
        components.push_back({&component, info, self});
    }
    const Transform& t = original.Transform();
    for (int i = 0; i < t.ChildCount(); ++i) {
        const GameObject& child = t.GetChild(i)->GameObject();
        // Leaves out the child's whole subtree, since the recursion never enters it.
        if (child.IsDestroyRequested())
            continue;
        GameObject::Attach(CopyTree(child, map, components), &copy->Transform());
    }
    return copy;
}

}  // namespace

GameObject* Instantiate(GameObject* original, Transform* parent, bool keepWorld) {
    if (!original || !original->IsAlive()) {
        Log::Error("Instantiate: the original is null or destroyed");
        return nullptr;
    }
    if (parent && !parent->IsAlive()) {
        Log::Error("Instantiate '" + original->Path() + "': the parent is destroyed");
        return nullptr;
    }
    CloneMap map;
    std::vector<CopiedComponent> components;
    std::unique_ptr<GameObject> copy = CopyTree(*original, map, components);
    for (const CopiedComponent& c : components) {
        // The cast function takes a mutable Component; its result is held as const, so the field
        // copiers only read the original.
        const void* from = c.info->cast(const_cast<Component&>(*c.original));
        for (const FieldInfo& field : c.info->fields) {
            if (field.copy)
                field.copy(from, c.copy, map);
        }
    }
    // Read before Attach, so nothing that attaching sets off can alter the pose being carried
    // over.
    const Transform& source = original->Transform();
    const Vector3 position = source.Position();
    const Quaternion rotation = source.Rotation();
    const Vector3 scale = source.LossyScale();
    GameObject* attached = GameObject::Attach(std::move(copy), parent);
    // Without a parent the copied local values would be wrong for a nested original: at local x 1
    // under an unrotated, unscaled parent at x 10, the copy must land at 11, not 1.
    if (attached && (keepWorld || !parent)) {
        Transform& t = attached->Transform();
        t.SetPosition(position);
        t.SetRotation(rotation);
        // Exact for an unrotated, uniformly scaled parent, as a world scale
        // can only be.
        const Vector3 parentScale = t.Parent() ? t.Parent()->LossyScale() : Vector3::One();
        // A world scale of 2 under a parent scale of 4 gives a local scale of 0.5. An axis where
        // the parent's scale is 0 keeps the world value instead of dividing by zero.
        const auto divide = [](float a, float b) { return b != 0 ? a / b : a; };
        t.SetLocalScale({divide(scale.x, parentScale.x), divide(scale.y, parentScale.y),
                         divide(scale.z, parentScale.z)});
    }
    return attached;
}

}  // namespace engine
