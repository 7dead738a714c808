// The picture popup made by the real popups manager, with its pictures and
// bundles downloaded from the content host on loopback.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "ImsPopupFixture.h"
#include "engine/assets/Sprite.h"
#include "engine/assets/TextSpriteSet.h"
#include "engine/assets/Texture.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Transform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "messaging/IMSUtilities.h"
#include "messaging/popups/BuyItemTemplate.h"
#include "messaging/popups/IMSTemplatePopup.h"
#include "platform/remote/QuarloRemoteAssetManager.h"
#include "support/TestZones.h"
#include "support/UiTestHelpers.h"

namespace {

using json = engine::Json;

// The tests open popups through the real manager and act on them with a pointer. InitPopup starts
// the load and Show puts the result up, and a picture may arrive before, between or after the two,
// so several tests call them separately instead of using Show below.
class IMSTemplatePopupTest : public ImsPopupFixture {
protected:
    void SetUp() override {
        ImsPopupFixture::SetUp();
        PutPeerPicture("popups/welcome.png");
        // The handlers do nothing but note the action's id and index, so a click on action 12 with
        // index 0 leaves "12@0" in the list. Running an action twice leaves two entries.
        for (int32_t id : {0, 12, 39}) {
            ims->AddActionHandler(
                id,
                [this, id](const std::shared_ptr<IMSInteractionZone>&, int32_t index,
                           std::optional<QuarloPopupAddMode>, QuarloIMSController::ActionCallback) {
                    actions.push_back(std::to_string(id) + "@" + std::to_string(index));
                },
                true);
        }
    }
    // A template popup opened as the controller opens it: InitPopup, then
    // Show.
    IMSTemplatePopup* Show(
        const std::shared_ptr<IMSInteractionZone>& zone,
        QuarloPopupAddMode mode = QuarloPopupAddMode::ShowImmediatelyAndKeepOther) {
        // Null when the popup could not be opened; InitPopup and Show are then skipped.
        IMSTemplatePopup* popup = Open<IMSTemplatePopup>("IMSTemplatePopup", mode);
        if (popup != nullptr) {
            popup->InitPopup(zone);
            popup->Show();
        }
        return popup;
    }
    bool Arrived(IMSTemplatePopup* popup) {
        // True once the popup holds its texture. Bundle content never sets one, so the bundle test
        // waits for LoadedAsset instead.
        return Wait([&] { return popup->RawTexture() != nullptr; });
    }
    static std::shared_ptr<IMSAction> Action(int32_t id, json content = nullptr) {
        return TestZones::Action(id, {"a", "b"}, std::move(content));
    }
    // A zone whose dynamic content is one object with this price.
    static std::shared_ptr<IMSInteractionZone> BuyZone(const std::string& id, json cot) {
        IMSInteractionZone::Fields fields;
        fields.id = id;
        fields.source = "popups/welcome.png";
        fields.action = Action(IMSTemplatePopup::BUY_ITEM_ACTION);
        // The price is kept as JSON and not as a number, so a test can pass text or a fraction as
        // well.
        fields.dynamicContent = std::make_shared<IMSDynamicContent>(
            IMSDynamicContent::JsonList{std::make_shared<json>(json{{"cot", std::move(cot)}})},
            IMSDynamicContent::JsonList{}, nullptr);
        return std::make_shared<IMSInteractionZone>(std::move(fields));
    }
    static engine::Transform* Child(engine::Component* popup, const char* name) {
        return IMSUtilities::FindDeepChild(&popup->Transform(), name);
    }
    // An empty reference counts as not shown. The object's own flag is read, whatever its parents'
    // state.
    static bool ActiveSelf(const engine::Ref<engine::GameObject>& object) {
        return object && object->ActiveSelf();
    }

    // In the order the handlers ran, written as id@index.
    std::vector<std::string> actions;
};

}  // namespace

