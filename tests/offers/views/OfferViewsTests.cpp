// The incremental offers' tiles, small views and popup templates on the
// engine's UI tree: the app's own popup (the snake) opened through the real
// controller and view manager against the test content host, the shipped
// checkmarks and scrolling templates and the shipped tile, bound to models
// read from zones built in code; the goods and sounds go to recording
// adapters, and time is the manual clock.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../OfferPopupFixture.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Template.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "offers/IncrementalOffer.h"
#include "offers/IncrementalOffersController.h"
#include "offers/IncrementalOffersView.h"
#include "offers/IncrementalOffersViewManager.h"
#include "offers/views/AvailabilityView.h"
#include "offers/views/CheckmarksTemplateView.h"
#include "offers/views/IncrementalOffersBannerView.h"
#include "offers/views/OfferView.h"
#include "offers/views/ScrollingTemplateView.h"
#include "offers/views/SnakeTemplateView.h"
#include "offers/views/TimerView.h"
#include "platform/contract/ISoundsGameAdapter.h"
#include "purchasing/QuarloPurchasingController.h"
#include "support/RecordingGoodsAdapter.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;
using namespace OfferPopups;
using IncrementalOffers::OfferView;
using State = Offer::OfferState;

// Sound adapter that keeps the names of the sounds asked for by name, in call order. Plays given
// as a clip object and all stops leave no trace, so a test can check which named sounds started
// and in what order, but not how long they ran.
class RecordingSounds : public ISoundsGameAdapter {
public:
    void PlayAudioClip(std::shared_ptr<engine::AudioClip>, bool) override {}
    void PlayAudioClip(const std::string& soundName, bool) override { played.push_back(soundName); }
    void StopAudioClip(std::shared_ptr<engine::AudioClip>) override {}
    void StopAudioClip(const std::string&) override {}
    // The sounds played, without the idle hum of an Awaiting tile.
    std::vector<std::string> Box() const {
        // Copies instead of erasing, so `played` keeps the full record. With "BoxIdle" and
        // "BoxUnlock" played, this gives just "BoxUnlock". The hum goes because it belongs to a
        // waiting tile and would otherwise mix with the sounds of a flow.
        std::vector<std::string> out;
        for (const std::string& s : played)
            if (s != "BoxIdle")
                out.push_back(s);
        return out;
    }
    // Grows over the whole test, popup opening included; a test that cares about one flow clears
    // it just before starting that flow.
    std::vector<std::string> played;
};

// A purchasing controller whose store prices every package in euros.
class EuroPrices : public QuarloPurchasingController {
public:
    EuroPrices() : QuarloPurchasingController(true, false) {}
    std::string GetLocalizedPrice(const std::string& priceUsd,
                                  const std::string& packageId) override {
        // One entry per question, with price text and package id joined by a space, so a test sees
        // both which steps asked the store and in what order.
        asked.push_back(priceUsd + " " + packageId);
        return "4,99 €";
    }
    std::vector<std::string> asked;
};

// The animator can be asked whether it is in a named state but is not asked here for the name
// itself, so StateOf tries these one by one. A tile state missing from this list would be reported
// as "?".
const char* const kTileStates[] = {"IdleAwaiting",     "IdleClaimed",       "IdleLocked",
                                   "LockedToAwaiting", "AwaitingToClaimed", "Reactivation"};

// Turns the current state of layer 0 into a name tests can compare. An object without an animator
// gives "", and a state in neither list gives "?", so the two cases stay apart in a failure
// message.
std::string StateOf(const engine::GameObject& object) {
    const auto* animator = object.GetComponent<engine::Animator>();
    if (animator == nullptr)
        return "";
    for (const char* name : kTileStates)
        if (animator->GetCurrentStateInfo(0).IsName(name))
            return name;
    // These two belong to the snake's own object, which moves all its tiles together; the
    // redemption test reads them to time the move.
    for (const char* name : {"Idle", "MoveAllOffers"})
        if (animator->GetCurrentStateInfo(0).IsName(name))
            return name;
    return "?";
}

// Joins the popup fixture with a UI canvas and the recording adapters. Tests either open the real
// popup through Controller() and Open, or hang a single template under the canvas with Show; the
// static helpers then turn its tiles into plain vectors, one entry per tile.
class OfferViewsTest : public IncrementalOffersPopupTest {
protected:
    // The base fixture is set up first, then the canvas is built on top of it. Show and Snapshot
    // both need `ui.canvasObject`.
    void SetUp() override {
        IncrementalOffersPopupTest::SetUp();
        ui = MakeUi();
    }

