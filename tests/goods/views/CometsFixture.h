#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "GoodsViewsFixture.h"
#include "engine/anim/Animator.h"
#include "engine/core/Destroy.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/core/Time.h"
#include "engine/tasks/Task.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "goods/views/IGoodsViewGameAdapter.h"
#include "goods/views/QuarloCometContentContainer.h"
#include "goods/views/QuarloCometController.h"
#include "goods/views/QuarloCometQuantityTrailView.h"
#include "goods/views/QuarloCometTarget.h"
#include "goods/views/QuarloCometView.h"
#include "goods/views/QuarloCurveCometView.h"
#include "goods/views/QuarloGenericCometView.h"
#include "support/UiTestHelpers.h"

// The host of the comet tests: the goods-view adapter and, in the same
// object, the content-container adapter, serving the container from the
// keyed catalogue, from a container built in code, or never answering.
class CometHostAdapter : public IGoodsViewGameAdapter, public IContentContainerGameAdapter {
public:
    using IContentContainerGameAdapter::GetContentContainer;
    enum class Mode { Catalogue, Fixed, Silent };

    void GetAvatarItemSprite(int32_t /*itemID*/, SpriteCallback /*callback*/) override {}
    void GetCardDeckSkinSprite(const std::string& /*path*/, SpriteCallback /*callback*/) override {}

    void GetContentContainer(const QuarloContentContainerKind& kind,
                             ContentContainerFetched onContentContainerFetched) override {
        ++requests;
        switch (mode) {
            case Mode::Catalogue:
                catalogue.GetContentContainer(kind, std::move(onContentContainerFetched));
                break;
            case Mode::Fixed:
                fixed.GetContentContainer(kind, std::move(onContentContainerFetched));
                break;
            case Mode::Silent:
                silent.GetContentContainer(kind, std::move(onContentContainerFetched));
                break;
        }
    }

    Mode mode = Mode::Fixed;
    CatalogueContentContainerAdapter catalogue;
    FixedContentContainerAdapter fixed;
    SilentContentContainerAdapter silent;
    int requests = 0;
};

// Records the game time of every light haptic.
class TimedHapticsAdapter : public RecordingHapticsAdapter {
public:
    void PlayLight() override {
        RecordingHapticsAdapter::PlayLight();
        lightTimes.push_back(engine::Time::Time());
    }
    std::vector<double> lightTimes;
};

// A 1920 x 1080 screen seen by an orthographic camera, a camera canvas
// (targets there can be seen) and an overlay canvas (no camera), the
// origin rectangle at screen point (400, 300) of the camera canvas, and a
// comet container built in code:
//   "C" -> "CometTest/Single": a single-image comet, 1 s flight, start
//          delay 0.3 s, destroyed 0.25 s after its flow, x linear and y
//          eased in (t^2), scale +0.5, a label with a 0.4 s entry;
//   "G" -> "CometTest/Curve": a shower comet, 0.1 s between items, 0.2 s
//          scatter, 0.5 s flights, light haptics on entry and arrival, the
//          sound "CometArrived", a label with a 2 s entry;
//   "N" -> "CometTest/NoView": a template without a comet view;
//   any other code -> "CometTest/Generic".
// Frames are 10 ms. tweak, when set, edits the comet view as soon as the
// controller created it.
class CometsFixture : public GoodsViewsFixture {
public:
    static constexpr engine::Duration kStep = engine::Milliseconds(10);

protected:
    void SetUp() override {
        GoodsViewsFixture::SetUp();
        RegisterTemplates();
        engine::GameObject* cameraObject = engine::GameObject::Create("Camera");
        cameraObject->Transform().SetPosition({0, 0, -10});
        camera = &cameraObject->AddComponent<engine::Camera>();
        cameraUi = MakeUi();
        cameraUi.canvas->SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
        cameraUi.canvas->SetWorldCamera(camera);
        cameraUi.canvas->SetPlaneDistance(50);
        overlayUi = MakeUi(1);
        origin = &MakeRect(*cameraUi.rect, "Origin", {375, 275, 50, 50});

        container = std::make_shared<QuarloCometContentContainer>();
        auto& templates = container->MutableCometTemplateDictionary();
        templates["C"] = std::make_shared<engine::Template>("CometTest/Single");
        templates["G"] = std::make_shared<engine::Template>("CometTest/Curve");
        templates["N"] = std::make_shared<engine::Template>("CometTest/NoView");
        container->SetGenericGoodCometTemplate(
            std::make_shared<engine::Template>("CometTest/Generic"));
        host.fixed.container = container;
        QuarloGoodsViewManager::Initialize(&host, &host, nullptr, nullptr, &sounds, &haptics);

        Controller().OnCometStarted = [this](const std::string& code) {
            started.push_back(code);
            if (tweak)
                if (QuarloCometView* view = Comet())
                    tweak(*view);
        };
        Controller().OnCometCompletionStart.Add([this](const std::string& code) {
            starts.push_back({code, engine::Time::Time()});
        });
        Controller().OnCometCompletionFinish.Add([this](const std::string& code) {
            finishes.push_back({code, engine::Time::Time()});
        });
        Step(kStep);
    }