TEST_F(IMSTemplatePopupTest, APictureIsShownAtItsSizeWithTheCloseControlInItsCorner) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 540);
    auto zone = Zone("100", "popups/welcome.png", "B2", nullptr, Action(12), "X");
    IMSTemplatePopup* popup = Show(zone);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(ActiveSelf(popup->closeImage)) << "hidden until the picture is there";
    ASSERT_TRUE(Arrived(popup));
    EXPECT_EQ(popup->RawTexture()->Width(), 400);
    EXPECT_EQ(popup->RawTexture()->Height(), 300);
    // Template "B2" gives the factor 1.5, which the image's scale below takes over in x and y,
    // with z at 0.
    EXPECT_FLOAT_EQ(popup->TemplateScaleFactor(), 1.5f);
    engine::Image& image = *popup->popupImage;
    ASSERT_NE(image.Sprite(), nullptr);
    EXPECT_EQ(image.Sprite()->Texture(), popup->RawTexture());
    EXPECT_EQ(image.Sprite()->Pivot(), engine::Vector2(0.5f, 0.5f));
    EXPECT_EQ(image.GameObject().RectTransformOrNull()->SizeDelta(), engine::Vector2(400, 300));
    EXPECT_EQ(image.Transform().LocalScale(), engine::Vector3(1.5f, 1.5f, 0));
    // Scaled by 1.5, the 400 by 300 picture reaches 300 to the right of its centre and 225 above
    // it. The control sits 46 inside that corner on both axes: 300 - 46 = 254 and 225 - 46 = 179.
    EXPECT_EQ(popup->closeImage->Transform().LocalPosition(), engine::Vector3(254, 179, 0));
    EXPECT_TRUE(ActiveSelf(popup->closeImage));
    EXPECT_FALSE(ActiveSelf(popup->noThanksBtn));
    EXPECT_TRUE(ActiveSelf(popup->noTemplateButton));
    EXPECT_TRUE(Impressed(*zone));
    // The snapshot is an extra for looking at; without a renderer the remaining checks still run.
    if (renderer != nullptr) {
        StepFrames(30);
        const auto path =
            std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / "ims-template-popup.png";
        EXPECT_TRUE(renderer->Snapshot(path));
    }

    // The click area runs the zone's action; the corner control closes.
    finger.Click(*popup->noTemplateButton);
    EXPECT_EQ(actions, std::vector<std::string>{"12@0"});
    finger.Click(*popup->closeImage);
    EXPECT_FALSE(Queued(popup));
}

TEST_F(IMSTemplatePopupTest, TheScaleFactorAndTemplateIdFollowTheZonesTemplate) {
    struct Case {
        std::optional<std::string> templateId;
        std::string id;
        float factor;
    };
    // The first letter decides the factor: "SB" contains a B but gets the same 1.42857 as "S1". A
    // missing id reads as "S1", while an empty one stays empty and still gets that factor.
    const Case cases[] = {{"B7", "B7", 1.5f},
                          {"S1", "S1", 1.42857f},
                          {"", "", 1.42857f},
                          {std::nullopt, "S1", 1.42857f},
                          {"SB", "SB", 1.42857f}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.templateId.value_or("none"));
        IMSTemplatePopup* popup = Show(Zone("t", "popups/welcome.png", c.templateId));
        ASSERT_NE(popup, nullptr);
        EXPECT_EQ(popup->TemplateId(), c.id);
        EXPECT_EQ(popup->TemplateScaleFactor(), c.factor);
        ASSERT_TRUE(Arrived(popup));
        EXPECT_EQ(popup->popupImage->Transform().LocalScale().x, c.factor);
        // Closes the popup and runs a frame without letting time pass, so the next case starts
        // without it.
        popups->ClosePopup(popup);
        Step(engine::Duration::zero());
    }
}

TEST_F(IMSTemplatePopupTest, TheCloseTypePicksTheCloseControl) {
    struct Case {
        std::optional<std::string> type;
        bool closeImage;
        bool noThanks;
    };
    // "W" and "N" show no close control at all. An unknown type such as "Q", or none, falls back
    // to the close image of "X".
    const Case cases[] = {{"X", true, false}, {"W", false, false}, {"N", false, false},
                          {"L", false, true}, {"Q", true, false},  {std::nullopt, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type.value_or("none"));
        IMSTemplatePopup* popup =
            Show(Zone("c", "popups/welcome.png", std::nullopt, nullptr, Action(12), c.type));
        ASSERT_TRUE(Arrived(popup));
        EXPECT_EQ(ActiveSelf(popup->closeImage), c.closeImage);
        EXPECT_EQ(ActiveSelf(popup->noThanksBtn), c.noThanks);
        // The close area closes only while a close control shows.
        popup->OnCloseClick();
        EXPECT_EQ(Queued(popup), !c.closeImage && !c.noThanks);
        if (Queued(popup))
            popups->ClosePopup(popup);
        Step(engine::Duration::zero());
    }
    // The zones here carry action 12, so an entry would mean that closing had also run the zone's
    // action.
    EXPECT_TRUE(actions.empty());
}