    // Runs Initialize on each call with the same fixture members and returns the instance. Show
    // calls it too, so a test that uses Show and then wants the controller takes its reference
    // afterwards.
    IncrementalOffersController& Controller() {
        IncrementalOffersController::Initialize(&popups, &containers, &messages, &host, &goods,
                                                &sounds, nullptr);
        return *IncrementalOffersController::Instance();
    }
    // A zone of steps with these costs (action 2 each unless given).
    static OfferZones::Zone Steps(std::vector<float> costs, int stp,
                                  std::vector<int32_t> actions = {}) {
        // Starts from the fixture's default zone so that id, template and the other fields stay
        // filled in, and replaces just the steps and the current step.
        OfferZones::Zone zone = Zone();
        zone.steps.clear();
        for (std::size_t i = 0; i < costs.size(); ++i) {
            OfferZones::Step step;
            step.cost = costs[i];
            // `actions` may be shorter than `costs`; steps past its end keep the default action of
            // Step.
            if (i < actions.size())
                step.actionId = actions[i];
            zone.steps.push_back(step);
        }
        // The zone carries the current step as text: step 3 becomes "3".
        zone.stp = std::to_string(stp);
        return zone;
    }
    // Loading finishes over later frames, so the clock is stepped until it completes or a second
    // of game time has passed. A timeout is recorded as a failure under the key, yet the function
    // goes on and returns the result, which is why callers check the pointer for null.
    std::shared_ptr<engine::Template> LoadTemplate(const std::string& key) {
        auto load = engine::Assets::Load<engine::Template>(key);
        EXPECT_TRUE(StepUntil([&] { return load.Completed(); }, 1s)) << key;
        return load.Result().Result();
    }
    // A template of the shipped set under the canvas, bound to a model of
    // zone as the view manager binds it, and started.
    engine::GameObject* Show(const std::string& key, const OfferZones::Zone& zone,
                             std::shared_ptr<IncrementalOffer>& model) {
        // The controller comes before the template: it holds the goods and sounds adapters the
        // tiles end up using, and nothing below hands them over.
        Controller();
        // The model is created directly rather than through the controller's GetOrAddModel. The
        // caller receives it through the reference and drives later steps with UpdateModel.
        model = std::make_shared<IncrementalOffer>();
        EXPECT_TRUE(model->SetModelData(zone.Make()));
        std::shared_ptr<engine::Template> popup = LoadTemplate(key);
        if (!popup)
            return nullptr;
        engine::GameObject* root = popup->Instantiate(&ui.canvasObject->Transform());
        // Finds the receivers by interface, so template, counter, timer and others get the same
        // model in one pass. Switched-off objects are included, since a view that starts hidden
        // must still learn its model. The model is handed over before any frame runs, because the
        // template binds its tiles when it starts.
        for (auto* receiver : root->GetComponentsInChildren<IncrementalOffers::IModelReceiver>(
                 engine::IncludeInactive::Yes))
            receiver->InitializeModel(model);
        StepFrames(2);
        return root;
    }
    // Tests index this list by position, so its order must match the tiles' order in the template.
    // Inactive tiles are included; otherwise the views a snake hides would shift or shorten the
    // list.
    static std::vector<OfferView*> Tiles(engine::GameObject& root) {
        return root.GetComponentsInChildren<OfferView>(engine::IncludeInactive::Yes);
    }
    static std::vector<std::string> Looks(const std::vector<OfferView*>& tiles) {
        std::vector<std::string> out;
        for (OfferView* tile : tiles)
            out.push_back(StateOf(tile->GameObject()));
        return out;
    }
    static std::vector<bool> Live(const std::vector<OfferView*>& tiles) {
        std::vector<bool> out;
        for (OfferView* tile : tiles)
            out.push_back(tile->button->Interactable());
        return out;
    }
    // A tile that was never bound gives -1, which cannot be mistaken for offer 0.
    static std::vector<int32_t> Shown(const std::vector<OfferView*>& tiles) {
        std::vector<int32_t> out;
        for (OfferView* tile : tiles)
            out.push_back(tile->ShownOffer() ? tile->ShownOffer()->OfferIndex() : -1);
        return out;
    }
    // Each state a tile enters, with the game time it entered it, over
    // `total` of frames.
    struct Entered {
        int tile;
        std::string state;
        double at;
    };
    // From the looks `from` (those of now when empty): a flow plays its
    // first state at once.
    std::vector<Entered> Watch(const std::vector<OfferView*>& tiles, engine::Duration total,
                               const std::function<bool()>& until = {},
                               std::vector<std::string> from = {}) {
        // Polls once per frame and records a tile when its look differs from the frame before. A
        // state entered and left within one frame is therefore not reported, and the earliest
        // possible time is one kFrame, not 0.
        std::vector<Entered> out;
        // UpdateModel can start the first state before any frame is stepped. A baseline taken here
        // would already contain that state and hide it, so a test that wants it passes the looks
        // it read before the update.
        std::vector<std::string> last = from.empty() ? Looks(tiles) : std::move(from);
        double t = 0;
        for (engine::Duration passed{}; passed < total; passed += kFrame) {
            Step();
            t += engine::ToSeconds(kFrame);
            for (std::size_t i = 0; i < tiles.size(); ++i) {
                const std::string now = StateOf(tiles[i]->GameObject());
                if (now != last[i])
                    out.push_back({static_cast<int>(i), now, t});
                last[i] = now;
            }
            // Checked after the tiles were compared, so changes in the frame that meets the
            // condition are still in the result.
            if (until && until())
                break;
        }
        return out;
    }
    static std::vector<std::string> Of(const std::vector<Entered>& entered, int tile) {
        std::vector<std::string> out;
        for (const Entered& e : entered)
            if (e.tile == tile)
                out.push_back(e.state);
        return out;
    }
    // The popup under the canvas, drawn after half a second.
    void Snapshot(engine::GameObject& root, const char* file) {
        // Pictures are made just for tests that asked for an offscreen renderer; for the others
        // this returns at once and no time passes.
        if (renderer == nullptr)
            return;
        // Content opened through the popup host may have no parent and would not be drawn with the
        // canvas. Roots from Show already sit there and are left alone. KeepWorld::No lets the
        // popup take its place relative to the canvas.
        if (root.Transform().Parent() == nullptr)
            root.Transform().SetParent(&ui.canvasObject->Transform(), engine::KeepWorld::No);
        StepFor(engine::Seconds(0.5));
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / file));
    }

    UiRoot ui;
    RecordingGoodsAdapter goods;
    RecordingSounds sounds;
    // Null until a test sets it from UseOffscreenRenderer; Snapshot relies on this.
    engine::SdlRenderer* renderer = nullptr;
};

}  // namespace

// --- the tiles ------------------------------------------------------------

