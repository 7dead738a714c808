// The banner view: which zone of its location it shows, how it follows the
// documents, and the art it downloads from the content host on loopback.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "BannerFixture.h"
#include "engine/core/Destroy.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "messaging/banners/IMSBannerInjector.h"
#include "messaging/banners/IMSBannerInjectorFactory.h"
#include "platform/widgets/WidgetFixture.h"

namespace {

using json = engine::Json;
using ::testing::Each;
using ::testing::IsEmpty;
using ::testing::Not;

// Every view that finds no zone says so once per look (its set-up looks
// twice, a document's change and the document itself each once).
auto OnlyNoBanner(int32_t index) {
    // The number of reports is left open, as it depends on how often the view looked. The check
    // for an empty list is needed because Each also accepts a list with nothing in it.
    return ::testing::AllOf(Not(IsEmpty()), Each(std::string("none ") + std::to_string(index)));
}

// An injector that marks what it filled, for the templates a test registers.
class MarkingInjector : public IMSBannerInjector {
public:
    // The new name of the content lets a test see that this injector ran, and not only that it was
    // made.
    void BannerInject() override {
        if (LoadedAsset() != nullptr)
            LoadedAsset()->SetName("filled by its template");
    }
};

// Adds a record of the view's events and a button above the view to the banner fixture. Tests call
// Record before they activate a view, because the first events are raised by the activation.
class QuarloIMSBannerViewTest : public BannerFixture {
protected:
    void SetUp() override {
        BannerFixture::SetUp();
        PutBannerArt();
    }
    // Once held answers were let go: a download started after them (the
    // "M1" banner) has arrived, so theirs have too.
    void AfterHeldAnswers() {
        QuarloIMSBannerView* probe = MakeView("M1", 0);
        ASSERT_TRUE(Show(probe));
        // The probe is removed again so that it can't take part in later checks; the frames after
        // it give a late answer time to place something it should not.
        engine::Destroy(&probe->GameObject());
        StepFrames(3);
    }
    // Listens to the view's four events, as "name index".
    void Record(QuarloIMSBannerView* view) {
        // All events go into one list, which keeps their order across the kinds. Two views
        // recorded in the same test can't be told apart in it except by their index.
        view->OnNoBanner().AddListener(
            [this](int32_t i) { raised.push_back("none " + std::to_string(i)); });
        view->OnBannerDataArrived().AddListener(
            [this](int32_t i) { raised.push_back("data " + std::to_string(i)); });
        view->OnBannerLoaded().AddListener(
            [this](int32_t i) { raised.push_back("loaded " + std::to_string(i)); });
        view->OnBannerFullyLoaded.Add([this](QuarloIMSBannerView*) { raised.push_back("fully"); });
        view->OnInjectionCompleted.Add(
            [this](IMSBannerInjector*) { raised.push_back("injected"); });
    }
    // A view under a button, as the lobby places them.
    QuarloIMSBannerView* MakeViewInButton(const std::optional<std::string>& location,
                                          int32_t index) {
        // The button is kept in the member, because the view is expected to switch its parent's
        // button off when there is no zone.
        button = &MakeButton(canvas->Transform(), "Slot", {100, 100, 360, 520});
        return MakeView(location, index, &button->Transform());
    }

    std::vector<std::string> raised;
    // Not owned; null until MakeViewInButton was called, and replaced by each further call.
    engine::Button* button = nullptr;
};

}  // namespace

// The plain path from choice to placed art: the zone is reported when chosen, the injector runs
// once the art is there, and the two loaded events close the sequence.
TEST_F(QuarloIMSBannerViewTest, TheZoneAtItsIndexIsLoadedPlacedAndReported) {
    Parse(Banners());
    QuarloIMSBannerView* view = MakeViewInButton("L1", 0);
    Record(view);
    view->GameObject().SetActive(true);
    ASSERT_TRUE(Loaded(view, "301"));
    EXPECT_EQ(raised, (std::vector<std::string>{"data 0", "injected", "loaded 0", "fully"}));
    EXPECT_EQ(view->Content()->Transform().Parent(), &view->Transform());
    EXPECT_EQ(view->Content()->Transform().LocalPosition(), engine::Vector3(0, 0, 0));
    EXPECT_TRUE(button->Interactable());
    // One activation may download the art only once, although the view looks for its zone twice
    // while it is set up.
    EXPECT_EQ(ContentGets(), 1u);
    // The impression is stamped on the zone's tracking data when it is placed.
    auto zone = ims->Model().GetInteractionZone("301");
    EXPECT_EQ(zone->TrackingData()->value("mDa", ""), "l1-first");
    EXPECT_TRUE(zone->TrackingData()->contains("ts"));
}

