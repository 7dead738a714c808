// The spin offer: its popup opened as the purchasing controller opens it,
// the wheel's bundle downloaded from the content host on loopback, the
// purchase through the controller against the simulated store and the fake
// server, bonus, exchange and video through recording adapters.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "device/SimulatedStore.h"
#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "goods/kinds/GoodCoins.h"
#include "platform/contract/IAdsGameAdapter.h"
#include "purchasing/SpinTemplatePurchasingHandler.h"
#include "purchasing/SuccessfulPurchasePackageData.h"
#include "purchasing/views/IMSRafflePOPopup.h"
#include "purchasing/views/OfferFixture.h"
#include "purchasing/views/QuarloSpinTemplateView.h"
#include "support/GoodsViewTestAdapters.h"
#include "support/ImsGameAdapterStub.h"
#include "support/fake_server/FakeGameServer.h"
#include "support/fake_server/FakePurchaseServer.h"

namespace {

// The 64 hex digits make a 32-byte key and the 32 digits of the IV make 16 bytes. Content
// enciphers the prize with this pair and Open gives the same pair to the popup, so the two sides
// have to keep using the same constants.
constexpr const char* kKey = "000102030405060708090a0b0c0d0e0f101112131415161718191a1b1c1d1e1f";
constexpr const char* kIv = "a0a1a2a3a4a5a6a7a8a9aaabacadaeaf";
// Wheel and SliceGoods both count up to this, so the holders and the goods pair up by index. The
// 45 degree step in Wheel is 360 / 8, and one test expects "no slice of 8" in the log, so a new
// count has to be carried to both.
constexpr int kSlices = 8;

// Claims through the in-app-message adapter: answers with `award` (or a
// failure) at once, counting the claims.
class ClaimingIms : public ImsGameAdapterStub {
public:
    // The callback runs before this method returns, so a click that leads here has its answer by
    // the time Click comes back. The goods are passed by the address of the member, and a failure
    // passes null instead. The count rises first, so a claim without a callback is counted too.
    void ClaimBonus(std::shared_ptr<IMSInteractionZone>, int32_t, ClaimAttempt done) override {
        ++claims;
        if (done)
            done(succeed, succeed ? &award : nullptr);
    }
    QuarloGoodsList award;
    bool succeed = true;
    int claims = 0;
};

// Videos that are watched or not, as told.
class Ads : public IAdsGameAdapter {
public:
    // One of the two callbacks runs, inside the call, according to the flag; an empty callback is
    // skipped.
    void PlayRewardedVideoAd(const std::string& location, std::function<void()> onWatchSuccess,
                             std::function<void()> onWatchFailure) override {
        // Recorded before the outcome is decided, so a test can read the location of a video that
        // failed as well.
        locations.push_back(location);
        if (watched && onWatchSuccess)
            onWatchSuccess();
        if (!watched && onWatchFailure)
            onWatchFailure();
    }
    // False unless a test sets it, so a video offer takes the failure path by default.
    bool watched = false;
    std::vector<std::string> locations;
};

// Exchanges that answer later, when the test says.
class ExchangingGoods : public OfferFixture::TestGoods {
public:
    // Holds the answer back so that a test can look at the popup, click it again or update the
    // model while the exchange is still running.
    void ExchangeGoods(std::shared_ptr<IMSInteractionZone>, int32_t, int32_t,
                       GoodsClaimAttempt done) override {
        ++exchanges;
        pending = std::move(done);
    }
    // Keeps the latest callback only; a second exchange replaces it. A test calls it after an
    // exchange has begun, with true and a goods list or with false and null.
    GoodsClaimAttempt pending;
    int exchanges = 0;
};

class SpinWheelTest : public OfferFixture {
protected:
    void SetUp() override {
        // The base goes first because the controller built below takes the base's general, popups
        // and peer.
        OfferFixture::SetUp();
        // Sounds and a goods adapter that exchanges, on the same controller.
        ims = std::make_unique<QuarloIMSController>(&general, &popups, nullptr, &exchanging,
                                                    &sounds, peer.BaseUrl());
        ims->UpdateModel(ShopDoc(), false);
        // The purchase server gets the same document as the controller, so both sides know package
        // pk1 by the same store id and with the same goods.
        server.Purchases().SetDocument(ShopDoc());
        ims->Model().SetMultiBannerLocations({"L1"});
        // This path has to equal the source that SpinZone writes into its zones, or the popup
        // would ask for a bundle that was not put there.
        PutTemplate("spin/wheel.tar.gz", Wheel());
    }

