/*
 * Turns a zone of the in-app-message model into placed, clickable content. InitBanner and the
 * model events lead to UpdateModel, which picks m_model; UpdateView then starts a numbered
 * download, and OnAssetBundleLoaded or OnImageLoaded swaps the old children and injector for new
 * ones before raising the load events. m_loads ties each completion to its request, and m_model
 * must be set before a load starts. The loader object is a child too, but it survives the swap.
 */
#include "messaging/banners/QuarloIMSBannerView.h"

#include <utility>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/tasks/Forget.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "messaging/QuarloIMSController.h"
#include "messaging/banners/IMSBannerInjector.h"
#include "messaging/banners/IMSBannerInjectorFactory.h"
#include "platform/contract/IGeneralGameAdapter.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/remote/QuarloRemoteAssetManager.h"
#include "platform/widgets/ButtonsOverView.h"
#include "platform/widgets/MaterialRefresher.h"

namespace {

// The downloads hold the fetcher and only a reference to the view, so that
// a view destroyed meanwhile neither frees the fetcher under them nor gets
// their result.
template <typename Deliver>
engine::Task<void> FetchBundle(std::shared_ptr<QuarloRemoteAssetManager> manager,
                               std::string source, Deliver deliver) {
    // The manager, source and deliver are by-value parameters, so they live in the coroutine frame
    // while the download is awaited; reference parameters could dangle, as the caller doesn't
    // wait.
    auto [loaded, error] = co_await manager->LoadTemplateFromAssetBundle(
        std::move(source), QuarloIMSBannerView::BUNDLE_VERSION, false);
    deliver(std::move(loaded), std::move(error));
}

template <typename Deliver>
engine::Task<void> FetchImage(std::shared_ptr<QuarloRemoteAssetManager> manager, std::string source,
                              Deliver deliver) {
    std::shared_ptr<engine::Sprite> sprite =
        co_await manager->LoadSprite(std::move(source), {}, std::nullopt, false);
    deliver(std::move(sprite));
}

}  // namespace

// Both are defined here because the header only forward-declares IMSBannerInjector, and unique_ptr
// needs the complete type to delete it.
QuarloIMSBannerView::QuarloIMSBannerView() = default;
QuarloIMSBannerView::~QuarloIMSBannerView() = default;

// Waits only when the controller is missing at creation; otherwise Start is left to do the setup,
// if the model holds events.
void QuarloIMSBannerView::Created() {
    if (QuarloIMSController::Instance() != nullptr)
        return;
    engine::Forget(Run(&QuarloIMSBannerView::InitWhenControllerExists, this),
                   "QuarloIMSBannerView.WaitForController");
}

engine::Task<void> QuarloIMSBannerView::InitWhenControllerExists() {
    co_await QuarloIMSController::WaitUntilInitialization();
    InitBanner();
}

void QuarloIMSBannerView::Start() {
    QuarloIMSController* controller = QuarloIMSController::Instance();
    if (controller == nullptr || !controller->Model().HasEvents())
        return;
    // Set before InitBanner, because the injection hands the flag on when content is placed.
    if (_enableScroll)
        _partOfScrollGroup = true;
    InitBanner();
    UpdateModel(false);
}

void QuarloIMSBannerView::Enabled() {
    // RunDoubleClickProtection clears this flag only after its wait; a routine cut short would
    // otherwise leave the flag set.
    MidDoubleClickProtection = false;
    if (_injector)
        _injector->OnBannerEnable();
}

void QuarloIMSBannerView::Disabled() {
    MidDoubleClickProtection = false;
    if (_injector)
        _injector->OnBannerDisable();
}

void QuarloIMSBannerView::Destroyed() {
    Unsubscribe();
    StopTimerRoutine();
    if (_injector)
        _injector->OnBannerDestroy();
}

void QuarloIMSBannerView::Subscribe() {
    QuarloIMSController* controller = QuarloIMSController::Instance();
    if (controller == nullptr)
        return;
    controller->OnImsDataParsed.Resubscribe(this, &QuarloIMSBannerView::UpdateModelOnDocument);
    controller->Model().OnBannerUpdated.Resubscribe(
        this, &QuarloIMSBannerView::UpdateModelOnBannerUpdated);
    m_subscribed = true;
}

void QuarloIMSBannerView::Unsubscribe() {
    QuarloIMSController* controller = QuarloIMSController::Instance();
    if (controller == nullptr || !m_subscribed)
        return;
    controller->OnImsDataParsed.Remove(this, &QuarloIMSBannerView::UpdateModelOnDocument);
    controller->Model().OnBannerUpdated.Remove(this,
                                               &QuarloIMSBannerView::UpdateModelOnBannerUpdated);
    m_subscribed = false;
}

