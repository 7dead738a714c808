#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/WorldSystem.h"

namespace engine {

class Canvas;
class Camera;
class SpriteRenderer;

// The per-world list of enabled canvases, cameras and world sprites, in enable order, and
// the keeper of root canvas rectangles: in the layout phase (before layouts
// are rebuilt) every root canvas takes the current screen size and scale
// factor. Input routing calls UpdateCanvases before hit tests too.
//
// Components add and remove themselves from their Enabled and Disabled
// hooks; entries are Refs, so a canvas freed without hooks (world teardown)
// is skipped. Engine-internal; use Canvas and Camera.
class UiRegistry : public WorldSystem {
public:
    void Add(Canvas& canvas);
    void Remove(Canvas& canvas);
    void Add(Camera& camera);
    void Remove(Camera& camera);
    void Add(SpriteRenderer& sprite);
    void Remove(SpriteRenderer& sprite);

    // Live enabled canvases in enable order.
    std::vector<Canvas*> Canvases() const;
    // Calls f(Canvas&) for each of Canvases() without building the list, for
    // per-frame readers; f must not enable or disable canvases.
    template <typename F>
    void ForEachCanvas(F&& f) const {
        for (const Ref<Canvas>& entry : m_canvases) {
            if (Canvas* canvas = entry.Get())
                f(*canvas);
        }
    }
    // Live enabled cameras in enable order.
    std::vector<Camera*> Cameras() const;
    // Live enabled world sprites in enable order.
    std::vector<SpriteRenderer*> SpriteRenderers() const;
    // See Camera::Main.
    Camera* MainCamera() const;

    // Places every enabled root canvas for the current screen.
    void UpdateCanvases();

    void OnPhase(FramePhase phase) override;
    // Before the layout rebuild of the same phase.
    int PhaseOrder() const override { return -10; }

private:
    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Ref<Camera>> m_cameras;
    std::vector<Ref<SpriteRenderer>> m_sprites;
};

}  // namespace engine