TEST_F(QuarloIMSBannerViewTest, AnIndexPastTheEndShowsNothingUnlessTheLastIsTheDefault) {
    struct Case {
        bool showLast;
        std::string shownZone;  // empty: none
    };
    // The location has two zones, at 0 and 1, and the view asks for 2. Without the default it
    // finds none; with it, it falls back to "302" at 1.
    const Case cases[] = {{false, ""}, {true, "302"}};
    Parse(Only(Banners(), {"301", "302"}));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.showLast);
        raised.clear();
        QuarloIMSBannerView* view = MakeViewInButton("L1", 2);
        // Set while the view is inactive, since the zone is chosen on activation.
        view->_showLastConfiguredAsDefault = c.showLast;
        Record(view);
        view->GameObject().SetActive(true);
        if (c.shownZone.empty()) {
            StepFrames(3);
            EXPECT_EQ(view->Model(), nullptr);
            EXPECT_EQ(PlacedChildren(view), 0);
            EXPECT_FALSE(button->Interactable()) << "the parent's button is disabled";
            EXPECT_THAT(raised, OnlyNoBanner(2));
        } else {
            ASSERT_TRUE(Loaded(view, c.shownZone));
            EXPECT_TRUE(button->Interactable());
            EXPECT_EQ(raised, (std::vector<std::string>{"data 1", "injected", "loaded 2", "fully"}))
                << "the position used, then the view's index";
        }
        // Takes the slot away, with the view under it, before the next case builds its own.
        engine::Destroy(&button->GameObject());
        Step();
    }
}

// Follows one view through five documents. The rule: news about other locations change nothing,
// while any change to its own location, a removal included, makes the view choose again by index.
TEST_F(QuarloIMSBannerViewTest, AShownZoneStaysAcrossDocumentsUntilItsLocationChanges) {
    Parse(Only(Banners(), {"301", "302"}));
    QuarloIMSBannerView* view = MakeViewInButton("L1", 1);
    Record(view);
    view->GameObject().SetActive(true);
    ASSERT_TRUE(Loaded(view, "302"));

    // Nothing for the location: the zone stays.
    raised.clear();
    // Parsed without clearing, so this document adds to the model and the zones of "L1" are still
    // in it.
    Parse(Only(Banners(), {"401"}));
    StepFrames(2);
    EXPECT_EQ(view->Model()->Id(), "302");
    EXPECT_TRUE(raised.empty());

    // Cleared first: no zone at its index any more, and the old art stays
    // on screen under a disabled button.
    Parse(Only(Banners(), {"401"}), true);
    StepFrames(2);
    EXPECT_THAT(raised, OnlyNoBanner(1));
    // Finding no zone does not reset the model: it still names the zone whose art is on screen.
    EXPECT_EQ(view->Model()->Id(), "302");
    EXPECT_EQ(PlacedChildren(view), 1);
    EXPECT_FALSE(button->Interactable());

    // A zone of its location parsed: chosen again by force.
    raised.clear();
    // The model was cleared, so "L1" now has just these two, and index 1 means "303" where it
    // meant "302" before.
    json document = Only(Banners(), {"301", "303"});
    Parse(document);
    ASSERT_TRUE(Loaded(view, "303"));
    EXPECT_TRUE(button->Interactable());
    // The new art replaced the old instead of being placed beside it.
    EXPECT_EQ(PlacedChildren(view), 1);

    // A zone removed while others remain re-chooses too: its index is now
    // past the end.
    raised.clear();
    // Only "303" is left and moves to index 0, so the view at index 1 has nothing to show even
    // though its zone still exists.
    Parse(Removal({"301"}));
    StepFrames(2);
    EXPECT_THAT(raised, OnlyNoBanner(1));
}

// An empty location and an unset one differ: the empty one raises no event and leaves the button
// usable, the unset one is looked up as "Error" and reports that it found no zone.
TEST_F(QuarloIMSBannerViewTest, AnEmptyLocationFindsNothingAndSaysNothing) {
    Parse(Banners());
    QuarloIMSBannerView* view = MakeViewInButton(std::string(), 0);
    Record(view);
    view->GameObject().SetActive(true);
    StepFrames(3);
    EXPECT_EQ(view->Model(), nullptr);
    EXPECT_TRUE(raised.empty());
    EXPECT_TRUE(button->Interactable());

    // Unset reads as "Error", which has no zones.
    QuarloIMSBannerView* unset = MakeView(std::nullopt);
    // The list is still empty here, so whatever it holds afterwards comes from the unset view.
    Record(unset);
    unset->GameObject().SetActive(true);
    StepFrames(2);
    EXPECT_EQ(unset->Location(), std::optional<std::string>("Error"));
    EXPECT_THAT(raised, OnlyNoBanner(0));
}

