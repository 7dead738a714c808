/*
 * Runs purchase offers end to end inside a test: JSON helpers describe a view template, an archive
 * of it is put in a folder that the test peer serves, and the shop's controllers are started
 * against that peer. Offers reach the views either as zones built directly in C++ or through
 * documents that a test feeds to the message controller. What the views do in return is collected
 * in shared members: actions run, the latest completion callback, overlay closes and reported
 * events. The adapters are set up before the controllers start, because the controllers receive
 * them by pointer. Time is moved by hand, so waiting for a download does not use up a countdown.
 */
#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/data/Json.h"
#include "engine/data/Types.h"
#include "engine/ui/Text.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "messaging/QuarloIMSController.h"
#include "platform/contract/IQuarloPopupRef.h"
#include "purchasing/PurchasingTestAdapter.h"
#include "purchasing/ShopFixture.h"
#include "purchasing/views/RegisterPurchasingViewTypes.h"
#include "support/BundleBuilder.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/RecordingPopupAdapter.h"
#include "support/TestZones.h"

// Purchase offers as the app shows them: ShopFixture's controllers with the
// purchasing views' hooks set, a content host on the peer ("/cdn"), overlays
// that the popup adapter builds as plain objects (counting their closes), a
// goods adapter that gives gems the text sprite 2, and a recording action
// handler for the offers' action ids.
class OfferFixture : public ShopFixture {
public:
    using json = engine::Json;

    // The overlay the popup adapter shows: closing destroys it.
    class TestOverlay : public engine::Component, public IQuarloPopupRef {
    public:
        // The counter is optional and is raised before the object is destroyed. It belongs to the
        // fixture, so a count stays readable after the overlay is gone.
        void Close() override {
            if (closes != nullptr)
                ++*closes;
            engine::Destroy(&GameObject());
        }
        // Only remembers the pointer. The content is not moved below the overlay here.
        void AddContent(engine::GameObject* added) override { content = added; }
        engine::GameObject* Content() const override { return content; }
        engine::GameObject* RootObject() const override { return &GameObject(); }

        engine::GameObject* content = nullptr;
        int* closes = nullptr;
    };

    class General : public PurchasingTestAdapter {
    public:
        // Empty until SetUp fills it with the peer's address, which must happen before purchasing
        // starts.
        std::optional<std::string> GetCdnBasePath() override { return cdn; }
        // Keeps the base adapter's data and replaces just the nickname, so a test can change the
        // name without building a whole user.
        QuarloFeatureUserData GetUserData() override {
            QuarloFeatureUserData user = PurchasingTestAdapter::GetUserData();
            user.Nickname = nickname;
            return user;
        }
        std::optional<std::string> cdn;
        std::string nickname;
        // The names reported, "IMS_PO_button_clicked" with its index.
        std::vector<std::string> Clicks() const {
            // Keeps the order of the reports. A click reported without an index yields "?", so it
            // shows up as a mismatch instead of being dropped.
            std::vector<std::string> clicks;
            for (const auto& event : events)
                if (event.name == "IMS_PO_button_clicked")
                    clicks.push_back(event.params.value("index", std::string("?")));
            return clicks;
        }
    };

    class TestGoods : public RecordingGoodsAdapter {
    public:
        // Other types get no index. A price of 30 "G" is therefore written "<sprite=2>30", which
        // tells a test that the adapter was asked.
        std::optional<int32_t> GetGoodTextSpriteIndex(const std::string& type) override {
            return type == "G" ? std::optional<int32_t>(2) : std::nullopt;
        }
    };

    // One run of a recorded action. The callback itself moves to lastCallback, so this keeps just
    // whether there was one.
    struct RanAction {
        int32_t id = 0;
        int32_t index = 0;
        bool hasCallback = false;
        std::optional<QuarloPopupAddMode> mode;
    };

protected:
    // The action ids that SetUp registers the recording handler for. A test that uses another id
    // must add it here to see it in ran.
    static constexpr int32_t RECORDED_IDS[] = {2, 18, 26, 90};

