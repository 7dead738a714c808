// The endless offers' tiles, small views, popup body and lobby banner on the
// engine's UI tree: tiles built in code as the templates lay them out, bound
// to offers made in code or to the chain that the real controller opens from
// the fixture's plan against the test content host; goods through the real
// goods list view; the banner through a real banner view and the injector
// registry; countdowns on the manual real-time clock.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "../EndlessOffersFixture.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/assets/Assets.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Destroy.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/views/QuarloGoodsListView.h"
#include "goods/views/QuarloGoodsListViewConfig.h"
#include "goods/views/QuarloGoodsViewManager.h"
#include "goods/views/RegisterGoodsViewTypes.h"
#include "messaging/IMSAction.h"
#include "messaging/IMSActionValue.h"
#include "messaging/IMSInteractionZone.h"
#include "messaging/IMSProgressFeatureModel.h"
#include "messaging/IMSUtilities.h"
#include "messaging/IMSViewLimit.h"
#include "messaging/banners/IMSBannerInjectorFactory.h"
#include "messaging/banners/QuarloIMSBannerView.h"
#include "offers/OfferModel.h"
#include "offers/views/EndlessOffersAvailabilityView.h"
#include "offers/views/EndlessOffersBannerInjector.h"
#include "offers/views/EndlessOffersBaseTemplateView.h"
#include "offers/views/EndlessOffersOfferView.h"
#include "offers/views/EndlessOffersOfferViewTimelineAnimator.h"
#include "offers/views/EndlessOffersSnakeTemplateView.h"
#include "offers/views/EndlessOffersTimerView.h"
#include "offers/views/EndlessOffersView.h"
#include "offers/views/OfferButtonView.h"
#include "offers/views/OfferCrossCostView.h"
#include "offers/views/OfferPercentageMoreView.h"
#include "offers/views/OnePlusTemplateView.h"
#include "offers/views/RegisterOffersViewTypes.h"
#include "platform/common/DateUtils.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/PointerInjector.h"
#include "support/RecordingAudio.h"
#include "support/UiTestHelpers.h"

namespace {

using namespace std::chrono_literals;
using EndlessOffers::OfferState;
using Json = engine::Json;

// A store that prices every package in euros and records what it was asked.
class EndlessStorePrices : public QuarloPurchasingController {
public:
    EndlessStorePrices() : QuarloPurchasingController(false, false) {}
    std::string GetLocalizedPrice(const std::string& priceUsd,
                                  const std::string& packageId) override {
        // The price is logged before the euro sign is added, so `asked` holds exactly the text the
        // caller passed. A 4.99 purchase with index 1 is logged as "4.99 pkg_1" while the caller
        // gets back "4.99 €".
        asked.push_back(priceUsd + " " + packageId);
        return priceUsd + " €";
    }
    // One entry per price request, in call order. A test can therefore tell both what was asked
    // and that nothing else was.
    std::vector<std::string> asked;
};

// A tile as the templates lay it out: the four buttons (video and bonus with
// their own texts), the goods and progress-goods lists, the progress box,
// the cross-cost and discount boxes and the "% MORE!" label.
struct Tile {
    // These pointers do not own what they point to; the objects live in the UI tree under `root`.
    // Once a test destroys `root`, the whole Tile is stale, which is why each loop pass builds a
    // new one.
    engine::GameObject* root = nullptr;
    EndlessOffers::OfferView* view = nullptr;
    // A sorted map, so Shown() lists the types in enum order whatever order the buttons were built
    // in.
    std::map<OfferType, OfferButtonView*> buttons;
    OfferCrossCostView* cross = nullptr;
    OfferPercentageMoreView* more = nullptr;
    engine::GameObject* progress = nullptr;

    // Uses at(), which works on a const map and throws for a type that has no button instead of
    // adding a null entry.
    engine::Text* CostText(OfferType type) const { return buttons.at(type)->_costText.Get(); }
    // The types whose button shows.
    std::vector<OfferType> Shown() const {
        // ActiveInHierarchy also takes the parents into account: a button that is switched on
        // inside a hidden tile does not count as shown. Expecting a one-element vector therefore
        // checks two things at once, that the right button shows and that the other three do not.
        std::vector<OfferType> shown;
        for (const auto& [type, button] : buttons)
            if (button->GameObject().ActiveInHierarchy())
                shown.push_back(type);
        return shown;
    }
    // The two boxes are siblings under the cross-cost view's object, so either can hide without
    // the other. Hiding that common parent makes both read as hidden.
    bool CrossShown() const { return cross->_crossCostContainer->ActiveInHierarchy(); }
    bool DiscountShown() const { return cross->_discountContainer->ActiveInHierarchy(); }
    // Reads the label even when its box is hidden, and then returns whatever text was last set.
    // Callers check CrossShown() first and compare the text only if the box shows; the discount
    // and "% MORE!" texts are used the same way.
    std::string CrossText() const { return std::string(cross->_crossCostText->GetText()); }
    std::string DiscountText() const { return std::string(cross->_discountText->GetText()); }
    // This badge has no separate container: its label sits on the view's own object, so it is that
    // object's activity that counts.
    bool MoreShown() const { return more->GameObject().ActiveInHierarchy(); }
    std::string MoreText() const { return std::string(more->_percentageText->GetText()); }
};

// Creates a UI object centred horizontally on its anchor, with `y` as the vertical offset.
// RectTransformOrNull() is dereferenced without a check, so the object has to be created with a
// rect transform. A test that needs tiles side by side moves them afterwards.
engine::GameObject* Child(engine::GameObject* parent, const char* name, float w = 200, float h = 60,
                          float y = 0) {
    engine::GameObject* child = engine::GameObject::Create(name, &parent->Transform(), true);
    child->RectTransformOrNull()->SetSizeDelta({w, h});
    child->RectTransformOrNull()->SetAnchoredPosition({0, y});
    return child;
}

// The text goes on a child of its own rather than on `parent`, so hiding the parent hides the
// label with it. The child's name matters where code later looks the label up by name, as with the
// banner's "TimerText".
engine::Text& Label(engine::GameObject* parent, const char* name, const char* text) {
    auto& label = Child(parent, name)->AddComponent<engine::Text>();
    label.SetText(text);
    return label;
}

class EndlessOfferViewsTest : public EndlessOffersTesting::EndlessOffersTest {
protected:
    // Swaps the base fixture's purchasing controller for the euro store before a test body runs.
    // The base SetUp() has to go first, since it is its purchasing controller that is replaced
    // here.
    void SetUp() override {
        EndlessOffersTest::SetUp();
        // Destroys the old controller before the new one is constructed, so the two do not exist
        // side by side.
        purchasing.reset();
        auto euros = std::make_unique<EndlessStorePrices>();
        // Taken before the move. Moving a unique_ptr hands over ownership without relocating the
        // object, so `prices` stays valid for as long as `purchasing` keeps this store.
        prices = euros.get();
        purchasing = std::move(euros);
        ui = MakeUi();
    }