TEST_F(IMSTemplatePopupTest, ADirectItemPurchaseFillsItsStripWhoseButtonsRunTheAction) {
    IMSTemplatePopup* popup = Show(BuyZone("buy", 1500000));
    ASSERT_TRUE(Arrived(popup));
    // The strip is looked up by name anywhere below the popup; the second half of this test relies
    // on that name.
    engine::Transform* strip = Child(popup, "S30");
    ASSERT_NE(strip, nullptr);
    EXPECT_TRUE(strip->GameObject().ActiveSelf());
    EXPECT_FALSE(ActiveSelf(popup->noTemplateButton));
    BuyItemTemplate* buy = strip->GameObject().GetComponent<BuyItemTemplate>();
    ASSERT_NE(buy, nullptr);
    EXPECT_EQ(buy->m_coins->GetText(), "Only <sprite=1> 1,500,000");
    // The label's sprite 1 is the coin, so the tag draws an icon.
    const auto& sprites = buy->m_coins->SpriteSet();
    ASSERT_NE(sprites, nullptr);
    ASSERT_GT(sprites->sprites.size(), 1u);
    EXPECT_EQ(sprites->sprites[1].name, "C");
    EXPECT_NE(sprites->sprites[1].sprite, nullptr);
    // One action per press: the strip's listener is added once.
    engine::Button& button = *buy->m_buttons.at(0);
    // A listener added twice would already log two entries for this first click. The later click
    // shows that the button goes on working after it has been used.
    finger.Click(button.GameObject());
    EXPECT_EQ(actions, std::vector<std::string>{"39@0"});
    StepFor(engine::Seconds(2));
    finger.Click(button.GameObject());
    EXPECT_EQ(actions, (std::vector<std::string>{"39@0", "39@0"}));
    // The number passed in becomes the action's index, so 1 gives "39@1", while the strip's first
    // button gives index 0.
    popup->OnDirectBuy(1);
    EXPECT_EQ(actions.back(), "39@1");

    // Without "S30" neither the strip nor the plain click area shows.
    popups->ClosePopup(popup);
    Step(engine::Duration::zero());
    IMSTemplatePopup* bare = Open<IMSTemplatePopup>("IMSTemplatePopup");
    // Renamed before InitPopup, so the lookup of "S30" finds nothing when the picture arrives. The
    // strip's component is still listed among the buy templates, which shows that the list does
    // not depend on the name.
    Child(bare, "S30")->GameObject().SetName("S31");
    bare->InitPopup(BuyZone("bare", 5));
    bare->Show();
    ASSERT_TRUE(Arrived(bare));
    EXPECT_FALSE(Child(bare, "S31")->GameObject().ActiveSelf());
    EXPECT_FALSE(ActiveSelf(bare->noTemplateButton));
    EXPECT_EQ(bare->BuyItemTemplates().size(), 1u);
}

TEST_F(IMSTemplatePopupTest, ThePriceOfTheStripReadsWholeNumbersInAnyForm) {
    struct Case {
        json cot;
        std::string text;
    };
    // Whole numbers count as a number, as text or as 7.0. "cheap" and 1.5 cannot be read as whole,
    // so the label keeps the text it had.
    const Case cases[] = {{1500000, "Only <sprite=1> 1,500,000"},
                          {"2500", "Only <sprite=1> 2,500"},
                          {7.0, "Only <sprite=1> 7"},
                          {"cheap", "Only <sprite=1> 0"},  // the authored text stays
                          {1.5, "Only <sprite=1> 0"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.cot.dump());
        engine::GameObject* object = engine::GameObject::Create("S30", ui.rect, true);
        auto& strip = object->AddComponent<BuyItemTemplate>();
        strip.m_coins = engine::Ref<engine::Text>(&object->AddComponent<engine::Text>());
        strip.m_coins->SetText("Only <sprite=1> 0");
        // Starts out hidden, so the check below proves that PopulateTemplate shows the strip, even
        // when the price could not be read.
        object->SetActive(false);
        strip.PopulateTemplate(BuyZone("p", c.cot), {});
        EXPECT_EQ(strip.m_coins->GetText(), c.text);
        EXPECT_TRUE(object->ActiveSelf());
    }
    // One line each for "cheap" and 1.5; the three readable prices log none.
    EXPECT_EQ(LinesWith("holds no whole \"cot\"").size(), 2u);
}

