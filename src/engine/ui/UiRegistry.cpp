/*
 * Keeps three lists of weak entries that share the same helpers: AddOnce and RemoveItem edit them,
 * and Live turns one into plain pointers for callers. The order of adding is preserved, and
 * MainCamera relies on it for its fallback. In the layout phase OnPhase places the root canvases.
 */
#include "engine/ui/UiRegistry.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/SpriteRenderer.h"

namespace engine {

namespace {

// Adding an item twice leaves one entry at its first position; removing and adding it again moves
// it to the end.
template <typename T>
void AddOnce(std::vector<Ref<T>>& list, T& item) {
    for (const Ref<T>& r : list) {
        if (r.Get() == &item)
            return;
    }
    list.emplace_back(&item);
}

// Also sweeps out entries whose object is gone, so dead ones last only until the next removal from
// the same list.
template <typename T>
void RemoveItem(std::vector<Ref<T>>& list, T& item) {
    std::erase_if(list, [&](const Ref<T>& r) { return !r || r.Get() == &item; });
}

template <typename T>
std::vector<T*> Live(const std::vector<Ref<T>>& list) {
    std::vector<T*> out;
    out.reserve(list.size());
    for (const Ref<T>& r : list) {
        if (T* item = r.Get())
            out.push_back(item);
    }
    return out;
}

}  // namespace

void UiRegistry::Add(Canvas& canvas) {
    AddOnce(m_canvases, canvas);
}

void UiRegistry::Remove(Canvas& canvas) {
    RemoveItem(m_canvases, canvas);
}

void UiRegistry::Add(Camera& camera) {
    AddOnce(m_cameras, camera);
}

void UiRegistry::Remove(Camera& camera) {
    RemoveItem(m_cameras, camera);
}

void UiRegistry::Add(SpriteRenderer& sprite) {
    AddOnce(m_sprites, sprite);
}

void UiRegistry::Remove(SpriteRenderer& sprite) {
    RemoveItem(m_sprites, sprite);
}

std::vector<SpriteRenderer*> UiRegistry::SpriteRenderers() const {
    return Live(m_sprites);
}

std::vector<Canvas*> UiRegistry::Canvases() const {
    return Live(m_canvases);
}

std::vector<Camera*> UiRegistry::Cameras() const {
    return Live(m_cameras);
}

// The first active camera flagged as main wins, even over an earlier unflagged one. Without a
// flagged one, the first active camera is returned, and nullptr if none is active.
Camera* UiRegistry::MainCamera() const {
    Camera* first = nullptr;
    for (Camera* camera : Cameras()) {
        if (!camera->GameObject().ActiveInHierarchy())
            continue;
        if (camera->IsMainCamera())
            return camera;
        if (!first)
            first = camera;
    }
    return first;
}

void UiRegistry::UpdateCanvases() {
    // Placing a canvas only moves it, so the walk may skip building a list.
    ForEachCanvas([](Canvas& canvas) {
        if (canvas.IsRootCanvas())
            canvas.UpdateRect();
    });
}

void UiRegistry::OnPhase(FramePhase phase) {
    if (phase == FramePhase::Layout)
        UpdateCanvases();
}

}  // namespace engine