// A registered injector is used only when the art is a bundle. A picture ignores the registration,
// and a bundle of a template without one gets a default injector.
TEST_F(QuarloIMSBannerViewTest, TheInjectorFollowsTheTemplateExceptForPictures) {
    IMSBannerInjectorFactory::AddInjector("BBO",
                                          [] { return std::make_unique<MarkingInjector>(); });
    IMSBannerInjectorFactory::AddInjector("S1", [] { return std::make_unique<MarkingInjector>(); });
    Parse(Banners());
    struct Case {
        int32_t index;
        std::string zone;
        bool byTemplate;
    };
    const Case cases[] = {
        {0, "301", true},   // a bundle of a registered template
        {1, "302", false},  // a picture of a registered template
        {2, "303", false},  // a bundle of a template no one registered
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.zone);
        QuarloIMSBannerView* view = MakeView("L1", c.index);
        ASSERT_TRUE(Show(view));
        ASSERT_TRUE(Loaded(view, c.zone));
        // Two checks on purpose: which injector the view holds, and whether it was run on the
        // content.
        EXPECT_EQ(dynamic_cast<MarkingInjector*>(view->Injector()) != nullptr, c.byTemplate);
        EXPECT_EQ(view->Content()->Name() == "filled by its template", c.byTemplate);
    }
}

TEST_F(QuarloIMSBannerViewTest, APictureIsShownAtItsSizeAndClickedOnPress) {
    Parse(Banners());
    QuarloIMSBannerView* view = MakeView("L1", 1);
    // Makes the view take over the size of its content, 300 by 200 here; set before the art is
    // loaded, as the size is known only then.
    view->ExpandToChildSize = true;
    ASSERT_TRUE(Show(view));
    engine::GameObject* picture = view->Content();
    EXPECT_EQ(picture->Name(), "Image");
    auto* image = picture->GetComponent<engine::Image>();
    ASSERT_NE(image->Sprite(), nullptr);
    EXPECT_EQ(picture->RectTransformOrNull()->SizeDelta(), engine::Vector2(300, 200));
    EXPECT_EQ(view->GameObject().RectTransformOrNull()->SizeDelta(), engine::Vector2(300, 200));
    // The picture has to end up fully opaque.
    EXPECT_FLOAT_EQ(image->Color().a, 1);

    // Pressed and released in separate steps, to show that the action comes with the press.
    finger.Down(PointerInjector::ScreenCenterOf(*picture));
    Step();
    EXPECT_EQ(ActionZones(), (std::vector<std::string>{"302"})) << "on the press";
    finger.Up(PointerInjector::ScreenCenterOf(*picture));
    Step();
    // Still one action after the release, so the press and the release don't each start one.
    ASSERT_EQ(actions.size(), 1u);
    EXPECT_EQ(actions[0].mode, QuarloPopupAddMode::ShowImmediatelyAndRemoveOther);
}