TEST_F(OfferViewsTest, TheAppsPopupShowsTheSnakeWindowPricesRibbonsAndOneLiveButton) {
    renderer = UseOffscreenRenderer(960, 640);
    IncrementalOffersController& offers = Controller();
    // Five steps at step 3 with three tiles: the window covers offers 3, 4 and 0, so it wraps past
    // the end of the ladder and shows one offer of each look: current, ahead and behind.
    OfferZones::Zone zone = Steps({0, 4.99f, 7, 7, 1.99f}, 3);
    // Offer 2 lies outside the window 3, 4, 0, so its full cost shows up on no tile; offer 3 on
    // the first tile is the one whose ribbon is read below.
    zone.steps[2].fullCost = 10;
    zone.steps[3].fullCost = 8;
    ASSERT_TRUE(Open(offers, zone));
    engine::GameObject* content = Content(popups);
    ASSERT_NE(content, nullptr);
    // Gives the opened popup frames to start, bind its tiles and settle their animators before the
    // looks are read.
    StepFrames(2);
    std::vector<OfferView*> tiles = Tiles(*content);
    ASSERT_EQ(tiles.size(), 3u);
    EXPECT_EQ(Shown(tiles), (std::vector<int32_t>{3, 4, 0})) << "(step + i) mod 5";
    EXPECT_EQ(Looks(tiles),
              (std::vector<std::string>{"IdleAwaiting", "IdleLocked", "IdleClaimed"}));
    EXPECT_EQ(Live(tiles), (std::vector<bool>{true, false, false}));
    // Without a store in this test the price is built from the step's cost: 7 gives "$7" with no
    // decimals, 1.99 keeps both, and 0 turns into "FREE".
    EXPECT_EQ(tiles[0]->buttonText->GetText(), "$7");
    EXPECT_EQ(tiles[1]->buttonText->GetText(), "$1.99");
    EXPECT_EQ(tiles[2]->buttonText->GetText(), "FREE");
    // 8 with 7 is 12.5 %: the half goes to the even 12.
    EXPECT_EQ(tiles[0]->discountAmount->GetText(), "12%\n<size=24>OFF");
    EXPECT_TRUE(tiles[0]->discountBackgroundImage->GameObject().ActiveSelf());
    EXPECT_FALSE(tiles[1]->discountBackgroundImage->GameObject().ActiveSelf()) << "no full cost";
    ASSERT_EQ(goods.populated.size(), 3u) << "each tile places its goods through the adapter";
    // The goods of the first tile must land in that tile's own container, so a mixed-up binding
    // between tiles would show here.
    EXPECT_EQ(goods.populated[0].container, &tiles[0]->goodsContainer->GameObject().Transform());
    EXPECT_EQ(goods.populated[0].location, std::nullopt);
    EXPECT_NE(tiles[0]->backgroundImage->Sprite(), nullptr) << "the skin's \"offer_bg\"";
    Snapshot(*content, "incremental-snake.png");
}

TEST_F(OfferViewsTest, APricedTileShowsTheStoresPriceOfItsStepsPackage) {
    // Created before the template is shown and never passed to it: its existence is enough for the
    // tiles to ask it for prices. It has to outlive the tiles' binding, so it is declared first.
    EuroPrices purchasing;
    std::shared_ptr<IncrementalOffer> model;
    engine::GameObject* root =
        Show("IncrementalOffers/CheckmarksPopup", Steps({0, 4.99f, 10, 0}, 0), model);
    ASSERT_NE(root, nullptr);
    std::vector<OfferView*> tiles = Tiles(*root);
    // A step that costs 0 never reaches the store. Of the four steps, 0 and 3 are free, so `asked`
    // holds just the questions for steps 1 and 2.
    EXPECT_EQ(tiles[0]->buttonText->GetText(), "FREE");
    EXPECT_EQ(tiles[1]->buttonText->GetText(), "4,99 €");
    // The package is the first value of the step's zone action.
    EXPECT_EQ(purchasing.asked, (std::vector<std::string>{"4.99 io_step_1", "10 io_step_2"}));
}

TEST_F(OfferViewsTest, ClaimedTilesLookLockedOnlyWhereTheTemplateSaysSo) {
    renderer = UseOffscreenRenderer(960, 640);
    // Runs the same popup twice, with the flag on and off. Only the look of claimed tiles may
    // differ between the runs; buttons and prices are checked with the same values in both.
    for (const bool locked : {true, false}) {
        SCOPED_TRACE(locked);
        std::shared_ptr<IncrementalOffer> model;
        engine::GameObject* root =
            Show("IncrementalOffers/CheckmarksPopup", Steps({1, 4.99f, 10, 0}, 2), model);
        ASSERT_NE(root, nullptr);
        // The shipped checkmarks template keeps the claimed look; set the
        // flag as another template would, and bind again.
        auto* checkmarks =
            root->GetComponentInChildren<IncrementalOffers::CheckmarksTemplateView>();
        checkmarks->claimedOffersVisuallyLocked = locked;
        checkmarks->Initialize();
        // Initialize sets the new looks, and the animators need frames to reach them.
        StepFrames(2);
        std::vector<OfferView*> tiles = Tiles(*root);
        ASSERT_EQ(tiles.size(), 4u);
        const std::string claimed = locked ? "IdleLocked" : "IdleClaimed";
        // At step 2 of four, offers 0 and 1 are behind, 2 is current and 3 is ahead. With the flag
        // on, the first two look the same as the last.
        EXPECT_EQ(Looks(tiles),
                  (std::vector<std::string>{claimed, claimed, "IdleAwaiting", "IdleLocked"}));
        EXPECT_EQ(Live(tiles), (std::vector<bool>{false, false, true, false}));
        EXPECT_EQ(tiles[1]->buttonText->GetText(), "$4.99");
        EXPECT_EQ(tiles[3]->buttonText->GetText(), "FREE");
        if (!locked)
            Snapshot(*root, "incremental-checkmarks.png");
        // The root is destroyed and a frame run, so the next round starts with an empty canvas.
        engine::Destroy(root);
        StepFrames(1);
    }
}