    // One package, pk1, sold as store.pk1 for 1000 coins. The amount matters: the only coins on
    // the wheel are slice 3's 300, so a purchase of this package matches no slice and falls back
    // to slice 0.
    static json ShopDoc() {
        return {{"evs", {{"1", {{"des", json::array()}}}, {"5", {{"des", json::array()}}}}},
                {"bPe",
                 {{"ver", "2"},
                  {"pks", json::array({{{"pId", "pk1"},
                                        {"aSd", "store.pk1"},
                                        {"cot", "1.99"},
                                        {"aVe", {{"vae", "pk1"}}},
                                        {"gLt", Goods({{"C", 1000}})}}})}}}};
    }

    // The wheel: eight slices 45 degrees apart on the rotator, each holding
    // its goods, the action, spin, claim and two close buttons, the extra
    // goods and a collect holder with one child.
    static json Ref(const std::string& path) { return json{{"ref", path}}; }
    static json ButtonRef(const std::string& path) {
        return json{{"ref", path}, {"component", "engine.Button"}};
    }
    // Builds the node tree and the view component whose fields refer to nodes in it by path. A
    // renamed node needs its path changed in the fields, and in the tests that look it up by name.
    static json Wheel(json extraFields = json::object()) {
        json slices = json::array();
        json holders = json::array();
        for (int k = 0; k < kSlices; ++k) {
            json slice = Node("Slice_" + std::to_string(k),
                              json::array({Node("Holder_" + std::to_string(k))}));
            // Slice k is turned 45 * k degrees on the rotator, so slice 2 stands at 90 and slice 7
            // at 315. To bring slice k to the top the rotator has to turn back by the same angle.
            slice["transform"] = {{"rot", json::array({0, 0, 45 * k})}};
            slices.push_back(slice);
            // The order of this list gives the prize index its meaning: entry 2 is
            // Rotator/Slice_2/Holder_2, the slice that index 2 chooses.
            holders.push_back(
                Ref("Rotator/Slice_" + std::to_string(k) + "/Holder_" + std::to_string(k)));
        }
        json fields = {{"rotatorObject", Ref("Rotator")},
                       {"spinPrizesHolders", holders},
                       {"extraGoodsHolder", Ref("ExtraGoods")},
                       {"collectGoodsHolder", Ref("Collect")},
                       {"actionButton", ButtonRef("Button")},
                       {"closeButton", ButtonRef("closeBtn")},
                       {"altCloseButton", ButtonRef("closeBtnAlt")},
                       {"claimPrizesButton", ButtonRef("Claim")}};
        // An extra field replaces a default of the same name. The action button is the exception,
        // as its path is written again after the tree is built.
        for (const auto& [key, value] : extraFields.items())
            fields[key] = value;
        // Two nodes are called "Button", one under Action and one under SpinButtonContainer, so a
        // lookup has to go through the parent. LoadingPanel starts hidden, which lets the exchange
        // test see it appear.
        json root = Node(
            "Spin",
            json::array({Node("Rotator", slices), Node("ExtraGoods"),
                         Node("Collect", json::array({Node("CollectGoods")})), Button("closeBtn"),
                         Button("closeBtnAlt"), Button("Claim"),
                         Node("Action",
                              json::array({Button("Button"),
                                           Node("PurchaseButton", json::array({Text("CostText")})),
                                           Node("ExchangeButton",
                                                json::array({Node("CostPanel"),
                                                             Hidden(Node("LoadingPanel"))})),
                                           Node("VideoButton"), Node("BonusButton")})),
                         Node("SpinButtonContainer", json::array({Button("Button")}))}));
        // The action button is the wheel's first "Button", under "Action";
        // the spin button's is found under its container.
        fields["actionButton"] = ButtonRef("Action/Button");
        root["components"] =
            json::array({{{"type", "QuarloSpinTemplateView"}, {"fields", fields}}});
        return root;
    }

