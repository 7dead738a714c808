#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "BoosterButtonFixture.h"
#include "cardgame/boosters/PlayerSuperCubeBoosterGameStep.h"
#include "cardgame/records/BoosterBarStatusCommandDTO.h"
#include "cardgame/services/CameraService.h"
#include "cardgame/services/DarkeningService.h"
#include "cardgame/table/GameDataProvider.h"
#include "engine/anim/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "gondel/lobby/boosters/BoostersFtueView.h"
#include "gondel/lobby/boosters/BoostersOverlayView.h"
#include "gondel/lobby/boosters/PlayerSuperCubePresenter.h"
#include "gondel/lobby/boosters/PlayerSuperCubeView.h"

// The states of one animator layer as they became current, frame by frame,
// read after the animate phase. The bar's shipped animator names the states
// of its first layer after the triggers that enter them, so the list reads
// as the triggers the bar set, in order.
class StateLog : public engine::Component {
public:
    engine::Ref<engine::Animator> animator;
    int layer = 0;
    std::vector<std::string> names;
    std::vector<std::string> seen;

protected:
    void LateUpdate() override {
        engine::Animator* live = animator.Get();
        if (live == nullptr)
            return;
        const engine::AnimatorStateInfo state = live->GetCurrentStateInfo(layer);
        for (const std::string& name : names)
            if (state.IsName(name)) {
                if (seen.empty() || seen.back() != name)
                    seen.push_back(name);
                return;
            }
    }
};

// Runs an action once, in the update phase of the next frame: where a
// player's press or a server message reaches the bar, before the frame's
// animations.
class InFrame : public engine::Component {
public:
    std::function<void()> action;

    // Runs action within the frame that step makes.
    static void During(const std::function<void()>& step, std::function<void()> action) {
        auto& once = engine::GameObject::Create("InFrame")->AddComponent<InFrame>();
        once.action = std::move(action);
        step();
        engine::Destroy(&once.GameObject());
    }

protected:
    void Update() override {
        if (auto run = std::exchange(action, nullptr))
            run();
    }
};

// The framework's booster-bar step as the game's step drives the bar: a
// request to use it is recorded (and, with openOverlay, opens the overlay).
class BarTestStep : public PlayerSuperCubeBoosterGameStep {
public:
    void SubscribeToLockUnlockEvents() override {}
    void BoostersPlayRequested(bool wasOverlayOpened) override {
        requests.push_back(wasOverlayOpened);
    }
    std::vector<bool> requests;
};

// The booster bar from the shipped template "PlayerSuperCube" on the
// platform of BoosterButtonFixture (the real inventory, in-app messaging,
// rewarded videos through the fake device), on a table's services with a
// front canvas and the darkening service on the shipped darkening screen.
// The bar's match record holds no seats; the step is BarTestStep.
class BoosterBarFixture : public BoosterButtonFixture {
protected:
    void SetUp() override {
        BoosterButtonFixture::SetUp();
        if (HasFatalFailure())
            return;
        // The button of the base fixture is not the bar's.
        engine::Destroy(&button->GameObject());
        ServiceProvider* services = ServiceProvider::Instance();
        ASSERT_NE(services, nullptr);
        // The table's front canvas (no second event system).
        front.canvasObject = engine::GameObject::Create("FrontCanvas", nullptr, true);
        front.canvas = &front.canvasObject->AddComponent<engine::Canvas>();
        front.canvas->SetSortingOrder(5);
        front.rect = front.canvasObject->RectTransformOrNull();
        auto& camera = services->GameObject().AddComponent<CameraService>();
        camera._frontCanvas = engine::Ref<engine::Canvas>(front.canvas);
        services->CameraService = engine::Ref<CameraService>(&camera);
        darkening = &services->GameObject().AddComponent<DarkeningService>();
        darkening->_darkeningBackgroundAssetReference =
            engine::AssetRef<engine::Template>("DarkeningBackground");
        services->DarkenService = engine::Ref<DarkeningService>(darkening);

        step = &engine::GameObject::Create("BarStep")->AddComponent<BarTestStep>();
        provider = std::make_unique<GameDataProvider>(nullptr, nullptr, nullptr, nullptr);
        ASSERT_NO_FATAL_FAILURE(MakeBar());
    }