// Can run again: an existing loader is kept, while the fetcher is replaced; downloads already
// running keep the old one through their own shared_ptr. UpdateModel comes last because the load
// it may start needs both.
void QuarloIMSBannerView::InitBanner() {
    QuarloIMSController* controller = QuarloIMSController::Instance();
    if (controller == nullptr)
        return;
    Subscribe();
    if (!_loader && _loaderTemplate) {
        engine::GameObject* loader = _loaderTemplate->Instantiate(&Transform());
        if (loader != nullptr) {
            loader->SetName(LOADER_NAME);
            loader->SetActive(false);
            _loader = engine::Ref<engine::GameObject>(loader);
        }
    }
    IGeneralGameAdapter* adapter = controller->GeneralGameAdapter();
    _remoteAssetManager = std::make_shared<QuarloRemoteAssetManager>(
        adapter != nullptr ? adapter->GetCdnBasePath() : std::nullopt);
    if (controller->Model().HasEvents())
        UpdateModel(false);
}

void QuarloIMSBannerView::UpdateModelOnDocument(const engine::Json&) {
    UpdateModel(false);
}

void QuarloIMSBannerView::UpdateModelOnBannerUpdated(const std::string& location) {
    // An unset location matches no update. For a matching one, force makes UpdateModel reload
    // although m_model is set.
    if (_location && location == *_location)
        UpdateModel(true);
}

void QuarloIMSBannerView::PauseBannersListeningToModelChanges() {
    Unsubscribe();
}

// Changes made during the pause are not replayed: only the handlers come back, with no call to
// UpdateModel.
void QuarloIMSBannerView::ResumeBannerListeningToModelChanges() {
    Unsubscribe();
    Subscribe();
}

// Sets both flags from one argument, so false also takes the view out of the scroll group, even
// where Start had put it there through _enableScroll.
void QuarloIMSBannerView::SetScrollGroupFlag(bool enableClicking) {
    _partOfScrollGroup = enableClicking;
    _enableClickingInScrollBanner = enableClicking;
}

// Picks a zone first and looks at force only afterwards, so the no-zone path runs even while an
// older zone is shown.
void QuarloIMSBannerView::UpdateModel(bool force) {
    QuarloIMSController* controller = QuarloIMSController::Instance();
    if (!_location)
        _location = UNSET_LOCATION;
    std::shared_ptr<IMSInteractionZone> chosen;
    int32_t position = _index;
    if (controller != nullptr && controller->Model().HasBanners(*_location)) {
        const auto banners = controller->Model().GetBannersByLocation(*_location);
        const auto count = static_cast<int32_t>(banners.size());
        // With three banners, index 1 takes banners[1]. Index 5 takes the last one, at position 2,
        // if _showLastConfiguredAsDefault is set, and nothing otherwise; a negative index is
        // treated the same way.
        if (_index >= 0 && _index < count) {
            chosen = banners[static_cast<size_t>(_index)];
        } else if (_showLastConfiguredAsDefault) {
            position = count - 1;
            chosen = banners.back();
        }
    }
    if (!chosen) {
        // A location set to an empty string ends quietly, with no event and no change to the
        // loader or button.
        if (_location->empty())
            return;
        QuarloLogger::Debug("No IMS banner location: " + *_location);
        _onNoBanner.Invoke(_index);
        SetLoaderActive(false);
        if (engine::Transform* parent = Transform().Parent())
            if (auto* button = parent->GameObject().GetComponent<engine::Button>())
                button->SetInteractable(false);
        return;
    }
    if (m_model && !force)
        return;
    // UpdateView and the load callbacks read m_model, so it changes before the download begins.
    m_model = std::move(chosen);
    if (auto* button =
            GameObject().GetComponentInParent<engine::Button>(engine::IncludeInactive::Yes))
        button->SetInteractable(true);
    UpdateView();
    // Carries the position really used, which differs from _index when the last zone stood in;
    // _onNoBanner and _onBannerLoaded carry _index.
    _onBannerDataArrived.Invoke(position);
}

void QuarloIMSBannerView::SetLoaderActive(bool active) {
    if (_loader)
        _loader->SetActive(active);
}