TEST_F(OfferViewsTest, ASecondClickWithinTheProtectionDoesNothingAndDisablingTheTileEndsIt) {
    std::shared_ptr<IncrementalOffer> model;
    engine::GameObject* root =
        Show("IncrementalOffers/CheckmarksPopup", Steps({1, 2, 3, 4}, 1), model);
    ASSERT_NE(root, nullptr);
    IncrementalOffersController& offers = Controller();
    // At step 1 the second tile holds the current offer, the one whose button is live.
    OfferView* tile = Tiles(*root)[1];
    // The message fake must know the zone under "io", the same id that appears in the recorded
    // "buy io 1".
    messages.zones["io"] = model->IZone;
    ASSERT_TRUE(tile->button->Click());
    EXPECT_EQ(messages.redeemed, (std::vector<std::string>{"buy io 1"}));
    EXPECT_TRUE(tile->IsClickProtectionActive());
    // The purchase ends unsuccessfully: the controller is free again, the
    // tile is not.
    offers.OnPurchaseOrClaimEnded(false);
    StepFor(engine::Seconds(2));
    // Calls the handler itself rather than pressing the button, so the button's own state plays no
    // part. Two of the five seconds have passed and the controller is free again, which leaves the
    // tile's protection as the reason nothing is bought.
    tile->OnButtonClick();
    EXPECT_EQ(messages.redeemed.size(), 1u) << "within 5 s";
    // Off and on again without a frame between them: the protection must end in the disabling
    // itself, not in some later update.
    tile->GameObject().SetActive(false);
    tile->GameObject().SetActive(true);
    EXPECT_FALSE(tile->IsClickProtectionActive()) << "disabling the tile ended the protection";
    tile->OnButtonClick();
    EXPECT_EQ(messages.redeemed, (std::vector<std::string>{"buy io 1", "buy io 1"}));
    offers.OnPurchaseOrClaimEnded(false);
    // Counted from the accepted click just above, which started a new protection; 5.1 s is just
    // past its 5 s.
    StepFor(engine::Seconds(5.1));
    EXPECT_FALSE(tile->IsClickProtectionActive()) << "5 s of game time";
    // The Locked tile's button is dead.
    EXPECT_FALSE(Tiles(*root)[2]->button->Click());
    EXPECT_EQ(messages.redeemed.size(), 2u);
}

TEST_F(OfferViewsTest, RemovingTheExternalGoodHidesItsBoxOnEveryTile) {
    IncrementalOffersController& offers = Controller();
    ASSERT_TRUE(Open(offers, Steps({1, 2, 3}, 0)));
    std::shared_ptr<IncrementalOffer> model = offers.GetModel("FBB");
    offers.DesignateOfferExternalGood(model, "C", -1);
    // The same step again rebinds the window, now with the designated good.
    model->UpdateModel(Steps({1, 2, 3}, 0).Make());
    std::vector<OfferView*> tiles = Tiles(*Content(popups));
    // The new good appears on the tiles only after the flow started by the update has rebound
    // them, so the test waits for the last tile, at most 5 s, before checking all of them.
    ASSERT_TRUE(StepUntil([&] { return tiles[2]->externalGoodContainer->ActiveSelf(); }, 5s));
    for (OfferView* tile : tiles) {
        EXPECT_TRUE(tile->externalGoodContainer->ActiveSelf());
        EXPECT_EQ(tile->externalGoodQuantity->GetText(), "100");
    }
    // No frame is stepped before the check: the boxes must be hidden by the call itself.
    offers.RemoveExternalGood(model);
    for (OfferView* tile : tiles)
        EXPECT_FALSE(tile->externalGoodContainer->ActiveSelf());
}

// --- the small views ------------------------------------------------------

TEST_F(OfferViewsTest, TheCounterAndTheTimerShowOnlyWithTheirLimits) {
    struct Case {
        // The pair is (uses so far, most uses). With three steps to a cycle, {3, 9} means 3 cycles
        // in all and 1 used up, hence "Available 2/3"; {6, 9} later leaves 1 of 3.
        std::optional<std::pair<int32_t, int32_t>> useLimit;
        std::optional<int64_t> expires;
        bool counter;
        bool timer;
    };
    for (const Case& c : {Case{std::nullopt, std::nullopt, false, false},
                          Case{std::pair{3, 9}, OfferZones::kClockStart + 2 * 86400, true, true}}) {
        std::shared_ptr<IncrementalOffer> model;
        OfferZones::Zone zone = Steps({1, 2, 3}, 0);
        zone.useLimit = c.useLimit;
        zone.expires = c.expires;
        engine::GameObject* root = Show("IncrementalOffers/CheckmarksPopup", zone, model);
        ASSERT_NE(root, nullptr);
        // Looked up with inactive objects included, since in the first case both views are
        // expected to be switched off.
        auto* counter = root->GetComponentInChildren<IncrementalOffers::AvailabilityView>(
            engine::IncludeInactive::Yes);
        auto* timer = root->GetComponentInChildren<IncrementalOffers::TimerView>(
            engine::IncludeInactive::Yes);
        EXPECT_EQ(counter->GameObject().ActiveSelf(), c.counter);
        EXPECT_EQ(timer->GameObject().ActiveSelf(), c.timer);
        if (c.counter) {
            EXPECT_EQ(counter->availabilityText->GetText(), "Available 2/3");
            // The step stays the same and just the use count moves from 3 to 6. The counter's text
            // is read at once, so it must follow the model's update without waiting for a frame.
            model->UpdateModel([&] {
                OfferZones::Zone next = zone;
                next.useLimit = std::pair{6, 9};
                return next.Make();
            }());
            EXPECT_EQ(counter->availabilityText->GetText(), "Available 1/3");
            EXPECT_EQ(timer->timerText->GetText(), "") << "no text until the first change";
            // 172805 seconds are two days and five seconds; the text keeps the whole days and
            // drops the rest.
            model->OnRemainingTimeChanged.Invoke(2 * 86400 + 5);
            EXPECT_EQ(timer->timerText->GetText(), "2 Days");
        }
        engine::Destroy(root);
        StepFrames(1);
    }
}