    // Slice k holds k + 1 gems; slice 3 holds a gem pack and coins.
    static json SliceGoods() {
        // Each slice has its own gem amount, so an award of gems points to one slice at most: 2
        // gems to slice 1, 6 gems to slice 5.
        json slices = json::array();
        for (int k = 0; k < kSlices; ++k)
            slices.push_back(k == 3 ? Goods({{"G", 4}, {"C", 300}}) : Goods({{"G", k + 1}}));
        return slices;
    }
    // Builds a zone with a single action on package pk1. In these tests "SA" zones spin before the
    // action and "RF" zones act before the spin; action 2 is a purchase, 18 a bonus, 26 and 62 a
    // video and 90 an exchange. The id comes back as the mark in the prefs and as the location of
    // the video.
    std::shared_ptr<IMSInteractionZone> SpinZone(const std::string& templateId, int32_t actionId,
                                                 json content, const std::string& id = "spin-1") {
        IMSInteractionZone::Fields fields;
        fields.id = id;
        fields.templateId = templateId;
        fields.source = "spin/wheel.tar.gz";
        fields.isAssetBundle = true;
        fields.actions = std::vector{Offer(actionId, "pk1", std::move(content))};
        return std::make_shared<IMSInteractionZone>(std::move(fields));
    }
    // With a prize text the zone carries an enciphered index, and the slice is known before any
    // action. Without one the field is left out, and the slice is chosen from the goods that the
    // action brings.
    json Content(std::optional<std::string> prize = std::nullopt) {
        json content = {{"gSLt", SliceGoods()}, {"cot", 1.99}};
        if (prize)
            content["eRIx"] = FakeGameServer::EncipherSpinPrize(*prize, kKey, kIv);
        return content;
    }

    // Opens the zone's spin popup as the platform does (both adapters, the
    // key) or, with bare, as the controller's own hook does.
    IMSRafflePOPopup* Open(const std::shared_ptr<IMSInteractionZone>& zone, bool bare = false) {
        IQuarloPopupRef* popup = nullptr;
        if (bare) {
            // This hook's result is not read here; the popup is taken from the overlay instead.
            controller->CreateImsRafflePopup(QuarloPopupAddMode::ShowImmediatelyAndKeepOther, zone,
                                             nullptr);
            popup = overlay_.Get();
        } else {
            popup = ims->CreateGenericImsPopup(QuarloPopupAddMode::ShowImmediatelyAndKeepOther,
                                               std::nullopt, std::nullopt, true);
        }
        if (popup == nullptr)
            return nullptr;
        auto* raffle = popup->RootObject()->GetComponent<IMSRafflePOPopup>();
        // A popup that already carries the component keeps the binding it was given. The test of a
        // popup without adapters depends on this, since the branch below would hand it the
        // claiming and video adapters.
        if (raffle == nullptr) {
            raffle = &popup->RootObject()->AddComponent<IMSRafflePOPopup>();
            raffle->Content = &popup->Content()->Transform();
            // The key and the content parent are set before UpdateView hands over the zone, so
            // they are in place when the wheel and its prize are read.
            raffle->SetSpinPrizeKey(kKey, kIv);
            raffle->UpdateView(popup, zone, &claiming, &ads);
        }
        // The reference turns false if the popup is destroyed while the bundle loads. The wait
        // then ends at once and the caller gets null, where a raw pointer would dangle.
        engine::Ref<IMSRafflePOPopup> held(raffle);
        EXPECT_TRUE(Wait([&] { return !held || held->WasContentLoaded(); }));
        return held.Get();
    }
    static QuarloSpinTemplateView* WheelOf(IMSRafflePOPopup* popup) {
        return popup == nullptr ? nullptr : popup->SpinTemplateView();
    }
    // The button at a "/"-separated path of names, each found deep.
    static engine::Button* ButtonAt(IMSRafflePOPopup* popup, const std::string& path) {
        // For "SpinButtonContainer/Button" the first pass finds the bar at 19 and looks up the
        // container, and the second starts at 20 and looks up "Button" beneath it. A name that is
        // not found ends the walk and gives null.
        engine::Transform* node = &popup->Instance()->Transform();
        size_t start = 0;
        while (node != nullptr && start <= path.size()) {
            const size_t bar = path.find('/', start);
            node = Find(node, path.substr(start, bar == std::string::npos ? bar : bar - start));
            // The last name has no bar after it. Without this break, npos + 1 would wrap to 0 and
            // the walk would start over from the first name.
            if (bar == std::string::npos)
                break;
            start = bar + 1;
        }
        return node == nullptr ? nullptr : node->GameObject().GetComponent<engine::Button>();
    }
    // Goes through "Action" because the name "Button" occurs twice. The wheel has to be loaded, as
    // the nodes found are used without a null check.
    static engine::Button* ActionButton(IMSRafflePOPopup* popup) {
        return Find(Find(&popup->Instance()->Transform(), "Action"), "Button")
            ->GameObject()
            .GetComponent<engine::Button>();
    }
    static float RotatorAngle(IMSRafflePOPopup* popup) {
        return Find(&popup->Instance()->Transform(), "Rotator")->LocalEulerAngles().z;
    }
    // The slice at the top: its world angle a whole number of turns.
    static bool SliceOnTop(IMSRafflePOPopup* popup, int k) {
        const float angle =
            Find(&popup->Instance()->Transform(), "Slice_" + std::to_string(k))->EulerAngles().z;
        // The half degree added before the remainder gives a tolerance on both sides of a full
        // turn: 359.7 becomes 0.2 and 0.3 becomes 0.8, both below 1, while a slice one place off
        // at 45 gives 45.5.
        const float rest = std::fmod(std::fabs(angle) + 0.5f, 360.0f);
        return rest < 1.0f;
    }
    std::vector<std::string> SoundNames() const {
        std::vector<std::string> names;
        for (const auto& played : sounds.played)
            names.push_back(played.name);
        return names;
    }
    bool Played(const std::string& name) const {
        // The names are copied once, because both iterators have to come from the same vector.
        const auto names = SoundNames();
        return std::find(names.begin(), names.end(), name) != names.end();
    }
    // The raw text of the marks: a bar before each id, as in "|spin-1", and empty when no spin is
    // marked.
    static std::string Shown() {
        return engine::Prefs::Store().GetString(QuarloSpinTemplateView::SHOWN_SPINS_IZONE_IDS_KEY);
    }
    // A button refuses a tap for a while after an earlier one. Two seconds of game time outlast
    // that, so a click that is refused afterwards was refused for another reason.
    void PastProtection() { StepFor(engine::Seconds(2)); }

