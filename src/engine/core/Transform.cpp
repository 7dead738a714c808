/*
 * Keeps the object tree and computes world placement from it on demand. Ownership runs downward: a
 * parent's m_children or a scene's m_roots holds the unique_ptr, while m_parent is a plain back
 * pointer. Reads climb the parents and store results under their bits in m_cached; writes clear
 * those bits down the subtree through Invalidate. SetParent ties both halves together: it moves
 * the owning pointer between lists, then restores the placement and settles activity.
 */
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/Lifecycle.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/World.h"

namespace engine {

Transform::Transform(engine::GameObject& owner) : m_gameObject(&owner) {
    NoteHierarchyChange();
}

Transform::~Transform() {
    NoteHierarchyChange();
}

Transform* Transform::GetChild(int i) const {
    if (i < 0 || i >= ChildCount())
        return nullptr;
    return &m_children[static_cast<std::size_t>(i)]->Transform();
}

std::vector<Transform*> Transform::Children() const {
    std::vector<Transform*> children;
    children.reserve(m_children.size());
    for (const auto& c : m_children)
        children.push_back(&c->Transform());
    return children;
}

Transform& Transform::Root() {
    Transform* t = this;
    while (t->m_parent)
        t = t->m_parent;
    return *t;
}

std::vector<std::unique_ptr<engine::GameObject>>* Transform::SiblingList() const {
    if (m_parent)
        return &m_parent->m_children;
    // AddChild clears m_scene in a child, so the pointer counts for roots alone and the parent has
    // to be tested first.
    if (m_gameObject->m_scene)
        return &m_gameObject->m_scene->m_roots;
    return nullptr;
}

// Starts at the parent of `other`, so a transform is not its own ancestor; SetParent tests that
// case separately.
bool Transform::IsAncestorOf(const Transform& other) const {
    for (const Transform* t = other.m_parent; t; t = t->m_parent) {
        if (t == this)
            return true;
    }
    return false;
}

// Hands the owning pointer to the caller, who must store it, or the object dies with it. A
// detached root gives null and stays unchanged. The list is looked up before m_parent and m_scene
// are cleared, as these two decide which list it is.
std::unique_ptr<engine::GameObject> Transform::TakeFromSiblings() {
    auto* list = SiblingList();
    if (!list)
        return nullptr;
    auto it = std::find_if(list->begin(), list->end(),
                           [&](const auto& go) { return go.get() == m_gameObject; });
    if (it == list->end())
        return nullptr;
    std::unique_ptr<engine::GameObject> owned = std::move(*it);
    list->erase(it);
    NoteHierarchyChange();
    m_parent = nullptr;
    Invalidate();
    m_gameObject->m_scene = nullptr;
    return owned;
}

void Transform::AddChild(std::unique_ptr<engine::GameObject> child) {
    child->m_transform->m_parent = this;
    child->m_scene = nullptr;
    m_children.push_back(std::move(child));
    // Stamps the newcomer's subtree. The early return in Invalidate counts on this: below a parent
    // with the current stamp no child may carry an older one.
    m_children.back()->m_transform->Invalidate();
    NoteHierarchyChange();
}

void Transform::SetParent(Transform* parent, KeepWorld keep) {
    engine::GameObject& self = *m_gameObject;
    if (!self.IsAlive())
        return;
    if (parent == m_parent)
        return;
    // Hanging an object below itself would close a cycle, and parent walks such as Root would
    // never end.
    if (parent && (!parent->IsAlive() || parent == this || IsAncestorOf(*parent))) {
        Log::Error("SetParent refused: '" + parent->GameObject().Path() +
                   "' is dead or inside the subtree of '" + self.Path() + "'");
        return;
    }
    // No list holds the owning pointer here, so TakeFromSiblings would return null and AddChild
    // would dereference it.
    if (!SiblingList()) {
        Log::Error("SetParent refused: '" + self.Path() +
                   "' is a detached root; hand it over with GameObject::Attach");
        return;
    }
    // Read before the move, which clears m_parent and m_scene.
    engine::Scene* scene = self.Scene();
    if (!parent && !scene) {
        Log::Error("SetParent refused: '" + self.Path() +
                   "' belongs to a detached tree and would have no owner");
        return;
    }

    // World values depend on the old chain of parents, so they are sampled before the object
    // leaves it. The same goes for the list of active objects, which Deactivate needs after the
    // move.
    const Vector3 position = Position();
    const Quaternion rotation = Rotation();
    const Vector3 scale = LossyScale();
    const bool wasActive = self.ActiveInHierarchy();
    std::vector<engine::GameObject*> wereActive;
    if (wasActive)
        wereActive = Lifecycle::CollectActive(self);

    std::unique_ptr<engine::GameObject> owned = TakeFromSiblings();
    ++s_orderChangeCount;
    if (parent) {
        parent->AddChild(std::move(owned));
    } else {
        owned->m_scene = scene;
        scene->m_roots.push_back(std::move(owned));
        NoteHierarchyChange();
    }

    if (keep == KeepWorld::Yes) {
        SetRotation(rotation);
        // Divides the old world scale by the new parent's: 6 under a parent of 2 becomes a local
        // 3. A parent scale of 0 gives 0 instead of infinity or NaN.
        const Vector3 parentScale = m_parent ? m_parent->LossyScale() : Vector3::One();
        auto ratio = [](float world, float parentPart) {
            return parentPart == 0 ? 0.0f : world / parentPart;
        };
        SetLocalScale({ratio(scale.x, parentScale.x), ratio(scale.y, parentScale.y),
                       ratio(scale.z, parentScale.z)});
        SetPosition(position);
    }

    // Activity is settled last, so hooks find the object in its new place. A move that leaves it
    // as active as before runs neither branch.
    const bool nowActive = self.ActiveInHierarchy();
    Lifecycle& lifecycle = World::Current().ObjectLifecycle();
    if (wasActive && !nowActive) {
        lifecycle.Deactivate(wereActive);
    } else if (!wasActive && nowActive) {
        lifecycle.Activate(self);
    }
}

// A detached root reads 0, the same as a first sibling.
int Transform::SiblingIndex() const {
    auto* list = SiblingList();
    if (!list)
        return 0;
    for (std::size_t i = 0; i < list->size(); ++i) {
        if ((*list)[i].get() == m_gameObject)
            return static_cast<int>(i);
    }
    return 0;
}

void Transform::SetSiblingIndex(int index) {
    auto* list = SiblingList();
    if (!list || list->empty())
        return;
    const int from = SiblingIndex();
    // The empty list was ruled out above, so the upper bound is at least 0, as std::clamp
    // requires. The huge index from SetAsLastSibling ends up as size - 1.
    const int to = std::clamp(index, 0, static_cast<int>(list->size()) - 1);
    if (from == to)
        return;
    auto begin = list->begin();
    // Rotating shifts the siblings in between by one and keeps their order. In A B C D, moving 0
    // to 2 gives B C A D, and moving 3 to 1 gives A D B C.
    if (from < to) {
        std::rotate(begin + from, begin + from + 1, begin + to + 1);
    } else {
        std::rotate(begin + to, begin + from, begin + from + 1);
    }
    // Sibling order plays no part in world values, so the caches stay valid.
    NoteHierarchyChange();
    ++s_orderChangeCount;
}

void Transform::DetachFromParent() {
    if (!m_parent)
        return;
    // Caught here to log a warning; SetParent would refuse the same case with an error.
    if (!m_gameObject->Scene()) {
        Log::Warn("DetachFromParent ignored: '" + m_gameObject->Path() +
                  "' belongs to a detached tree");
        return;
    }
    SetParent(nullptr, KeepWorld::Yes);
}

void Transform::DestroyChildren() {
    for (Transform* child : Children())
        Destroy(&child->GameObject());
}

Transform* Transform::FindChild(std::string_view name) const {
    for (const auto& c : m_children) {
        if (c->Name() == name)
            return &c->Transform();
    }
    return nullptr;
}

// "A/B" looks up "A", then "B" below it. Among children of equal name the first is taken, with no
// return to try the next. An empty segment, as in "A//B" or "A/", looks for a child with an empty
// name.
Transform* Transform::FindByPath(std::string_view path) const {
    if (path.empty())
        return nullptr;
    const Transform* current = this;
    while (current) {
        const std::size_t slash = path.find('/');
        current = current->FindChild(path.substr(0, slash));
        if (slash == std::string_view::npos)
            break;
        path.remove_prefix(slash + 1);
    }
    return const_cast<Transform*>(current);
}

// A child's whole subtree is searched before its next sibling, so a grandchild under the first
// child wins over a second child of the same name.
Transform* Transform::FindDeepChild(std::string_view name) const {
    for (const auto& c : m_children) {
        if (c->Name() == name)
            return &c->Transform();
        if (Transform* deeper = c->Transform().FindDeepChild(name))
            return deeper;
    }
    return nullptr;
}

// Repeated changes with no read or ObserveChanges between them walk the subtree once. After
// ObserveChanges returns 5 the current stamp is 6, so the next change walks again and stamps 6,
// even with nothing cached.
void Transform::Invalidate() {
    // A transform with nothing cached has a subtree with nothing cached, and
    // one stamped since the last observation a subtree stamped since too
    // (a child added later is stamped as it comes).
    if (m_cached == 0 && m_stamp == s_stampNow)
        return;
    m_cached = 0;
    m_stamp = s_stampNow;
    for (const auto& child : m_children)
        child->m_transform->Invalidate();
}

const Matrix4x4& Transform::WorldMatrix() const {
    if (!(m_cached & kMatrixCached)) {
        const Matrix4x4 local = Matrix4x4::TRS(LocalPosition(), m_localRotation, m_localScale);
        // The parent stands on the left, so a point goes through the local matrix first. The
        // recursion fills the ancestors' caches before this one, which keeps the rule stated at
        // CacheBit.
        m_worldMatrix = m_parent ? m_parent->WorldMatrix() * local : local;
        m_cached |= kMatrixCached;
    }
    return m_worldMatrix;
}

// An object's own rotation and scale do not move its origin, so the parent's matrix is enough and
// this transform's cache stays untouched.
Vector3 Transform::Position() const {
    return m_parent ? m_parent->WorldMatrix().MultiplyPoint(LocalPosition()) : LocalPosition();
}

void Transform::SetPosition(Vector3 position) {
    SetLocalPosition(m_parent ? m_parent->InverseTransformPoint(position) : position);
}

Quaternion Transform::Rotation() const {
    if (!(m_cached & kRotationCached)) {
        m_worldRotation = m_parent ? m_parent->Rotation() * m_localRotation : m_localRotation;
        m_cached |= kRotationCached;
    }
    return m_worldRotation;
}

void Transform::SetRotation(const Quaternion& rotation) {
    // Solves world = parent * local for local. The inverse must stand on the left, because
    // quaternion products do not commute.
    SetLocalRotation(m_parent ? m_parent->Rotation().Inverse() * rotation : rotation);
}

Vector3 Transform::LossyScale() const {
    if (!(m_cached & kScaleCached)) {
        m_lossyScale =
            m_parent ? Vector3::Scale(m_parent->LossyScale(), m_localScale) : m_localScale;
        m_cached |= kScaleCached;
    }
    return m_lossyScale;
}

Matrix4x4 Transform::LocalToWorldMatrix() const {
    return WorldMatrix();
}

Matrix4x4 Transform::WorldToLocalMatrix() const {
    if (!(m_cached & kInverseCached)) {
        const Matrix4x4 inverse =
            Matrix4x4::InverseTRS(LocalPosition(), m_localRotation, m_localScale);
        // The inverse of parent * local is the local inverse times the parent's inverse, hence the
        // reversed order compared with WorldMatrix.
        m_inverseWorldMatrix = m_parent ? inverse * m_parent->WorldToLocalMatrix() : inverse;
        m_cached |= kInverseCached;
    }
    return m_inverseWorldMatrix;
}

Vector3 Transform::TransformPoint(Vector3 localPoint) const {
    return WorldMatrix().MultiplyPoint(localPoint);
}

Vector3 Transform::InverseTransformPoint(Vector3 worldPoint) const {
    // Called to fill the cache; the member is then used directly, as the call returns a copy.
    if (!(m_cached & kInverseCached))
        (void)WorldToLocalMatrix();
    return m_inverseWorldMatrix.MultiplyPoint(worldPoint);
}

}  // namespace engine