TEST_F(OfferViewsTest, TheBannersFreeLabelFollowsTheCurrentStep) {
    IncrementalOffersController& offers = Controller();
    struct Case {
        float cost;
        int32_t action;
        bool shown;
    };
    // The cases show that two conditions count: the step must cost 0 and its action must allow the
    // label. Cost 0 with action 62 hides it, and a cost of 1 hides it even with action 18, which
    // shows it when free.
    for (const Case& c : {Case{0, 2, true}, Case{0, 18, true}, Case{0, 62, false},
                          Case{4.99f, 2, false}, Case{1, 18, false}}) {
        SCOPED_TRACE(std::to_string(c.cost) + " " + std::to_string(c.action));
        std::shared_ptr<IMSInteractionZone> zone = Steps({c.cost, 0}, 0, {c.action, 2}).Make();
        // Zone and model must both be in place before the banner view is initialized, because the
        // banner names its offer just by the child id "io".
        messages.zones["io"] = zone;
        offers.GetOrAddModel(*zone)->SetModelData(zone);
        IMSInteractionZone::Fields fields;
        fields.id = "banner";
        fields.templateId = "FBM";
        fields.childIds = std::vector<std::string>{"io"};
        auto banner = std::make_shared<IMSInteractionZone>(std::move(fields));

        engine::GameObject& object = *engine::GameObject::Create("Banner");
        // The label sits two levels below the view, so a search through direct children alone
        // would miss it.
        engine::GameObject& deep = *engine::GameObject::Create("Deep", &object.Transform());
        engine::GameObject& label = *engine::GameObject::Create("FreeContainer", &deep.Transform());
        // Starts in the opposite of the expected state, so the check after Initialize passes only
        // if the view really set it.
        label.SetActive(!c.shown);
        auto& view = object.AddComponent<IncrementalOffersBannerView>();
        view.Initialize(banner);
        EXPECT_EQ(label.ActiveSelf(), c.shown);
        // The next step is a free purchase: the label follows the redemption.
        offers.GetModel("FBB")->UpdateModel(Steps({c.cost, 0}, 1, {c.action, 2}).Make());
        EXPECT_TRUE(label.ActiveSelf());
        engine::Destroy(&object);
        StepFrames(1);
    }
}

TEST_F(OfferViewsTest, DestroyingThePopupTellsTheControllerOnceWithoutAManualClose) {
    IncrementalOffersController& offers = Controller();
    ASSERT_TRUE(Open(offers, Steps({1, 2, 3}, 0)));
    std::shared_ptr<IncrementalOffer> model = offers.GetModel("FBB");
    // Makes sure the bundle is held while the popup is open; otherwise finding it gone later would
    // prove nothing.
    ASSERT_NE(offers.ViewManager().GetBundleFromDictionary(kSkinBundle), nullptr);
    // The content is destroyed directly, without the close button or the popup host. The view has
    // to report its own end to the controller, and the controller must not ask the host to close
    // what is already gone.
    engine::Destroy(Content(popups));
    StepFrames(2);
    EXPECT_EQ(offers.ViewManager().GetBundleFromDictionary(kSkinBundle), nullptr)
        << "the controller's close released the bundle";
    EXPECT_EQ(popups.closes, 0) << "not closed again";

    // The close button: one manual close for two presses.
    ASSERT_TRUE(Open(offers, Steps({1, 2, 3}, 0)));
    auto* view = Content(popups)->GetComponent<IncrementalOffersView>();
    engine::Button* close = view->closeButtonImage->GameObject().GetComponent<engine::Button>();
    ASSERT_NE(close, nullptr);
    StepFrames(1);
    // Both presses come in the same frame, before the close has run, so the second finds the view
    // still there. ClosedManually is set by then, and just one close reaches the host.
    close->Click();
    close->Click();
    EXPECT_TRUE(view->ClosedManually());
    StepFrames(2);
    EXPECT_EQ(popups.closes, 1);
    EXPECT_FALSE(offers.ViewManager().IsPopupOpen(*model));
}

// --- the templates --------------------------------------------------------

TEST_F(OfferViewsTest, TheSameStepAgainClaimsAndOpensTheSameTileWithoutAMove) {
    std::shared_ptr<IncrementalOffer> model;
    // The step before and after the update is 1, so tile 1 is both the offer just claimed and the
    // next one to open.
    OfferZones::Zone zone = Steps({1, 2, 3, 4}, 1);
    engine::GameObject* root = Show("IncrementalOffers/CheckmarksPopup", zone, model);
    ASSERT_NE(root, nullptr);
    std::vector<OfferView*> tiles = Tiles(*root);
    int completed = 0;
    root->GetComponentInChildren<IncrementalOffers::CheckmarksTemplateView>()
        ->AnimationFlowCompletedEvent.Add([&] { ++completed; });
    // Read before the update and passed to Watch; without it "AwaitingToClaimed", which starts
    // during the update, would be missing from the list.
    const std::vector<std::string> before = Looks(tiles);
    model->UpdateModel(zone.Make());
    // Ends at the completion event, with 3 s as the upper bound.
    std::vector<Entered> entered = Watch(
        tiles, engine::Seconds(3), [&] { return completed > 0; }, before);
    EXPECT_EQ(completed, 1);
    // The claimed idle is asked for and replaced in the same frame by the
    // opening.
    EXPECT_EQ(Of(entered, 1), (std::vector<std::string>{"AwaitingToClaimed", "LockedToAwaiting"}));
    for (int other : {0, 2, 3})
        EXPECT_TRUE(Of(entered, other).empty()) << other;
    // Two sounds for the claim and one for the opening. The snake's redemption has "BoxMove"
    // between them; its absence here shows that nothing moved.
    EXPECT_EQ(sounds.Box(),
              (std::vector<std::string>{"BoxAwardedTrail", "BoxButtonV", "BoxUnlock"}));
    ASSERT_EQ(goods.claims.size(), 1u);
    EXPECT_TRUE(goods.claims[0].playAnimation);
    EXPECT_EQ(Live(tiles), (std::vector<bool>{false, true, false, false}));
}