// The two kinds of art fail differently. A bundle leaves the content as it was, while a picture is
// built anyway with no sprite in it. Each sends its own report.
TEST_F(QuarloIMSBannerViewTest, FailedArtIsReportedAndABundleFailureKeepsWhatWasShown) {
    ExpectErrors({"IMSPopup_load - Cannot load popup for banner 301", "Error loading remote",
                  "banners/missing"});
    json document = Only(Banners(), {"301", "302"});
    Parse(document);
    QuarloIMSBannerView* bundle = MakeView("L1", 0);
    ASSERT_TRUE(Show(bundle));
    // Remembered as a pointer, so the later check proves that it is the same object and not a
    // rebuilt one.
    engine::GameObject* shown = bundle->Content();

    // The ids stay the same and only the sources change, which has to be enough for a shown zone
    // to be loaded again.
    document["iZMp"]["301"]["src"] = "banners/missing.tar.gz";
    document["iZMp"]["302"]["src"] = "banners/missing.png";
    QuarloIMSBannerView* picture = MakeView("L1", 1);
    picture->GameObject().SetActive(true);
    Parse(document);
    ASSERT_TRUE(Wait([&] { return adapter.reported.size() == 2; }));
    StepFrames(2);
    EXPECT_EQ(bundle->Content(), shown) << "the old art stays";
    ASSERT_NE(picture->Content(), nullptr) << "a picture is built without a sprite";
    EXPECT_EQ(picture->Content()->GetComponent<engine::Image>()->Sprite(), nullptr);

    std::vector<json> reports;
    // A reported line is a name, a space and a JSON text, so everything behind the first space is
    // parsed.
    for (const std::string& line : adapter.reported)
        reports.push_back(json::parse(line.substr(line.find(' ') + 1)));
    ASSERT_EQ(adapter.reported[0].rfind("IMS_load_banner_", 0), 0u);
    // The two downloads can fail in either order, so each report is recognised by its name and not
    // by its position.
    for (size_t i = 0; i < reports.size(); ++i) {
        const std::string name = adapter.reported[i].substr(0, adapter.reported[i].find(' '));
        if (name == "IMS_load_banner_failed") {
            EXPECT_EQ(reports[i]["location"], "L1");
            EXPECT_EQ(reports[i]["izone_id"], "301");
            EXPECT_TRUE(reports[i]["error"].is_string());
            EXPECT_FALSE(reports[i]["error"].get<std::string>().empty());
        } else {
            EXPECT_EQ(name, "IMS_load_banner_image_failed");
            // Compared whole: the picture's report carries no error text, unlike the bundle's.
            EXPECT_EQ(reports[i], (json{{"location", "L1"}, {"izone_id", "302"}}));
        }
    }
}

// The answer is kept back until the view is gone, so the download ends with no view to put its art
// in.
TEST_F(QuarloIMSBannerViewTest, AViewDestroyedWhileItsArtDownloadsPlacesNothing) {
    auto gate = HoldBack("/cdn/banners/offer.tar.gz", OfferBytes());
    Parse(Banners());
    // The holder outlives the view, which leaves a place where wrongly placed art could be
    // counted.
    engine::GameObject* holder = engine::GameObject::Create("Holder", &canvas->Transform(), true);
    QuarloIMSBannerView* view = MakeView("L1", 0, &holder->Transform());
    Record(view);
    view->GameObject().SetActive(true);
    // Waits for a request beyond the usual ones, so that the download is really under way when the
    // view is destroyed.
    ASSERT_TRUE(Wait([&] { return peer.Requests().size() > RestRequests(); }));
    EXPECT_EQ(raised, (std::vector<std::string>{"data 0"}));
    engine::Destroy(&view->GameObject());
    Step();
    *gate = true;
    AfterHeldAnswers();
    EXPECT_EQ(holder->Transform().ChildCount(), 0);
    // No event may follow the one raised when the zone was chosen.
    EXPECT_EQ(raised, (std::vector<std::string>{"data 0"}));
}

// Two loads overlap and finish in the reverse order: the older one is held back until the newer
// one is on screen, and must then be dropped.
TEST_F(QuarloIMSBannerViewTest, OnlyTheLatestOfTwoLoadsPlacesItsArt) {
    // The first zone's art is slow; a newer first zone arrives meanwhile.
    engine::Json slow = json::parse(OfferTemplate());
    // A title of its own tells the slow art from the ordinary offer, whose title is checked at the
    // end.
    slow["root"]["children"][1]["components"][0]["fields"]["text"] = "SLOW";
    const engine::Bytes slowBytes =
        BundleBuilder("slow").Asset("Slow", "Template", "slow.json", slow.dump()).TarGz();
    auto gate =
        HoldBack("/cdn/banners/slow.tar.gz", std::string(slowBytes.begin(), slowBytes.end()));
    // "401" is not for the view: the probe in AfterHeldAnswers needs a zone at "M1".
    json document = Only(Banners(), {"301", "401"});
    document["iZMp"]["301"]["src"] = "banners/slow.tar.gz";
    Parse(document);
    QuarloIMSBannerView* view = MakeView("L1", 0);
    view->GameObject().SetActive(true);
    // The slow download must have started before the newer zone arrives, or there would be only
    // one load.
    ASSERT_TRUE(Wait([&] { return ContentGets() == 1; }));

    json newer = Only(Banners(), {"303"});
    // The new document is added to the old one, so "301" is still there. An order of -1 puts "303"
    // in front of it, at the view's index 0.
    newer["iZMp"]["303"]["orr"] = -1;
    Parse(newer);
    ASSERT_TRUE(Loaded(view, "303"));
    *gate = true;
    AfterHeldAnswers();
    EXPECT_EQ(view->Model()->Id(), "303");
    EXPECT_EQ(PlacedChildren(view), 1);
    EXPECT_EQ(TextOf(view, "Title"), "MEGA\nOFFER");

    // Its click is the newer zone's.
    finger.Click(Child(view, "ActionButton")->GameObject());
    // One entry only: the older load must not have left a click handler of its own behind.
    EXPECT_EQ(ActionZones(), (std::vector<std::string>{"303"}));
}

