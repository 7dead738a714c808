#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/Matrix4x4.h"
#include "engine/core/Object.h"
#include "engine/core/Quaternion.h"
#include "engine/core/Vector3.h"

namespace engine {

class GameObject;
class Scene;

// Whether reparenting keeps the world placement (recomputing the local
// values) or the local values (so the world placement follows the new
// parent). There is no default: templates and reparenting need opposite
// choices.
enum class KeepWorld { No, Yes };

// The placement of a GameObject (local position, rotation, scale) and its
// place in the hierarchy. The transform holds, and owns, the object's
// children in sibling order; it lives and dies with its GameObject.
//
// Rotations are quaternions; the Euler accessors use degrees, applied Z, then
// X, then Y, and read back in [0, 360). World values (matrices, rotation,
// lossy scale) are cached: a change of a transform marks it and its subtree
// stale, and the next read recomputes from the chain of parents.
class Transform : public Object {
public:
    explicit Transform(engine::GameObject& owner);
    ~Transform() override;

    engine::GameObject& GameObject() const { return *m_gameObject; }

    // A number that grows whenever any placement, rect geometry, parent,
    // sibling order or active flag changes, or an object is created or
    // destroyed, so a consumer can skip work while it is unchanged. Main
    // thread only; it never goes down.
    static std::uint64_t ChangeCount() { return s_changeCount; }
    // The part of ChangeCount that changes what is in the hierarchy and in
    // which order: a parent, sibling order or active flag changes, or an
    // object is created or destroyed. Placements leave it alone, so a
    // consumer of the tree's shape (the renderer's draw list) keeps its work
    // while things only move.
    static std::uint64_t HierarchyChangeCount() { return s_hierarchyChangeCount; }

    // The stamp of the last change that reached this transform: of its own
    // placement, rect geometry, parent or active flag, or of any ancestor's,
    // which moves or resizes it too. A consumer that keeps work per object
    // takes ObserveChanges() when it reads the objects; an object whose stamp
    // is not above that value has not changed since. Main thread only.
    std::uint64_t ChangeStamp() const { return m_stamp; }
    // The stamp a change made now carries (components that stamp their own
    // changes take it too).
    static std::uint64_t StampNow() { return s_stampNow; }
    // Returns a value every stamp of a later change exceeds, and below which
    // every stamp of an earlier one lies (or equals).
    static std::uint64_t ObserveChanges() { return s_stampNow++; }

    // --- hierarchy -----------------------------------------------------
    Transform* Parent() const { return m_parent; }
    int ChildCount() const { return static_cast<int>(m_children.size()); }
    // The child at sibling index i, or nullptr when out of range.
    Transform* GetChild(int i) const;
    // A snapshot of the children in sibling order (safe to keep iterating
    // while the hierarchy changes).
    std::vector<Transform*> Children() const;
    Transform& Root();

    // Moves this object under `parent` as its last child; a null parent makes
    // it a root of its current scene. Refused with an Error line (nothing
    // changes) when `parent` is this object or one of its descendants, or
    // when the object would lose its owner (a detached root: use
    // GameObject::Attach; a child of a detached tree given a null parent).
    // Activity hooks run if the move changes ActiveInHierarchy.
    void SetParent(Transform* parent, KeepWorld keep);
    int SiblingIndex() const;
    // Clamped into the valid range.
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling() { SetSiblingIndex(1 << 30); }
    // Makes the object a root of its scene at once, keeping its world
    // placement, so the former parent's child count drops in this frame (call
    // next to Destroy). A child of a detached tree stays where it is (Warn).
    void DetachFromParent();
    // Requests Destroy for every child (deferred like any Destroy).
    void DestroyChildren();

    // The direct child with exactly this name, or nullptr.
    Transform* FindChild(std::string_view name) const;
    // Follows "A/B/C" through direct children from this transform, or nullptr.
    Transform* FindByPath(std::string_view path) const;
    // Depth-first search of the whole subtree (not this object), first match
    // of the exact, case-sensitive name, or nullptr.
    Transform* FindDeepChild(std::string_view name) const;

    // --- placement -----------------------------------------------------
    virtual Vector3 LocalPosition() const { return m_localPosition; }
    // Setters that leave the value as it was count no change.
    virtual void SetLocalPosition(Vector3 position) {
        if (position == m_localPosition)
            return;
        m_localPosition = position;
        Changed();
    }
    Vector3 Position() const;
    void SetPosition(Vector3 position);

