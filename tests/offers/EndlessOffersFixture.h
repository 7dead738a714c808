#pragma once

// The endless offers' fixture: the in-app-message controller with the
// document of tests/fixtures/ims/endless_offers.json (an "FBB" zone "800",
// its endless-offers plan and the plan's progress bar) and recording handlers
// of the purchase (2) and bonus (18) actions, a purchasing controller whose
// purchase ends the tests drive, the test content host on loopback serving
// the placeholder endless popup, a popup host that shows a copy of what it
// is given (its tiles' goods from the app's own good views), and an
// in-app-message adapter that records the progress claims
// and answers them when told. Header-only, for the offers' test program.
#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/core/Component.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/data/Clone.h"
#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "engine/storage/ProgramFolder.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "messaging/IMSEndlessOffersFeatureModel.h"
#include "messaging/QuarloIMSController.h"
#include "offers/EndlessOffersController.h"
#include "offers/EndlessOffersModel.h"
#include "offers/RegisterOffersTypes.h"
#include "offers/views/RegisterOffersViewTypes.h"
#include "platform/logging/QuarloLogger.h"
#include "purchasing/QuarloPurchasingController.h"
#include "purchasing/SuccessfulPurchasePackageData.h"
#include "support/EngineFixture.h"
#include "support/FakeDevice.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/ImsFixtures.h"
#include "support/ImsGameAdapterStub.h"
#include "support/NullGeneralAdapter.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/RecordingPopupAdapter.h"
#include "support/TestHttpPeer.h"

namespace EndlessOffersTesting {

using namespace std::chrono_literals;

constexpr const char* kZone = "800";

// The shown popup: the host's copy of the content, closed by Close.
class ShownPopup : public engine::Component, public IQuarloPopupRef {
public:
    void Close() override {
        ++*closes;
        engine::Destroy(&GameObject());
    }
    void AddContent(engine::GameObject*) override {}
    engine::GameObject* Content() const override { return &GameObject(); }
    engine::GameObject* RootObject() const override { return &GameObject(); }
    int* closes = nullptr;
};

class Popups : public RecordingPopupAdapter {
public:
    Popups() {
        makeOverlay = [this](engine::GameObject* content) -> IQuarloPopupRef* {
            if (refuse || content == nullptr)
                return nullptr;
            engine::GameObject* copy = engine::Instantiate(content, nullptr);
            ShownPopup& popup = copy->AddComponent<ShownPopup>();
            popup.closes = &closes;
            shown.push_back(&popup);
            return &popup;
        };
    }
    int Count(const std::string& call) const {
        int n = 0;
        for (const auto& c : calls)
            n += c == call;
        return n;
    }
    // Whether the loading overlay is down: no ShowLoading since the last
    // CloseLoading (the purchasing controller hides it at a purchase's end
    // too).
    bool LoadingHidden() const {
        for (auto call = calls.rbegin(); call != calls.rend(); ++call) {
            if (*call == "CloseLoading")
                return true;
            if (*call == "ShowLoading")
                return false;
        }
        return true;
    }
    bool refuse = false;
    int closes = 0;
    std::vector<ShownPopup*> shown;
};

// Records each progress claim with its callback, answered by Answer.
class Messages : public ImsGameAdapterStub {
public:
    void ClaimBonus(std::shared_ptr<IMSInteractionZone> zone, int32_t index,
                    ClaimAttempt onClaimAttempt) override {
        claimed.push_back(zone->Id() + " " + std::to_string(index));
        pending[index] = std::move(onClaimAttempt);
    }
    // Answers the pending claim of action index; goods null for a failure.
    void Answer(int32_t index, const QuarloGoodsList* goods) {
        auto found = pending.find(index);
        ASSERT_NE(found, pending.end()) << index;
        ClaimAttempt callback = std::move(found->second);
        pending.erase(found);
        callback(goods != nullptr, goods);
    }
    std::vector<std::string> claimed;
    std::map<int32_t, ClaimAttempt> pending;
};

class Host : public NullGeneralAdapter {
public:
    std::optional<std::string> GetCdnBasePath() override { return cdn; }
    std::optional<std::string> cdn;
};

// One run of an action handler: the zone, its index, the add mode and the
// callback.
struct ActionRun {
    std::string zone;
    int32_t index = 0;
    std::optional<QuarloPopupAddMode> mode;
    QuarloIMSController::ActionCallback callback;
};

class EndlessOffersTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        RegisterOffersTypes(engine::Types::Global());
        // The served popup's tiles are the endless offer views, their goods
        // lists built from the app's own good views.
        RegisterOffersViewTypes(engine::Types::Global());
        RegisterGoodsViewTypes(engine::Types::Global());
        engine::Paths::SetReadOnlyAssets(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets");
        engine::Assets::ReadCatalog();
        QuarloGoodsViewManager::Initialize(nullptr, &containers);
        // The progress claims are told at Debug level.
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
        device.Install();
        peer.ServeFolder("/cdn", engine::ProgramFolder() / "peer" / "cdn");
        ASSERT_NE(peer.Listen(), 0);
        host.cdn = peer.BaseUrl() + "/cdn";
        ims = std::make_unique<QuarloIMSController>(&host, &popups, nullptr, &goods);
        for (int32_t id : {2, 18, 36}) {
            ims->AddActionHandler(
                id, [this, id](const std::shared_ptr<IMSInteractionZone>& zone, int32_t index,
                               std::optional<QuarloPopupAddMode> mode,
                               QuarloIMSController::ActionCallback callback) {
                    runs[id].push_back({zone->Id(), index, mode, std::move(callback)});
                });
        }
        purchasing = std::make_unique<QuarloPurchasingController>(false, false);
        document = ImsFixture("endless_offers.json");
        ims->UpdateModel(document, false);
    }
    void TearDown() override {
        // The world first: its HTTP client lets go of the peer's connections.
        EngineFixture::TearDown();
        purchasing.reset();
        ims.reset();
        peer.Stop();
        device::Services::Reset();
        QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    }