TEST_F(OfferViewsTest, ANewCycleLocksEveryCheckmarkAndWaitsTheResetTime) {
    std::shared_ptr<IncrementalOffer> model;
    // Step 3 is the last of four, so the update to step 0 means a finished cycle rather than a
    // normal advance.
    OfferZones::Zone zone = Steps({1, 2, 3, 4}, 3);
    engine::GameObject* root = Show("IncrementalOffers/CheckmarksPopup", zone, model);
    ASSERT_NE(root, nullptr);
    std::vector<OfferView*> tiles = Tiles(*root);
    // -1 stands for "not completed yet" and also keeps the loop below running.
    double completedAt = -1;
    double t = 0;
    // The event fires while a frame is stepped, before `t` is advanced, so this time lies one
    // kFrame behind the times put on the entered states. The tolerance of the check below covers
    // that.
    root->GetComponentInChildren<IncrementalOffers::CheckmarksTemplateView>()
        ->AnimationFlowCompletedEvent.Add([&] { completedAt = t; });
    std::vector<std::string> before = Looks(tiles);
    model->UpdateModel(Steps({1, 2, 3, 4}, 0).Make());
    std::vector<Entered> entered;
    for (int frame = 0; frame < 240 && completedAt < 0; ++frame) {
        // A total of one kFrame makes Watch step exactly one frame. Passing on the looks of the
        // round before joins the single frames into one unbroken record that starts before the
        // update.
        std::vector<Entered> now = Watch(tiles, kFrame, {}, before);
        before = Looks(tiles);
        t += engine::ToSeconds(kFrame);
        // Each Watch call counts time from zero, so its `at` is replaced with the running time of
        // this loop.
        for (Entered e : now) {
            e.at = t;
            entered.push_back(e);
        }
    }
    ASSERT_GE(completedAt, 0);
    double lockedAt = -1;
    for (int i = 0; i < 4; ++i) {
        const std::vector<std::string> states = Of(entered, i);
        EXPECT_NE(std::find(states.begin(), states.end(), "Reactivation"), states.end()) << i;
        EXPECT_EQ(std::find(states.begin(), states.end(), "LockedToAwaiting"), states.end())
            << "no opening of the first offer";
    }
    // Takes the earliest lock of any tile; the reset time is counted from there.
    for (const Entered& e : entered)
        if (e.state == "Reactivation" && lockedAt < 0)
            lockedAt = e.at;
    // resetAnimDuration 0.5 s after the locks start.
    EXPECT_NEAR(completedAt - lockedAt, 0.5, 0.05);
    EXPECT_EQ(Live(tiles), (std::vector<bool>{true, false, false, false}))
        << "the new first step's button is live";
    ASSERT_TRUE(tiles[0]->button->Click());
    EXPECT_EQ(messages.redeemed.size(), 1u);
}

TEST_F(OfferViewsTest, TheLastCycleClosesThePopupAfterTheCompletionEvent) {
    IncrementalOffersController& offers = Controller();
    OfferZones::Zone zone = Steps({1, 2, 3}, 2);
    // Two of three uses are spent at step 2, so the cycle now running is the last one.
    zone.useLimit = std::pair{2, 3};
    ASSERT_TRUE(Open(offers, zone));
    std::shared_ptr<IncrementalOffer> model = offers.GetModel("FBB");
    ASSERT_EQ(model->RemainingCycles, 1);
    auto* snake = Content(popups)->GetComponentInChildren<IncrementalOffers::SnakeTemplateView>();
    ASSERT_NE(snake, nullptr);
    StepFrames(2);
    // Collects the number of closes at each completion. Exactly {0} therefore proves two things:
    // the event came once, and the popup was still open when it did.
    std::vector<int> closesAtCompletion;
    snake->AnimationFlowCompletedEvent.Add([&] { closesAtCompletion.push_back(popups.closes); });
    OfferZones::Zone spent = Steps({1, 2, 3}, 0);
    // All three uses are spent and the step is back at 0, so no further cycle can start and the
    // popup has to close by itself.
    spent.useLimit = std::pair{3, 3};
    model->UpdateModel(spent.Make());
    ASSERT_TRUE(StepUntil([&] { return popups.closes > 0; }, 5s));
    EXPECT_EQ(closesAtCompletion, std::vector<int>{0}) << "the event comes before the close";
    EXPECT_EQ(popups.closes, 1);
}

TEST_F(OfferViewsTest, TheScrollingStripAlignsInnerChildrenAndBumpsOnMiddleMoves) {
    renderer = UseOffscreenRenderer(960, 640);
    std::shared_ptr<IncrementalOffer> model;
    engine::GameObject* root =
        Show("IncrementalOffers/ScrollingPopup", Steps({1, 2, 3, 4, 5, 6}, 0), model);
    ASSERT_NE(root, nullptr);
    auto* strip = root->GetComponentInChildren<IncrementalOffers::ScrollingTemplateView>();
    ASSERT_NE(strip, nullptr);
    engine::RectTransform& container = *strip->offerViewsContainer;
    ASSERT_EQ(container.ChildCount(), 6);
    // The strip's target position for a step. Steps 0 and 5 share the positions of their inner
    // neighbours 1 and 4, so the strip does not scroll past its ends. From 1 to 2 the strip moves
    // left by 216, so x falls as the step rises.
    const auto x = [&](int step) { return strip->GetNewScrollPosition(step).x; };
    EXPECT_FLOAT_EQ(x(0), x(1));
    EXPECT_FLOAT_EQ(x(4), x(5));
    EXPECT_FLOAT_EQ(x(1) - x(2), 216) << "one tile and its spacing a step";
    EXPECT_FLOAT_EQ(container.LocalPosition().x, x(0)) << "placed at once on the first step";

    struct Move {
        int from;
        int to;
        bool bump;
    };
    // Moves forward between inner steps overshoot. 4 to 5 and 1 to 0 have equal start and target,
    // so nothing should move, and 2 to 1 goes backward without a bump.
    for (const Move& m : {Move{1, 2, true}, Move{2, 3, true}, Move{3, 4, true}, Move{4, 5, false},
                          Move{2, 1, false}, Move{1, 0, false}}) {
        SCOPED_TRACE(std::to_string(m.from) + " to " + std::to_string(m.to));
        // Places the strip at once, so each move starts from a known position whatever the move
        // before did.
        strip->InitializeAtChildIndex(m.from);
        const float start = container.LocalPosition().x;
        const float target = x(m.to);
        auto moving = strip->AnimateMoveToNextOffer(m.to);
        // The furthest the strip got past its target, measured in the direction of travel. From 1
        // to 2 the target is 216 to the left and the direction is -1: a strip 3 units left of the
        // target gives (-3) * (-1) = 3, while one still short of it gives a negative number, which
        // max ignores.
        float beyond = 0;
        const float direction = target < start ? -1.0f : 1.0f;
        for (int frame = 0; frame < 90 && !moving.Completed(); ++frame) {
            Step();
            beyond = std::max(beyond, (container.LocalPosition().x - target) * direction);
        }
        ASSERT_TRUE(moving.Completed());
        EXPECT_NEAR(container.LocalPosition().x, target, 0.01f);
        if (m.bump)
            EXPECT_GT(beyond, 0.5f) << "the punch pushes past the target";
        else
            EXPECT_LE(beyond, 0.01f);
    }
    Snapshot(*root, "incremental-scrolling.png");
}