TEST_F(IMSTemplatePopupTest, ACachedPictureArrivingDuringInitPopupIsImpressedOnceAfterShow) {
    // Loading the picture first puts it in the cache, so InitPopup gets it within the call instead
    // of some frames later.
    ASSERT_NE(Await(QO::C().RemoteAssetManager().LoadTexture2D("popups/welcome.png")), nullptr);
    auto zone = Zone("cached", "popups/welcome.png");
    IMSTemplatePopup* popup = Open<IMSTemplatePopup>("IMSTemplatePopup");
    popup->InitPopup(zone);
    ASSERT_NE(popup->RawTexture(), nullptr) << "from the cache, at once";
    EXPECT_EQ(popup->popupImage->Sprite(), nullptr) << "not put up before Show";
    EXPECT_FALSE(Impressed(*zone));
    popup->Show();
    EXPECT_NE(popup->popupImage->Sprite(), nullptr);
    ASSERT_TRUE(Wait([&] { return Impressed(*zone); }));
    // Taking "ts" out of the tracking data makes the zone count as not impressed again. A second
    // impression in the ten frames that follow would put it back and fail the check.
    zone->TrackingData()->erase("ts");
    StepFrames(10, engine::Duration::zero());
    EXPECT_FALSE(Impressed(*zone)) << "one impression";
}

TEST_F(IMSTemplatePopupTest, AStripFilledByACachedPictureAndAgainAfterShowBuysOncePerPress) {
    ASSERT_NE(Await(QO::C().RemoteAssetManager().LoadTexture2D("popups/welcome.png")), nullptr);
    IMSTemplatePopup* popup = Open<IMSTemplatePopup>("IMSTemplatePopup");
    // The strip is filled once in here, because the cached picture is there at once, and again
    // after Show. If both passes added a listener, one press would log "39@0" twice.
    popup->InitPopup(BuyZone("twice", 100));
    ASSERT_NE(popup->RawTexture(), nullptr);
    popup->Show();
    StepFrames(5, engine::Duration::zero());
    finger.Click(Child(popup, "BuyButton")->GameObject());
    EXPECT_EQ(actions, std::vector<std::string>{"39@0"});
}

TEST_F(IMSTemplatePopupTest, ASharedPictureOutlivesThePopup) {
    IMSTemplatePopup* popup = Show(Zone("shared", "popups/welcome.png"));
    ASSERT_TRUE(Arrived(popup));
    // A second holder of the same picture, as another part of the game could be while the popup is
    // open.
    const std::shared_ptr<engine::Texture> other =
        Await(QO::C().RemoteAssetManager().LoadTexture2D("popups/welcome.png"));
    ASSERT_NE(other, nullptr);
    const std::shared_ptr<const engine::Texture> held = popup->RawTexture();
    popups->ClosePopup(popup);
    Step(engine::Duration::zero());
    EXPECT_EQ(popups->ShownPopups(), 0);
    // Closing the popup must not free the pixels under anyone still holding the texture, so both
    // pointers are checked for size and for a full pixel buffer.
    for (const auto& texture : {held, std::shared_ptr<const engine::Texture>(other)}) {
        EXPECT_EQ(texture->Width(), 400);
        EXPECT_EQ(texture->Pixels().size(),
                  400u * 300u * engine::Texture::BytesPerPixel(texture->Format()));
    }
}