    // Gives each list a config of its own, so changing one list's grid cannot affect another. The
    // grid of 3 by 1 has room for the one or two goods that the offers made here carry.
    static QuarloGoodsListView& GoodsList(engine::GameObject* parent, const char* name) {
        auto& list = Child(parent, name, 280, 80)->AddComponent<QuarloGoodsListView>();
        list.config = std::make_shared<QuarloGoodsListViewConfig>();
        list.config->gridDimensions = {3, 1};
        return list;
    }
    // Builds the hierarchy and wires the view's references by hand, as a loaded template would
    // have them. Nothing is bound yet: a test may still change formats or trigger names on the
    // result, and has to do so before Bind() if the first binding is to use them.
    Tile MakeTile() {
        Tile tile;
        tile.root = Child(ui.canvasObject, "Tile", 300, 420);
        tile.view = &tile.root->AddComponent<EndlessOffers::OfferView>();
        const std::pair<OfferType, const char*> kinds[] = {{OfferType::Purchase, "BUY"},
                                                           {OfferType::Exchange, "SWAP"},
                                                           {OfferType::Video, "WATCH"},
                                                           {OfferType::Bonus, "FREE"}};
        for (const auto& [type, text] : kinds) {
            // All four buttons lie at the same spot, 180 below the centre. Exactly one of them is
            // meant to show at a time, so the overlap does no harm.
            engine::GameObject* object = Child(tile.root, text, 200, 60, -180);
            object->AddComponent<engine::Image>();
            object->AddComponent<engine::Button>();
            auto& button = object->AddComponent<OfferButtonView>();
            // The starting text tells the two kinds of button apart. Purchase and exchange
            // overwrite "BUY" and "SWAP" with a cost, while video and bonus are expected to keep
            // "WATCH" and "FREE" as set here.
            button._costText = &Label(object, "Cost", text);
            // Becomes the sprite tag in front of an exchange's cost: with "2" here, a cost of 500
            // coins reads "<sprite=2>500".
            button._exchangeGoodTextIcon = "2";
            tile.buttons[type] = &button;
        }
        tile.view->_purchaseButton = tile.buttons[OfferType::Purchase];
        tile.view->_goodsExchangeButton = tile.buttons[OfferType::Exchange];
        tile.view->_rewardedVideoButton = tile.buttons[OfferType::Video];
        tile.view->_bonusClaimButton = tile.buttons[OfferType::Bonus];
        // Despite its name, `_goodsContainer` takes the goods list component itself, not the
        // "Rewards" object around it.
        tile.view->_goodsContainer = &GoodsList(Child(tile.root, "Rewards", 280, 80, 120), "Goods");
        tile.progress = Child(tile.root, "ProgressBox", 280, 80, 20);
        tile.view->_progressGoodsContainer = tile.progress;
        // The list is a child of the progress box, so switching the box off hides the list without
        // touching the list's own state.
        tile.view->_progressGoodsView = &GoodsList(tile.progress, "ProgressGoods");
        engine::GameObject* cross = Child(tile.root, "CrossCost", 200, 40, 185);
        tile.cross = &cross->AddComponent<OfferCrossCostView>();
        engine::GameObject* crossBox = Child(cross, "CrossBox");
        tile.cross->_crossCostContainer = crossBox;
        tile.cross->_crossCostText = &Label(crossBox, "Text", "");
        engine::GameObject* discountBox = Child(cross, "DiscountBox");
        tile.cross->_discountContainer = discountBox;
        tile.cross->_discountText = &Label(discountBox, "Text", "");
        tile.view->_crossCost = tile.cross;
        engine::GameObject* more = Child(tile.root, "More", 200, 40, -90);
        tile.more = &more->AddComponent<OfferPercentageMoreView>();
        tile.more->_percentageText = &more->AddComponent<engine::Text>();
        tile.view->_percentageMoreView = tile.more;
        return tile;
    }

    static QuarloGoodsList Goods(Json goods) {
        return QuarloGoodsJsonParser::ParseGoodsList(goods);
    }
    // The package id is derived from the index, so index 1 gives "pkg_1". Tests that look at the
    // store's log rely on this.
    static std::shared_ptr<OfferModel> MakeOffer(OfferType type, OfferState state,
                                                 IMSPODynamicContent content, int32_t index = 0) {
        return std::make_shared<OfferModel>(state, type, index, std::move(content),
                                            std::string("pkg_") + std::to_string(index));
    }
    // Zero means "none" for the badge values: a zero cross cost, discount or percentage leaves
    // that badge hidden. Content(4.99, 0, 30) thus has a discount but no cross cost.
    static IMSPODynamicContent Content(double cost, double crossCost = 0, int32_t discount = 0,
                                       int32_t more = 0, int64_t coins = 1000) {
        IMSPODynamicContent content;
        content.Goods = Coins(coins);
        content.Cost = cost;
        content.CrossCost = crossCost;
        content.DiscountPercentage = discount;
        content.PercentageMore = more;
        return content;
    }
    // Gives the view its chain first and the offer second, then steps frames until the binding has
    // completed, for at most five seconds. Without a chain the tile gets an empty model, which has
    // no progress plan. The assertion is fatal for this helper alone: on a timeout it returns here
    // and the calling test goes on with its next line.
    void Bind(Tile& tile, std::shared_ptr<OfferModel> offer,
              std::shared_ptr<EndlessOffersModel> chain = nullptr) {
        tile.view->InitializeModel(chain ? chain : std::make_shared<EndlessOffersModel>());
        auto binding = tile.view->Initialize(std::move(offer));
        ASSERT_TRUE(StepUntil([&] { return binding.Completed(); }, 5s));
    }
    // Changes the offer only; the chain handed over in Bind() is not set again, so the tile must
    // have been bound before. `regenerate` decides whether goods and badges are rebuilt or just
    // the button is refreshed.
    void Rebind(Tile& tile, std::shared_ptr<OfferModel> offer, bool regenerate) {
        auto updating = tile.view->UpdateView(std::move(offer), regenerate);
        ASSERT_TRUE(StepUntil([&] { return updating.Completed(); }, 5s));
    }