void QuarloIMSBannerView::UpdateView() {
    SetLoaderActive(true);
    QuarloLogger::Debug("Loading graphics for banner with location: " + _location.value_or(""));
    // UpdateModel can arrive before InitBanner; the fetcher made then has no base path from the
    // adapter.
    if (!_remoteAssetManager)
        _remoteAssetManager = std::make_shared<QuarloRemoteAssetManager>();
    // Gives this download its number. If load 1 is still running when load 2 starts, m_loads is 2,
    // so the late result of load 1 doesn't match and is dropped.
    const uint64_t load = ++m_loads;
    engine::Ref<QuarloIMSBannerView> self(this);
    // The remote asset manager refuses an unsafe or empty path before any
    // request; that ends as a failed download.
    std::string source = m_model->Source().value_or("");
    // Chooses between template and sprite; both lambdas hold a Ref, which tests false once the
    // view is gone, so neither callback touches a dead view.
    if (m_model->IsAssetBundle()) {
        engine::Forget(FetchBundle(_remoteAssetManager, std::move(source),
                                   [self, load](std::shared_ptr<engine::Template> loaded,
                                                std::optional<std::string> error) {
                                       if (self)
                                           self->OnAssetBundleLoaded(load, std::move(loaded),
                                                                     std::move(error));
                                   }),
                       "QuarloIMSBannerView.LoadBundle");
    } else {
        engine::Forget(FetchImage(_remoteAssetManager, std::move(source),
                                  [self, load](std::shared_ptr<engine::Sprite> sprite) {
                                      if (self)
                                          self->OnImageLoaded(load, std::move(sprite));
                                  }),
                       "QuarloIMSBannerView.LoadImage");
    }
}

// The izone_id is null without a model. The error key appears only when withError is true, as null
// if there is no error text; without an adapter nothing is sent.
void QuarloIMSBannerView::ReportFailure(const char* eventName, bool withError,
                                        const std::optional<std::string>& error) const {
    QuarloIMSController* controller = QuarloIMSController::Instance();
    IGeneralGameAdapter* adapter =
        controller != nullptr ? controller->GeneralGameAdapter() : nullptr;
    if (adapter == nullptr)
        return;
    engine::Json data = engine::Json::object();
    data["location"] = _location.value_or("");
    data["izone_id"] = m_model ? engine::Json(m_model->Id()) : engine::Json(nullptr);
    if (withError)
        data["error"] = error ? engine::Json(*error) : engine::Json(nullptr);
    adapter->ReportEvent(eventName, data, std::nullopt);
}

void QuarloIMSBannerView::DestroyContent() {
    // The child list is held in a local vector, so the loop doesn't walk the live hierarchy while
    // destroying from it. The loader is spared because later loads show it again.
    std::vector<engine::Transform*> children = Transform().Children();
    for (engine::Transform* child : children)
        if (!_loader || &child->GameObject() != _loader.Get())
            engine::Destroy(&child->GameObject());
    m_content = {};
}

// Order matters: the countdown stops while its handle is known, its maker is cleared, and the old
// injector gets OnBannerDestroy before the assignment deletes it. The new injector can then set
// its own routine.
void QuarloIMSBannerView::ReplaceInjector(std::unique_ptr<IMSBannerInjector> injector) {
    // The countdown belongs to the old content.
    StopTimerRoutine();
    ClearTimerRoutine();
    if (_injector)
        _injector->OnBannerDestroy();
    _injector = std::move(injector);
}

void QuarloIMSBannerView::OnAssetBundleLoaded(uint64_t load,
                                              std::shared_ptr<engine::Template> loaded,
                                              std::optional<std::string> error) {
    if (!IsAlive() || IsDestroyRequested() || load != m_loads)
        return;
    SetLoaderActive(false);
    // A failure returns before DestroyContent, so the content of an earlier load stays in place.
    if (!loaded) {
        if (m_model)
            QuarloLogger::Error("IMSPopup_load - Cannot load popup for banner " + m_model->Id() +
                                ", error: " + error.value_or(""));
        ReportFailure("IMS_load_banner_failed", true, error);
        return;
    }
    DestroyContent();
    engine::GameObject* content = loaded->Instantiate(&Transform());
    if (content == nullptr)
        return;
    m_content = engine::Ref<engine::GameObject>(content);
    content->Transform().SetLocalScale({1, 1, 1});
    content->Transform().SetLocalPosition({0, 0, 0});
    if (auto* rect = content->RectTransformOrNull())
        rect->SetAnchoredPosition({0, 0});
    content->Transform().SetLocalRotation(engine::Quaternion::Identity());

    ReplaceInjector(IMSBannerInjectorFactory::CreateByTemplate(m_model->TemplateId()));
    _injector->Inject(this, content, m_model, _partOfScrollGroup, _enableClickingInScrollBanner);
    OnInjectionCompleted.Invoke(_injector.get());
    IMSUtilities::SetImpressionData(m_model);
    MaterialRefresher::ReapplyShadersOnTextComponents(*content);
    ExpandTo(*content);
    FinishPlacing();
}

