// The banner templates of the app's own injectors ("BBP", "TNO", "FBB",
// "MB") placed by real banner views from the content host on loopback, over
// the purchasing controller's shop.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/data/Types.h"
#include "engine/ui/Button.h"
#include "messaging/banners/IMSBannerInjectorFactory.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "messaging/handlers/AdHocMissionBannerInjector.h"
#include "messaging/handlers/IMSBestCashierOfferInjector.h"
#include "messaging/handlers/IMSNoneBannerInjector.h"
#include "messaging/handlers/IncrementalOffersBannerInjector.h"
#include "missions/model/QuarloChallengeModel.h"
#include "missions/model/QuarloMissionModel.h"
#include "missions/model/QuarloMissionsModel.h"
#include "missions/views/MissionStaticBannerView.h"
#include "missions/views/RegisterMissionsViewTypes.h"
#include "offers/views/IncrementalOffersBannerView.h"
#include "platform/common/DateUtils.h"
#include "platform/widgets/PointerUpHandler.h"
#include "purchasing/views/OfferFixture.h"

namespace banner_injectors_by_template_tests {

// Places banners from end to end: a test puts a template on the content host, feeds the model a
// document with the shop's packages and one zone, and calls Place. The zone's template id selects
// the injector through the factory filled in SetUp, and the injector then changes the loaded
// content. The tests read texts, active flags and the injector itself from the placed view. They
// destroy the view before the next case, and the model is updated before each placing, since the
// view takes its zone from there.
class BannerInjectorsByTemplateTest : public OfferFixture {
protected:
    void SetUp() override {
        OfferFixture::SetUp();
        // The view types have to be known by name before a template with a components entry, such
        // as the mission banner's, can be built.
        RegisterMissionsViewTypes(engine::Types::Global());
        // The factory gets a function and not an object, so each banner is given an injector of
        // its own and no chosen package or mission carries over.
        IMSBannerInjectorFactory::AddInjector(
            "BBP", [] { return std::make_unique<IMSBestCashierOfferInjector>(); });
        IMSBannerInjectorFactory::AddInjector(
            "TNO", [] { return std::make_unique<IMSNoneBannerInjector>(); });
        IMSBannerInjectorFactory::AddInjector(
            "FBB", [] { return std::make_unique<IncrementalOffersBannerInjector>(); });
        IMSBannerInjectorFactory::AddInjector(
            "MB", [] { return std::make_unique<AdHocMissionBannerInjector>(); });
    }
    static json BannerZone(const std::string& templateId, const std::string& source, json rest) {
        json zone = {{"tId", templateId}, {"mTe", "B"}, {"lon", "L1"},
                     {"orr", 0},          {"iBe", 1},   {"src", source}};
        // Entries in rest win over the defaults above, so a test can both add fields to the zone
        // and replace them.
        zone.update(rest);
        return zone;
    }
    // The shop's packages and one banner zone.
    static json Document(json packages, std::string id, json zone) {
        // The id becomes the key of an object with a single entry, so a document always holds
        // exactly one zone.
        return {{"evs", {{"1", {{"des", json::array()}}}}},
                {"bPe", {{"ver", "2"}, {"pks", std::move(packages)}}},
                {"iZMp", {{std::move(id), std::move(zone)}}}};
    }
    static json Package(const std::string& id, int bonus, int percentageMore, int64_t coins) {
        // The price is the same in each package, so the tests tell packages apart by id, bonus and
        // coins. The id also reappears in the store id and in the nested value.
        return {{"pId", id},
                {"aSd", "store." + id},
                {"cot", "4.99"},
                {"dit", bonus},
                {"pMe", percentageMore},
                {"aVe", {{"vae", id}}},
                {"gLt", Goods({{"C", coins}})}};
    }
    static engine::Button* ButtonOf(const engine::Transform* root, const std::string& name) {
        engine::Transform* node = Find(root, name);
        // A missing node and a node without a button both give null, so callers check the result
        // before they click it.
        return node != nullptr ? node->GameObject().GetComponent<engine::Button>() : nullptr;
    }
    static json ShopPackages() { return json::array({Package("pk1", 0, 0, 1000)}); }
    // The banner view at "L1" index 0 with its art placed, or null when the
    // injector removed it.
    QuarloIMSBannerView* Place() {
        engine::GameObject* object = engine::GameObject::Create("Banner", nullptr, true);
        auto& view = object->AddComponent<QuarloIMSBannerView>();
        view.SetLocation("L1");
        view.SetIndex(0);
        // The injector may destroy the banner while it is being placed. The plain reference would
        // then dangle, whereas this one turns empty and can still be asked.
        engine::Ref<QuarloIMSBannerView> held(&view);
        view.InitBanner();
        // Waiting ends in three ways: the object is gone, its destruction has been requested, or
        // its content has arrived. Without the first two a removed banner would keep the wait
        // going until it gave up.
        EXPECT_TRUE(Wait([&] { return !held || held->IsDestroyRequested() || held->Content(); }));
        // A destruction that was only requested is carried out in this step, so held is empty
        // afterwards and the caller gets null.
        StepFrames(1);
        return held ? held.Get() : nullptr;
    }
};

TEST_F(BannerInjectorsByTemplateTest, TheBestCashierOfferShowsTheFirstPackageOfTheHighestBonus) {
    // BonusText carries its own pattern, into which the percentage is put: 25 gives "+25%". The
    // bonus container wraps it so that both can be hidden together.
    PutTemplate(
        "b/bbp.tar.gz",
        Node("Banner",
             json::array({Button("ActionButton"), Text("CoinsText"), Text("PriceText"),
                          Text("CoinsMoreText"), Text("CoinsMoreRoundedText"),
                          Node("BonusContainer", json::array({Text("BonusText", "+{0}%")}))})));
    struct Case {
        std::vector<json> packages;
        const char* chosen;
        const char* bonus;
        const char* rounded;
        bool percentageShown;
    };
    // In the first row 101 beats 40, and pk2 wins over pk3 with the same bonus because it comes
    // first. Its 101 is rounded up to 150. In the second row 100 is already a multiple of fifty
    // and stays, and a percentage of 0 hides the bonus container.
    const std::vector<Case> cases = {
        {{Package("pk1", 40, 0, 1000), Package("pk2", 101, 25, 5000), Package("pk3", 101, 0, 9)},
         "pk2",
         "101%",
         "150%",
         true},
        {{Package("pk4", 100, 0, 2500)}, "pk4", "100%", "100%", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        ims->UpdateModel(
            Document(json(c.packages), "71", BannerZone("BBP", "b/bbp.tar.gz", json::object())),
            true);
        QuarloIMSBannerView* view = Place();
        ASSERT_NE(view, nullptr);
        auto* injector = dynamic_cast<IMSBestCashierOfferInjector*>(view->Injector());
        ASSERT_NE(injector, nullptr);
        ASSERT_TRUE(injector->ChosenPackage());
        EXPECT_EQ(injector->ChosenPackage()->Id, c.chosen);
        engine::Transform* root = &view->Content()->Transform();
        EXPECT_EQ(TextIn(root, "CoinsMoreText"), c.bonus);
        EXPECT_EQ(TextIn(root, "CoinsMoreRoundedText"), c.rounded);
        EXPECT_EQ(TextIn(root, "PriceText"), Price("4.99", c.chosen));
        EXPECT_TRUE(Active(root, "PriceText"));
        EXPECT_EQ(Active(root, "BonusContainer"), c.percentageShown);
        if (c.percentageShown)
            EXPECT_EQ(TextIn(root, "BonusText"), "+25%");
        // The old banner has to be gone before the next row updates the model and places its own.
        engine::Destroy(&view->GameObject());
        StepFrames(1);
    }
    // The model still holds the last row's document, so a fresh banner shows pk4 and its 2500
    // coins, written with a thousands separator.
    EXPECT_EQ(TextIn(&Place()->Content()->Transform(), "CoinsText"), "2,500");
}

TEST(BestCashierOfferRounding, TheBonusRisesToTheNextMultipleOfFifty) {
    // The values sit on both sides of each step: 0, 50 and 100 stay as they are, while 1 goes to
    // 50 and 101 to 150.
    const std::vector<std::pair<int32_t, int32_t>> cases = {
        {0, 0}, {1, 50}, {49, 50}, {50, 50}, {100, 100}, {101, 150}, {120, 150}, {250, 250}};
    for (const auto& [bonus, rounded] : cases)
        EXPECT_EQ(IMSBestCashierOfferInjector::RoundedUpToFifty(bonus), rounded) << bonus;
}

TEST_F(BannerInjectorsByTemplateTest, TheBestOfferWithoutPackagesStaysAsItsContentHasIt) {
    // The text is one the injector would not write, so finding it again proves that the label was
    // left alone.
    PutTemplate("b/bbp.tar.gz", Node("Banner", json::array({Text("CoinsMoreText", "SALE")})));
    ims->UpdateModel(
        Document(json::array(), "71", BannerZone("BBP", "b/bbp.tar.gz", json::object())), true);
    QuarloIMSBannerView* view = Place();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(TextIn(&view->Content()->Transform(), "CoinsMoreText"), "SALE");
    // With no packages in the shop there is nothing to choose, yet the view has been kept and not
    // removed.
    EXPECT_FALSE(dynamic_cast<IMSBestCashierOfferInjector*>(view->Injector())->ChosenPackage());
}

TEST_F(BannerInjectorsByTemplateTest, AnOpenTableBannerWithoutOfferWiresItsTooltipOnlyWithContent) {
    PutTemplate("b/tno.tar.gz", Node("Banner", json::array({Button("btn_tooltip")})));
    // Without the table strip on the screen a tooltip tap is refused.
    ExpectErrors({"Show banners aren't active"});
    for (const bool content : {true, false}) {
        SCOPED_TRACE(content);
        // The zone has its action in both rounds, so the content added below is the sole
        // difference between them.
        json rest = {{"acn", {{"aId", 40}}}};
        if (content)
            rest["dCt"] = {{"cot", json::array({{{"tId", 7}}})}};
        ims->UpdateModel(Document(ShopPackages(), "81", BannerZone("TNO", "b/tno.tar.gz", rest)),
                         true);
        QuarloIMSBannerView* view = Place();
        ASSERT_NE(view, nullptr);
        ASSERT_NE(dynamic_cast<IMSNoneBannerInjector*>(view->Injector()), nullptr);
        // Lines of the earlier round are still in the log, so the check compares with the count
        // taken just before the click.
        const size_t before = LinesWith("Show banners aren't active").size();
        ASSERT_NE(ButtonOf(&view->Content()->Transform(), "btn_tooltip"), nullptr);
        ButtonOf(&view->Content()->Transform(), "btn_tooltip")->Click();
        // The refusal serves as the sign that the click reached the injector. With content one
        // more line appears; without it the button is there but was given nothing to do.
        EXPECT_EQ(LinesWith("Show banners aren't active").size(), before + (content ? 1u : 0u));
        engine::Destroy(&view->GameObject());
        StepFrames(1);
    }
}

TEST_F(BannerInjectorsByTemplateTest, AnIncrementalOfferBannerCountsDownInItsOwnContainer) {
    PutTemplate(
        "b/fbb.tar.gz",
        Node("Banner", json::array({Node("TimerContainer", json::array({Text("TimerText")})),
                                    Node("TimerBG")})));
    // This world has no incremental offers controller for the banner to
    // follow: its view says so and keeps the label as the content has it.
    ExpectErrors({"You must initialize the IncrementalOffersController"});
    for (const bool limited : {true, false}) {
        SCOPED_TRACE(limited);
        json rest = json::object();
        // The end lies an hour ahead, so the countdown cannot run out while the test is stepping.
        if (limited)
            rest["vLt"] = {{"exs", DateUtils::UnixTimestamp() + 3600}, {"iVe", 1}};
        ims->UpdateModel(Document(ShopPackages(), "91", BannerZone("FBB", "b/fbb.tar.gz", rest)),
                         true);
        QuarloIMSBannerView* view = Place();
        ASSERT_NE(view, nullptr);
        engine::Transform* root = &view->Content()->Transform();
        // The template names no such component, so it was added as the banner was placed, with or
        // without a time limit.
        EXPECT_NE(root->GameObject().GetComponent<IncrementalOffersBannerView>(), nullptr);
        EXPECT_EQ(Active(root, "TimerContainer"), limited);
        EXPECT_EQ(view->HasTimerRoutine(), limited);
        // A step of more than a second gives the countdown time to write its label at least once.
        StepFor(engine::Seconds(1.5f));
        // The two sides are equal when the label is filled for a limited offer and still empty, as
        // in the template, for an unlimited one.
        EXPECT_EQ(TextIn(root, "TimerText").empty(), !limited) << TextIn(root, "TimerText");
        engine::Destroy(&view->GameObject());
        StepFrames(1);
    }
}

TEST_F(BannerInjectorsByTemplateTest, AMissionBannerShowsItsMissionAndGoesWhenItIsOver) {
    json banner = Node("Banner", json::array({Node("Container")}));
    // The view's container field is linked by node name, so the name here has to match the child
    // node above.
    banner["components"] = json::array({{{"type", "MissionStaticBannerView"},
                                         {"fields", {{"container", {{"ref", "Container"}}}}}}});
    PutTemplate("b/mb.tar.gz", banner);
    struct Case {
        const char* name;
        const char* missionType;  // the zone's parameter
        int64_t endsIn;           // seconds from now
        bool kept;
    };
    // A mission with a second left is already treated as over, not just one at zero. The other two
    // rows remove the banner although an hour remains, because the zone's type finds no mission.
    const std::vector<Case> cases = {
        {"an hour left", "1", 3600, true},
        {"a second left", "1", 1, false},
        {"no mission of that type", "4", 3600, false},
        {"no type", "", 3600, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto challenge = std::make_shared<QuarloChallengeModel>(
            ChallengeStatus::Active, std::vector<int32_t>{3}, 1, 100, MissionBetOperator::Min,
            ChallengeTypes::PlayXGames, 1, std::make_shared<const QuarloGoodsList>(), false);
        auto mission = std::make_shared<QuarloMissionModel>(
            "m1", std::vector<std::shared_ptr<QuarloChallengeModel>>{challenge}, c.endsIn, nullptr,
            1, MissionStatus::Active, 1, "");
        // The injector finds its mission through this shared model, so it has to be filled before
        // the banner is placed. Each row replaces the list left by the row before.
        QuarloMissionsModel::Instance().SetQuarloMissions(QuarloMissionModels{mission});
        json rest = {{"acn", {{"aId", 40}}}};
        // An empty type leaves the parameter out of the zone altogether, which is a different case
        // from a type that matches nothing.
        if (*c.missionType != '\0')
            rest["oPs"] = {{"missionType", c.missionType}};
        ims->UpdateModel(Document(ShopPackages(), "95", BannerZone("MB", "b/mb.tar.gz", rest)),
                         true);
        QuarloIMSBannerView* view = Place();
        EXPECT_EQ(view != nullptr, c.kept);
        if (view == nullptr)
            continue;
        auto* injector = dynamic_cast<AdHocMissionBannerInjector*>(view->Injector());
        ASSERT_NE(injector, nullptr);
        ASSERT_NE(injector->MissionBanner(), nullptr);
        // This compares with the very object put into the model, so an equal mission from
        // elsewhere would not do.
        EXPECT_EQ(injector->MissionBanner()->MissionModel(), mission);
        // Its own button runs the zone; the banner wires no click of its own.
        EXPECT_EQ(view->Content()->GetComponent<PointerUpHandler>(), nullptr);
        // The mission banner's end is the view's.
        std::vector<int32_t> expired;
        // The listener holds a reference to the local list, which is fine because the view is
        // destroyed before this round of the loop ends. The mission banner's event has no
        // argument, and the view adds its own index, the 0 set in Place.
        view->OnTimerExpired().AddListener([&](int32_t index) { expired.push_back(index); });
        injector->MissionBanner()->OnTimerExpired.Invoke();
        EXPECT_EQ(expired, std::vector<int32_t>{0});
        engine::Destroy(&view->GameObject());
        StepFrames(1);
    }
}

}  // namespace banner_injectors_by_template_tests
