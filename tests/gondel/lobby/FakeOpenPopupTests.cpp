// The advert-then-popup button over the real popups manager and the fake
// device's publisher SDK: an interstitial asked for, then the popup its
// enumeration names queued darkened and blocking.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "cardgame/table/RegisterCardgameTypes.h"
#include "gondel/flow/match/RegisterGondelTypes.h"
#include "gondel/presentation/FakeOpenPopup.h"
#include "platform/adapter/AdapterFixture.h"
#include "platform/analytics/QuarloPellixAdManager.h"

namespace {

// Clicks a FakeOpenPopup button and looks at two results: the calls recorded by the fake device
// and the queue of the popups manager. SetUp registers the types and a small catalog whose keys
// are the names that PopupKey returns. The advert needs an ad manager held by QO, while the popup
// comes without one. The queue is read after Settle, once the clicks' pending work has run.
class FakeOpenPopupTest : public AdapterFixture {
protected:
    void SetUp() override {
        AdapterFixture::SetUp();
        // A fatal failure in the base SetUp returns only from that function, so without this check
        // the registrations would go on over a half-built fixture.
        if (HasFatalFailure())
            return;
        RegisterCardgameTypes(engine::Types::Global());
        RegisterGondelTypes(engine::Types::Global());
        AddCatalog("fake-open", {{"catalog.json", kCatalog},
                                 {"tycora.tpl.json", Popup("TycoraPopup")},
                                 {"dorvane.tpl.json", Popup("DorvanePopup")},
                                 {"zintel.tpl.json", Popup("ZintelPopup")}});
    }
    FakeOpenPopup& MakeButton(FakeOpenPopup::PopupsTypes type) {
        auto& button = engine::GameObject::Create("OfferButton")->AddComponent<FakeOpenPopup>();
        button.popupsType = type;
        return button;
    }
    // The root gets the same name as its catalog key, which lets the test recognise a shown popup
    // by Name().
    static std::string Popup(const std::string& name) {
        return R"({ "format": "gondel-template/1", "root": { "name": ")" + name +
               R"(", "rect": { "size": [600, 600] },
          "components": [ { "type": "engine.Image", "fields": { "color": "#FFFFFFFF" } },
                          { "type": "PopupView" } ] } })";
    }

private:
    // The file names here have to match those given to AddCatalog in SetUp.
    static constexpr const char* kCatalog = R"({ "format": "gondel-catalog/1", "entries": [
        { "key": "TycoraPopup", "type": "Template", "file": "tycora.tpl.json" },
        { "key": "DorvanePopup", "type": "Template", "file": "dorvane.tpl.json" },
        { "key": "ZintelPopup", "type": "Template", "file": "zintel.tpl.json" } ] })";
};

TEST_F(FakeOpenPopupTest, AClickAsksForAnInterstitialAndQueuesTheNamedPopup) {
    ASSERT_TRUE(QO::C().HoldAds(std::make_shared<QuarloPellixAdManager>()));
    device.SetInterstitial(true, true);
    using T = FakeOpenPopup::PopupsTypes;
    struct Case {
        T type;
        const char* key;
    };
    for (const Case& c :
         {Case{T::TycoraPopup, "TycoraPopup"}, Case{T::DorvanePopup, "DorvanePopup"},
          Case{T::ZintelPopup, "ZintelPopup"}}) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(FakeOpenPopup::PopupKey(c.type), c.key);
        // The device's log is not cleared between cases, so from the second case on an earlier
        // show already satisfies Called. The size taken here shows that this click recorded
        // something new.
        const std::size_t shows = device.Calls().size();
        MakeButton(c.type).OnButtonClicked();
        EXPECT_TRUE(device.Called("PublisherSdk.ShowInterstitial()"));
        EXPECT_GT(device.Calls().size(), shows);
        Settle();
        ASSERT_EQ(popups->ShownPopups(), 1);
        engine::GameObject* shown = popups->Queue().front();
        EXPECT_EQ(shown->Name(), c.key);
        auto* view = shown->GetComponent<PopupView>();
        EXPECT_TRUE(view->Darken());
        EXPECT_TRUE(view->Block());
        EXPECT_FALSE(view->CloseOnClickOutsideView());
        // Emptied so that the next case's count of 1 and its front() refer to its own popup.
        popups->RemoveAllPopups();
        Settle();
    }
}

// Both clicks come before Settle, and each still gets its own entry in the queue.
TEST_F(FakeOpenPopupTest, WithoutAnAdManagerThePopupStillComesAndTwoClicksQueueTwo) {
    ASSERT_EQ(QO::C().Ads(), nullptr);
    FakeOpenPopup& button = MakeButton(FakeOpenPopup::PopupsTypes::ZintelPopup);
    button.OnButtonClicked();
    button.OnButtonClicked();
    Settle();
    EXPECT_FALSE(device.Called("PublisherSdk.ShowInterstitial()"));
    EXPECT_EQ(popups->Queue().size(), 2u) << "duplicates are allowed";
}

}  // namespace
