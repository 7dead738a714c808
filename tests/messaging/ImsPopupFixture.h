#pragma once

#include <atomic>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/assets/ImageCodec.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "engine/storage/Files.h"
#include "engine/storage/Prefs.h"
#include "engine/tasks/Task.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSViewLimit.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "messaging/platform/RegisterMessagingTypes.h"
#include "platform/analytics/QuarloPellixAnalyticsProvider.h"
#include "platform/analytics/QuarloPlatformAnalytics.h"
#include "platform/analytics/QuarloRestTrackingController.h"
#include "platform/common/DateUtils.h"
#include "platform/config/QuarloConfig.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/locator/QO.h"
#include "platform/locator/QuarloControllers.h"
#include "platform/locator/QuarloModels.h"
#include "platform/logging/QuarloLogger.h"
#include "platform/rest/QuarloRestClient.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/user/QuarloPlatformUserModel.h"
#include "platform/user/QuarloStateController.h"
#include "support/BundleBuilder.h"
#include "support/FakeDevice.h"
#include "support/TestHttpPeer.h"
#include "support/fake_server/FakeGameServer.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoadingOverlay.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/UiFixture.h"

// The message popups as the app has them: the shipped templates and global
// canvas with the real popups manager and loading overlay, a signed-in user,
// the platform's in-app-message controller, analytics reaching the fake
// device's SDK on "Marketing", REST tracking on the fake game server, and a
// content host on loopback serving a folder of the test's own under "/cdn"
// (the environment's "CDN" host). Downloads are waited for with frames of
// no time, so that a countdown reads exactly what the test set.
class ImsPopupFixture : public UiFixture {
protected:
    void SetUp() override {
        UiFixture::SetUp();
        RegisterMessagingTypes(engine::Types::Global());
        device.Install();
        ASSERT_NE(peer.Listen(), 0);
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        QuarloRestClient::SetDp(std::string_view("test-signing-key"));
        ASSERT_TRUE(engine::Files::CreateDirectories(ContentDir()));
        peer.ServeFolder("/cdn", ContentDir());

        QuarloConfig config;
        config.game.keyedAssets.loadingSimpleOverlay = "LoadingSimpleOverlay";
        ServerEnvironment prod(
            "Prod",
            {ServerDetails("User", peer.BaseUrl()), ServerDetails("CDN", peer.BaseUrl() + "/cdn")},
            false, true, "cloud-prod");
        prod.socketServer.ApplyTuningDefaults(prod.name);
        config.envs.envsList = {prod};
        QuarloConfigManager::Store(config);
        UseShippedAssets();

        canvas = MakeGlobalCanvas();
        ASSERT_NE(canvas, nullptr);
        GlobalUIView* view = canvas->GetComponent<GlobalUIView>();
        ASSERT_TRUE(StepUntil([&] { return view->IsLoaded(); }, engine::Seconds(5)));
        popups = QuarloPopupsManager::Instance();
        ASSERT_NE(popups, nullptr);

        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
        server.SetPlayer("uId", 4242);
        ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
        ims = std::make_unique<QuarloPlatformIMSController>();

        QO::C().Analytics().AddProvider(
            std::make_shared<QuarloPellixAnalyticsProvider>(std::vector<std::string>{"Marketing"}));
        QO::C().Analytics().SetInitializedCompleted();
    }
    void TearDown() override {
        ims.reset();
        QuarloRestClient::SetLoginToken(std::nullopt);
        QuarloRestClient::SetDp(std::string_view());
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
        UiFixture::TearDown();
        peer.Stop();
    }

    // Steps frames of no time (with real pauses for the peer) until pred
    // holds.
    bool Wait(const std::function<bool()>& pred) {
        return PumpUntil(pred, std::chrono::seconds(20), engine::Duration::zero());
    }
    template <typename T>
    T Await(const engine::Task<T>& task) {
        EXPECT_TRUE(Wait([&] { return task.Completed(); })) << "the task did not end";
        return task.Completed() ? task.Result() : T{};
    }
    // One real second: the clocks move and one frame runs.
    void OneSecond() {
        AdvanceWallClock(engine::Seconds(1));
        Step(engine::Duration::zero());
    }

