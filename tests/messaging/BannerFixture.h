#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "ImsPopupFixture.h"
#include "RecordingGeneralAdapter.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSUtilities.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "support/ImsFixtures.h"

// The banners as the app has them: ImsPopupFixture's content host, user and
// shipped assets, with the platform's in-app-message controller made on a
// general adapter that names that host as the content base path and records
// what is reported. Documents are the fixtures of tests/fixtures/ims/, read
// by the real controller; the action 40 they name is recorded.
class BannerFixture : public ImsPopupFixture {
protected:
    static constexpr int32_t RECORDED_ACTION = 40;

    class Adapter : public RecordingGeneralAdapter {
    public:
        std::optional<std::string> GetCdnBasePath() override { return cdn; }
        std::string cdn;
    };

    void SetUp() override {
        ImsPopupFixture::SetUp();
        adapter.cdn = peer.BaseUrl() + "/cdn";
        adapter.userId = 4242;
        ims.reset();
        ims = std::make_unique<QuarloPlatformIMSController>(&adapter);
        ims->Initialize();
        ims->AddActionHandler(
            RECORDED_ACTION,
            [this](const std::shared_ptr<IMSInteractionZone>& zone, int32_t index,
                   std::optional<QuarloPopupAddMode> mode, QuarloIMSController::ActionCallback) {
                actions.push_back({zone ? zone->Id() : std::string(), index, mode});
            },
            true);
    }

    // The fixture document "banners.json": zones "301" (a bundle), "302" (a
    // picture) and "303" (a bundle of an unregistered template) at "L1",
    // "401" at "M1".
    static engine::Json Banners() { return ImsFixture("banners.json"); }
    // The document without the zones not named in keep.
    static engine::Json Only(engine::Json document, const std::vector<std::string>& keep) {
        engine::Json zones = engine::Json::object();
        for (const std::string& id : keep)
            zones[id] = document["iZMp"][id];
        document["iZMp"] = zones;
        return document;
    }
    // A document that takes the zones out of the banner lists.
    static engine::Json Removal(const std::vector<std::string>& ids) {
        engine::Json document = engine::Json::object();
        document["rIZs"] = ids;
        return document;
    }
    // The zone's view limit: expiring secondsFromNow from now (shown).
    static void Expiring(engine::Json& document, const std::string& id, int64_t secondsFromNow) {
        document["iZMp"][id]["vLt"] = {{"exs", DateUtils::UnixTimestamp() + secondsFromNow},
                                       {"iVe", 1}};
    }
    void Parse(const engine::Json& document, bool clear = false) {
        ims->UpdateModel(document, clear);
    }

    // The banner content of tests/fixtures/ims/banners/offer.tpl.json with
    // "ScaleFactor" at x scale scaleX.
    static std::string OfferTemplate(float scaleX = 1) {
        engine::Json root = ImsFixture("banners/offer.tpl.json");
        root["root"]["children"][0]["rect"]["scale"] = {scaleX, 1, 1};
        return root.dump();
    }
    static BundleBuilder OfferBundle(float scaleX = 1) {
        return BundleBuilder("banner").Asset("BannerOffer", "Template", "offer.json",
                                             OfferTemplate(scaleX));
    }
    void PutOffer(const std::string& path, float scaleX = 1) {
        PutBundle(path, OfferBundle(scaleX));
    }
    static std::string OfferBytes(float scaleX = 1) {
        const engine::Bytes bytes = OfferBundle(scaleX).TarGz();
        return std::string(bytes.begin(), bytes.end());
    }

    // The art of every banner zone of Banners() on the content host: the
    // offer bundle for "301" and "303", pictures for "302" (300 x 200) and
    // "401".
    void PutBannerArt() {
        PutOffer("banners/offer.tar.gz");
        PutOffer("banners/third.tar.gz");
        Put("banners/second.png", Png(300, 200));
        Put("banners/m1.png", Png(100, 100));
    }

    // A banner view at location and index under the screen's canvas,
    // inactive until Show; fields as scene data would set them.
    QuarloIMSBannerView* MakeView(const std::optional<std::string>& location, int32_t index = 0,
                                  engine::Transform* parent = nullptr) {
        engine::GameObject* object = engine::GameObject::Create(
            "Banner", parent != nullptr ? parent : &canvas->Transform(), true);
        object->SetActive(false);
        auto* rect = object->RectTransformOrNull();
        rect->SetAnchorMin({0.5f, 0.5f});
        rect->SetAnchorMax({0.5f, 0.5f});
        rect->SetSizeDelta({360, 520});
        auto& view = object->AddComponent<QuarloIMSBannerView>();
        view.SetLocation(location);
        view.SetIndex(index);
        placedZones.erase(&view);  // an address a destroyed view had
        view.OnBannerFullyLoaded.Add([this](QuarloIMSBannerView* placed) {
            placedZones[placed] = placed->Model() ? placed->Model()->Id() : std::string();
        });
        return &view;
    }
    // Activates the view and waits until its art is placed (or until give
    // up holds).
    bool Show(QuarloIMSBannerView* view) {
        view->GameObject().SetActive(true);
        return Wait([&] { return view->Content() != nullptr; });
    }
    // Waits until the view has placed the art of that zone (made by MakeView).
    bool Loaded(QuarloIMSBannerView* view, const std::string& zoneId) {
        return Wait([&] {
            const auto placed = placedZones.find(view);
            return placed != placedZones.end() && placed->second == zoneId;
        });
    }
    static engine::Transform* Child(const QuarloIMSBannerView* view, const char* name) {
        return IMSUtilities::FindDeepChild(&view->Transform(), name);
    }
    static std::string TextOf(const QuarloIMSBannerView* view, const char* name) {
        engine::Transform* node = Child(view, name);
        return node != nullptr ? node->GameObject().GetComponent<engine::Text>()->GetText() : "";
    }
    static bool ActiveChild(const QuarloIMSBannerView* view, const char* name) {
        engine::Transform* node = Child(view, name);
        return node != nullptr && node->GameObject().ActiveSelf();
    }
    // The content children still alive under the view (the loader aside).
    static int32_t PlacedChildren(const QuarloIMSBannerView* view) {
        int32_t n = 0;
        for (engine::Transform* child : view->Transform().Children())
            if (!child->GameObject().IsDestroyRequested() &&
                child->GameObject().Name() != QuarloIMSBannerView::LOADER_NAME)
                ++n;
        return n;
    }
    std::vector<std::string> ActionZones() const {
        std::vector<std::string> ids;
        for (const auto& action : actions)
            ids.push_back(action.zoneId);
        return ids;
    }

    struct Action {
        std::string zoneId;
        int32_t index = 0;
        std::optional<QuarloPopupAddMode> mode;
    };
    Adapter adapter;
    std::vector<Action> actions;
    // The zone whose art each view placed last.
    std::map<const QuarloIMSBannerView*, std::string> placedZones;
};
