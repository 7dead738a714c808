#pragma once

#include "cardgame/cards/BaseCardView.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/ServiceProvider.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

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

// A card for a benchmark's deck, as the card templates are built: a root of
// size, its view (with its hit area) on a child named view, the view's
// visual holder on a grandchild named holder (with an image of its own when
// holderImage), the card back under it, and the presenter on the root.
// View and Presenter are the card's view and presenter components.
template <typename View, typename Presenter>
Presenter& MakeCard(engine::Transform& parent, engine::Vector2 size, const char* view,
                    const char* holder, bool holderImage) {
    engine::GameObject* root = engine::GameObject::Create("Card", &parent, true);
    root->SetActive(false);
    root->RectTransformOrNull()->SetSizeDelta(size);
    engine::GameObject* viewObject = engine::GameObject::Create(view, &root->Transform(), true);
    auto& hitArea = viewObject->AddComponent<engine::Image>();
    auto& cardView = viewObject->AddComponent<View>();
    engine::GameObject* visual = engine::GameObject::Create(holder, &viewObject->Transform(), true);
    if (holderImage)
        visual->AddComponent<engine::Image>();
    engine::GameObject* back = engine::GameObject::Create("Back", &visual->Transform(), true);
    cardView._hitArea = engine::Ref<engine::Image>(&hitArea);
    cardView._visualHolder = engine::Ref<engine::GameObject>(visual);
    cardView._backImage = engine::Ref<engine::Image>(&back->AddComponent<engine::Image>());
    auto& presenter = root->AddComponent<Presenter>();
    presenter.View = engine::Ref<BaseCardView>(&cardView);
    root->SetActive(true);
    return presenter;
}

}  // namespace bench
