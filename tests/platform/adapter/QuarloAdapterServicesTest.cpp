/*
 * Drives the calls a feature widget makes on QuarloAdapter and checks where each one lands: in-app
 * messaging, purchases, rewarded ads, haptics, event reports, sounds, avatars, configuration. A
 * recording messaging controller is put in the locator before the canvas exists, so a test reads
 * back what the adapter asked for as plain text lines in ims->calls. Other effects are read from
 * the fake device, the log lines, the reported events or the callbacks handed in. Much of the work
 * finishes later, so tests let frames pass with Step or StepFor before they look at results.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "AdapterFixture.h"
#include "RecordingIMSController.h"
#include "engine/core/GameObject.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "lobby/QuarloFlatAvatarController.h"
#include "lobby/QuarloFlatAvatarModel.h"
#include "lobby/views/FlatAvatarView.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSActionValue.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/QuarloIMSModel.h"
#include "messaging/platform/QuarloPlatformIMSController.h"
#include "platform/analytics/QuarloPellixAdManager.h"
#include "platform/audio/QuarloHapticsController.h"
#include "platform/audio/QuarloHapticsFactory.h"
#include "platform/rest/QuarloRestClient.h"

namespace {

using Op = RecordingHaptics::Op;
using Mode = QuarloPopupAddMode;
using ::testing::ElementsAre;
using ::testing::Pair;

// Each entry becomes one action value whose text is that entry, with the other optional parts left
// unset. An empty list gives an action with no values at all, which the purchase test uses as an
// action that names no package.
std::shared_ptr<IMSAction> ActionWith(int32_t id, std::vector<std::optional<std::string>> values) {
    std::vector<std::shared_ptr<const IMSActionValue>> list;
    for (auto& value : values)
        list.push_back(std::make_shared<IMSActionValue>(value, std::nullopt, std::nullopt, 0));
    return std::make_shared<IMSAction>(id, std::move(list), nullptr);
}

// A location is what makes a zone a banner here: with std::nullopt the zone can be found by id but
// belongs to no banner list. The order argument decides its place among banners that share a
// location.
std::shared_ptr<IMSInteractionZone> Zone(std::string id, std::optional<std::string> location,
                                         std::vector<std::shared_ptr<IMSAction>> actions,
                                         int32_t order = 0) {
    IMSInteractionZone::Fields fields;
    fields.id = std::move(id);
    fields.location = std::move(location);
    fields.order = order;
    fields.actions = std::move(actions);
    // Derived from the field rather than the parameter, which has already been moved from by this
    // point.
    fields.isBanner = fields.location.has_value();
    return std::make_shared<IMSInteractionZone>(std::move(fields));
}

// Swaps the messaging controller for a recorder and offers a small, fixed set of zones. The zones
// are not stored by default, so a test that looks them up has to call StoreZones first.
class AdapterServicesTest : public AdapterFixture {
protected:
    // The recorder is registered under the platform controller's type, so code that asks the
    // locator for messaging reaches it. The raw pointer is taken before the handover and stays
    // valid because the locator keeps the object alive.
    void BeforeCanvas() override {
        auto held = std::make_shared<RecordingIMSController>();
        ims = held.get();
        ASSERT_TRUE(QO::C().Hold<QuarloPlatformIMSController>(held));
    }
    // Two banners at "L1" (in order), one zone elsewhere.
    void StoreZones() {
        // b2 is added before b1 although its order is higher, so a list that kept the order of
        // insertion would return b2 at index 0 and fail the index test.
        QuarloIMSModel& model = QO::M().IMS();
        // L1 is declared as a location for several banners before the banners arrive; the tests
        // then expect to find both b1 and b2 there.
        model.SetMultiBannerLocations({"L1"});
        for (const auto& zone : {Zone("b2", "L1", {ActionWith(9, {"p2"})}, 2),
                                 Zone("b1", "L1", {ActionWith(9, {"p1"})}, 1),
                                 Zone("popup", std::nullopt, {ActionWith(4, {})})}) {
            model.AddIZone(zone->Id(), zone);
            // A banner goes into the model twice, by id and by location, while popup has no
            // location and is stored by id alone. That is why popup can be executed by zone but
            // not by location.
            if (zone->Location())
                model.AddBannerByLocation(zone);
        }
    }

    // Not owned. It is null until BeforeCanvas has run.
    RecordingIMSController* ims = nullptr;
};

}  // namespace

TEST_F(AdapterServicesTest, TheLocatorHandsOutTheHeldControllerAndItsModel) {
    EXPECT_EQ(&QO::C().IMS(), ims);
    EXPECT_EQ(&QO::M().IMS(), &ims->Model());
}

// The three hooks of the goods view manager must point at the very object that Adapter() returned,
// so addresses are compared. The adapter is fetched first because making it is what fills them.
TEST_F(AdapterServicesTest, MakingTheAdapterSetsUpTheGoodsWidgetsWithIt) {
    QuarloAdapter& adapter = Adapter();
    EXPECT_EQ(&QuarloAdapter::Instance(), &adapter);
    EXPECT_EQ(QuarloGoodsViewManager::GoodsViewGameAdapter(), &adapter);
    EXPECT_EQ(QuarloGoodsViewManager::SoundsGameAdapter(), &adapter);
    EXPECT_EQ(QuarloGoodsViewManager::HapticsAdapter(), &adapter);
}

// Follows a shortage of 3 held against 10 needed, which the recorder prints as 3/10. Coins trigger
// event 4, while the other supported codes fetch an offer; E is fetched under the code G. Codes
// are case sensitive: CK and C are known, c is refused like V with an error and no messaging call.
TEST_F(AdapterServicesTest, InsufficientGoodsAsksInAppMessagingByTypeCode) {
    ExpectErrors({"QuarloAdapter does not support insufficient goods for type '"});
    struct Case {
        const char* code;
        // A null pointer means that no messaging call is expected for the code.
        const char* call;
    };
    for (const Case& c :
         {Case{"C", "Trigger 4"}, Case{"G", "Fetch 52 G 3/10 id 0 ''"},
          Case{"E", "Fetch 52 G 3/10 id 0 ''"}, Case{"CK", "Fetch 52 CK 3/10 id 0 ''"},
          Case{"V", nullptr}, Case{"c", nullptr}}) {
        SCOPED_TRACE(c.code);
        // The recorder keeps its calls between cases, so they are dropped here for ElementsAre to
        // see this case's call alone.
        ims->calls.clear();
        Adapter().InsufficientGoods(3, 10, c.code, 7);
        Step();
        if (c.call)
            EXPECT_THAT(ims->calls, ElementsAre(c.call));
        else
            EXPECT_TRUE(ims->calls.empty());
    }
    // ExpectErrors only lists the common start of the message. Counting the full lines shows that
    // each refused code was logged once and named correctly.
    EXPECT_EQ(CountLines("QuarloAdapter does not support insufficient goods for type 'V'"), 1u);
    EXPECT_EQ(CountLines("QuarloAdapter does not support insufficient goods for type 'c'"), 1u);
}

// With two banners at L1 the valid indexes are 0 and 1. Both neighbours, -1 and 2, must give null
// instead of reading past the list, and so must index 0 of an unknown or empty location.
TEST_F(AdapterServicesTest, BannersByLocationAndIndexStayInsideTheList) {
    StoreZones();
    EXPECT_EQ(Adapter().GetBannersByLocation("L1").size(), 2u);
    EXPECT_TRUE(Adapter().GetBannersByLocation("").empty());
    EXPECT_TRUE(Adapter().GetBannersByLocation("nowhere").empty());
    struct Case {
        const char* location;
        int32_t index;
        const char* zone;
    };
    for (const Case& c :
         {Case{"L1", -1, nullptr}, Case{"L1", 0, "b1"}, Case{"L1", 1, "b2"}, Case{"L1", 2, nullptr},
          Case{"nowhere", 0, nullptr}, Case{"", 0, nullptr}}) {
        SCOPED_TRACE(std::string(c.location) + " " + std::to_string(c.index));
        auto zone = Adapter().GetBannerByLocationAndIndex(c.location, c.index);
        if (c.zone) {
            // Stops the test here if nothing was found, because the next line dereferences the
            // zone.
            ASSERT_NE(zone, nullptr);
            EXPECT_EQ(zone->Id(), c.zone);
        } else {
            EXPECT_EQ(zone, nullptr);
        }
    }
    ASSERT_NE(Adapter().GetIZone("popup"), nullptr);
    EXPECT_EQ(Adapter().GetIZone("popup")->Id(), "popup");
    EXPECT_EQ(Adapter().GetIZone(""), nullptr);
    // Zone ids are matched with their letter case.
    EXPECT_EQ(Adapter().GetIZone("POPUP"), nullptr);
}

// Running by location picks the first banner there and its action 0, so L1 becomes b1 0. An
// unknown location leaves no call, while an unknown zone id also logs an error. A mode appears in
// the recorded line only when one was given: AddToQueueEnd prints as 1 and
// ShowImmediatelyAndKeepOther as 3.
TEST_F(AdapterServicesTest, ActionsRunByLocationAndByZoneId) {
    ExpectErrors({"Cannot execute IMS action, no iZone with id "});
    StoreZones();
    Adapter().ExecuteActionByLocation("L1", Mode::AddToQueueEnd);
    Adapter().ExecuteActionByLocation("nowhere", std::nullopt);
    Adapter().ExecuteActionByZone("popup", 0, std::nullopt);
    // b2 has a single action, yet index 3 is handed on unchanged: the adapter looks up the zone
    // and leaves the index to the controller.
    Adapter().ExecuteActionByZone("b2", 3, Mode::ShowImmediatelyAndKeepOther);
    Adapter().ExecuteActionByZone("Popup", 0, std::nullopt);
    Adapter().ExecuteActionByZone("", 0, std::nullopt);
    EXPECT_THAT(ims->calls,
                ElementsAre("Execute b1 0 mode 1", "Execute popup 0", "Execute b2 3 mode 3"));
    EXPECT_EQ(CountLines("Cannot execute IMS action, no iZone with id Popup was found."), 1u);
    // The two spaces are intended, as the empty id sits between them.
    EXPECT_EQ(CountLines("Cannot execute IMS action, no iZone with id  was found."), 1u);

    // The flag set to true is what the recorder prints as the word delete.
    Adapter().TriggerIMSEvent("11", true);
    EXPECT_EQ(ims->calls.back(), "Trigger 11 delete");
}

// Each call carries a zone map with one new id. Finding z1 after z2 was added shows that the maps
// are joined. An array is turned down with one log line and leaves the stored zones as they were.
TEST_F(AdapterServicesTest, AddedEventsMergeIntoTheModelAndOnlyObjectsAreTaken) {
    ExpectErrors({});
    Adapter().AddIMSEvent(engine::Json::parse(R"({"iZMp": {"z1": {"id": "z1"}}})"));
    Adapter().AddIMSEvent(engine::Json::parse(R"({"iZMp": {"z2": {"id": "z2"}}})"));
    EXPECT_NE(Adapter().GetIZone("z1"), nullptr) << "merged, not replaced";
    EXPECT_NE(Adapter().GetIZone("z2"), nullptr);
    Adapter().AddIMSEvent(engine::Json::array());
    EXPECT_EQ(CountLines("Cannot update ims."), 1u);
    EXPECT_NE(Adapter().GetIZone("z1"), nullptr);
}

// Every refused purchase must still answer its callback with false, or a waiting widget would
// never be released. The log line tells the causes apart: no package id, or an action index that
// the zone does not have.
TEST_F(AdapterServicesTest, PurchasesThatCannotStartCallBackFalse) {
    ExpectErrors({"No Package ID, please provide one to purchase a package",
                  "Can't buy package from iZone - Action index out of bounds",
                  "Failed to buy a package,make sure your package ID is valid"});
    std::vector<bool> outcomes;
    // Holds outcomes by reference, so the vector has to outlive any callback that is still waiting
    // for a step.
    const auto record = [&](bool success) { outcomes.push_back(success); };
    Adapter().BuyPackage("", record);
    Step();
    EXPECT_THAT(outcomes, ElementsAre(false));
    EXPECT_EQ(CountLines("No Package ID, please provide one to purchase a package"), 1u);

    // A zone's action at an index outside its actions; and an action without
    // a value, which names no package.
    auto zone = Zone("z", std::nullopt, {ActionWith(2, {"pkg"}), ActionWith(2, {})});
    outcomes.clear();
    for (int32_t index : {-1, 2})
        Adapter().BuyPackage(zone, index, record);
    Adapter().BuyPackage(nullptr, 0, record);
    Adapter().BuyPackage(zone, 1, record);
    Step();
    // One answer for each of the four calls: index -1, index 2, the null zone, and the action
    // without a value.
    EXPECT_THAT(outcomes, ElementsAre(false, false, false, false));
    // Three lines, because a null zone is reported in the same way as the indexes -1 and 2.
    EXPECT_EQ(CountLines("Can't buy package from iZone - Action index out of bounds"), 3u);
    // Two lines in total: one from the empty id at the start of the test, which is still in the
    // log, and one from action 1, which has no value to use as a package id.
    EXPECT_EQ(CountLines("No Package ID, please provide one to purchase a package"), 2u);
    // No callback given: nothing to call.
    Adapter().BuyPackage("", nullptr);
    Step();
}

// Each play must add exactly one entry to ends, so both a lost callback and a doubled one change
// the list. Having no ad manager and having a manager without a video look the same to the caller.
TEST_F(AdapterServicesTest, RewardedVideoEndsInExactlyOneOfItsCallbacks) {
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    std::vector<std::string> ends;
    const auto play = [&] {
        Adapter().PlayRewardedVideoAd(
            "booster", [&] { ends.push_back("watched"); }, [&] { ends.push_back("not watched"); });
        // Waiting a whole second lets late callbacks arrive as well, so a second one for the same
        // play would show up in ends.
        StepFor(engine::Seconds(1));
    };
    // No ad manager yet, then one without a video.
    play();
    // The manager is held only now, so the first play above ran without one.
    ASSERT_TRUE(QO::C().HoldAds(std::make_shared<QuarloPellixAdManager>()));
    device.SetRewarded(false, {});
    play();
    EXPECT_THAT(ends, ElementsAre("not watched", "not watched"));
    EXPECT_EQ(CountLines("Requested to play a rewarded video ad, but none is available."), 2u);

    ends.clear();
    // The device is told how the showing ends before it starts: {true, 30} leads to the watched
    // callback and {false, 1} to the other one.
    device.SetRewarded(true, {true, 30});
    play();
    device.SetRewarded(true, {false, 1});
    play();
    EXPECT_THAT(ends, ElementsAre("watched", "not watched"));
    EXPECT_TRUE(device.Called("PublisherSdk.ShowRewarded(booster)"));
}

// A pattern is as long as its shortest array, and a cut is announced with a warning. An empty
// frequency array does not count as short: it stands for 0 at each position. Without amplitudes or
// times nothing is played and nothing is warned about.
TEST_F(AdapterServicesTest, HapticPatternsReadOnlyThePositionsEveryArrayHas) {
    ExpectErrors({});
    // Haptics are switched on first, since the test depends on clips and impacts reaching the
    // device.
    QO::C().Haptics().SetEnableState(true);
    struct Case {
        const char* name;
        std::vector<float> amplitude, time, frequency;
        // Left unset when the device must receive nothing.
        std::optional<std::vector<QuarloHapticPreset>> played;
        bool warns;
    };
    // A preset takes amplitude, frequency, time, which is not the order of the arrays. In the
    // first case position 0 has amplitude 1, time 0.1 and frequency 0.3 and becomes (1, 0.3, 0.1).
    // In the short time case three amplitudes meet one time, so one preset is left and a warning
    // is due.
    const std::vector<Case> cases = {
        {"all three",
         {1, 0.5f},
         {0.1f, 0.2f},
         {0.3f, 0.4f},
         std::vector{QuarloHapticPreset(1, 0.3f, 0.1f), QuarloHapticPreset(0.5f, 0.4f, 0.2f)},
         false},
        {"no frequency",
         {1, 0.5f},
         {0.1f, 0.2f},
         {},
         std::vector{QuarloHapticPreset(1, 0, 0.1f), QuarloHapticPreset(0.5f, 0, 0.2f)},
         false},
        {"short time",
         {1, 0.5f, 0.2f},
         {0.1f},
         {},
         std::vector{QuarloHapticPreset(1, 0, 0.1f)},
         true},
        {"short frequency",
         {1, 0.5f},
         {0.1f, 0.2f},
         {0.7f},
         std::vector{QuarloHapticPreset(1, 0.7f, 0.1f)},
         true},
        {"no time", {1}, {}, {}, std::nullopt, false},
        {"no amplitude", {}, {0.1f}, {}, std::nullopt, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Device entries and log lines both pile up, and the checks below expect the counts of a
        // single case.
        device.Haptics().Clear();
        Logs().Clear();
        Adapter().PlayHapticPattern(c.amplitude, c.time, c.frequency);
        EXPECT_EQ(Logs().Count(engine::LogType::Warning), c.warns ? 1u : 0u);
        if (!c.played) {
            EXPECT_TRUE(device.Haptics().Entries().empty());
            // The checks after this point need one device entry, which this case must not have.
            continue;
        }
        ASSERT_EQ(device.Haptics().Entries().size(), 1u);
        const auto& entry = device.Haptics().Entries()[0];
        EXPECT_EQ(entry.op, Op::Clip);
        // The clip is compared through its text form, built from the expected presets by the
        // factory itself, so the test does not repeat the pattern format.
        EXPECT_EQ(device.Haptics().ClipText(entry.clip),
                  QuarloHapticsFactory::PatternToString(*c.played));
    }

    device.Haptics().Clear();
    Adapter().PlayLight();
    Adapter().PlayMedium();
    Adapter().PlayHeavy();
    std::vector<device::HapticKind> kinds;
    for (const auto& entry : device.Haptics().Entries())
        kinds.push_back(entry.kind);
    EXPECT_THAT(kinds,
                ElementsAre(device::HapticKind::LightImpact, device::HapticKind::MediumImpact,
                            device::HapticKind::HeavyImpact));
}

// The name decides the channels: the names with IMS or purchase in them, in the letter cases
// listed, go to Marketing as well as Development. Parameters arrive as text, so 4 becomes "4",
// true becomes "true" and null becomes an empty string. Data that is not an object, such as an
// array or null, gives no parameters but the event is still sent.
TEST_F(AdapterServicesTest, ReportedEventsGoToTheirChannelsWithTextParameters) {
    struct Case {
        const char* name;
        engine::Json data;
        std::vector<std::string> channels;
        std::map<std::string, std::string> parameters;
    };
    const std::vector<Case> cases = {
        {"IMS_Action", engine::Json{{"aId", 4}}, {"Development", "Marketing"}, {{"aId", "4"}}},
        {"Purchase_start", engine::Json(), {"Development", "Marketing"}, {}},
        {"offer:purchase:done", engine::Json::object(), {"Development", "Marketing"}, {}},
        {"claims:ims", engine::Json{{"ok", true}}, {"Development", "Marketing"}, {{"ok", "true"}}},
        {"Race:Joined",
         engine::Json{{"name", "Spring"}, {"rank", 2.5}, {"missing", nullptr}},
         {"Development"},
         {{"missing", ""}, {"name", "Spring"}, {"rank", "2.5"}}},
        {"Mission", engine::Json::array({1, 2}), {"Development"}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared so that the size check proves one event per report, not one in total.
        events.clear();
        Adapter().ReportEvent(c.name, c.data, 12);
        ASSERT_EQ(events.size(), 1u);
        EXPECT_EQ(events[0].Name, c.name);
        EXPECT_EQ(events[0].Channels, c.channels);
        EXPECT_EQ(events[0].Parameters, c.parameters);
    }
}

// The catalog ties the key Coins to a file, and the adapter is given the key.
TEST_F(AdapterServicesTest, SoundsReachTheAudioControllersSoundChannel) {
    AddCatalog("adapter-sounds", {{"catalog.json", R"({ "format": "gondel-catalog/1", "entries": [
                    { "key": "Coins", "type": "AudioClip", "file": "coins.ogg", "length": 0.5 } ] })"},
                                  {"coins.ogg", "OggS"}});
    Adapter().PlayAudioClip("Coins", false);
    // 0.2 seconds is enough for the clip to start and still lies within its length of 0.5.
    StepFor(engine::Seconds(0.2));
    EXPECT_THAT(*audio, Played("Coins"));
}

// The view sits on a child object, so the adapter has to search below the object it is given.
// Before the controller is held the call changes nothing.
TEST_F(AdapterServicesTest, AvatarsAreDressedOnlyWhileTheFlatAvatarControllerExists) {
    engine::GameObject* avatar = engine::GameObject::Create("Avatar");
    engine::GameObject* inner = engine::GameObject::Create("Picture", &avatar->Transform());
    FlatAvatarView* view = &inner->AddComponent<FlatAvatarView>();
    Adapter().InitializePlayerAvatar(avatar);
    EXPECT_FALSE(view->AvatarData().has_value());

    ASSERT_TRUE(QO::C().HoldFlatAvatar(std::make_shared<QuarloFlatAvatarController>()));
    Adapter().InitializePlayerAvatar(avatar);
    // Nothing has been chosen yet, so this is the model's starting avatar.
    EXPECT_EQ(view->AvatarData(), "Avatar_F_1");
    QO::M().FlatAvatar().UpdateAvatar("12", "M");
    Adapter().InitializePlayerAvatar(avatar);
    // The name is built from the second argument and then the first: "12" and "M" give
    // Avatar_M_12.
    EXPECT_EQ(view->AvatarData(), "Avatar_M_12");
    Adapter().InitializeAvatar(avatar, "Avatar_F_3");
    EXPECT_EQ(view->AvatarData(), "Avatar_F_3");
    // A null object and an object without a view must both be accepted quietly.
    Adapter().InitializeAvatar(nullptr, "Avatar_F_3");
    Adapter().InitializeAvatar(engine::GameObject::Create("NoView"), "Avatar_F_3");
    Step();
}

TEST_F(AdapterServicesTest, TokenHostAndTextSpriteComeFromTheirOwners) {
    QuarloRestClient::SetLoginToken(std::string("token-1"));
    EXPECT_EQ(Adapter().GetLoginToken(), "token-1");
    // Clearing the token must be visible at once, which shows that the adapter asks the REST
    // client each time.
    QuarloRestClient::SetLoginToken(std::nullopt);
    EXPECT_EQ(Adapter().GetLoginToken(), std::nullopt);

    // Works on a copy of the current configuration, which takes effect when it is stored again
    // below.
    QuarloConfig config = *QO::Config();
    config.game._goodCodeToTextSpriteIndex.keyData = {"C"};
    config.game._goodCodeToTextSpriteIndex.valueData = {3};
    // The two lists belong together by position, C with 3, and Rebuild runs after both are filled
    // so that it sees the complete pair.
    config.game._goodCodeToTextSpriteIndex.Rebuild();
    ServerEnvironment prod("Prod", {ServerDetails("CDN", "https://cdn.example")}, false, true,
                           "cloud-prod");
    // The defaults go in before prod is copied into the list; a later change to prod would not
    // reach the stored configuration.
    prod.socketServer.ApplyTuningDefaults(prod.name);
    config.envs.envsList = {prod};
    QuarloConfigManager::Store(config);
    EXPECT_EQ(Adapter().GetGoodTextSpriteIndex("C"), 3);
    EXPECT_EQ(Adapter().GetGoodTextSpriteIndex("G"), std::nullopt);
    EXPECT_EQ(Adapter().GetCdnBasePath(), "https://cdn.example");
}

// Callers wait for these callbacks, so each must come even with no goods controller and a null
// zone.
TEST_F(AdapterServicesTest, NotYetServedForwardsStillCallBack) {
    ExpectErrors({"No goods controller",
                  "Trying to claim dynamic bonus, but interactionZone is missing vital data",
                  "has no cost goods"});
    std::vector<std::string> ends;
    Adapter().OnGoodsClaimed(
        QuarloGoodsList(), nullptr, [&] { ends.push_back("claimed"); }, true);
    // The suffix is added only for non-null goods, so the plain text "exchange failed" also proves
    // that no list was passed.
    Adapter().ExchangeGoods(nullptr, 0, 5, [&](bool success, const QuarloGoodsList* goods) {
        ends.push_back(std::string("exchange ") + (success ? "ok" : "failed") +
                       (goods ? " with goods" : ""));
    });
    Adapter().ClaimBonus(nullptr, 0, [&](bool success, const QuarloGoodsList* goods) {
        ends.push_back(std::string("claim ") + (success ? "ok" : "failed") +
                       (goods ? " with goods" : ""));
    });
    Step();
    EXPECT_THAT(ends, ElementsAre("claimed", "exchange failed", "claim failed"));
    // The goods views' pictures: the platform has none and never calls back.
    bool called = false;
    Adapter().GetAvatarItemSprite(1, [&](auto) { called = true; });
    Adapter().GetCardDeckSkinSprite("deck", [&](auto) { called = true; });
    EXPECT_FALSE(called);
}