void QuarloIMSBannerView::OnImageLoaded(uint64_t load, std::shared_ptr<engine::Sprite> sprite) {
    if (!IsAlive() || IsDestroyRequested() || load != m_loads)
        return;
    SetLoaderActive(false);
    if (!sprite)
        ReportFailure("IMS_load_banner_image_failed", false, std::nullopt);
    DestroyContent();
    engine::GameObject* object = engine::GameObject::Create("Image", &Transform(), true);
    auto& image = object->AddComponent<engine::Image>();
    object->AddComponent<ButtonsOverView>();
    // Depth scale 1, not 0: hit tests invert the transform, which a zero
    // depth would make singular and the picture unclickable.
    object->Transform().SetLocalScale({1, 1, 1});
    object->Transform().SetLocalPosition({0, 0, 0});
    // The sprite goes in before SetNativeSize, which takes the size from it; ExpandTo later reads
    // that size.
    image.SetSprite(sprite);
    image.SetNativeSize();
    if (auto* rect = object->RectTransformOrNull())
        rect->SetPivot({0.5f, 0.5f});
    object->Transform().SetLocalPosition({0, 0, 0});
    _image = engine::Ref<engine::Image>(&image);
    m_content = engine::Ref<engine::GameObject>(object);

    // The first child's image shows fully opaque, whatever the scene gave it.
    if (Transform().ChildCount() > 0) {
        if (auto* first = Transform().GetChild(0)->GameObject().GetComponent<engine::Image>()) {
            engine::Color colour = first->Color();
            colour.a = 1;
            first->SetColor(colour);
        }
    }

    // Whatever its template, an image banner has only the base click logic.
    ReplaceInjector(std::make_unique<IMSBannerInjector>());
    _injector->InjectClickLogicToImageBanner(this, object, m_model, _partOfScrollGroup,
                                             _enableClickingInScrollBanner);
    OnInjectionCompleted.Invoke(_injector.get());
    IMSUtilities::SetImpressionData(m_model);
    ExpandTo(*object);
    FinishPlacing();
}

// With ExpandToChildSize set, a content rect of 300 by 120 gives this view a size delta of 300 by
// 120; unless both objects have a RectTransform, nothing changes.
void QuarloIMSBannerView::ExpandTo(const engine::GameObject& content) {
    if (!ExpandToChildSize || Transform().ChildCount() == 0)
        return;
    auto* own = GameObject().RectTransformOrNull();
    auto* child = content.RectTransformOrNull();
    if (own != nullptr && child != nullptr)
        own->SetSizeDelta(child->Rect().Size());
}

void QuarloIMSBannerView::FinishPlacing() {
    _onBannerLoaded.Invoke(_index);
    OnBannerFullyLoaded.Invoke(this);
}

// With the default delay of 1.5 the flag is true for 1.5 seconds; a caller has to test it, as
// nothing is blocked here.
engine::Routine QuarloIMSBannerView::RunDoubleClickProtection() {
    MidDoubleClickProtection = true;
    co_yield engine::WaitSeconds{_clickProtectionDelay};
    MidDoubleClickProtection = false;
}

void QuarloIMSBannerView::SetTimerRoutine(std::function<engine::Routine()> makeRoutine) {
    m_makeTimerRoutine = std::move(makeRoutine);
}

// Stops the running countdown first, so a repeated call doesn't leave two running. While the view
// is inactive nothing starts, but the maker is kept for a later call.
void QuarloIMSBannerView::StartTimerRoutine() {
    if (!m_makeTimerRoutine || !GameObject().ActiveInHierarchy())
        return;
    StopRoutine(m_timerRoutine);
    m_timerRoutine = StartRoutine(m_makeTimerRoutine());
}

// Keeps the maker, so StartTimerRoutine can begin a fresh countdown; ClearTimerRoutine is what
// forgets it.
void QuarloIMSBannerView::StopTimerRoutine() {
    StopRoutine(m_timerRoutine);
    m_timerRoutine = {};
}

void QuarloIMSBannerView::ClearTimerRoutine() {
    m_makeTimerRoutine = nullptr;
}
