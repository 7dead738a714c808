/*
 * Pairs each layer's canvas with its camera and answers lookups and point conversions by layer.
 * The instance methods read only this component's own fields, while the static lookup goes through
 * the current service provider.
 */
#include "cardgame/services/CameraService.h"

#include <stdexcept>

#include "cardgame/services/ServiceProvider.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

void CameraService::Register() {
    // A missing canvas is skipped, but a missing camera is still passed on, so that canvas gets a
    // null camera.
    const std::pair<engine::Canvas*, engine::Camera*> layers[] = {
        {_backCanvas.Get(), _backCamera.Get()},
        {_defaultCanvas.Get(), _defaultCamera.Get()},
        {_frontCanvas.Get(), _frontCamera.Get()}};
    for (const auto& [canvas, camera] : layers)
        if (canvas != nullptr)
            canvas->SetWorldCamera(camera);
}

void CameraService::UnRegister() {
    throw std::logic_error("CameraService::UnRegister is not implemented");
}

engine::Canvas* CameraService::GetCanvas(RenderModeType renderModeType) const {
    switch (renderModeType) {
        case RenderModeType::Back:
            return _backCanvas.Get();
        case RenderModeType::Front:
            return _frontCanvas.Get();
        // Takes both Default and values outside the enum, so a cast value such as 7 yields the
        // default canvas.
        default:
            return _defaultCanvas.Get();
    }
}

engine::Transform* CameraService::CurrentCanvasTransform(RenderModeType renderModeType) {
    ServiceProvider* provider = ServiceProvider::Instance();
    // Either the provider or its camera service can be absent, and both cases end in a null
    // transform.
    engine::Canvas* canvas = provider != nullptr && provider->CameraService
                                 ? provider->CameraService->GetCanvas(renderModeType)
                                 : nullptr;
    return canvas != nullptr ? &canvas->Transform() : nullptr;
}

// Has no default label, unlike GetCanvas: the value 7 gives null here, and the two conversions
// then return their input.
engine::Camera* CameraService::CameraOf(RenderModeType renderModeType) const {
    switch (renderModeType) {
        case RenderModeType::Back:
            return _backCamera.Get();
        case RenderModeType::Default:
            return _defaultCamera.Get();
        case RenderModeType::Front:
            return _frontCamera.Get();
    }
    return nullptr;
}

engine::Vector3 CameraService::ScreenToWorldPoint(RenderModeType renderModeType,
                                                  engine::Vector3 position) const {
    engine::Camera* camera = CameraOf(renderModeType);
    return camera != nullptr ? camera->ScreenToWorldPoint(position) : position;
}

engine::Vector3 CameraService::WorldToScreenPoint(RenderModeType renderModeType,
                                                  engine::Vector3 position) const {
    engine::Camera* camera = CameraOf(renderModeType);
    return camera != nullptr ? camera->WorldToScreenPoint(position) : position;
}