TEST_F(IMSTemplatePopupTest, TheCountdownShowsTotalHoursAndClosesThisPopupAtTheEnd) {
    IMSTemplatePopup* popup =
        Show(Zone("timed", "popups/welcome.png", std::nullopt, EndsIn(26 * 3600)));
    ASSERT_TRUE(Arrived(popup));
    popup->ManageTimer();
    EXPECT_TRUE(popup->m_timer_text->GameObject().ActiveSelf());
    // 26 hours stay 26 and are not split into a day and two hours; a second later the text is
    // 25:59:59.
    EXPECT_EQ(popup->m_timer_text->GetText(), "26:00:00");
    OneSecond();
    EXPECT_EQ(popup->m_timer_text->GetText(), "25:59:59");

    // A shown expiry that runs out under a popup over it closes this one.
    IMSTemplatePopup* ending = Show(Zone("ending", "popups/welcome.png", std::nullopt, EndsIn(2)));
    ASSERT_TRUE(Arrived(ending));
    // The popup is expected to go away during the test, so it is followed through a reference and
    // not through the raw pointer.
    const engine::Ref<IMSTemplatePopup> endingRef(ending);
    ending->ManageTimer();
    EXPECT_EQ(ending->m_timer_text->GetText(), "00:00:02");
    IMSTemplatePopup* over =
        Show(Zone("over", "popups/welcome.png"), QuarloPopupAddMode::ShowImmediatelyOverCurrent);
    ASSERT_TRUE(Arrived(over));
    ASSERT_TRUE(ending->GameObject().ActiveInHierarchy());
    // Two seconds take the text from 00:00:02 to the end. The popup on top has no limit and must
    // stay, so the expiry has to close its own popup and not the topmost one.
    OneSecond();
    OneSecond();
    EXPECT_FALSE(Queued(endingRef));
    EXPECT_TRUE(Queued(over));

    // Not to be shown, or already ended: no countdown text.
    for (auto limit : {EndsIn(600, false), std::make_shared<IMSViewLimit>(0, std::nullopt, true)}) {
        over->CloseButtonPressed();
        IMSTemplatePopup* hidden = Show(Zone("hidden", "popups/welcome.png", std::nullopt, limit));
        ASSERT_TRUE(Arrived(hidden));
        hidden->ManageTimer();
        EXPECT_FALSE(hidden->m_timer_text->GameObject().ActiveSelf());
        // Kept so that the next round closes this popup before it opens its own.
        over = hidden;
    }
}

TEST_F(IMSTemplatePopupTest, AFailedPictureOfAPopupUnderAnotherClosesOnlyItself) {
    ExpectErrors({"Error loading remote image"});
    IMSTemplatePopup* above = Show(Zone("above", "popups/welcome.png"));
    // Added at the end of the queue, the popup stays inactive behind the first one, yet its load
    // must still run and fail.
    IMSTemplatePopup* failing =
        Open<IMSTemplatePopup>("IMSTemplatePopup", QuarloPopupAddMode::AddToQueueEnd);
    ASSERT_NE(failing, nullptr);
    EXPECT_FALSE(failing->GameObject().ActiveInHierarchy()) << "queued under the other";
    engine::Ref<IMSTemplatePopup> held(failing);
    failing->InitPopup(Zone("missing", "popups/missing.png"));
    failing->Show();
    // The reference turns empty when the failed popup is destroyed. The wait also covers the other
    // popup's picture, so the queue is checked after both loads have ended.
    ASSERT_TRUE(Wait([&] { return !held && above->RawTexture() != nullptr; }));
    EXPECT_EQ(popups->Queue(), std::vector<engine::GameObject*>{&above->GameObject()});

    // A picture that failed before Show closes this popup at Show.
    IMSTemplatePopup* early =
        Open<IMSTemplatePopup>("IMSTemplatePopup", QuarloPopupAddMode::ShowImmediatelyOverCurrent);
    const engine::Ref<IMSTemplatePopup> earlyRef(early);
    early->InitPopup(Zone("early", "popups/missing.png"));
    // The reference is tested first, so CantLoad is not called on a popup that is already gone.
    ASSERT_TRUE(Wait([&] { return !earlyRef || early->CantLoad(); }));
    EXPECT_FALSE(Queued(earlyRef));
    EXPECT_TRUE(Queued(above));
}