TEST_F(OfferViewsTest, TheScrollingResetLocksTheViewsFromTheLastAndOpensTheFirst) {
    std::shared_ptr<IncrementalOffer> model;
    // Four tiles of the six: the last two are switched off before the
    // template starts, so that it binds four views.
    Controller();
    // Does by hand what Show does, because two tiles have to be switched off after the template is
    // created and before the model is handed over and frames run.
    model = std::make_shared<IncrementalOffer>();
    ASSERT_TRUE(model->SetModelData(Steps({1, 2, 3, 4}, 3).Make()));
    std::shared_ptr<engine::Template> popup = LoadTemplate("IncrementalOffers/ScrollingPopup");
    engine::GameObject* root = popup->Instantiate(&ui.canvasObject->Transform());
    std::vector<OfferView*> all = Tiles(*root);
    all[4]->GameObject().SetActive(false);
    all[5]->GameObject().SetActive(false);
    for (auto* receiver : root->GetComponentsInChildren<IncrementalOffers::IModelReceiver>(
             engine::IncludeInactive::Yes))
        receiver->InitializeModel(model);
    StepFrames(2);
    auto* strip = root->GetComponentInChildren<IncrementalOffers::ScrollingTemplateView>();
    ASSERT_EQ(strip->OfferViews().size(), 4u);
    std::vector<OfferView*> tiles(all.begin(), all.begin() + 4);
    bool completed = false;
    strip->AnimationFlowCompletedEvent.Add([&] { completed = true; });
    model->UpdateModel(Steps({1, 2, 3, 4}, 0).Make());
    // Watched from the looks after the update, so a claim that began during it is not listed. That
    // does no harm here: just the locks and the opening are read from the record.
    std::vector<Entered> entered = Watch(tiles, engine::Seconds(5), [&] { return completed; });
    ASSERT_TRUE(completed);
    std::vector<std::pair<int, double>> locks;
    double opened = -1;
    double lastLock = 0;
    for (const Entered& e : entered) {
        if (e.state == "Reactivation")
            locks.push_back({e.tile, e.at});
        if (e.state == "LockedToAwaiting" && e.tile == 0)
            opened = e.at;
    }
    // One lock per bound view. They run 3, 2, 1, 0 with 0.25 s between neighbours, so the last
    // starts about 0.75 s after the first.
    ASSERT_EQ(locks.size(), 4u);
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(locks[static_cast<std::size_t>(i)].first, 3 - i) << "from the fourth down";
        if (i > 0)
            EXPECT_NEAR(locks[static_cast<std::size_t>(i)].second -
                            locks[static_cast<std::size_t>(i - 1)].second,
                        0.25, 0.02);
        lastLock = locks[static_cast<std::size_t>(i)].second;
    }
    // Unlike the checkmarks' reset, which never plays the opening, this one opens the first view,
    // and not before the last lock has started. `opened` stays -1 if no opening was seen, which
    // fails this check too.
    EXPECT_GT(opened, lastLock) << "view 0 opens after the reset";
    EXPECT_NEAR(strip->offerViewsContainer->LocalPosition().x, strip->GetNewScrollPosition(1).x,
                0.01f)
        << "back at child 1";
    EXPECT_EQ(Live(tiles), (std::vector<bool>{true, false, false, false}));
}

TEST_F(OfferViewsTest, ChecksTemplateIndexesFromTheServerData) {
    // More offers than views: the four views are bound, the fifth offer is
    // not, and its redemption flow skips the missing view.
    std::shared_ptr<IncrementalOffer> model;
    // The current offer is number 4 and the template's tiles end at index 3, so the offer being
    // redeemed has no tile.
    OfferZones::Zone zone = Steps({1, 2, 3, 4, 5}, 4);
    engine::GameObject* root = Show("IncrementalOffers/CheckmarksPopup", zone, model);
    ASSERT_NE(root, nullptr);
    EXPECT_TRUE(Logs().Contains("has 4 offer views for 5 offers"));
    std::vector<OfferView*> tiles = Tiles(*root);
    EXPECT_EQ(Shown(tiles), (std::vector<int32_t>{0, 1, 2, 3}));
    bool completed = false;
    root->GetComponentInChildren<IncrementalOffers::CheckmarksTemplateView>()
        ->AnimationFlowCompletedEvent.Add([&] { completed = true; });
    // The redemption has no view to claim or open. The flow must still reach its completion event,
    // or whatever waits for it would hang.
    model->UpdateModel(zone.Make());
    ASSERT_TRUE(StepUntil([&] { return completed; }, 3s));
    EXPECT_TRUE(Logs().Contains("no offer view at index 4"));
    engine::Destroy(root);
    StepFrames(1);

    // A snake over an empty ladder binds nothing.
    auto empty = std::make_shared<IncrementalOffer>();
    OfferZones::Zone none = Zone();
    none.steps.clear();
    empty->SetModelData(none.Make());
    std::shared_ptr<engine::Template> popup =
        LoadTemplate("IncrementalOffers/IncrementalOffersPopup");
    ASSERT_NE(popup, nullptr);
    engine::GameObject* snakeRoot = popup->Instantiate(&ui.canvasObject->Transform());
    for (auto* receiver : snakeRoot->GetComponentsInChildren<IncrementalOffers::IModelReceiver>(
             engine::IncludeInactive::Yes))
        receiver->InitializeModel(empty);
    StepFrames(2);
    EXPECT_TRUE(Logs().Contains("snake has no offers"));
    // The popup's three tiles exist but none was given an offer; taking step + i modulo zero
    // offers has no result, so the snake has to stop before computing its window.
    EXPECT_EQ(Shown(Tiles(*snakeRoot)), (std::vector<int32_t>{-1, -1, -1}));
}