    static std::filesystem::path PeerContent() {
        return std::filesystem::path(GONDEL_SOURCE_DIR) / "tests/fixtures/peer/cdn";
    }
    std::filesystem::path ContentDir() const { return PersistentDir() / "cdn"; }
    void Put(const std::string& path, const std::string& content) {
        const auto file = ContentDir() / path;
        ASSERT_TRUE(engine::Files::CreateDirectories(file.parent_path()));
        ASSERT_TRUE(engine::Files::WriteText(file, content));
    }
    void PutBundle(const std::string& path, const BundleBuilder& bundle) {
        const engine::Bytes bytes = bundle.TarGz();
        Put(path, std::string(bytes.begin(), bytes.end()));
    }
    // Answers GET urlPath with body only once the returned gate is opened
    // (at the latest 20 s of real time later), so that a test acts while
    // the download runs.
    std::shared_ptr<std::atomic<bool>> HoldBack(const std::string& urlPath, std::string body) {
        auto gate = std::make_shared<std::atomic<bool>>(false);
        peer.On("GET", urlPath, [gate, body](const TestHttpPeer::Request&) {
            const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (!*gate && std::chrono::steady_clock::now() < until)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            return TestHttpPeer::Bytes(200, body);
        });
        return gate;
    }
    // The peer's own picture of the welcome popup, on this host.
    void PutPeerPicture(const std::string& path) {
        const auto bytes = engine::Files::ReadText(PeerContent() / "popups/welcome.png");
        ASSERT_TRUE(bytes.has_value());
        Put(path, *bytes);
    }
    // A solid PNG of width x height.
    static std::string Png(int32_t width, int32_t height) {
        std::vector<uint8_t> pixels(static_cast<size_t>(width * height) * 4, 200);
        const engine::Texture texture(width, height, engine::TextureFormat::RGBA32,
                                      std::move(pixels));
        auto bytes = engine::ImageCodec::Encode(texture, engine::ImageFormat::Png);
        return std::string(bytes->begin(), bytes->end());
    }
    // The GET requests the content host received.
    size_t ContentGets() const { return peer.Requests().size() - RestRequests(); }
    size_t RestRequests() const {
        size_t n = 0;
        for (const auto& request : peer.Requests())
            n += request.path.rfind("/cdn/", 0) == 0 ? 0 : 1;
        return n;
    }

    // A zone of a popup at source, with its fields as given.
    static std::shared_ptr<IMSInteractionZone> Zone(
        const std::string& id, const std::string& source,
        std::optional<std::string> templateId = std::nullopt,
        std::shared_ptr<IMSViewLimit> viewLimit = nullptr,
        std::shared_ptr<IMSAction> action = nullptr,
        std::optional<std::string> closeType = std::nullopt, bool assetBundle = false) {
        IMSInteractionZone::Fields fields;
        fields.id = id;
        fields.source = source;
        fields.templateId = std::move(templateId);
        fields.viewLimit = std::move(viewLimit);
        fields.action = std::move(action);
        fields.closeBtnType = std::move(closeType);
        fields.isAssetBundle = assetBundle;
        fields.trackImpressions = true;
        fields.trackingData = std::make_shared<engine::Json>(engine::Json::object());
        fields.metadata = "meta-" + id;
        return std::make_shared<IMSInteractionZone>(std::move(fields));
    }
    // A view limit that ends secondsFromNow from now, shown.
    static std::shared_ptr<IMSViewLimit> EndsIn(int64_t secondsFromNow, bool visible = true) {
        return std::make_shared<IMSViewLimit>(DateUtils::UnixTimestamp() + secondsFromNow,
                                              std::nullopt, visible);
    }
    static bool Impressed(const IMSInteractionZone& zone) {
        return zone.TrackingData()->contains("ts");
    }

    // The popup of key, made by the popups manager as the controller makes it.
    template <typename View>
    View* Open(const std::string& key,
               QuarloPopupAddMode mode = QuarloPopupAddMode::ShowImmediatelyAndKeepOther) {
        auto made = popups->CreatePopup(key, mode, true, true, false, false, false);
        EXPECT_TRUE(Wait([&] { return made.Completed(); }));
        engine::GameObject* popup = made.Completed() ? made.Result() : nullptr;
        return popup != nullptr ? popup->GetComponent<View>() : nullptr;
    }
    // Whether the popup is in the queue; a popup that may have been
    // destroyed is asked about through a reference.
    bool Queued(const engine::Component* view) const {
        for (engine::GameObject* popup : popups->Queue())
            if (popup == &view->GameObject())
                return true;
        return false;
    }
    template <typename View>
    bool Queued(const engine::Ref<View>& view) const {
        return view && Queued(view.Get());
    }
    static bool OverlayShown() {
        QuarloLoadingOverlay* overlay = GlobalUIView::Instance()->LoadingOverlay();
        return overlay != nullptr && overlay->GameObject().ActiveSelf();
    }
    // The tracking events the game server received, by id.
    std::vector<int64_t> TrackedEvents() const {
        std::vector<int64_t> ids;
        for (const auto& body : server.Received("trackEvent"))
            ids.push_back(body.value("eId", int64_t{-1}));
        return ids;
    }
    // Sends tracking event 1, which event 3 needs.
    void TrackAppLaunch() {
        ASSERT_TRUE(Await(QO::C().RestTracking().TrackEvent(1, false, true)).has_value());
    }
    QuarloPlatformUserModel& User() { return *users->PlatformUserModel(); }
    // The recorded log lines that contain text.
    std::vector<std::string> LinesWith(std::string_view text) {
        std::vector<std::string> found;
        for (const auto& line : Logs().Lines())
            if (line.message.find(text) != std::string::npos)
                found.push_back(line.message);
        return found;
    }
    void SetVolumes(int32_t musicPercent, int32_t sfxPercent) {
        const std::string prefix = QuarloStateController::Instance().UserPrefix();
        engine::Prefs::Store().SetInt(prefix + "Music", musicPercent);
        engine::Prefs::Store().SetInt(prefix + "SFX", sfxPercent);
    }

    FakeDevice device;
    TestHttpPeer peer;
    FakeGameServer server{peer};
    engine::GameObject* canvas = nullptr;
    QuarloPopupsManager* popups = nullptr;
    QuarloPlatformUserController* users = nullptr;
    std::unique_ptr<QuarloPlatformIMSController> ims;
};
