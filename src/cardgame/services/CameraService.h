#pragma once

#include <cstdint>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector3.h"

namespace engine {
class Camera;
class Canvas;
class Transform;
}  // namespace engine

// The table's three camera-and-canvas layers.
enum class RenderModeType : int32_t {
    Back = 0,
    Default = 1,
    Front = 2,
};

// The table's cameras and canvases, one of each per layer, set in the
// scene's template; Register gives each canvas the camera of its layer.
// A value outside RenderModeType reads the default canvas and converts no
// point. Main thread only.
class CameraService : public engine::Component {
public:
    engine::Ref<engine::Camera> _backCamera;
    engine::Ref<engine::Canvas> _backCanvas;
    engine::Ref<engine::Camera> _defaultCamera;
    engine::Ref<engine::Canvas> _defaultCanvas;
    engine::Ref<engine::Camera> _frontCamera;
    engine::Ref<engine::Canvas> _frontCanvas;

    virtual void Register();
    // Never called by the provider: the layers live as long as the scene.
    virtual void UnRegister();

    engine::Canvas* GetCanvas(RenderModeType renderModeType) const;
    // The transform of that canvas of the current table scene's camera
    // service; null outside a table scene or without that canvas (an
    // instance made under it is then a root).
    static engine::Transform* CurrentCanvasTransform(RenderModeType renderModeType);
    // Through the layer's camera; the point unchanged for another value or
    // a layer without a camera.
    engine::Vector3 ScreenToWorldPoint(RenderModeType renderModeType,
                                       engine::Vector3 position) const;
    engine::Vector3 WorldToScreenPoint(RenderModeType renderModeType,
                                       engine::Vector3 position) const;

private:
    engine::Camera* CameraOf(RenderModeType renderModeType) const;
};