    Quaternion LocalRotation() const { return m_localRotation; }
    void SetLocalRotation(const Quaternion& rotation) {
        const Quaternion normalized = rotation.Normalized();
        if (normalized == m_localRotation)
            return;
        m_localRotation = normalized;
        Changed();
    }
    Quaternion Rotation() const;
    void SetRotation(const Quaternion& rotation);
    Vector3 LocalEulerAngles() const { return m_localRotation.EulerAngles(); }
    void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
    Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
    void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }

    Vector3 LocalScale() const { return m_localScale; }
    void SetLocalScale(Vector3 scale) {
        if (scale == m_localScale)
            return;
        m_localScale = scale;
        Changed();
    }
    // The product of the local scales up the chain (exact without rotated
    // non-uniform parents).
    Vector3 LossyScale() const;

    // Asks the memory ahead of use for what a frame's drawing reads of this
    // transform: its cache flags, world matrix and, on a RectTransform, its
    // rectangle, which lie together on two or three cache lines. Always
    // inlined, as a call that only prefetches is dropped by GCC.
    [[gnu::always_inline]] void PrefetchDrawnValues() const {
        const char* first = reinterpret_cast<const char*>(&m_cached);
        __builtin_prefetch(first);
        __builtin_prefetch(first + 64);
        __builtin_prefetch(reinterpret_cast<const char*>(&m_worldMatrix + 1) + 15);
    }

    Matrix4x4 LocalToWorldMatrix() const;
    Matrix4x4 WorldToLocalMatrix() const;
    Vector3 TransformPoint(Vector3 localPoint) const;
    Vector3 InverseTransformPoint(Vector3 worldPoint) const;

protected:
    static void NoteChange() { ++s_changeCount; }
    static void NoteHierarchyChange() {
        ++s_changeCount;
        ++s_hierarchyChangeCount;
    }
    // A placement of this transform changed: counts the change and marks the
    // cached world values of the subtree stale.
    void Changed() {
        NoteChange();
        Invalidate();
    }
    // Marks the cached world values of this transform and its subtree stale,
    // and stamps the subtree with StampNow.
    void Invalidate();
    // The cached local-to-world matrix (recomputed when stale).
    const Matrix4x4& WorldMatrix() const;

    // Which cached values are current. A transform holds a value only while
    // its ancestors hold the ones it was computed from, so a transform with
    // none of them has a subtree with none of them either.
    enum CacheBit : unsigned char {
        kMatrixCached = 1,
        kInverseCached = 2,
        kRotationCached = 4,
        kScaleCached = 8,
        kRectCached = 16,
    };

private:
    friend class engine::GameObject;
    friend class Lifecycle;
    friend class SceneList;
    friend class RectTransform;  // reads its parent's cache

    // The list that holds this object (parent's children or scene roots), or
    // nullptr for a detached root.
    std::vector<std::unique_ptr<engine::GameObject>>* SiblingList() const;
    bool IsAncestorOf(const Transform& other) const;
    std::unique_ptr<engine::GameObject> TakeFromSiblings();
    void AddChild(std::unique_ptr<engine::GameObject> child);

    engine::GameObject* m_gameObject;
    Transform* m_parent = nullptr;
    std::vector<std::unique_ptr<engine::GameObject>> m_children;
    Vector3 m_localPosition;
    Quaternion m_localRotation;
    Vector3 m_localScale = Vector3::One();
    mutable Matrix4x4 m_inverseWorldMatrix;
    mutable Quaternion m_worldRotation;
    mutable Vector3 m_lossyScale;

protected:
    // Last, so that what a frame's drawing reads of every transform (these
    // flags, the world matrix and RectTransform's rectangle, which follows)
    // shares a cache line or two instead of four or five.
    mutable unsigned char m_cached = 0;
    bool m_isRect = false;  // set by RectTransform, spares a dynamic_cast
    std::uint64_t m_stamp = s_stampNow;

private:
    mutable Matrix4x4 m_worldMatrix;

    inline static std::uint64_t s_changeCount = 0;
    inline static std::uint64_t s_hierarchyChangeCount = 0;
    // Starts above 0 so that a consumer's "nothing observed yet" is below
    // every stamp.
    inline static std::uint64_t s_stampNow = 1;
    // Grows when an existing object moves in the hierarchy order (new
    // parent, sibling index, scene), which reorders the update lists.
    inline static std::uint64_t s_orderChangeCount = 0;
};

}  // namespace engine