TEST_F(IMSTemplatePopupTest, TheLoadTimeOutClosesThisPopupUnlessThePictureCameFirst) {
    IMSTemplatePopup* slow = Open<IMSTemplatePopup>("IMSTemplatePopup");
    const engine::Ref<IMSTemplatePopup> slowRef(slow);
    const std::string picture = Png(40, 40);
    // The answer is delayed so that the time-out is already running when the picture arrives. The
    // handler captures the picture by reference, so the string has to live until the answer is
    // sent.
    peer.On("GET", "/cdn/popups/slow.png", [&](const TestHttpPeer::Request&) {
        return TestHttpPeer::Bytes(200, picture).Delay(200);
    });
    slow->InitPopup(Zone("slow", "popups/slow.png"));
    slow->StartTimeoutCheck(5);
    slow->Show();
    ASSERT_TRUE(Arrived(slow));
    // Six seconds go past the time-out of five, so a check that was still running would have
    // closed the popup by now.
    for (int i = 0; i < 6; ++i)
        OneSecond();
    EXPECT_TRUE(Queued(slow)) << "the arrival stopped the time-out";

    IMSTemplatePopup* waiting =
        Show(Zone("waiting", "popups/welcome.png"), QuarloPopupAddMode::ShowImmediatelyOverCurrent);
    ASSERT_TRUE(Arrived(waiting));
    // The picture is already there, but what stops a time-out is the arrival itself. A check
    // started afterwards runs its full course: the popup is still queued after one second and gone
    // after two.
    slow->StartTimeoutCheck(2);
    OneSecond();
    EXPECT_TRUE(Queued(slow));
    OneSecond();
    EXPECT_FALSE(Queued(slowRef));
    EXPECT_TRUE(Queued(waiting)) << "the popup over it stays";
}

TEST_F(IMSTemplatePopupTest, BundleContentIsPlacedAtTheTemplatesScaleAndWiredWithoutImpression) {
    // The root carries a scale of 3 and an offset of 20, values that differ from the expected
    // placement, so the checks below show that both are reset.
    const std::string content = R"({"format": "gondel-template/1", "root": {"name": "Promo",
        "rect": {"size": [300, 200], "scale": [3, 3, 1], "pos": [20, 20, 0]},
        "children": [
          {"name": "closeBtn", "rect": {"size": [60, 60]}, "components": [
            {"type": "engine.Image", "fields": {"color": "#E5E5E5FF"}}, {"type": "engine.Button"}]},
          {"name": "actionBtn", "rect": {"pos": [0, -80, 0], "size": [120, 60]}, "components": [
            {"type": "engine.Image", "fields": {"color": "#FCA311FF"}}, {"type": "engine.Button"}]}
        ]}})";
    PutBundle("popups/promo.tar.gz",
              BundleBuilder("promo").Asset("Promo", "Template", "promo.json", content));
    auto zone = Zone("bundle", "popups/promo.tar.gz", "B1", nullptr, Action(12), "X", true);
    IMSTemplatePopup* popup = Show(zone);
    // Bundle content is placed as an object and leaves RawTexture null, so the loaded asset is
    // what tells that it has arrived.
    ASSERT_TRUE(Wait([&] { return popup->LoadedAsset() != nullptr; }));
    engine::GameObject* placed = popup->LoadedAsset();
    EXPECT_EQ(placed->Transform().Parent(), popup->m_assetBundleContent.Get());
    EXPECT_EQ(placed->Transform().LocalScale(), engine::Vector3(1, 1, 1));
    EXPECT_EQ(placed->Transform().LocalPosition(), engine::Vector3(0, 0, 0));
    // The factor 1.5 of template "B1" goes on the holder and not on the content, whose own scale
    // becomes 1. Here z is 1, while a picture gets 0.
    EXPECT_EQ(popup->m_assetBundleContent->LocalScale(), engine::Vector3(1.5f, 1.5f, 1));
    EXPECT_FALSE(Impressed(*zone));
    EXPECT_EQ(popup->RawTexture(), nullptr);
    // The buttons are found by their names in the bundle and wired by the popup. The action is
    // clicked first, because the close button removes the popup.
    finger.Click(Child(popup, "actionBtn")->GameObject());
    EXPECT_EQ(actions, (std::vector<std::string>{"12@0"}));
    finger.Click(Child(popup, "closeBtn")->GameObject());
    EXPECT_FALSE(Queued(popup));
}