    ExchangingGoods exchanging;
    RecordingSoundsAdapter sounds;
    ClaimingIms claiming;
    Ads ads;
};

// --- the prize index -------------------------------------------------------

TEST_F(SpinWheelTest, ThePrizeIndexIsTheFirstFieldOfTheDecipheredText) {
    struct Case {
        const char* name;
        std::string key;
        std::string iv;
        std::string plain;
        int32_t expected;
        const char* error;
    };
    // 62 hex digits decode to 31 bytes, one short of the key length, while still being an even
    // count. The case therefore gets past the hex check and reaches the length check.
    const std::string key31(62, 'a');
    const Case cases[] = {
        {"index and further fields", kKey, kIv, "4|spin-1|1700000000", 4, nullptr},
        {"odd number of hex digits", std::string(kKey) + "0", kIv, "4|x", -1,
         "Decryption failed: Invalid length for a hex string."},
        {"a 31-byte key", key31, kIv, "4|x", -1,
         "Decryption failed: Invalid key or IV length. Key: 31 iv: 16"},
        {"not a number", kKey, kIv, "four|x", -1, "Decryption failed: "},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Cleared for each case, so that an error from the case before cannot satisfy the check
        // below.
        Logs().Clear();
        if (c.error != nullptr)
            ExpectErrors({"Decryption failed: "});
        // The server always writes with the right key.
        auto zone = SpinZone("SA", 2,
                             {{"gSLt", SliceGoods()},
                              {"eRIx", FakeGameServer::EncipherSpinPrize(c.plain, kKey, kIv)}});
        // The cases vary the key, the IV and the plain text, while the enciphering above keeps the
        // right pair. Each failure gives -1, the same value as no prize at all.
        EXPECT_EQ(QuarloSpinTemplateView::ParseSpinSelectedPrize(*zone, c.key, c.iv), c.expected);
        if (c.error != nullptr)
            EXPECT_TRUE(Logs().Contains(c.error));
        // Neither the key nor the IV reaches a log line.
        for (const auto& line : Logs().Lines()) {
            // The message for a wrong length may give byte counts, such as 31 and 16, but not the
            // digits themselves.
            EXPECT_EQ(line.message.find(kKey), std::string::npos);
            EXPECT_EQ(line.message.find(kIv), std::string::npos);
        }
    }
    // Missing or blank: none, without a line.
    Logs().Clear();
    EXPECT_EQ(QuarloSpinTemplateView::ParseSpinSelectedPrize(
                  *SpinZone("SA", 2, {{"gSLt", SliceGoods()}, {"eRIx", " "}}), kKey, kIv),
              -1);
    EXPECT_FALSE(Logs().Contains("Decryption failed"));
}

TEST_F(SpinWheelTest, AnIndexThatNamesNoSliceLeavesTheWheelStillAndTheOfferClosable) {
    // Declared before Open, since the error is logged while the wheel loads. Valid indexes run
    // from 0 to 7, so 9 deciphers well and is refused only by the slice count.
    ExpectErrors({"names no slice"});
    IMSRafflePOPopup* popup = Open(SpinZone("SA", 2, Content("9|spin-1")));
    ASSERT_NE(popup, nullptr);
    QuarloSpinTemplateView* wheel = WheelOf(popup);
    ASSERT_NE(wheel, nullptr);
    EXPECT_EQ(wheel->ChosenPrizeIndex(), -1);
    EXPECT_TRUE(Logs().Contains("Spin PO- the prize index 9 names no slice of 8"));
    // The spin button is not wired: a tap turns nothing.
    PastProtection();
    ButtonAt(popup, "SpinButtonContainer/Button")->Click();
    PastProtection();
    // Two seconds after the tap the rotator has not left 0, and no mark was written, because the
    // mark belongs to a spin that took place.
    EXPECT_FLOAT_EQ(RotatorAngle(popup), 0);
    EXPECT_EQ(Shown(), "");
    ASSERT_TRUE(ButtonAt(popup, "closeBtn")->Click());
    EXPECT_EQ(closes, 1);
}

// --- the wheel ---------------------------------------------------------------

TEST_F(SpinWheelTest, TheSpinTurnsTwoFullTurnsPastTheSliceAndMarksTheSpinShown) {
    // Slice 2 stands at 90 degrees.
    IMSRafflePOPopup* popup = Open(SpinZone("SA", 2, Content("2|spin-1")));
    ASSERT_NE(popup, nullptr);
    QuarloSpinTemplateView* wheel = WheelOf(popup);
    ASSERT_NE(wheel, nullptr);
    EXPECT_TRUE(wheel->IsInitialized());
    EXPECT_EQ(wheel->ChosenPrizeIndex(), 2);
    // Spin before action: the action waits for the spin.
    EXPECT_FALSE(ActionButton(popup)->Interactable());
    PastProtection();
    ASSERT_TRUE(ButtonAt(popup, "SpinButtonContainer/Button")->Click());
    // One second falls in the middle of the turn, where the close button has to be locked. The
    // three seconds added below carry the test past its end.
    StepFor(engine::Seconds(1));
    EXPECT_FALSE(ButtonAt(popup, "closeBtn")->Interactable()) << "locked while it turns";
    EXPECT_TRUE(Played("startSpinSound"));
    StepFor(engine::Seconds(3));
    // Two full turns and the 90 degrees of slice 2 make -810. The remainder is -90, and adding 360
    // gives 270, the form in which the angle is read back. With the slice's own 90 this comes to
    // 360, so the slice is on top.
    EXPECT_NEAR(RotatorAngle(popup), std::fmod(-810.0f, 360.0f) + 360.0f, 0.5f);
    EXPECT_TRUE(SliceOnTop(popup, 2));
    EXPECT_TRUE(Played("onHitSound"));
    EXPECT_TRUE(ActionButton(popup)->Interactable());
    EXPECT_TRUE(ButtonAt(popup, "closeBtn")->Interactable());
    // The action has not been taken yet, so the mark stays. It is what lets a reopened popup show
    // the prize without another spin.
    EXPECT_EQ(Shown(), "|spin-1");
}

TEST_F(SpinWheelTest, AReopenedSpinShowsThePrizeAtOnceAndASuccessRemovesTheMark) {
    // The mark has to be in the prefs before the popup opens, because it decides whether the wheel
    // waits for a spin or shows its prize straight away.
    engine::Prefs::Store().SetString(QuarloSpinTemplateView::SHOWN_SPINS_IZONE_IDS_KEY, "|spin-1");
    claiming.award = QuarloGoodsJsonParser::ParseGoodsList(Goods({{"G", 6}}));
    IMSRafflePOPopup* popup = Open(SpinZone("SA", 18, Content("5|spin-1")));
    ASSERT_NE(popup, nullptr);
    // A single frame is enough here, since the rotator is placed and does not turn.
    Step();
    // Shown at once, without a second spin.
    EXPECT_TRUE(SliceOnTop(popup, 5));
    EXPECT_FALSE(Played("startSpinSound"));
    PastProtection();
    ASSERT_TRUE(ActionButton(popup)->Click());
    StepFor(engine::Seconds(1));
    // The award of 6 gems equals the goods of slice 5, so the claim agrees with the slice already
    // shown.
    EXPECT_EQ(claiming.claims, 1);
    EXPECT_EQ(Shown(), "") << "| and the one id hold an empty text after its success";
    EXPECT_FALSE(Played("startSpinSound")) << "no spin after the action";
    EXPECT_TRUE(Played("regularWinSound"));
}

TEST_F(SpinWheelTest, AnActionFirstSpinChoosesTheFirstSliceAllOfWhoseGoodsCame) {
    struct Case {
        const char* name;
        int32_t actionId;
        json award;
        int32_t slice;
        bool warned;
        const char* sound;
    };
    // Goods beyond the slice's own do not prevent a match, but amounts have to agree: 4 gems pass
    // over slices 0 to 2, which hold 1, 2 and 3. With 9 of "B" nothing matches, so slice 0 is
    // taken with a warning and its own win sound.
    const Case cases[] = {
        {"a bonus: slice 3's goods among others", 18, Goods({{"C", 300}, {"B", 1}, {"G", 4}}), 3,
         false, "regularWinSound"},
        {"a bonus, no match: slice 0, the jackpot", 18, Goods({{"B", 9}}), 0, true, "bigWinSound"},
        {"a watched video", 26, Goods({{"G", 2}}), 1, false, "regularWinSound"},
    };
    // Only the video case reads this; the two bonus cases play no video.
    ads.watched = true;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sounds.played.clear();
        Logs().Clear();
        claiming.award = QuarloGoodsJsonParser::ParseGoodsList(c.award);
        // The case name serves as the zone id, so each round opens an offer of its own.
        IMSRafflePOPopup* popup = Open(SpinZone("RF", c.actionId, Content(), c.name));
        ASSERT_NE(popup, nullptr);
        QuarloSpinTemplateView* wheel = WheelOf(popup);
        EXPECT_TRUE(ActionButton(popup)->Interactable()) << "action before spin";
        PastProtection();
        ASSERT_TRUE(ActionButton(popup)->Click());
        StepFor(engine::Seconds(4));
        EXPECT_EQ(wheel->ChosenPrizeIndex(), c.slice);
        EXPECT_TRUE(SliceOnTop(popup, c.slice));
        // Compared with the flag and not just expected, so the matching cases also prove that the
        // warning stays away.
        EXPECT_EQ(Logs().Contains("Spin PO- the purchased goods are not match to any of the spin "
                                  "holders prizes"),
                  c.warned);
        EXPECT_TRUE(Played(c.sound));
        // The claim button presents and closes; it credits nothing: the bonus
        // controller behind the claim did.
        ASSERT_TRUE(ButtonAt(popup, "Claim")->Click());
        Step();
        EXPECT_TRUE(Logs().Contains("Close jackpot clicked"));
        EXPECT_TRUE(exchanging.claims.empty());
        EXPECT_FALSE(overlay_) << "the offer closed";
    }
}