// A paused view misses documents altogether. It does not catch up by itself in this test, which
// parses the same document again after resuming.
TEST_F(QuarloIMSBannerViewTest, APausedViewIgnoresTheModelUntilResumed) {
    Parse(Only(Banners(), {"302"}));
    QuarloIMSBannerView* view = MakeView("L1", 0);
    ASSERT_TRUE(Show(view));
    view->PauseBannersListeningToModelChanges();
    json newer = Only(Banners(), {"303"});
    // Sorts the new zone before "302", so a view that was listening would switch to it.
    newer["iZMp"]["303"]["orr"] = -1;
    Parse(newer);
    StepFrames(3);
    EXPECT_EQ(view->Model()->Id(), "302");

    view->ResumeBannerListeningToModelChanges();
    // Resumed a second time on purpose: a double subscription would show as doubled events in the
    // list below.
    view->ResumeBannerListeningToModelChanges();
    Record(view);
    Parse(newer);
    ASSERT_TRUE(Loaded(view, "303"));
    StepFrames(2);
    EXPECT_EQ(raised, (std::vector<std::string>{"data 0", "injected", "loaded 0", "fully"}))
        << "subscribed once";
}

namespace {

// A world in which no controller was made yet, as at the app's start.
class BannerViewBeforeControllerTest : public WidgetFixture {};

}  // namespace

// The view is active before there is a controller and has to connect to it later, without being
// told.
TEST_F(BannerViewBeforeControllerTest, AViewMadeFirstConnectsOnceTheControllerExists) {
    engine::GameObject* object =
        engine::GameObject::Create("Banner", &ui.canvasObject->Transform(), true);
    auto& view = object->AddComponent<QuarloIMSBannerView>();
    view.SetLocation(std::string("L1"));
    std::vector<int32_t> arrived;
    view.OnBannerDataArrived().AddListener([&](int32_t index) { arrived.push_back(index); });
    // Several frames pass without a controller, which the view has to survive with no zone chosen.
    StepFrames(3);
    EXPECT_EQ(view.Model(), nullptr);

    // Without a content host its download fails; what counts is the choice.
    ExpectErrors({"IMSPopup_load - Cannot load popup for banner 301", "banners/offer.tar.gz"});
    QuarloIMSController controller;
    // Gives the view frames in which to notice the controller before the model is filled.
    StepFrames(2);
    engine::Json document = ImsFixture("banners.json");
    engine::Json zones = engine::Json::object();
    // Only "301" is kept, so index 0 has a single possible answer and one download is enough to
    // expect errors for.
    zones["301"] = document["iZMp"]["301"];
    document["iZMp"] = zones;
    controller.UpdateModel(document, false);
    // Checked with no frame in between: the view chooses its zone while UpdateModel is still
    // running.
    ASSERT_NE(view.Model(), nullptr);
    EXPECT_EQ(view.Model()->Id(), "301");
    EXPECT_EQ(arrived, std::vector<int32_t>{0});
    // Lets the download fail while its errors are still expected. The view is then destroyed ahead
    // of the controller, a local that goes at the end of the test.
    StepFrames(3);
    engine::Destroy(object);
    Step();
}

// A source that climbs out of the content root with "../" is turned down before a request is made,
// yet is reported like a failed download, so listeners need no extra case.
TEST_F(QuarloIMSBannerViewTest, AnUnsafeSourceMakesNoRequestAndTakesTheFailurePath) {
    ExpectErrors({"IMSPopup_load - Cannot load popup for banner 301", "../"});
    json document = Only(Banners(), {"301"});
    document["iZMp"]["301"]["src"] = "../outside.tar.gz";
    Parse(document);
    QuarloIMSBannerView* view = MakeView("L1", 0);
    view->GameObject().SetActive(true);
    ASSERT_TRUE(Wait([&] { return adapter.reported.size() == 1; }));
    // The space after the name makes this a match of the whole name, not of a longer one that
    // begins the same way.
    EXPECT_EQ(adapter.reported[0].rfind("IMS_load_banner_failed ", 0), 0u);
    EXPECT_EQ(ContentGets(), 0u);
    EXPECT_EQ(PlacedChildren(view), 0);
}