    EndlessOffersController& Offers() {
        EndlessOffersController::Initialize(&popups, &host, &messages, &goods);
        return *EndlessOffersController::Instance();
    }
    std::shared_ptr<IMSInteractionZone> Zone() { return ims->Model().GetInteractionZone(kZone); }
    std::shared_ptr<IMSEndlessOffersFeatureModel> Plan() {
        return std::dynamic_pointer_cast<IMSEndlessOffersFeatureModel>(
            ims->Model().GetFeatureModelByIzone(kZone));
    }
    // The document's plan stages set to statuses ("AOLL": one letter per
    // offer stage, in order).
    void SetStages(const std::string& statuses) {
        auto& stages = document["fes"][0]["tis"]["sSe"];
        for (std::size_t i = 0; i < statuses.size() && i < stages.size(); ++i)
            stages[i]["sts"] = std::string(1, statuses[i]);
    }
    void SetBarStages(const std::string& statuses) {
        auto& stages = document["fes"][0]["sFs"][0]["tis"]["sSe"];
        for (std::size_t i = 0; i < statuses.size() && i < stages.size(); ++i)
            stages[i]["sts"] = std::string(1, statuses[i]);
    }
    // Reads the document (as edited) into in-app messaging.
    void Publish() { ims->UpdateModel(document, false); }
    // Opens the document's zone to its end.
    std::shared_ptr<EndlessOffersModel> Open(EndlessOffersController& offers) {
        auto opening = offers.OpenEndlessOffer(Zone(), QuarloPopupAddMode::AddToQueueEnd);
        EXPECT_TRUE(PumpUntil([&] { return opening.Completed(); }, 10s));
        EXPECT_TRUE(opening.Completed() && opening.Result());
        return offers.GetModel(kZone);
    }
    // A purchase of package ending in the purchasing controller, as the
    // store's answer ends it: credited once, then the purchase events.
    void CompletePurchase(const std::string& package, int64_t coins) {
        SuccessfulPurchasePackageData data;
        data.InternalID = package;
        data.ExternalID = "store." + package;
        data.TransactionID = "t-" + package + std::to_string(++transactions);
        data.PurchasedGoods = Coins(coins);
        purchasing->HandlePurchaseEnd(data, PurchaseFailure::None);
    }
    void FailPurchase() { purchasing->HandlePurchaseEnd(std::nullopt, PurchaseFailure::Unknown); }
    static QuarloGoodsList Coins(int64_t coins) {
        return QuarloGoodsJsonParser::ParseGoodsList(
            engine::Json::array({{{"gTe", "C"}, {"id", 0}, {"quy", coins}}}));
    }

    FakeDevice device;
    TestHttpPeer peer;
    Host host;
    Popups popups;
    Messages messages;
    RecordingGoodsAdapter goods;
    CatalogueContentContainerAdapter containers;
    std::unique_ptr<QuarloIMSController> ims;
    std::unique_ptr<QuarloPurchasingController> purchasing;
    engine::Json document;
    std::map<int32_t, std::vector<ActionRun>> runs;
    int transactions = 0;
};

}  // namespace EndlessOffersTesting
