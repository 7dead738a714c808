/*
 * Lets a test open an incremental offer popup from start to finish and then look at what was asked
 * for. SetUp registers the types, starts the peer and loads the container; after that Offers
 * creates the controller over the adapters held by the fixture, and Open builds a zone and steps
 * frames until the opening ends. The adapters write their calls into public vectors and counters,
 * and public flags let a test delay, refuse or leave out an answer. Callbacks for claims and ads
 * are stored, so the test decides when and how they finish.
 */
#pragma once

// The incremental offers' popup fixture: the test content host on loopback
// serving the shipped test bundles, the shipped content container, a
// recording popup host, and adapters that record what the controller asks
// of in-app messaging and of the ads. Header-only, for the offers' test
// programs.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include "OfferZones.h"
#include "engine/assets/AssetHandle.h"
#include "engine/assets/Assets.h"
#include "engine/assets/DataAsset.h"
#include "engine/assets/Font.h"
#include "engine/assets/Sprite.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "engine/storage/ProgramFolder.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"
#include "offers/IncrementalOffer.h"
#include "offers/IncrementalOffersContentContainer.h"
#include "offers/IncrementalOffersContentContainerKeyedAssets.h"
#include "offers/IncrementalOffersController.h"
#include "offers/IncrementalOffersView.h"
#include "offers/IncrementalOffersViewManager.h"
#include "offers/RegisterOffersTypes.h"
#include "offers/views/RegisterOffersViewTypes.h"
#include "platform/contract/IAdsGameAdapter.h"
#include "platform/contract/IContentContainerGameAdapter.h"
#include "support/EngineFixture.h"
#include "support/ImsGameAdapterStub.h"
#include "support/NullGeneralAdapter.h"
#include "support/RecordingPopupAdapter.h"
#include "support/TestHttpPeer.h"

namespace OfferPopups {

using namespace std::chrono_literals;

constexpr const char* kSkinBundle = "offers/incremental_skin.tar.gz";
constexpr const char* kPopupBundle = "offers/incremental_popup.tar.gz";

// The shown popup: the content object itself, closed by Close (counted in
// closes, which outlives it).
class ShownOfferPopup : public engine::Component, public IQuarloPopupRef {
public:
    // Closing destroys the whole popup object, so the count goes through a pointer to the host,
    // where it can still be read afterwards.
    void Close() override {
        ++*closes;
        engine::Destroy(&GameObject());
    }
    // The content object is itself the popup, so there is no separate frame to put content into.
    void AddContent(engine::GameObject*) override {}
    engine::GameObject* Content() const override { return &GameObject(); }
    engine::GameObject* RootObject() const override { return &GameObject(); }
    // Not owned. It must be set before Close runs; ShowOverlay does so right after adding the
    // component.
    int* closes = nullptr;
};

class OfferPopupHost : public RecordingPopupAdapter {
public:
    // The call and its mode are recorded before any wait, so a held popup already shows up in
    // calls and modes, while shown grows only once it is really displayed.
    engine::Task<IQuarloPopupRef*> ShowOverlay(engine::GameObject* popupInstance,
                                               QuarloPopupAddMode addMode, std::optional<bool>,
                                               std::optional<bool>) override {
        calls.push_back("ShowOverlay");
        modes.push_back(addMode);
        // A queue that shows the popup later, as the popups manager may.
        engine::Ref<engine::GameObject> instance(popupInstance);
        // The wait looks at the flag again on later frames, so a test releases the popup by
        // setting hold back to false and stepping.
        if (hold) {
            std::function<bool()> released = [this] { return !hold; };
            auto waiting = engine::WaitUntil(std::move(released));
            co_await waiting;
        }
        // The object may have been destroyed during the wait, so it is taken again from the
        // reference; a vanished object ends like a refusal. Because refuse is read only here, a
        // test can still set it while the popup is held.
        popupInstance = instance.Get();
        if (refuse || popupInstance == nullptr)
            co_return nullptr;
        ShownOfferPopup& popup = popupInstance->AddComponent<ShownOfferPopup>();
        popup.closes = &closes;
        shown.push_back(&popup);
        co_return &popup;
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls)
            n += c == call;
        return n;
    }
    bool refuse = false;
    bool hold = false;
    int closes = 0;
    std::vector<QuarloPopupAddMode> modes;
    // Entries are not owned and stay in the list after Close, so use a pointer only while its
    // popup object exists; closes serves for the time after that.
    std::vector<ShownOfferPopup*> shown;
};

class OfferContainers : public IContentContainerGameAdapter {
public:
    using IContentContainerGameAdapter::GetContentContainer;
    // Answers within the call itself. With answer set to false the callback is dropped, which
    // leaves the request open, and a container of another kind is reported as null.
    void GetContentContainer(const QuarloContentContainerKind& kind,
                             ContentContainerFetched callback) override {
        ++asked;
        if (answer && callback)
            callback(kind.Matches(container.get()) ? container : nullptr);
    }
    std::shared_ptr<const QuarloContentContainerBase> container;
    bool answer = true;
    int asked = 0;
};