    // The order matters: view types and adapters first, then the start of purchasing, and last the
    // handlers, which need the controller that the start creates.
    void SetUp() override {
        ShopFixture::SetUp();
        RegisterPurchasingViewTypes(engine::Types::Global());
        peer.ServeFolder("/cdn", Cdn());
        general.userId = 1000001;
        // Ends in a slash, since zones name their archives by relative paths such as
        // "b/po.tar.gz".
        general.cdn = peer.BaseUrl() + "/cdn/";
        // The content argument is ignored. All overlays share one close counter, while overlay_
        // follows just the newest of them.
        popups.makeOverlay = [this](engine::GameObject*) -> IQuarloPopupRef* {
            auto* overlay = engine::GameObject::Create("Overlay", nullptr, true);
            auto& ref = overlay->AddComponent<TestOverlay>();
            ref.closes = &closes;
            overlay_ = engine::Ref<TestOverlay>(&ref);
            return &ref;
        };
        // The store starts with a product of the cashier.
        const json document = {{"evs", {{"1", {{"des", json::array()}}}}},
                               {"bPe",
                                {{"ver", "2"},
                                 {"pks", json::array({{{"pId", "pk1"},
                                                       {"aSd", "store.pk1"},
                                                       {"cot", "1.99"},
                                                       {"aVe", {{"vae", "pk1"}}},
                                                       {"gLt", Goods({{"C", 1000}})}}})}}}};
        // The null argument is the content container adapter, which PurchaseResultPopupsTest does
        // supply.
        StartPurchasing(&general, &popups, nullptr, &goods, document);
        // The lobby's carousel holds several banners at "L1".
        ims->Model().SetMultiBannerLocations({"L1"});
        for (int32_t id : RECORDED_IDS)
            ims->AddActionHandler(
                id,
                [this, id](const std::shared_ptr<IMSInteractionZone>&, int32_t index,
                           std::optional<QuarloPopupAddMode> mode,
                           QuarloIMSController::ActionCallback done) {
                    // Whether a callback came must be read before the next line moves it away.
                    // Swapped, the record would no longer tell what was passed in.
                    ran.push_back({id, index, static_cast<bool>(done), mode});
                    lastCallback = std::move(done);
                },
                true);
    }

    std::filesystem::path Cdn() const { return PersistentDir() / "cdn"; }
    void PutTemplate(const std::string& path, const json& root) {
        // The path may contain folders: "b/po.tar.gz" needs "b" to exist below the served folder
        // before the archive can be written.
        std::filesystem::create_directories((Cdn() / path).parent_path());
        BundleBuilder("offer")
            .Asset("Offer", "Template", "offer.json",
                   json{{"format", "gondel-template/1"}, {"root", root}}.dump())
            .WriteTarGz(Cdn() / path);
    }
    // Frames of no time until pred holds: countdowns read what the test set.
    bool Wait(const std::function<bool()>& pred) {
        // Gives up after 20 seconds and returns the outcome, so callers should check it instead of
        // assuming that pred holds.
        return PumpUntil(pred, engine::Seconds(20), engine::Duration::zero());
    }
    // Moves the wall clock alone and then runs one frame of zero length, so countdowns see the new
    // time while frame-driven timers stand still.
    void OneSecond() {
        AdvanceWallClock(engine::Seconds(1));
        Step(engine::Duration::zero());
    }

    // --- templates -----------------------------------------------------------
    static json Node(const std::string& name, json children = json::array()) {
        // The base of the other template helpers, which add "active", "rect" or "components" to
        // the object returned here.
        json node = json::object();
        node["name"] = name;
        node["children"] = std::move(children);
        return node;
    }
    // Works on its own copy, so the node passed in stays active.
    static json Hidden(json node) {
        node["active"] = false;
        return node;
    }
    static json Text(const std::string& name, const std::string& text = "", bool rich = true) {
        json component = json::object();
        component["type"] = "engine.Text";
        component["fields"] = json::object({{"text", text}, {"richText", rich}});
        json node = Node(name);
        node["components"] = json::array({component});
        return node;
    }
    static json Button(const std::string& name) {
        json node = Node(name);
        node["rect"] = json::object({{"size", json::array({100, 40})}});
        node["components"] = json::array({json::object({{"type", "engine.Button"}})});
        return node;
    }
    // One panel with every child an offer item fills; an exchange look with
    // its cost and loading panels.
    static json Panel(const std::string& name, const std::string& dummy) {
        // "CostText" appears twice, below "PurchaseButton" and below "ExchangeButton". A test must
        // first find the right button and search from there. The loading panel starts hidden, so
        // seeing it active proves that an exchange began.
        return Node(
            name,
            json::array({Button("Button"), Node("PurchaseButton", json::array({Text("CostText")})),
                         Node("ExchangeButton",
                              json::array({Node("CostPanel", json::array({Text("CostText")})),
                                           Hidden(Node("LoadingPanel"))})),
                         Node("VideoButton"), Node("BonusButton"),
                         Node("CrossCostContainer", json::array({Text("CrossCostText")})),
                         Node("DiscountContainer", json::array({Text("DiscountText")})),
                         Text("CoinsAmount"),
                         Node("BonusContainer", json::array({Text("BonusText", "+{0}%")})),
                         Node("MGAPIndicator"),
                         Node("UseLimitActionContainer",
                              json::array({Text("UseLimitActionText", "{0} of {1}")})),
                         Node("GV_Placeholder", json::array({Node(dummy)}))}));
    }
    // All panels start active. The code that fills the item has to leave one showing, which
    // ShownPanel then reads.
    static json Item(int k, const std::vector<std::string>& panels,
                     const std::string& dummy = "GV3X2_Dummy") {
        json list = json::array();
        for (const std::string& panel : panels)
            list.push_back(Panel(panel, dummy));
        return Node("Item_" + std::to_string(k), json::array({Node("Panels", list)}));
    }
    static std::vector<std::string> AllPanels() {
        return {"Coins", "Coins_Goods_Large", "Coins_Goods_Small", "Goods_Large", "Goods_Small"};
    }
    static json Items(int count, const std::vector<std::string>& panels = AllPanels()) {
        json items = json::array();
        // Names count from 1 while offers count from 0, so "Item_1" shows the action at index 0.
        for (int k = 1; k <= count; ++k)
            items.push_back(Item(k, panels));
        return items;
    }

