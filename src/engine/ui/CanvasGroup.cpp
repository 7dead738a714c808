/*
 * Combines the settings of the groups on an object and its ancestors, and notes changes that
 * affect drawing. The static queries share VisitGroups, which climbs the Transform parents, while
 * changes of alpha, parent handling or enabled state go through Changed to renew the stamp.
 */
#include "engine/ui/CanvasGroup.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Graphic.h"

namespace engine {

CanvasGroup::CanvasGroup() {
    Graphic::NoteDrawSetChange();
}

CanvasGroup::~CanvasGroup() {
    Graphic::NoteDrawSetChange();
}

void CanvasGroup::Changed() {
    m_stamp = Transform::StampNow();
    Graphic::NoteVisualChange();
}

void CanvasGroup::Enabled() {
    Changed();
}

void CanvasGroup::Disabled() {
    Changed();
}

namespace {

// Calls visit(group) for the enabled groups from `object` upwards until a
// group that ignores its parents (included) or until visit returns false.
template <typename Visit>
void VisitGroups(const GameObject& object, Visit&& visit) {
    for (const Transform* t = &object.Transform(); t; t = t->Parent()) {
        bool stop = false;
        bool ended = false;
        t->GameObject().VisitComponents<CanvasGroup>([&](CanvasGroup& group) {
            if (!group.IsEnabled())
                return true;
            if (!visit(group)) {
                ended = true;
                return false;
            }
            // This is acted on after the object's remaining groups have been visited, so a group
            // that ignores its parents still combines with others on its own object.
            stop = stop || group.IgnoreParentGroups();
            return true;
        });
        if (ended || stop)
            return;
    }
}

}  // namespace

void CanvasGroup::SetAlpha(float alpha) {
    const float clamped = std::clamp(alpha, 0.0f, 1.0f);
    // Setting an equal alpha leaves the stamp alone; with alpha at 1, SetAlpha(1.5) clamps to 1
    // and notes nothing.
    if (clamped == m_alpha)
        return;
    m_alpha = clamped;
    Changed();
}

void CanvasGroup::SetIgnoreParentGroups(bool value) {
    m_ignoreParentGroups = value;
    Changed();
}

bool CanvasGroup::AllowsInteraction(const engine::GameObject& object) {
    bool allowed = true;
    // The assignment doubles as the return value, so the first group that refuses ends the walk
    // with false.
    VisitGroups(object, [&](const CanvasGroup& g) { return allowed = g.Interactable(); });
    return allowed;
}

bool CanvasGroup::AllowsRaycasts(const engine::GameObject& object) {
    bool allowed = true;
    VisitGroups(object, [&](const CanvasGroup& g) { return allowed = g.BlocksRaycasts(); });
    return allowed;
}

float CanvasGroup::CombinedAlpha(const engine::GameObject& object) {
    float alpha = 1;
    VisitGroups(object, [&](const CanvasGroup& g) {
        // A group at 0.5 under one at 0.8 gives 0.4, or 0.5 if the lower one ignores its parents.
        alpha *= g.Alpha();
        return true;
    });
    return alpha;
}

}  // namespace engine
