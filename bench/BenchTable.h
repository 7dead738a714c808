#pragma once

#include "cardgame/CameraService.h"
#include "cardgame/ServiceProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"

namespace bench {

// The table's services object for a benchmark on a 1080 x 1920 screen: the
// camera service with one camera looking at one canvas (a world unit is a
// canvas unit), serving as the Back and the Default layer. Returns the
// canvas, on which the benchmark builds its cards.
inline engine::Canvas& MakeTable() {
    engine::Screen::SetSize(1080, 1920);
    engine::GameObject* services = engine::GameObject::Create("Services");
    services->SetActive(false);
    auto& cameras = services->AddComponent<CameraService>();
    auto& provider = services->AddComponent<ServiceProvider>();
    provider.CameraService = engine::Ref<CameraService>(&cameras);
    engine::GameObject* cameraObject = engine::GameObject::Create("Camera", &services->Transform());
    cameraObject->Transform().SetPosition({540, 960, -100});
    auto& camera = cameraObject->AddComponent<engine::Camera>();
    camera.SetOrthographicSize(960);
    engine::GameObject* canvasObject =
        engine::GameObject::Create("Canvas", &services->Transform(), true);
    auto& canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    cameras._backCamera = engine::Ref<engine::Camera>(&camera);
    cameras._backCanvas = engine::Ref<engine::Canvas>(&canvas);
    cameras._defaultCamera = engine::Ref<engine::Camera>(&camera);
    cameras._defaultCanvas = engine::Ref<engine::Canvas>(&canvas);
    services->SetActive(true);
    return canvas;
}

}  // namespace bench