    // A new bar in place of the one there is.
    void MakeBar() {
        if (presenter != nullptr) {
            engine::Destroy(&presenter->GameObject());
            Step();
        }
        engine::GameObject* bar = engine::Instantiate("PlayerSuperCube", ui.rect);
        ASSERT_NE(bar, nullptr);
        presenter = bar->GetComponent<PlayerSuperCubePresenter>();
        view = bar->GetComponent<PlayerSuperCubeView>();
        ASSERT_NE(presenter, nullptr);
        ASSERT_NE(view, nullptr);
        button = dynamic_cast<GondelSuperCubeButtonView*>(view->_buttonView.Get());
        ASSERT_NE(button, nullptr);
        inventory = button->_superCubeInventoryView.Get();
        inventory->_directExchangePanelText->SetSpriteSet(PriceIcons());
        triggers = &bar->AddComponent<StateLog>();
        triggers->animator = view->_animator;
        triggers->names = {"Button_Inventory_Entry",
                           "Button_Clicked",
                           "Remove_Cancel",
                           "Overlay_ReceiveBooster",
                           "Overlay_Close_Update_Elements",
                           "Overlay_Canceled",
                           "Overlay_Close"};
        Step();
        presenter->SetGameDataInMvp(provider.get(), step);
        // The table's booster area, as the view director gives it.
        view->SetBoostersHolder(ui.rect);
        asked.clear();
        presenter->OnOverlayOpenClosedRequested().Add([this](bool open) {
            asked.push_back(open);
            // As the game's step does in overlay mode.
            if (open && openOverlayWhenAsked)
                presenter->OverlayRequested();
        });
    }

    // A "B1" as the step hands it on: kept in the match record, then given to
    // the presenter; the fill runs out.
    void Arrive(const std::shared_ptr<BoosterBarData>& status) {
        auto record = std::make_shared<BoosterBarStatusCommandDTO>(status);
        provider->SetBoosterBarData(record);
        presenter->NewBoosterDataArrived(record);
        StepFor(engine::Seconds(1.5));
    }
    // A status with the ring full and the booster LD4.
    static std::shared_ptr<BoosterBarData> Full(int32_t balance, int64_t duration = 0) {
        return Status(balance, 4, 4, "LD4", duration);
    }
    // The bar's button pressed as a player presses it, within a frame.
    void Press() {
        ASSERT_TRUE(button->_activeButton->Interactable());
        During([this] { button->_activeButton->Click(); });
    }
    // The action within the next frame.
    void During(std::function<void()> action) {
        InFrame::During([this] { Step(); }, std::move(action));
    }
    std::shared_ptr<engine::Template> Tutorial() {
        return engine::AssetResolver::Resolve<engine::Template>("BoostersFtue");
    }
    engine::Animator& FtueAnimator() { return *view->FtueView()->_animator; }
    bool FtueIn(const char* state) { return FtueAnimator().GetCurrentStateInfo(0).IsName(state); }
    int FreePanelLayer() { return view->_animator->LayerIndex("Free Panel"); }
    bool FreePanelIn(const char* state) {
        return view->_animator->GetCurrentStateInfo(FreePanelLayer()).IsName(state);
    }

    UiRoot front;
    DarkeningService* darkening = nullptr;
    BarTestStep* step = nullptr;
    std::unique_ptr<GameDataProvider> provider;
    PlayerSuperCubePresenter* presenter = nullptr;
    PlayerSuperCubeView* view = nullptr;
    StateLog* triggers = nullptr;
    std::vector<bool> asked;
    bool openOverlayWhenAsked = false;
};