TEST_F(OfferViewsTest, TheSnakeHidesTheViewsPastTheUsesLeft) {
    struct Case {
        std::optional<std::pair<int32_t, int32_t>> useLimit;  // (count, max)
        std::vector<bool> active;
    };
    Controller();
    std::shared_ptr<engine::Template> tile = LoadTemplate("IncrementalOffers/IncrementalOfferView");
    ASSERT_NE(tile, nullptr);
    // Uses left decide how many of the four views stay on: 8 - 6 = 2 keeps the first two, 8 - 4 =
    // 4 keeps all, and with no limit nothing is hidden.
    for (const Case& c : {Case{std::pair{6, 8}, {true, true, false, false}},
                          Case{std::pair{4, 8}, {true, true, true, true}},
                          Case{std::nullopt, {true, true, true, true}}}) {
        OfferZones::Zone zone = Steps({1, 2, 3, 4, 5}, 3);
        zone.useLimit = c.useLimit;
        auto model = std::make_shared<IncrementalOffer>();
        ASSERT_TRUE(model->SetModelData(zone.Make()));
        engine::GameObject& root =
            *engine::GameObject::Create("Snake", &ui.canvasObject->Transform(), true);
        // A snake built by hand with four tiles instead of the popup's three. The tiles are added
        // before the model is handed over and frames run, so the snake finds all four when it
        // binds.
        auto& snake = root.AddComponent<IncrementalOffers::SnakeTemplateView>();
        for (int i = 0; i < 4; ++i)
            tile->Instantiate(&root.Transform());
        for (auto* receiver : root.GetComponentsInChildren<IncrementalOffers::IModelReceiver>(
                 engine::IncludeInactive::Yes))
            receiver->InitializeModel(model);
        StepFrames(2);
        EXPECT_EQ(snake.ViewsCount(), 4);
        std::vector<bool> active;
        for (OfferView* view : Tiles(root))
            active.push_back(view->GameObject().ActiveSelf());
        EXPECT_EQ(active, c.active);
        // Hidden views are still bound: (3 + i) mod 5 gives 3, 4, 0, 1 in every case, whatever the
        // limit.
        EXPECT_EQ(Shown(Tiles(root)), (std::vector<int32_t>{3, 4, 0, 1}));
        engine::Destroy(&root);
        StepFrames(1);
    }
}

TEST_F(OfferViewsTest, TheSnakesRedemptionClaimsMovesOpensAndBindsTheNextWindow) {
    IncrementalOffersController& offers = Controller();
    OfferZones::Zone zone = Steps({1, 2, 3, 4, 5}, 3);
    ASSERT_TRUE(Open(offers, zone));
    std::shared_ptr<IncrementalOffer> model = offers.GetModel("FBB");
    engine::GameObject* content = Content(popups);
    auto* snake = content->GetComponentInChildren<IncrementalOffers::SnakeTemplateView>();
    StepFrames(2);
    std::vector<OfferView*> tiles = Tiles(*content);
    engine::GameObject& snakeObject = snake->GameObject();
    // Times of the phases in game seconds, -1 until seen. The expected order is claim, move,
    // opening of tile 1, then the snake back in "Idle".
    double completedAt = -1, movedAt = -1, idleAt = -1;
    double t = 0;
    snake->AnimationFlowCompletedEvent.Add([&] { completedAt = t; });
    // Drops what the opening of the popup played, so the list below holds the sounds of this flow
    // alone.
    sounds.played.clear();
    std::vector<std::string> before = Looks(tiles);
    model->UpdateModel(Steps({1, 2, 3, 4, 5}, 4).Make());
    std::vector<Entered> entered;
    // The snake's own animator is followed beside the tiles' because the move belongs to it.
    // Reading the baseline after the update loses nothing, as the move starts about half a second
    // later.
    std::string snakeState = StateOf(snakeObject);
    for (int frame = 0; frame < 300 && completedAt < 0; ++frame) {
        std::vector<Entered> now = Watch(tiles, kFrame, {}, before);
        before = Looks(tiles);
        t += engine::ToSeconds(kFrame);
        for (Entered e : now) {
            e.at = t;
            entered.push_back(e);
        }
        const std::string state = StateOf(snakeObject);
        if (state != snakeState && state == "MoveAllOffers")
            movedAt = t;
        if (state != snakeState && state == "Idle")
            idleAt = t;
        snakeState = state;
    }
    ASSERT_GE(completedAt, 0);
    EXPECT_EQ(sounds.Box(),
              (std::vector<std::string>{"BoxAwardedTrail", "BoxButtonV", "BoxMove", "BoxUnlock"}));
    EXPECT_EQ(Of(entered, 0).front(), "AwaitingToClaimed");
    double openedAt = -1;
    // Before the move tile 1 holds offer 4, the next current one, so the opening plays there and
    // not on tile 0. With the claim taking 0.5 s and the move 0.6 s, it starts about 1.1 s in.
    for (const Entered& e : entered)
        if (e.tile == 1 && e.state == "LockedToAwaiting")
            openedAt = e.at;
    ASSERT_GT(movedAt, 0);
    EXPECT_NEAR(movedAt, 0.5, 0.05) << "after the claim's 0.5 s";
    EXPECT_NEAR(openedAt - movedAt, 0.6, 0.05) << "\"MoveAllOffers\" played to its end";
    // The snake returns to "Idle" only after the opening has begun. Going back puts the tiles at
    // their old places, so it belongs together with binding them to the next window.
    EXPECT_GT(idleAt, openedAt);
    // Bound anew for step 4: (4 + i) mod 5 gives 4, 0, 1. Offer 4, which opened on tile 1, is now
    // on tile 0 and waiting, and the wrapped offers 0 and 1 lie behind the current step and look
    // claimed.
    EXPECT_EQ(Shown(tiles), (std::vector<int32_t>{4, 0, 1}));
    EXPECT_EQ(Looks(tiles),
              (std::vector<std::string>{"IdleAwaiting", "IdleClaimed", "IdleClaimed"}));
    EXPECT_EQ(Live(tiles), (std::vector<bool>{true, false, false}));
}