TEST_F(SpinWheelTest, AnExchangeClaimResetsTheSliceAndKeepsThePopupOpen) {
    IMSRafflePOPopup* popup = Open(SpinZone("RF", 90, Content()));
    ASSERT_NE(popup, nullptr);
    QuarloSpinTemplateView* wheel = WheelOf(popup);
    PastProtection();
    ASSERT_TRUE(ActionButton(popup)->Click());
    // The exchange has been sent but not answered, so the popup is now waiting with its loading
    // panel up.
    EXPECT_EQ(exchanging.exchanges, 1);
    EXPECT_TRUE(Active(&popup->Instance()->Transform(), "LoadingPanel"));
    // The next document hides the loading panel and keeps the popup.
    ims->UpdateModel(ShopDoc(), false);
    Step();
    EXPECT_FALSE(Active(&popup->Instance()->Transform(), "LoadingPanel"));
    EXPECT_EQ(closes, 0);
    const QuarloGoodsList award = QuarloGoodsJsonParser::ParseGoodsList(Goods({{"G", 2}}));
    // The answer comes after the model update, so the popup has to keep its running exchange
    // through that update. The goods are passed by address and live until the end of the test.
    exchanging.pending(true, &award);
    StepFor(engine::Seconds(4));
    EXPECT_EQ(wheel->ChosenPrizeIndex(), 1);
    EXPECT_TRUE(ActionButton(popup)->Interactable()) << "ready for another exchange";
    ASSERT_TRUE(ButtonAt(popup, "Claim")->Click());
    Step();
    // Back to -1, so the next exchange chooses a slice from its own goods. Unlike the bonus and
    // video offers, this one stays open after the claim.
    EXPECT_EQ(wheel->ChosenPrizeIndex(), -1);
    EXPECT_EQ(closes, 0);
    EXPECT_TRUE(exchanging.claims.empty());
}