    UiRoot ui;
    // Points into the store owned by `purchasing`; do not delete it, and do not use it after
    // `purchasing` is replaced.
    EndlessStorePrices* prices = nullptr;
};

}  // namespace

TEST_F(EndlessOfferViewsTest, EachOfferTypeShowsItsOneButtonWithItsOwnText) {
    Offers();
    struct Case {
        OfferType type;
        std::string text;
    };
    // An exchange takes its price from GoodsCost, so the money cost stays 0. The store must not be
    // asked about it.
    IMSPODynamicContent exchange = Content(0);
    exchange.GoodsCost = Coins(500);
    const Case cases[] = {{OfferType::Purchase, "4.99 €"},
                          {OfferType::Exchange, "<sprite=2>500"},
                          {OfferType::Video, "WATCH"},
                          {OfferType::Bonus, "FREE"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Tile tile = MakeTile();
        // Video and bonus offers are deliberately given the 4.99 cost as well. Their buttons must
        // still read "WATCH" and "FREE", which shows that the offer's type, not the presence of a
        // cost, decides the text.
        Bind(tile, MakeOffer(c.type, OfferState::Awaiting,
                             c.type == OfferType::Exchange ? exchange : Content(4.99), 1));
        EXPECT_EQ(tile.Shown(), std::vector<OfferType>{c.type});
        EXPECT_EQ(tile.view->ActionButton(), tile.buttons[c.type]);
        EXPECT_EQ(std::string(tile.CostText(c.type)->GetText()), c.text);
        EXPECT_TRUE(tile.buttons[c.type]->IsInteractable());
        engine::Destroy(tile.root);
        Step();
    }
    // The store was handed the server's price as written, with the package.
    EXPECT_EQ(prices->asked, std::vector<std::string>{"4.99 pkg_1"});
}

TEST_F(EndlessOfferViewsTest, OnlyAnAwaitingOffersButtonReachesTheController) {
    // One letter per offer in chain order. Here offer 0 is claimed, offer 1 is the awaiting one,
    // and offers 2 and 3 are locked.
    SetStages("AOLL");
    Publish();
    EndlessOffersController& offers = Offers();
    std::shared_ptr<EndlessOffersModel> chain = Open(offers);
    ASSERT_NE(chain, nullptr);
    // Fatal, because OffersList[3] is read below without any further check.
    ASSERT_EQ(chain->OffersList.size(), 4u);
    // The placeholder popup would take the pointer: these tiles are pressed.
    ASSERT_FALSE(popups.shown.empty());
    popups.shown.back()->GameObject().SetActive(false);
    PointerInjector finger([this] { Step(); });

    Tile claimed = MakeTile();
    Bind(claimed, chain->OffersList[0], chain);
    Tile locked = MakeTile();
    // The tiles are 300 wide and their centres 400 apart, which leaves a gap of 100 between
    // neighbours. Each click can then hit one tile only, and a button that is wrongly live cannot
    // be mistaken for the one next to it.
    locked.root->RectTransformOrNull()->SetAnchoredPosition({-400, 0});
    Bind(locked, chain->OffersList[3], chain);
    Tile awaiting = MakeTile();
    awaiting.root->RectTransformOrNull()->SetAnchoredPosition({400, 0});
    Bind(awaiting, chain->OffersList[1], chain);

    // The end of an animation flow wakes the first tiles: a claimed offer's
    // button stays dead.
    for (Tile* tile : {&claimed, &locked, &awaiting}) {
        // Off and on again, as happens around an animation flow. Switching back on must look at
        // the offer's state again; simply enabling the button would bring the claimed and locked
        // ones to life.
        tile->view->SetActionButtonActive(false);
        tile->view->SetActionButtonActive(true);
    }
    EXPECT_FALSE(claimed.buttons[OfferType::Purchase]->IsInteractable());
    EXPECT_FALSE(locked.buttons[OfferType::Purchase]->IsInteractable());
    EXPECT_TRUE(awaiting.buttons[OfferType::Purchase]->IsInteractable());

    finger.Click(claimed.buttons[OfferType::Purchase]->GameObject());
    finger.Click(locked.buttons[OfferType::Purchase]->GameObject());
    // The two dead buttons are clicked first, so any run recorded by now could only have come from
    // them.
    EXPECT_TRUE(runs[2].empty());
    ASSERT_TRUE(awaiting.buttons[OfferType::Purchase]->IsInteractable());
    finger.Click(awaiting.buttons[OfferType::Purchase]->GameObject());
    ASSERT_EQ(runs[2].size(), 1u);
    // The run carries the clicked tile's position in the chain, index 1, so it can be told from a
    // run for another offer of the same zone.
    EXPECT_EQ(runs[2][0].zone, "800");
    EXPECT_EQ(runs[2][0].index, 1);
}

TEST_F(EndlessOfferViewsTest, TheBadgesFollowTheOfferAndItsFormats) {
    Offers();
    struct Case {
        const char* name;
        OfferType type;
        IMSPODynamicContent content;
        // The three formats come in positional order before the flags, so each row has to spell
        // them out even where it uses the defaults. The texts come last and may be left off when
        // no badge shows, as in the video and bonus rows.
        std::string crossFormat = "{0}", discountFormat = "{0}%", moreFormat = "{0}% MORE!";
        bool cross, discount, more;
        std::string crossText = "", discountText = "", moreText = "";
    };
    // An empty, blank or malformed format falls back to a built-in text. For the discount the
    // fallback differs from the tile's own format: "{0}%" turns 30 into "30%", while " " or "{0}%
    // {" gives "30% OFF!". The last rows cover the type: cross cost and discount belong to
    // purchases, so an exchange with 9.99 and 30 shows neither, yet keeps "25% MORE!".
    const Case cases[] = {
        {"as created", OfferType::Purchase, Content(4.99, 9.99, 30, 25), "{0}", "{0}%",
         "{0}% MORE!", true, true, true, "9.99 €", "30%", "25% MORE!"},
        {"empty formats", OfferType::Purchase, Content(4.99, 9.99, 30, 25), "", " ", "", true, true,
         true, "9.99 €", "30% OFF!", "25% MORE!"},
        {"template formats", OfferType::Purchase, Content(4.99, 9.99, 12, 40), "was {0}", "-{0}%",
         "+{0}%", true, true, true, "was 9.99 €", "-12%", "+40%"},
        {"malformed formats", OfferType::Purchase, Content(4.99, 9.99, 30, 25), "{0} {1}", "{0}% {",
         "{2}", true, true, true, "9.99 €", "30% OFF!", "25% MORE!"},
        {"no cross cost", OfferType::Purchase, Content(4.99, 0, 30, 0), "{0}", "{0}%", "{0}% MORE!",
         false, true, false, "", "30%", ""},
        {"no discount", OfferType::Purchase, Content(4.99, 9.99, 0, 0), "{0}", "{0}%", "{0}% MORE!",
         true, false, false, "9.99 €", "", ""},
        {"exchange", OfferType::Exchange, Content(0, 9.99, 30, 25), "{0}", "{0}%", "{0}% MORE!",
         false, false, true, "", "", "25% MORE!"},
        {"video", OfferType::Video, Content(0, 9.99, 30, 0), "{0}", "{0}%", "{0}% MORE!", false,
         false, false},
        {"bonus", OfferType::Bonus, Content(0, 9.99, 30, 0), "{0}", "{0}%", "{0}% MORE!", false,
         false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the warning from the malformed row would still be in the log and fail every
        // row after it.
        Logs().Clear();
        Tile tile = MakeTile();
        // Set between building and binding, because the binding is what fills the badge texts from
        // these formats.
        tile.cross->_crossCostFormat = c.crossFormat;
        tile.cross->_discountFormat = c.discountFormat;
        tile.more->_textFormat = c.moreFormat;
        // A locked offer on purpose: the badges are expected even though the button cannot be used
        // yet.
        Bind(tile, MakeOffer(c.type, OfferState::Locked, c.content, 3));
        EXPECT_EQ(tile.CrossShown(), c.cross);
        EXPECT_EQ(tile.DiscountShown(), c.discount);
        EXPECT_EQ(tile.MoreShown(), c.more);
        if (c.cross)
            EXPECT_EQ(tile.CrossText(), c.crossText);
        if (c.discount)
            EXPECT_EQ(tile.DiscountText(), c.discountText);
        if (c.more)
            EXPECT_EQ(tile.MoreText(), c.moreText);
        // Expects the warning in exactly one row. Empty and blank formats take the same fallback
        // texts but must do so silently.
        EXPECT_EQ(Logs().Contains("has a malformed text format"),
                  std::string(c.name) == "malformed formats");
        engine::Destroy(tile.root);
        Step();
    }
}

TEST_F(EndlessOfferViewsTest, ATileBoundAgainShowsTheBadgesOfItsNewOffer) {
    Offers();
    Tile tile = MakeTile();
    // A bonus with no cross cost, discount or percentage hides all three badges. The second
    // binding then has to switch them back on; code that only ever hides a badge would pass the
    // first half and fail there.
    Bind(tile, MakeOffer(OfferType::Bonus, OfferState::Claimed, Content(0)));
    EXPECT_FALSE(tile.CrossShown());
    EXPECT_FALSE(tile.DiscountShown());
    EXPECT_FALSE(tile.MoreShown());

    Rebind(tile, MakeOffer(OfferType::Purchase, OfferState::Locked, Content(4.99, 9.99, 50, 20), 4),
           true);
    EXPECT_TRUE(tile.CrossShown());
    EXPECT_EQ(tile.CrossText(), "9.99 €");
    EXPECT_TRUE(tile.DiscountShown());
    EXPECT_EQ(tile.DiscountText(), "50%");
    EXPECT_TRUE(tile.MoreShown());
    EXPECT_EQ(tile.MoreText(), "20% MORE!");
    EXPECT_EQ(tile.Shown(), std::vector<OfferType>{OfferType::Purchase});
}

TEST_F(EndlessOfferViewsTest, TheProgressBoxShowsOnTilesWithAProgressGoodWhileThePlanRuns) {
    Offers();
    IMSPODynamicContent withPoints = Content(4.99);
    // Two goods, 1000 of "C" and 3 of "PS". The "PS" entry is what makes the tile qualify for the
    // progress box; the plain coin list used for the other rows lacks it.
    withPoints.Goods = Goods(Json::array(
        {{{"gTe", "C"}, {"id", 0}, {"quy", 1000}}, {{"gTe", "PS"}, {"id", 0}, {"quy", 3}}}));
    struct Case {
        const char* name;
        bool plan;
        IMSFeatureStatus status;
        bool points;
        bool shown;
    };
    // The first row meets all three conditions and each of the others breaks one: no progress
    // good, a plan that is no longer in progress, and no progress model at all. The box may show
    // in the first row alone.
    const Case cases[] = {
        {"running plan, progress good", true, IMSFeatureStatus::InProgress, true, true},
        {"running plan, coins only", true, IMSFeatureStatus::InProgress, false, false},
        {"completed plan", true, IMSFeatureStatus::Completed, true, false},
        {"no progress bar", false, IMSFeatureStatus::InProgress, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto chain = std::make_shared<EndlessOffersModel>();
        if (c.plan)
            chain->Progress = std::make_shared<IMSProgressFeatureModel>(
                c.status, IMSFeatureTierModel{}, 0, 3, 0, 1);
        Tile tile = MakeTile();
        Bind(tile,
             MakeOffer(OfferType::Purchase, OfferState::Awaiting,
                       c.points ? withPoints : Content(4.99)),
             chain);
        // Checks the decision and the object separately, so a failure tells whether the rule is
        // wrong or its result was not applied to the box.
        EXPECT_EQ(tile.view->ShouldShowProgressGoodsContainer(), c.shown);
        EXPECT_EQ(tile.progress->ActiveSelf(), c.shown);
        if (c.shown) {
            // Fatal, since the next line dereferences the list. It is checked only where the box
            // shows.
            ASSERT_NE(tile.view->ProgressGoodsView()->CurrentGoodsList(), nullptr);
            EXPECT_EQ(tile.view->ProgressGoodsView()->CurrentGoodsList()->Goods.size(), 2u)
                << "the progress list shows the offer's goods too";
        }
        engine::Destroy(tile.root);
        Step();
    }
}

TEST_F(EndlessOfferViewsTest, UpdatingWithoutRegeneratingRefreshesTheButtonAlone) {
    Offers();
    Tile tile = MakeTile();
    Bind(tile,
         MakeOffer(OfferType::Purchase, OfferState::Awaiting, Content(4.99, 9.99, 50, 0, 1000)));
    ASSERT_NE(tile.view->RewardsGoodsView()->CurrentGoodsList(), nullptr);
    // A copy of the pointers, not a reference into the view. Comparing it later detects a rebuild
    // even when the new list has just as many goods.
    const std::vector<QuarloGoodView*> built = tile.view->RewardsGoodsView()->GoodViews();
    ASSERT_FALSE(built.empty());

    // The new offer differs in everything: type, quantity (7000 instead of 1000) and badges (none
    // instead of a cross cost of 9.99 and 50%). Whatever keeps its old value after this call was
    // therefore not refreshed.
    Rebind(tile, MakeOffer(OfferType::Bonus, OfferState::Awaiting, Content(0, 0, 0, 0, 7000)),
           false);
    // One more frame, so that a rebuild put off to the next frame would show up too.
    Step();
    EXPECT_EQ(tile.Shown(), std::vector<OfferType>{OfferType::Bonus});
    EXPECT_EQ(tile.view->RewardsGoodsView()->GoodViews(), built) << "goods not rebuilt";
    EXPECT_EQ(tile.view->RewardsGoodsView()->CurrentGoodsList()->Goods.front()->Quantity, 1000);
    EXPECT_TRUE(tile.CrossShown()) << "badges left as they were";

    // The same content again, with regeneration as the sole difference. Now the quantity turns to
    // 7000 and the cross cost goes away.
    Rebind(tile, MakeOffer(OfferType::Bonus, OfferState::Awaiting, Content(0, 0, 0, 0, 7000)),
           true);
    EXPECT_EQ(tile.view->RewardsGoodsView()->CurrentGoodsList()->Goods.front()->Quantity, 7000);
    EXPECT_FALSE(tile.CrossShown());
}

TEST_F(EndlessOfferViewsTest, TheCounterTheTimerAndThePopupBodyFollowTheChain) {
    SetStages("AOLL");
    Publish();
    EndlessOffersController& offers = Offers();
    std::shared_ptr<EndlessOffersModel> chain = Open(offers);
    ASSERT_NE(chain, nullptr);

    engine::GameObject* root = Child(ui.canvasObject, "Body", 600, 600);
    auto& body = root->AddComponent<EndlessOffersView>();
    auto& layout = Child(root, "Template")->AddComponent<OnePlusTemplateView>();
    struct Counter {
        const char* format;
        std::string shown;
    };
    // All three counters get the same chain, so the format alone causes the differences. "{0}/{3}"
    // names an argument that does not exist: the counter logs a warning and falls back to the same
    // text as an empty format.
    const Counter counters[] = {{"", "Available 10/10"},
                                {"{0} of {1} left", "10 of 10 left"},
                                {"{0}/{3}", "Available 10/10"}};
    std::vector<engine::Text*> counterTexts;
    for (const Counter& c : counters) {
        auto& counter = Child(root, "Counter")->AddComponent<EndlessOffers::AvailabilityView>();
        counter._textFormat = c.format;
        counter._availabilityText = &counter.GameObject().AddComponent<engine::Text>();
        counterTexts.push_back(counter._availabilityText.Get());
    }
    auto& timer = Child(root, "Timer")->AddComponent<EndlessOffers::TimerView>();
    timer._timerText = &timer.GameObject().AddComponent<engine::Text>();
    // Hands the chain to every receiver under the body, including inactive ones, so views that
    // start hidden are not left without a model.
    for (auto* receiver :
         root->GetComponentsInChildren<EndlessOffers::IModelReceiver>(engine::IncludeInactive::Yes))
        receiver->InitializeModel(chain);
    // Twice, as a popup bound again: one subscription.
    body.InitializeModel(chain);
    EXPECT_EQ(body.Template(), &layout);

    for (std::size_t i = 0; i < std::size(counters); ++i)
        EXPECT_EQ(std::string(counterTexts[i]->GetText()), counters[i].shown) << counters[i].format;
    EXPECT_TRUE(Logs().Contains("has a malformed text format '{0}/{3}'"));
    // 11100 seconds, sent through the event rather than by moving the clock. The timer starts
    // without text, so any text at all proves it is subscribed; its exact form is not checked
    // here.
    chain->OnRemainingTimeChanged.Invoke(3 * 3600 + 5 * 60);
    EXPECT_FALSE(std::string(timer._timerText->GetText()).empty());

    // Counted relative to this value, so closes from opening the chain do not matter. A flow that
    // completes with false keeps the popup open, and one with true closes it once. Had the second
    // InitializeModel() subscribed again, that one event would have counted two closes.
    const int closes = popups.closes;
    layout.AnimationFlowCompletedEvent.Invoke(false);
    EXPECT_EQ(popups.closes, closes);
    layout.AnimationFlowCompletedEvent.Invoke(true);
    EXPECT_EQ(popups.closes, closes + 1);
    layout.AnimationFlowCompletedEvent.Invoke(true);
    EXPECT_EQ(popups.closes, closes + 1) << "no longer following the template";
}

// The tile's animator: the idles set their trigger (the Awaiting one with its
// sound), each transition plays its sounds and waits for the state its
// trigger leads to, and the template may rename both.
TEST_F(EndlessOfferViewsTest, TheTimelineAnimatorSetsTriggersAndWaitsForTheirStates) {
    auto backend = std::make_unique<RecordingAudio>();
    // Taken before the backend is moved into the audio system, which owns it from then on. The
    // reference is valid for as long as that backend stays set.
    RecordingAudio& audio = *backend;
    World().System<engine::AudioSystem>().SetBackend(std::move(backend));
    Offers();
    Tile tile = MakeTile();
    auto& animator = tile.root->AddComponent<engine::Animator>();
    // Two states are named differently from their triggers: "LockedToAwaiting" leads to "Unlock"
    // and "Reactivation" to "Reset". Waiting for a state with the trigger's name would never end
    // there, so the wait has to follow the trigger to its target. Every transition starts from
    // "Any" with duration 0, so it can be taken from whatever state the previous case ended in.
    animator.SetController(engine::AnimatorControllerParser::Parse(R"({
        "format": "gondel-animator/1",
        "parameters": [ {"name": "Idle", "type": "trigger"}, {"name": "Claim", "type": "trigger"},
                        {"name": "LockedToAwaiting", "type": "trigger"},
                        {"name": "Reactivation", "type": "trigger"} ],
        "clips": [ {"name": "Start", "length": 1}, {"name": "Idle", "length": 1, "loop": true}, {"name": "Claim", "length": 0.5},
                   {"name": "Unlock", "length": 0.25}, {"name": "Reset", "length": 0.75} ],
        "layers": [ { "name": "Base Layer", "default": "Start",
            "states": [ {"name": "Start", "clip": "Start"}, {"name": "Idle", "clip": "Idle"}, {"name": "Claim", "clip": "Claim"},
                        {"name": "Unlock", "clip": "Unlock"}, {"name": "Reset", "clip": "Reset"} ],
            "transitions": [
              {"from": "Any", "to": "Idle", "conditions": [{"param": "Idle", "op": "trigger"}], "duration": 0},
              {"from": "Any", "to": "Claim", "conditions": [{"param": "Claim", "op": "trigger"}], "duration": 0},
              {"from": "Any", "to": "Unlock", "conditions": [{"param": "LockedToAwaiting", "op": "trigger"}], "duration": 0},
              {"from": "Any", "to": "Reset", "conditions": [{"param": "Reactivation", "op": "trigger"}], "duration": 0} ] } ] })",
                                                                   "EndlessTileTest"));
    auto& timeline = tile.root->AddComponent<EndlessOffers::OfferViewTimelineAnimator>();
    // Only these two triggers are renamed. "LockedToAwaiting" and "Reactivation" are left as the
    // component has them, so the controller above must use those very names. The renaming comes
    // before Bind(), which already fires the idle trigger.
    timeline._triggerIdleAwaiting = "Idle";
    timeline._triggerAwaitingToClaimed = "Claim";
    Bind(tile, MakeOffer(OfferType::Purchase, OfferState::Awaiting, Content(4.99)));
    // The trigger is consumed when the animator next updates, so a few frames pass before the
    // state is read.
    StepFrames(3);
    EXPECT_TRUE(animator.GetCurrentStateInfo(0).IsName("Idle"));
    EXPECT_EQ(audio.PlayedClips(), std::vector<std::string>{"BoxIdle"});

    struct Case {
        OfferState state;
        const char* entered;
        double seconds;
        std::vector<std::string> sounds;
    };
    // The offer state passed in is the one the tile moves to: Claimed plays the claim, Awaiting
    // the unlock and Locked the reset. The reset has no sound, so its empty list checks for
    // silence.
    const Case cases[] = {
        {OfferState::Claimed, "Claim", 0.5, {"BoxAwardedTrail", "BoxButtonV"}},
        {OfferState::Awaiting, "Unlock", 0.25, {"BoxUnlock"}},
        {OfferState::Locked, "Reset", 0.75, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.entered);
        // Drops the sounds of the idle or of the previous case, so each row sees its own and
        // nothing else.
        audio.Clear();
        auto playing = tile.view->TriggerAnimation(c.state);
        ASSERT_TRUE(StepUntil([&] { return animator.GetCurrentStateInfo(0).IsName(c.entered); },
                              engine::Seconds(10)));
        // Entering the state is not enough; the transition has to last beyond that. An animation
        // that completed as soon as its trigger was set would fail here.
        EXPECT_FALSE(playing.Completed());
        ASSERT_TRUE(StepUntil([&] { return playing.Completed(); }, engine::Seconds(10)));
        // A few frames more after completion, so a sound played late or twice would be caught by
        // the exact comparison.
        StepFrames(3);
        EXPECT_EQ(audio.PlayedClips(), c.sounds);
    }
}

namespace {

// The "FCF" banner: a banner view with content laid out as the banner
// template lays it out, filled by the injector the registry makes for it
// (held here; the view forwards its destruction to the injector it owns).
class EndlessOffersBannerTest : public EndlessOfferViewsTest {
protected:
    // Registers the factory for the "FCF" template id before any banner is made. Inject() looks
    // injectors up by that id, and each lookup is to produce a fresh injector.
    void SetUp() override {
        EndlessOfferViewsTest::SetUp();
        IMSBannerInjectorFactory::AddInjector(
            "FCF", [] { return std::make_unique<EndlessOffersBannerInjector>(); });
    }
    // The action value is what leads the injector to the chain; a zone without actions, like 811
    // in a later test, gets no model. A null `limit` means a zone without any view limit.
    static std::shared_ptr<IMSInteractionZone> BannerZone(std::shared_ptr<IMSViewLimit> limit) {
        IMSInteractionZone::Fields fields;
        fields.id = "810";
        fields.templateId = "FCF";
        fields.viewLimit = std::move(limit);
        std::vector<std::shared_ptr<const IMSActionValue>> values{
            std::make_shared<IMSActionValue>("eo", std::nullopt, std::nullopt, 80)};
        fields.actions = std::vector<std::shared_ptr<IMSAction>>{
            std::make_shared<IMSAction>(1, std::move(values), nullptr)};
        return std::make_shared<IMSInteractionZone>(std::move(fields));
    }
    // The expiry is an absolute timestamp taken from the clock at the time of the call. Make the
    // limit right before injecting it, because time that passes in between is already gone from
    // the countdown.
    static std::shared_ptr<IMSViewLimit> ExpiringIn(int64_t seconds, bool visible = true) {
        return std::make_shared<IMSViewLimit>(DateUtils::UnixTimestamp() + seconds, std::nullopt,
                                              visible);
    }
    // The banner's content: the free label inside a badge, the timer box
    // with its text.
    engine::GameObject* Content(QuarloIMSBannerView& view) {
        engine::GameObject* content = Child(&view.GameObject(), "Content", 400, 200);
        engine::GameObject* badge = Child(content, "Badge");
        Label(badge, "FreeContainer", "FREE");
        engine::GameObject* timerBox = Child(content, "TimerContainer");
        Label(timerBox, "TimerText", "--:--");
        return content;
    }
    struct Banner {
        QuarloIMSBannerView* view = nullptr;
        engine::GameObject* content = nullptr;
        IMSBannerInjector* injector = nullptr;
        // Each lookup result is dereferenced without a check, so these helpers may only be used on
        // content that has the named objects. ActiveSelf reads the object's own switch and ignores
        // whether the banner around it is shown.
        bool FreeShown() const {
            return IMSUtilities::FindDeepChild(&content->Transform(), "FreeContainer")
                ->GameObject()
                .ActiveSelf();
        }
        bool TimerShown() const {
            return IMSUtilities::FindDeepChild(&content->Transform(), "TimerContainer")
                ->GameObject()
                .ActiveSelf();
        }
        std::string TimerText() const {
            return std::string(IMSUtilities::FindDeepChild(&content->Transform(), "TimerText")
                                   ->GameObject()
                                   .GetComponent<engine::Text>()
                                   ->GetText());
        }
    };
    Banner Show(std::shared_ptr<IMSInteractionZone> zone) {
        Banner banner;
        engine::GameObject* object = Child(ui.canvasObject, "Banner", 400, 200);
        banner.view = &object->AddComponent<QuarloIMSBannerView>();
        // Added before the injection, so an expiry raised during it would be counted as well.
        // Every banner made through Show() feeds the same counter.
        banner.view->OnTimerExpired().AddListener([this](int32_t) { ++expired; });
        banner.content = Content(*banner.view);
        Inject(banner, zone);
        return banner;
    }
    void Inject(Banner& banner, const std::shared_ptr<IMSInteractionZone>& zone) {
        // The first call creates the injector, and later calls for the same banner reuse it. That
        // is what makes a second Inject() a real re-injection, where old subscriptions and
        // countdowns have to be replaced.
        if (!banner.injector) {
            injectors.push_back(IMSBannerInjectorFactory::CreateByTemplate(zone->TemplateId()));
            banner.injector = injectors.back().get();
        }
        banner.injector->Inject(banner.view, banner.content, zone, false, false);
    }
    // Moves the clock by a second, then runs a frame of zero length. The countdown sees the new
    // time, and the frame itself adds nothing to it.
    void OneSecond() {
        AdvanceWallClock(engine::Seconds(1));
        Step(engine::Duration::zero());
    }
    // The plan redeemed to statuses, as the controller follows a redemption.
    void Redeem(const std::shared_ptr<EndlessOffersModel>& chain, const std::string& statuses) {
        SetStages(statuses);
        Publish();
        // Updates the existing model in place, so the banner keeps following the same object and
        // hears of the change through the model's events.
        ASSERT_TRUE(chain->UpdateModel(Zone(), Plan()));
    }

    // The sum over all banners of one test, not a count per banner.
    int expired = 0;
    // Owns the injectors that Banner::injector points to. Growing the vector moves the unique_ptrs
    // but not the injectors, so those raw pointers stay valid.
    std::vector<std::unique_ptr<IMSBannerInjector>> injectors;
};

}  // namespace

TEST_F(EndlessOffersBannerTest, TheFreeLabelShowsWhileTheCurrentOfferIsABonus) {
    // The third offer is the current one, and in the fixture's chain that is a bonus. With "AAAO"
    // the fourth becomes current, which is a purchase, so the label has to go.
    SetStages("AAOL");
    Publish();
    Offers();
    Banner banner = Show(BannerZone(nullptr));
    ASSERT_NE(dynamic_cast<EndlessOffersBannerInjector*>(banner.injector), nullptr);
    auto* injector = static_cast<EndlessOffersBannerInjector*>(banner.injector);
    // Keeps a share of the model, so the test can go on updating it after the banner has let go.
    std::shared_ptr<EndlessOffersModel> chain = injector->Model();
    ASSERT_NE(chain, nullptr);
    ASSERT_EQ(chain->GetCurrentOffer()->OfferType, OfferType::Bonus);
    EXPECT_TRUE(banner.FreeShown());

    Redeem(chain, "AAAO");
    EXPECT_EQ(chain->GetCurrentOffer()->OfferType, OfferType::Purchase);
    EXPECT_FALSE(banner.FreeShown()) << "the redemption event hides it";

    // A spent chain has no current offer: nothing is free.
    ExpectErrors({"no active offers were found"});
    SetStages("AAAA");
    Publish();
    ASSERT_TRUE(chain->UpdateModel(Zone(), Plan()));
    EXPECT_FALSE(banner.FreeShown());

    // Once the banner goes it follows the chain no more.
    Redeem(chain, "AAOL");
    // The label comes back after the spent chain, which proves the subscription survived the state
    // without a current offer. The check after the destroy call needs a live subscription to start
    // from.
    EXPECT_TRUE(banner.FreeShown());
    banner.injector->OnBannerDestroy();
    Redeem(chain, "AAAO");
    // Counts the subscribers directly; a leftover one would point at an injector whose banner is
    // gone.
    EXPECT_EQ(chain->OfferRedeemedEvent.Count(), 0u);
}

TEST_F(EndlessOffersBannerTest, TheTimerBoxFollowsTheViewLimit) {
    SetStages("AOLL");
    Publish();
    Offers();
    struct Case {
        const char* name;
        // A function rather than a finished limit: the expiry is then computed when the row runs,
        // not when the table is built, and the seconds spent by earlier rows do not shorten it.
        std::function<std::shared_ptr<IMSViewLimit>()> limit;
        bool shown;
        std::string text;
    };
    // Showing the box and running a countdown are separate decisions. A visible limit with expiry
    // 0 shows the box but leaves "--:--" untouched, while 90 seconds read "01:30" and, one second
    // later, "01:29".
    const Case cases[] = {
        {"no view limit", [] { return nullptr; }, false, "--:--"},
        {"hidden limit", [] { return ExpiringIn(90, false); }, false, "--:--"},
        {"no expiry", [] { return std::make_shared<IMSViewLimit>(0, std::nullopt, true); }, true,
         "--:--"},
        {"counting", [] { return ExpiringIn(90); }, true, "01:30"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Banner banner = Show(BannerZone(c.limit()));
        Step(engine::Duration::zero());
        EXPECT_EQ(banner.TimerShown(), c.shown);
        EXPECT_EQ(banner.TimerText(), c.text);
        OneSecond();
        if (std::string(c.name) == "counting")
            EXPECT_EQ(banner.TimerText(), "01:29");
        else
            EXPECT_EQ(banner.TimerText(), c.text);
        // Rows without a countdown must not keep a routine running, not even the one whose box is
        // visible.
        EXPECT_EQ(banner.view->HasTimerRoutine(), std::string(c.name) == "counting");
        engine::Destroy(&banner.view->GameObject());
        Step();
    }
}

TEST_F(EndlessOffersBannerTest, ASecondInjectionLeavesOneCountdown) {
    SetStages("AOLL");
    Publish();
    Offers();
    std::shared_ptr<IMSInteractionZone> zone = BannerZone(ExpiringIn(3));
    Banner banner = Show(zone);
    Inject(banner, zone);
    Step(engine::Duration::zero());
    // Six seconds for a limit of three, so a second routine would have had ample time to raise its
    // own event and bring the count to 2.
    for (int i = 0; i < 6; ++i)
        OneSecond();
    EXPECT_EQ(expired, 1) << "one routine, one timer-expired event";
    // The second injection must also replace the model subscription: adding another would give 2
    // here.
    EXPECT_EQ(static_cast<EndlessOffersBannerInjector*>(banner.injector)
                  ->Model()
                  ->OfferRedeemedEvent.Count(),
              1u);

    // Injected again for a zone whose limit went away: the old countdown
    // does not come back when the banner is shown again.
    Banner again = Show(BannerZone(ExpiringIn(3)));
    Inject(again, BannerZone(nullptr));
    EXPECT_FALSE(again.view->HasTimerRoutine());
    // Hiding and showing again is the moment at which a view might restart a routine it remembers.
    // The limit would have run out within the six seconds that follow, so a revived countdown
    // would raise the counter.
    again.view->GameObject().SetActive(false);
    Step();
    again.view->GameObject().SetActive(true);
    for (int i = 0; i < 6; ++i)
        OneSecond();
    // Still the 1 from the first banner, as both banners share the counter.
    EXPECT_EQ(expired, 1);
}

TEST_F(EndlessOffersBannerTest, ABannerWithoutItsChainOrLabelSaysSo) {
    ExpectErrors({"Endless offers banner could not find model matching iZone ID 811",
                  "Failed to get Endless Popup Model"});
    Offers();
    // No actions and no view limit, so there is nothing from which to find a chain. The label must
    // then stay as the asset has it instead of being hidden.
    IMSInteractionZone::Fields fields;
    fields.id = "811";
    fields.templateId = "FCF";
    Banner banner = Show(std::make_shared<IMSInteractionZone>(std::move(fields)));
    EXPECT_TRUE(banner.FreeShown()) << "the asset's own label";
    EXPECT_TRUE(
        Logs().Contains("Endless offers banner could not find model matching iZone ID 811"));

    // The opposite case: the zone has its chain but the content has no children. The Banner
    // helpers must not be called on it, because their lookups would find nothing to dereference.
    Banner bare;
    engine::GameObject* object = Child(ui.canvasObject, "Bare", 400, 200);
    bare.view = &object->AddComponent<QuarloIMSBannerView>();
    bare.content = Child(object, "Content");
    Inject(bare, BannerZone(nullptr));
    EXPECT_TRUE(Logs().Contains(
        "Endless offers banner injector could not find free label game object 'FreeContainer'"));
}

TEST_F(EndlessOfferViewsTest, TheServedPopupShowsATileOfEachType) {
    // The chain as one offer of each type: an exchange for 500 gems, the
    // awaiting purchase, a video and a bonus.
    auto& actions = document["iZMp"]["800"]["acs"];
    actions[0]["aId"] = 90;
    actions[0]["dCt"] = {{"gLt", Json::array({{{"gTe", "C"}, {"id", 0}, {"quy", 3000}}})},
                         {"cGLt", Json::array({{{"gTe", "G"}, {"id", 0}, {"quy", 500}}})},
                         {"pMe", 20}};
    actions[2]["aId"] = 26;
    actions[3]["aId"] = 18;
    actions[3]["dCt"] = {{"cot", 0},
                         {"gLt", Json::array({{{"gTe", "C"}, {"id", 0}, {"quy", 500}}})}};
    // The first offer is the open one, so it is the exchange that awaits here; the purchase and
    // the two after it are locked.
    SetStages("OLLL");
    Publish();
    // May be null, in which case the test makes all its checks and skips the snapshot at the end.
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1100, 640);
    EndlessOffersController& offers = Offers();
    std::shared_ptr<EndlessOffersModel> chain = Open(offers);
    ASSERT_NE(chain, nullptr);
    ASSERT_FALSE(popups.shown.empty());
    engine::GameObject& popup = popups.shown.back()->GameObject();
    // Puts the popup under the test's own canvas. KeepWorld::No keeps its local placement relative
    // to the new parent instead of its old world position.
    popup.Transform().SetParent(&ui.canvasObject->Transform(), engine::KeepWorld::No);
    StepFor(engine::Seconds(1));
    // The snake's window shows three offers from the active one; its last
    // tile takes the chain's last offer as a redemption brings it in.
    auto* snake = popup.GetComponentInChildren<EndlessOffers::SnakeTemplateView>();
    ASSERT_NE(snake, nullptr);
    auto incoming = snake->PrepareIncomingOfferView();
    ASSERT_TRUE(StepUntil([&] { return incoming.Completed(); }, 2s));
    StepFor(engine::Seconds(1));

    struct Shown {
        const char* button;
        std::string text;
    };
    const Shown expected[] = {{"Exchange", "<sprite=1>500"},  // awaiting
                              {"Purchase", "4.99 €"},
                              {"Video", "WATCH"},
                              {"Bonus", "FREE"}};
    // Inactive tiles are included, so the incoming one counts even if it is not on screen. The
    // comparison goes by position, so the tiles have to come in chain order.
    const auto tiles =
        popup.GetComponentsInChildren<EndlessOffers::OfferView>(engine::IncludeInactive::Yes);
    // Fatal, since the loop uses each tile's position as an index into the four expected rows.
    ASSERT_EQ(tiles.size(), 4u);
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        SCOPED_TRACE(i);
        OfferButtonView* button = tiles[i]->ActionButton();
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->GameObject().Name(), expected[i].button);
        EXPECT_EQ(std::string(button->_costText->GetText()), expected[i].text);
        EXPECT_EQ(button->IsInteractable(), i == 0) << "only the awaiting offer's button is live";
        EXPECT_NE(tiles[i]->RewardsGoodsView()->CurrentGoodsList(), nullptr);
    }
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "endless-tiles.png"));
}