    // --- zones ---------------------------------------------------------------
    static json Goods(const std::vector<std::pair<std::string, int64_t>>& goods) {
        json list = json::array();
        for (const auto& [type, quantity] : goods)
            list.push_back(TestZones::Good(type, quantity));
        return list;
    }
    // Wraps the single value in the list that an action takes.
    static std::shared_ptr<IMSAction> Offer(int32_t id, const std::string& value, json content) {
        return TestZones::Action(id, {value}, std::move(content));
    }
    // Builds a "PO" zone without a document. A null limit means that the zone has none. The id is
    // fixed, so two zones made here are told apart by their other fields.
    static std::shared_ptr<IMSInteractionZone> Zone(
        const std::string& source, std::vector<std::shared_ptr<IMSAction>> actions,
        std::shared_ptr<IMSViewLimit> viewLimit = nullptr,
        std::shared_ptr<IMSUseLimit> useLimit = nullptr) {
        IMSInteractionZone::Fields fields;
        fields.id = "po-1";
        fields.templateId = "PO";
        fields.source = source;
        fields.isAssetBundle = true;
        fields.actions = std::move(actions);
        fields.viewLimit = std::move(viewLimit);
        fields.useLimit = std::move(useLimit);
        return std::make_shared<IMSInteractionZone>(std::move(fields));
    }

    // --- reading -------------------------------------------------------------
    static engine::Transform* Find(const engine::Transform* parent, const std::string& name) {
        // Passes a null parent through, so lookups can be nested: a missing button makes the text
        // search below it come back empty instead of crashing.
        return parent == nullptr ? nullptr : IMSUtilities::FindDeepChild(parent, name);
    }
    static std::string TextIn(const engine::Transform* parent, const std::string& name) {
        engine::Transform* node = Find(parent, name);
        auto* text = node == nullptr ? nullptr : node->GameObject().GetComponent<engine::Text>();
        return text == nullptr ? "<none>" : text->GetText();
    }
    // Reads the node's own flag, not that of its parents. A missing node also gives false, so a
    // false result alone does not prove that the node exists.
    static bool Active(const engine::Transform* parent, const std::string& name) {
        engine::Transform* node = Find(parent, name);
        return node != nullptr && node->GameObject().ActiveSelf();
    }
    // The one panel shown under the item's "Panels", or null.
    static engine::Transform* ShownPanel(const engine::Transform* item) {
        engine::Transform* panels = Find(item, "Panels");
        engine::Transform* shown = nullptr;
        // The loop does not stop at the first match, so with several active panels the last one is
        // returned.
        for (engine::Transform* panel :
             panels == nullptr ? std::vector<engine::Transform*>{} : panels->Children())
            if (panel->GameObject().ActiveSelf())
                shown = panel;
        return shown;
    }
    // Asks the controller for the expected price, so the tests do not depend on how the store
    // formats money.
    std::string Price(const std::string& usd, const std::string& package) {
        return controller->GetLocalizedPrice(usd, package);
    }

    General general;
    TestGoods goods;
    RecordingPopupAdapter popups;
    // The newest overlay that the popup adapter made.
    engine::Ref<TestOverlay> overlay_;
    int closes = 0;
    std::vector<RanAction> ran;
    // Replaced by each recorded action. Calling it plays the end of that action, for example false
    // for a failed exchange.
    QuarloIMSController::ActionCallback lastCallback;
};