TEST_F(SpinWheelTest, AnAnimationLastsOneFrameAndItsStatesLengthInGameTime) {
    IMSRafflePOPopup* popup = Open(SpinZone("SA", 2, Content("6|spin-1")));
    ASSERT_NE(popup, nullptr);
    QuarloSpinTemplateView* wheel = WheelOf(popup);
    // An entry state of 0.5 s.
    const json controller = {
        {"format", "gondel-animator/1"},
        {"parameters", json::array({{{"name", "Entry"}, {"type", "trigger"}}})},
        {"clips", json::array({{{"name", "Entry"}, {"length", 0.5}, {"loop", false}}})},
        {"layers",
         json::array({{{"name", "Base Layer"},
                       {"default", "Idle"},
                       {"states", json::array({{{"name", "Idle"}, {"clip", nullptr}},
                                               {{"name", "Entry"}, {"clip", "Entry"}}})},
                       {"transitions",
                        json::array({{{"from", "Any"},
                                      {"to", "Entry"},
                                      {"duration", 0},
                                      {"conditions", json::array({{{"param", "Entry"},
                                                                   {"op", "trigger"}}})}}})}}})}};
    // The wheel in the bundle has no animator, so one is added and set on the view by hand, with a
    // trigger that leads from any state to "Entry" without a blend.
    auto& animator = wheel->GameObject().AddComponent<engine::Animator>();
    animator.SetController(engine::AnimatorControllerParser::Parse(controller.dump(), "test"));
    wheel->animator = engine::Ref<engine::Animator>(&animator);
    engine::Task<void> entry = wheel->PlayAnimationTrigger("Entry");
    // At 450 ms the 500 ms state is still playing. The next 150 ms bring the total to 600, which
    // leaves room for the one frame waited on top of the state's length.
    StepFor(engine::Milliseconds(450));
    EXPECT_FALSE(entry.Completed()) << "the state still plays";
    StepFor(engine::Milliseconds(150));
    EXPECT_TRUE(entry.Completed());
    // Without an animator: at once.
    wheel->animator = {};
    EXPECT_TRUE(wheel->PlayAnimationTrigger("Entry").Completed());
    // Disabling the wheel stops its background and entry sounds.
    const int stops = sounds.stops;
    // Measured as a difference from the count just taken, because stops made earlier in the test
    // would otherwise be included.
    wheel->GameObject().SetActive(false);
    EXPECT_EQ(sounds.stops, stops + 2);
}

