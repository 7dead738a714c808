// UiPainter's description of an item: the camera mapping, colour and clip
// (of its masks) it is drawn through.

#include "engine/render/UiPainter.h"

#include <algorithm>
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/RectMapping.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectMask2D.h"

namespace engine {

// Settles whether and how one item is drawn, as an ItemState that later steps compare and paint
// from. Describe checks the item's source, depth, faded alpha, clip and mapping in turn, and
// returns false at the first that rules it out. Groups and masks are index ranges into lists the
// painter shares between items. KeptSince lets Prepare keep last frame's state without describing
// the item again, and ApplyClip hands a finished clip to SDL.
bool UiPainter::Describe(const DrawItem& item, const Camera* camera, ItemState& state) const {
    state.key = item.key;
    state.surround = item.surround;
    state.camera = camera;
    // Stays false through every early return. Fields not reached by then may hold values from an
    // earlier use of this state, so compare them only once both states are known to be drawable.
    state.drawable = false;
    state.moving = false;
    state.version = 0;
    // ComputeClip only ever switches active on, so an old clip must be cleared first.
    state.clip = {};
    const Transform* transform = nullptr;
    Color color{1, 1, 1, 1};
    if (item.graphic) {
        const Graphic& graphic = *item.graphic;
        if (!graphic.IsEnabled())
            return false;
        const engine::RectTransform* rect = item.rect;
        if (!rect)
            return false;
        transform = rect;
        state.rect = rect->Rect();
        state.version = graphic.VisualVersion();
        color = graphic.Color() * graphic.TintColor() * graphic.MaterialTint();
    } else {
        const ParticleSystem& system = *item.particles;
        if (!system.IsEnabled() || system.ParticleCount() == 0)
            return false;
        transform = &system.GameObject().Transform();
        state.rect = {};
        // Keeps SameDrawing from matching a drawable system, so it is measured and damaged again
        // each frame.
        state.moving = true;
    }
    if (camera && !camera->Orthographic()) {
        const float z = camera->ViewDepth(transform->Position());
        if (z < camera->NearClipPlane() || z > camera->FarClipPlane())
            return false;
    }
    color.a *= GroupAlpha(item);
    if (color.a <= 0)
        return false;
    state.color = color;
    if (!ComputeClip(item, camera, state.clip))
        return false;
    state.mapping =
        RectMapping::For(*transform, camera, {m_pixelScaleX, m_pixelScaleY}, m_targetHeight);
    if (!state.mapping.Invertible())
        return false;
    state.drawable = true;
    return true;
}

// The camera and the drawing order are not looked at here: Prepare compares them itself before it
// reuses a state.
bool UiPainter::KeptSince(const DrawItem& item, uint64_t seen) const {
    // Particles move every frame. A mask's rectangle is its object's, on
    // this item's object or above it: the item's own stamp covers it.
    if (!item.graphic || item.graphic->ChangeStamp() > seen ||
        (item.rect && item.rect->ChangeStamp() > seen))
        return false;
    // Groups above one that ignores its parents count too: at worst the item is described again
    // for nothing.
    for (std::size_t i = item.groupsBegin; i < item.groupsEnd; ++i) {
        if (m_groups[i].group->ChangeStamp() > seen)
            return false;
    }
    for (std::size_t i = item.masksBegin; i < item.masksEnd; ++i) {
        if (m_masks[i].mask->ChangeStamp() > seen)
            return false;
    }
    return true;
}

float UiPainter::GroupAlpha(const DrawItem& item) const {
    // The groups from the graphic upwards, until one that ignores its
    // parents: the rest of its own object's groups still count.
    float alpha = 1;
    int stopAfter = -1;
    for (std::size_t i = item.groupsBegin; i < item.groupsEnd; ++i) {
        const GroupRef& ref = m_groups[i];
        // With levels 0, 0, 1 and alphas 0.5 (ignoring parents), 0.8, 0.5, the walk stops at level
        // 1 and gives 0.4.
        if (stopAfter >= 0 && ref.level > stopAfter)
            break;
        // Skipped before its ignore flag is read, so a disabled group does not end the walk.
        if (!ref.group->IsEnabled())
            continue;
        alpha *= ref.group->Alpha();
        if (ref.group->IgnoreParentGroups() && stopAfter < 0)
            stopAfter = ref.level;
    }
    return alpha;
}

bool UiPainter::ComputeClip(const DrawItem& item, const Camera* camera, Clip& clip) const {
    float x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    for (std::size_t i = item.masksBegin; i < item.masksEnd; ++i) {
        const MaskRef& ref = m_masks[i];
        if (!ref.mask->IsEnabled())
            continue;
        const Rect box =
            RectMapping::For(*ref.rect, camera, {m_pixelScaleX, m_pixelScaleY}, m_targetHeight)
                .Bounds(ref.rect->Rect());
        if (!clip.active) {
            clip.active = true;
            x0 = box.x;
            y0 = box.y;
            x1 = box.x + box.width;
            y1 = box.y + box.height;
        } else {
            // Spans 0 to 100 and 60 to 150 leave 60 to 100; spans that miss each other leave x1
            // below x0, which is refused below.
            x0 = std::max(x0, box.x);
            y0 = std::max(y0, box.y);
            x1 = std::min(x1, box.x + box.width);
            y1 = std::min(y1, box.y + box.height);
        }
    }
    // No enabled mask: the item is drawn unclipped.
    if (!clip.active)
        return true;
    // Edges are rounded, not sizes: 10.4 to 20.6 becomes 10 to 21, 11 wide.
    const int left = static_cast<int>(std::lround(x0));
    const int top = static_cast<int>(std::lround(y0));
    const int right = static_cast<int>(std::lround(x1));
    const int bottom = static_cast<int>(std::lround(y1));
    if (right <= left || bottom <= top)
        return false;
    clip.rect = {left, top, right - left, bottom - top};
    return true;
}

void UiPainter::ApplyClip(const Clip& clip) {
    const bool same = m_clipKnown && clip.active == m_applied.active &&
                      (!clip.active || SDL_RectEquals(&clip.rect, &m_applied.rect));
    if (same)
        return;
    // Images gathered so far belong to the old clip and must go out before it changes.
    FlushImages();
    SDL_RenderSetClipRect(m_renderer, clip.active ? &clip.rect : nullptr);
    m_applied = clip;
    m_clipKnown = true;
}

}  // namespace engine