    static QuarloCometController& Controller() { return QuarloCometController::Instance(); }

    // A target of code at a viewport point, on the camera canvas or the
    // overlay one; its events count into targetStarts / targetFinishes.
    QuarloCometTarget& AddTarget(const std::string& code, int32_t priority,
                                 engine::Vector2 viewport, bool onCameraCanvas = true,
                                 const std::string& name = "") {
        const std::string objectName = name.empty() ? "Target" + code : name;
        engine::RectTransform& rect =
            MakeRect(onCameraCanvas ? *cameraUi.rect : *overlayUi.rect, objectName,
                     {viewport.x * 1920 - 25, viewport.y * 1080 - 25, 50, 50});
        rect.GameObject().SetActive(false);
        auto& target = rect.GameObject().AddComponent<QuarloCometTarget>();
        target.goodTypeCode = code;
        target.priorityIndex = priority;
        target.onCometCompletionStart.AddListener(
            [this, objectName] { ++targetStarts[objectName]; });
        target.onCometCompletionFinish.AddListener(
            [this, objectName] { ++targetFinishes[objectName]; });
        rect.GameObject().SetActive(true);
        return target;
    }

    engine::Task<void> Run(const QuarloGood& good, bool showQuantity = false,
                           bool showSingleTrail = false, float overrideDelay = -1,
                           engine::Vector2 offset = {0, 0}) {
        return Controller().RunComet(*origin, good, showQuantity, offset, showSingleTrail,
                                     overrideDelay);
    }

    // The latest comet view under the origin, or null.
    QuarloCometView* Comet() const {
        QuarloCometView* found = nullptr;
        for (engine::Transform* child : origin->Children())
            if (auto* view = child->GameObject().GetComponent<QuarloCometView>())
                if (!child->GameObject().IsDestroyRequested())
                    found = view;
        return found;
    }
    int OriginChildren() const { return origin->ChildCount(); }

    // Steps 10 ms frames until the task completes, at most maxSeconds.
    bool StepUntilDone(const engine::Task<void>& task, double maxSeconds = 10) {
        return StepUntil([&task] { return task.Completed(); }, engine::Seconds(maxSeconds), kStep);
    }
    void StepSeconds(double seconds) { StepFor(engine::Seconds(seconds), kStep); }

    std::size_t WarnsContaining(const std::string& text) const {
        std::size_t n = 0;
        for (const auto& line : const_cast<CometsFixture*>(this)->Logs().Lines())
            if (line.type == engine::LogType::Warning &&
                line.message.find(text) != std::string::npos)
                ++n;
        return n;
    }

    struct Announcement {
        std::string code;
        double time = 0;
    };

    engine::Camera* camera = nullptr;
    UiRoot cameraUi;
    UiRoot overlayUi;
    engine::RectTransform* origin = nullptr;
    std::shared_ptr<QuarloCometContentContainer> container;
    CometHostAdapter host;
    RecordingSoundsAdapter sounds;
    TimedHapticsAdapter haptics;
    std::function<void(QuarloCometView&)> tweak;
    std::vector<std::string> started;
    std::vector<Announcement> starts;
    std::vector<Announcement> finishes;
    std::map<std::string, int> targetStarts;
    std::map<std::string, int> targetFinishes;

private:
    static std::shared_ptr<const engine::AnimatorController> LabelController(float entrySeconds);
    static void RegisterTemplates();
};