// --- the popup ---------------------------------------------------------------

TEST_F(SpinWheelTest, QuickClicksStartOneActionUntilItEnds) {
    IMSRafflePOPopup* popup = Open(SpinZone("RF", 90, Content()));
    ASSERT_NE(popup, nullptr);
    PastProtection();
    ASSERT_TRUE(ActionButton(popup)->Click());
    // This click comes within the button's protection, the one below comes after it, and the
    // direct call to ExecuteAction bypasses the button. All three have to be turned away for the
    // count to stay at 1.
    ActionButton(popup)->Click();
    // Past the button's protection the running action still refuses.
    PastProtection();
    ActionButton(popup)->Click();
    popup->ExecuteAction(popup->Zone(), 0);
    EXPECT_EQ(exchanging.exchanges, 1);
    EXPECT_TRUE(popup->IsExecutingAction());
    // A failed exchange unlocks for another try.
    exchanging.pending(false, nullptr);
    // The callback unlocks the popup before it returns, so no frame is needed between the answer
    // and these checks.
    EXPECT_FALSE(popup->IsExecutingAction());
    EXPECT_TRUE(ActionButton(popup)->Interactable());
    EXPECT_TRUE(ButtonAt(popup, "closeBtn")->Interactable());
    PastProtection();
    ASSERT_TRUE(ActionButton(popup)->Click());
    EXPECT_EQ(exchanging.exchanges, 2);
}

TEST_F(SpinWheelTest, AFailedVideoUnlocksWithoutAClaim) {
    IMSRafflePOPopup* popup = Open(SpinZone("RF", 62, Content()));
    ASSERT_NE(popup, nullptr);
    PastProtection();
    ASSERT_TRUE(ActionButton(popup)->Click());
    Step();
    // The zone's id is passed on as the location of the video.
    EXPECT_EQ(ads.locations, (std::vector<std::string>{"spin-1"}));
    // The claim follows a watched video only, so a failed one leaves the bonus adapter untouched.
    EXPECT_EQ(claiming.claims, 0);
    EXPECT_FALSE(popup->IsExecutingAction());
    PastProtection();
    EXPECT_TRUE(ActionButton(popup)->Interactable());
    EXPECT_TRUE(ButtonAt(popup, "closeBtnAlt")->Interactable());
}