TEST_F(EndlessOffersBannerTest, TheAuthoredBannerShowsItsFreeLabelAndCountdown) {
    SetStages("AAOL");
    Publish();
    Offers();
    // The path is joined by literal concatenation, so GONDEL_SOURCE_DIR has to be a string
    // literal.
    ASSERT_TRUE(engine::Templates::RegisterFile("EndlessOffersBannerTest/FCF", GONDEL_SOURCE_DIR
                                                "/assets/offers/bundles/fcf_banner/content.json"));
    engine::SdlRenderer* renderer = UseOffscreenRenderer(640, 320);
    // Put together by hand because Show() would build its own content. The authored asset must use
    // the same object names, as the injector and the helpers look them up in it. No expiry
    // listener is attached, so `expired` says nothing about this banner.
    Banner banner;
    engine::GameObject* object = Child(ui.canvasObject, "Banner", 520, 240);
    banner.view = &object->AddComponent<QuarloIMSBannerView>();
    banner.content =
        engine::Templates::Instantiate("EndlessOffersBannerTest/FCF", &object->Transform());
    ASSERT_NE(banner.content, nullptr);
    // 7509 seconds, which reads "02:05:09". From an hour up the text has three parts, where the 90
    // seconds of the earlier test gave the two-part "01:30".
    Inject(banner, BannerZone(ExpiringIn(2 * 3600 + 5 * 60 + 9)));
    Step(engine::Duration::zero());
    EXPECT_TRUE(banner.FreeShown());
    EXPECT_TRUE(banner.TimerShown());
    EXPECT_EQ(banner.TimerText(), "02:05:09");
    OneSecond();
    EXPECT_EQ(banner.TimerText(), "02:05:08");
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "endless-banner.png"));
}
