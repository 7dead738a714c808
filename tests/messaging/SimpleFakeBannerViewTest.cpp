// A button that runs the first banner zone of its location without art.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BannerFixture.h"
#include "engine/core/Destroy.h"
#include "engine/ui/Button.h"
#include "messaging/banners/SimpleFakeBannerView.h"
#include "platform/widgets/ButtonDoubleClickProtection.h"
#include "support/UiTestHelpers.h"

namespace {

// Builds the view on a button that is switched off, so its fields are filled before activation
// makes it read them. Make leaves the parts in button and mark, and Activate switches the object
// on and steps a frame. The tests parse a document first, then look at the mark, the logged lines
// and the recorded actions.
class SimpleFakeBannerViewTest : public BannerFixture {
protected:
    // The view on a protected button with a mark, inactive until Activate.
    SimpleFakeBannerView* Make(const std::string& location, bool withButton) {
        button = &MakeButton(*canvas->RectTransformOrNull(), "Currency", {100, 100, 200, 80});
        button->GameObject().SetActive(false);
        auto& protection = button->GameObject().AddComponent<ButtonDoubleClickProtection>();
        mark = engine::GameObject::Create("Mark", &button->Transform(), true);
        auto& view = button->GameObject().AddComponent<SimpleFakeBannerView>();
        // Without this the protection component still sits on the same object, so the row without
        // a button shows that the view relies on its field and does not look the component up.
        if (withButton)
            view._button = engine::Ref<ButtonDoubleClickProtection>(&protection);
        view._bannerExistVisualIndication = engine::Ref<engine::GameObject>(mark);
        view._location = location;
        return &view;
    }
    void Activate() {
        button->GameObject().SetActive(true);
        Step();
    }

    engine::Button* button = nullptr;
    engine::GameObject* mark = nullptr;
};

}  // namespace

TEST_F(SimpleFakeBannerViewTest, TheMarkShowsWhileTheLocationHasABanner) {
    ExpectErrors({"was not given a button component", "was not given a location"});
    Parse(Banners());
    struct Case {
        std::string location;
        bool withButton;
        bool marked;
        std::string error;
    };
    const Case cases[] = {
        {"L1", true, true, ""},
        {"M9", true, false, ""},
        {"L1", false, false,
         "Simple fake banner view was not given a button component - cannot link logic to "
         "button press."},
        {"", true, false,
         "Simple fake banner view was not given a location - cannot connect to IMS action."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.location + (c.withButton ? " with button" : " without button"));
        Make(c.location, c.withButton);
        // Switched on beforehand, so a row that expects no mark passes only if the view itself hid
        // it.
        mark->SetActive(true);
        Activate();
        EXPECT_EQ(mark->ActiveSelf(), c.marked);
        if (!c.error.empty()) {
            // The log keeps growing over the loop, but each error text belongs to one row, so the
            // count stays at one.
            EXPECT_EQ(LinesWith(c.error).size(), 1u);
        }
        // The mark is a child of the button and goes with it. The step lets the destruction finish
        // before the next row builds its own pair.
        engine::Destroy(&button->GameObject());
        Step();
    }
}

TEST_F(SimpleFakeBannerViewTest, AClickRunsTheFirstZoneReadAtTheClick) {
    Parse(Banners());
    Make("L1", true);
    Activate();
    finger.Click(button->GameObject());
    ASSERT_EQ(ActionZones(), std::vector<std::string>{"301"});
    EXPECT_EQ(actions[0].index, 0);
    EXPECT_EQ(actions[0].mode, QuarloPopupAddMode::ShowImmediatelyAndKeepOther);

    // The location emptied since: a warning, and nothing runs.
    Parse(Removal({"301", "302", "303"}));
    StepFor(engine::Seconds(2));  // the button's own protection
    finger.Click(button->GameObject());
    // The count is still that of the first click. The view was activated while the location had a
    // zone, so a zone remembered from then would have run a second time.
    EXPECT_EQ(actions.size(), 1u);
    EXPECT_EQ(LinesWith("Click on currency view won't do anything, because banner location -L1 - "
                        "is empty.")
                  .size(),
              1u);
}
