#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"

namespace engine {

// Settings for a whole UI subtree: Alpha multiplies the drawn alpha of every
// graphic below; Interactable false makes every selectable below
// non-interactable; BlocksRaycasts false takes the subtree out of hit tests.
// Groups combine up the hierarchy until one with IgnoreParentGroups. A
// disabled group has no effect.
class CanvasGroup : public Component {
public:
    // Both tell the renderer that its draw list is out of date.
    CanvasGroup();
    ~CanvasGroup() override;

    // Clamped to 0..1.
    float Alpha() const { return m_alpha; }
    void SetAlpha(float alpha);
    bool Interactable() const { return m_interactable; }
    void SetInteractable(bool value) { m_interactable = value; }
    bool BlocksRaycasts() const { return m_blocksRaycasts; }
    void SetBlocksRaycasts(bool value) { m_blocksRaycasts = value; }
    bool IgnoreParentGroups() const { return m_ignoreParentGroups; }
    void SetIgnoreParentGroups(bool value);

    // Whether the groups on `object` and above let it be interacted with.
    static bool AllowsInteraction(const engine::GameObject& object);
    // Whether the groups on `object` and above let hit tests reach it.
    static bool AllowsRaycasts(const engine::GameObject& object);
    // The product of the alphas of the groups on `object` and above.
    static float CombinedAlpha(const engine::GameObject& object);

    // The Transform::StampNow of the last change of what it does to the
    // drawing (alpha, IgnoreParentGroups, enabled).
    uint64_t ChangeStamp() const { return m_stamp; }

protected:
    void Enabled() override;
    void Disabled() override;

private:
    // Notes a change of what the group does to the drawing.
    void Changed();

    uint64_t m_stamp = Transform::StampNow();
    float m_alpha = 1;
    bool m_interactable = true;
    bool m_blocksRaycasts = true;
    bool m_ignoreParentGroups = false;
};

}  // namespace engine