class OfferMessages : public ImsGameAdapterStub {
public:
    // The key is recorded before the lookup, so asked also lists keys without a zone, for which
    // the result is null.
    std::shared_ptr<IMSInteractionZone> GetIZone(const std::string& key) override {
        asked.push_back(key);
        const auto found = zones.find(key);
        return found == zones.end() ? nullptr : found->second;
    }
    // The attempt callback is dropped, so a purchase is recorded but never reported as finished.
    // ClaimBonus keeps its callback, and a test can complete the claim by calling it.
    void BuyPackage(std::shared_ptr<IMSInteractionZone> zone, int32_t index,
                    PurchaseAttempt) override {
        redeemed.push_back("buy " + zone->Id() + " " + std::to_string(index));
    }
    void ClaimBonus(std::shared_ptr<IMSInteractionZone> zone, int32_t index,
                    ClaimAttempt onClaimAttempt) override {
        redeemed.push_back("claim " + zone->Id() + " " + std::to_string(index));
        claim = std::move(onClaimAttempt);
    }
    std::map<std::string, std::shared_ptr<IMSInteractionZone>> zones;
    std::vector<std::string> asked;
    std::vector<std::string> redeemed;
    // Holds the callback of the latest claim; a second claim replaces it.
    ClaimAttempt claim;
};

class OfferAds : public IAdsGameAdapter {
public:
    // No ad is played. The test picks the outcome by calling success or failure, which belong to
    // the latest request.
    void PlayRewardedVideoAd(const std::string& location, std::function<void()> onWatchSuccess,
                             std::function<void()> onWatchFailure) override {
        played.push_back(location);
        success = std::move(onWatchSuccess);
        failure = std::move(onWatchFailure);
    }
    std::vector<std::string> played;
    std::function<void()> success;
    std::function<void()> failure;
};

class OfferHost : public NullGeneralAdapter {
public:
    std::optional<std::string> GetCdnBasePath() override { return cdn; }
    std::optional<std::string> cdn;
};

class IncrementalOffersPopupTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterOffersTypes(engine::Types::Global());
        // The shipped popups carry the tiles and templates of the views room.
        RegisterOffersViewTypes(engine::Types::Global());
        // The asset folder has to be set before the catalog is read from it.
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
        peer.ServeFolder("/cdn", engine::ProgramFolder() / "peer" / "cdn");
        ASSERT_NE(peer.Listen(), 0);
        // The address is taken after Listen has succeeded; until then the host has no base path to
        // give.
        host.cdn = peer.BaseUrl() + "/cdn";
        // The shipped container, read from its data asset as the host does.
        auto load = engine::Assets::Load<engine::DataAsset>("IncrementalOffersContentContainer");
        ASSERT_TRUE(StepUntil([&] { return load.Completed(); }, 1s));
        // A load can complete without an asset, so the result is checked before the line below
        // dereferences it.
        ASSERT_TRUE(load.Result().Result());
        containers.container = QuarloContentContainerBase::FromDataAsset(*load.Result().Result());
        ASSERT_TRUE(containers.container);
    }
    void TearDown() override {
        // The world first: its HTTP client lets go of the peer's connections.
        EngineFixture::TearDown();
        peer.Stop();
    }

    // Initialize keeps the first controller, so a later call in the same test returns that one and
    // its ads argument has no effect. Pass the ads adapter in the first call.
    IncrementalOffersController& Offers(IAdsGameAdapter* ads = nullptr) {
        IncrementalOffersController::Initialize(&popups, &containers, &messages, &host, nullptr,
                                                nullptr, ads);
        return *IncrementalOffersController::Instance();
    }
    // Changes only the bundle source; the rest stays at the defaults, three steps with the first
    // one open.
    static OfferZones::Zone Zone(const char* source = kSkinBundle) {
        OfferZones::Zone zone;
        zone.source = source;
        return zone;
    }
    // Runs an open to its end (the bundle comes over loopback).
    bool Open(IncrementalOffersController& offers, const OfferZones::Zone& zone,
              QuarloPopupAddMode mode = QuarloPopupAddMode::AddToQueueEnd) {
        // The result is read only if the opening completed. A timeout records a failure and
        // returns false, so a false alone does not mean that the controller declined the zone.
        auto opening = offers.OpenIncrementalOffer(zone.Make(), mode);
        EXPECT_TRUE(PumpUntil([&] { return opening.Completed(); }, 10s));
        return opening.Completed() && opening.Result();
    }
    // Unlike Open, this records no failure on a timeout, so the caller has to check the returned
    // value.
    template <typename T>
    bool Run(engine::Task<T>& task) {
        return PumpUntil([&] { return task.Completed(); }, 10s);
    }
    // Counts requests that reached the peer for a path below the served folder, such as
    // kSkinBundle, so an unchanged number shows that a second open fetched nothing.
    int Downloads(const std::string& path) const {
        return static_cast<int>(peer.Requests("/cdn/" + path).size());
    }
    static engine::GameObject* Content(OfferPopupHost& popups) {
        return popups.shown.empty() ? nullptr : &popups.shown.back()->GameObject();
    }
    // Matches the name of the image's object and returns the first hit, or null if there is none.
    static engine::Image* ImageOf(engine::GameObject* root, const std::string& name) {
        for (engine::Image* image : root->GetComponentsInChildren<engine::Image>())
            if (image->GameObject().Name() == name)
                return image;
        return nullptr;
    }

    TestHttpPeer peer;
    OfferHost host;
    OfferPopupHost popups;
    OfferContainers containers;
    OfferMessages messages;
};

}  // namespace OfferPopups