TEST_F(SpinWheelTest, APopupBoundWithoutItsAdaptersRefusesABonusAndUnlocks) {
    ExpectErrors({"cannot claim a bonus"});
    // Opened through the controller's own hook, which hands over no bonus adapter. The wheel still
    // loads, and the lack shows only when the action is taken.
    IMSRafflePOPopup* popup = Open(SpinZone("RF", 18, Content()), true);
    ASSERT_NE(popup, nullptr);
    ASSERT_NE(WheelOf(popup), nullptr);
    PastProtection();
    ASSERT_TRUE(ActionButton(popup)->Click());
    EXPECT_TRUE(Logs().Contains("The spin offer cannot claim a bonus"));
    EXPECT_FALSE(popup->IsExecutingAction());
    PastProtection();
    EXPECT_TRUE(ActionButton(popup)->Interactable());
}

TEST_F(SpinWheelTest, APurchaseSpinIsCreditedOnceAndShownByTheWheel) {
    IMSRafflePOPopup* popup = Open(SpinZone("RF", 2, Content()));
    ASSERT_NE(popup, nullptr);
    // Cancelled first: the buttons come back.
    device.Store().ScriptPurchase("store.pk1", device::SimulatedStore::Outcome::Fail(1));
    PastProtection();
    ASSERT_TRUE(ActionButton(popup)->Click());
    // The purchase is answered over several frames, so the test waits for the popup to unlock
    // before it looks at the buttons.
    ASSERT_TRUE(Wait([&] { return !popup->IsExecutingAction(); }));
    PastProtection();
    EXPECT_TRUE(ActionButton(popup)->Interactable());
    EXPECT_TRUE(ButtonAt(popup, "closeBtn")->Interactable());
    // The handler and the number of handlers are noted after the cancelled attempt and compared
    // after the successful one. A retry that registered a second handler would change one of them.
    const SpinTemplatePurchasingHandler* handler = popup->PurchasingHandler();
    ASSERT_NE(handler, nullptr);
    const size_t handlers = controller->Visualizer().Handlers().size();
    // Then bought: one handler, one subscription, one credit.
    PastProtection();
    ASSERT_TRUE(ActionButton(popup)->Click());
    ASSERT_TRUE(
        PumpUntil([&] { return !popup->IsExecutingAction(); }, engine::Seconds(20), kFrame));
    EXPECT_EQ(popup->PurchasingHandler(), handler);
    EXPECT_EQ(controller->Visualizer().Handlers().size(), handlers);
    StepFor(engine::Seconds(4));
    // 1000 coins are slice goods of none: slice 0 with the warning.
    EXPECT_EQ(WheelOf(popup)->ChosenPrizeIndex(), 0);
    // The cancelled attempt was granted nothing, so the two attempts together leave one grant.
    EXPECT_EQ(server.Purchases().Grants(), 1);
    // The controller's credit, once; the claim button adds none.
    ASSERT_EQ(exchanging.claims.size(), 1u);
    EXPECT_EQ(exchanging.claims[0].goods.GetGood<GoodCoins>()->Quantity, 1000);
    ASSERT_TRUE(ButtonAt(popup, "Claim")->Click());
    Step();
    EXPECT_EQ(exchanging.claims.size(), 1u);
    EXPECT_FALSE(overlay_) << "the claim closed the offer";
    // Gone with its handler: the visualizer no longer asks it.
    Step();
    // The count noted earlier includes this popup's handler, so closing the offer brings it down
    // by exactly one.
    EXPECT_EQ(controller->Visualizer().Handlers().size(), handlers - 1);
}

TEST_F(SpinWheelTest, TheSpinHandlerTakesAPurchaseMadeNowAndLeavesARestoredOne) {
    // Built on the controller alone, without a popup, as the answer depends on the package data.
    // True means that the handler takes the purchase, and false leaves a recovered one to others.
    SpinTemplatePurchasingHandler handler(*controller);
    SuccessfulPurchasePackageData now;
    SuccessfulPurchasePackageData restored;
    restored.IsRecovery = true;
    EXPECT_TRUE(Await(handler.OnPurchaseSuccess(now)));
    EXPECT_FALSE(Await(handler.OnPurchaseSuccess(restored)));
}

}  // namespace
