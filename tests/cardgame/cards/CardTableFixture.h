#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "cardgame/cards/BaseCardPresenter.h"
#include "cardgame/cards/BaseCardView.h"
#include "cardgame/cards/CardDeck.h"
#include "cardgame/records/Card.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/HapticFeedbackWrapperService.h"
#include "cardgame/services/TableFixture.h"
#include "cardgame/table/RegisterCardgameTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/Screen.h"
#include "engine/core/Templates.h"
#include "engine/data/Types.h"
#include "engine/input/EventSystem.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasScaler.h"
#include "support/FakeDevice.h"
#include "support/PointerInjector.h"

// The table as a match has it for its cards: the services object with the
// camera service (one camera and canvas per layer, the canvases 1080 x 1920
// through a scaler) and the haptics wrapper on the device's recording
// haptics, an event system, and the card template "CardgameFixture/Card"
// (tests/fixtures/cardgame/cards). The cameras look at the canvases so that
// a world unit is a canvas unit, with the canvas's bottom-left corner at the
// world's origin.
class CardTableFixture : public TableFixture {
protected:
    void SetUp() override {
        TableFixture::SetUp();
        RegisterCardgameTypes(engine::Types::Global());
        engine::Assets::AddCatalogFile(std::filesystem::path(GONDEL_SOURCE_DIR) / "tests" /
                                       "fixtures" / "cardgame" / "cards" / "catalog.json");
        device.Install();
    }

    // The table for a screen of width x height pixels (the canvases stay
    // 1080 x 1920 units), with whatever `more` adds to its services.
    void BuildTable(int width = 1080, int height = 1920, const MoreTableServices& more = {}) {
        engine::Screen::SetSize(width, height);
        engine::GameObject* services = engine::GameObject::Create("Services");
        services->SetActive(false);
        cameras = &services->AddComponent<CameraService>();
        haptics = &services->AddComponent<HapticFeedbackWrapperService>();
        auto& provider = services->AddComponent<ServiceProvider>();
        provider.CameraService = engine::Ref<CameraService>(cameras);
        provider.hapticFeedbackWrapperService = engine::Ref<HapticFeedbackWrapperService>(haptics);
        const char* names[] = {"Back", "Default", "Front"};
        engine::Ref<engine::Camera>* cameraFields[] = {
            &cameras->_backCamera, &cameras->_defaultCamera, &cameras->_frontCamera};
        engine::Ref<engine::Canvas>* canvasFields[] = {
            &cameras->_backCanvas, &cameras->_defaultCanvas, &cameras->_frontCanvas};
        for (int i = 0; i < 3; ++i) {
            engine::GameObject* cameraObject = engine::GameObject::Create(
                std::string(names[i]) + "Camera", &services->Transform());
            cameraObject->Transform().SetPosition({540, 960, -100});
            auto& camera = cameraObject->AddComponent<engine::Camera>();
            camera.SetOrthographicSize(960);
            camera.SetDepth(static_cast<float>(i));
            *cameraFields[i] = engine::Ref<engine::Camera>(&camera);
            engine::GameObject* canvasObject = engine::GameObject::Create(
                std::string(names[i]) + "Canvas", &services->Transform(), true);
            auto& canvas = canvasObject->AddComponent<engine::Canvas>();
            canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
            canvas.SetSortingOrder(i);
            auto& scaler = canvasObject->AddComponent<engine::CanvasScaler>();
            scaler.SetUiScaleMode(engine::ScaleMode::ScaleWithScreenSize);
            scaler.SetReferenceResolution({1080, 1920});
            *canvasFields[i] = engine::Ref<engine::Canvas>(&canvas);
        }
        if (more)
            more(*services, provider);
        services->SetActive(true);
        engine::GameObject::Create("EventSystem")->AddComponent<engine::EventSystem>();
        Step();
    }

    engine::Canvas& DefaultCanvas() { return *cameras->GetCanvas(RenderModeType::Default); }

    // A deck object on the Default canvas, its origin at (x, y) from the
    // canvas's centre.
    template <typename Deck = CardDeck>
    Deck& MakeDeck(bool isClient, std::vector<std::string> rule = {},
                   engine::Vector2 at = {0, -500}) {
        engine::GameObject* object =
            engine::GameObject::Create("Deck", &DefaultCanvas().Transform(), true);
        object->RectTransformOrNull()->SetAnchoredPosition(at);
        auto& deck = object->AddComponent<Deck>();
        deck._sortingRule = std::move(rule);
        deck._radius = 5000;
        deck.Init(isClient);
        return deck;
    }

    // A card from the template on the Default canvas, given its card
    // ("" as type: none).
    BaseCardPresenter& MakeCard(const std::string& text) {
        engine::GameObject* object =
            engine::Instantiate("CardgameFixture/Card", &DefaultCanvas().Transform());
        EXPECT_NE(object, nullptr);
        auto* presenter = object->GetComponent<BaseCardPresenter>();
        EXPECT_NE(presenter, nullptr);
        if (!text.empty())
            presenter->InitView(Card(text.substr(1), text.substr(0, 1)));
        return *presenter;
    }

    // The texts of the presenters' cards, in order.
    template <typename List>
    static std::vector<std::string> Texts(const List& presenters) {
        std::vector<std::string> texts;
        for (const auto& p : presenters) {
            const BaseCardPresenter* presenter = &*p;
            texts.push_back(presenter->Card() != nullptr ? presenter->Card()->ToString() : "-");
        }
        return texts;
    }

    // The screen point of a world point on the Default layer.
    engine::Vector2 ScreenOf(engine::Vector3 world) {
        return cameras->WorldToScreenPoint(RenderModeType::Default, world).XY();
    }
    engine::Vector2 ScreenCentreOf(const BaseCardPresenter& card) {
        return ScreenOf(card.Transform().Position());
    }

    FakeDevice device;
    CameraService* cameras = nullptr;
    HapticFeedbackWrapperService* haptics = nullptr;
    PointerInjector pointer{[this] { Step(); }};
};
