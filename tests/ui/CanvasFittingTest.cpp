/*
 * Checks the components that fit a canvas to the screen by changing its CanvasScaler: its
 * reference resolution, its match value or both. A test typically stores a configuration, makes a
 * scaler with a known reference and a match of 0.5, adds the component and steps frames before it
 * reads the scaler back. The order of these steps matters, because some tests are about a
 * configuration that arrives late or not at all. Where an input is absent, the scaler has to keep
 * the values it was made with.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/Screen.h"
#include "engine/ui/Camera.h"
#include "engine/ui/CanvasScaler.h"
#include "ui/CanvasRatioScaler.h"
#include "ui/IntroViewLayoutAdjuster.h"
#include "ui/QuarloCanvasRotator.h"

namespace {

using Orientation = QuarloScreenOrientation;

class CanvasFittingTest : public UiFixture {
protected:
    // A configuration whose reference is 2000 x 1000 in landscape, so that
    // it differs from every scaler's own reference below.
    static void Configure(Orientation orientation, int32_t main = 2000, int32_t secondary = 1000) {
        // The main dimension is the longer side here and the orientation says where it goes: with
        // 2000 and 1000, Horizontal gives a reference of 2000 x 1000 and Vertical one of 1000 x
        // 2000.
        QuarloConfig config;
        config.game.screenOrientation = orientation;
        config.game.referenceMainDimension = main;
        config.game.referenceSecondaryDimension = secondary;
        QuarloConfigManager::Store(config);
    }
    // An active object with a scaler of that reference (match 0.5).
    engine::CanvasScaler& MakeScaler(engine::Vector2 reference,
                                     const std::string& name = "Canvas") {
        auto* object = engine::GameObject::Create(name, nullptr, true);
        auto& scaler = object->AddComponent<engine::CanvasScaler>();
        scaler.SetReferenceResolution(reference);
        scaler.SetMatchWidthOrHeight(0.5f);
        return scaler;
    }
    void MakeMainCamera() {
        auto* object = engine::GameObject::Create("Camera", nullptr, true);
        object->AddComponent<engine::Camera>().SetMainCamera(true);
    }
};

TEST_F(CanvasFittingTest, TheIntroLayoutFollowsTheScreensOrientation) {
    struct Case {
        int width, height;
        engine::Vector2 reference;
        float match;
    };
    // Each scaler starts at 1080 x 1920 with match 0.5, so the landscape case must change both
    // values and the other two only the match.
    const Case cases[] = {
        {1920, 1080, {1920, 1080}, 0},
        {1080, 1920, {1080, 1920}, 1},
        {1000, 1000, {1080, 1920}, 1},  // a square screen is not landscape
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::SetSize(c.width, c.height);
        engine::CanvasScaler& scaler = MakeScaler({1080, 1920});
        // The object is already active and no frame is stepped before the checks, so the adjuster
        // has to do its work while it is being added.
        scaler.GameObject().AddComponent<IntroViewLayoutAdjuster>();
        EXPECT_EQ(scaler.ReferenceResolution(), c.reference);
        EXPECT_EQ(scaler.MatchWidthOrHeight(), c.match);
    }
}

TEST_F(CanvasFittingTest, TheRotatorTurnsTheReferenceToTheConfiguredOrientation) {
    struct Case {
        Orientation orientation;
        bool override;
        engine::Vector2 own;
        engine::Vector2 expected;
    };
    // With the override the configured 2000 x 1000 is taken and turned; without it the scaler's
    // own sides are put in order, so 1080 x 1920 under Horizontal becomes 1920 x 1080. Unset
    // leaves the scaler alone in both modes.
    const Case cases[] = {
        {Orientation::Horizontal, true, {1920, 1080}, {2000, 1000}},
        {Orientation::Vertical, true, {1920, 1080}, {1000, 2000}},
        {Orientation::Unset, true, {1920, 1080}, {1920, 1080}},
        {Orientation::Horizontal, false, {1080, 1920}, {1920, 1080}},
        {Orientation::Vertical, false, {1920, 1080}, {1080, 1920}},
        {Orientation::Unset, false, {1920, 1080}, {1920, 1080}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(static_cast<int>(c.orientation)) +
                     (c.override ? " override" : " own"));
        Configure(c.orientation);
        engine::CanvasScaler& scaler = MakeScaler(c.own);
        // Inactive while the component is added, so that the override flag is set before the
        // component first acts.
        scaler.GameObject().SetActive(false);
        scaler.GameObject().AddComponent<QuarloCanvasRotator>()._overrideReferenceResolution =
            c.override;
        scaler.GameObject().SetActive(true);  // created now, the configuration in hand
        EXPECT_EQ(scaler.ReferenceResolution(), c.expected);
        // Catches a turn that merely swaps the sides: done a second time, it would bring 1080 x
        // 1920 back to 1920 x 1080.
        Step();  // started: the configuration's turn gives the same
        EXPECT_EQ(scaler.ReferenceResolution(), c.expected);
    }
}

TEST_F(CanvasFittingTest, TheRotatorActsOnceTheConfigurationArrives) {
    engine::CanvasScaler& scaler = MakeScaler({1920, 1080});
    // Setting the flag after adding to an active object is early enough here, as there is no
    // configuration to act on yet.
    scaler.GameObject().AddComponent<QuarloCanvasRotator>()._overrideReferenceResolution = false;
    StepFrames(3);
    EXPECT_EQ(scaler.ReferenceResolution(), engine::Vector2(1920, 1080));
    Configure(Orientation::Vertical);
    StepFrames(2);
    // The scaler's own sides turned upright, not the configured 1000 x 2000, since the override is
    // off.
    EXPECT_EQ(scaler.ReferenceResolution(), engine::Vector2(1080, 1920));
}

TEST_F(CanvasFittingTest, TheAspectScalerFitsTheNarrowerSide) {
    MakeMainCamera();
    struct Case {
        int width, height;  // aspect 0.5 and 0.75 against 1080 / 1920 = 0.5625
        float match;
    };
    // At 1080 x 2160, matching the width gives scale 1 and 1920 of the 2160 pixels in height;
    // matching the height would give 1.125 and need 1215 pixels of width. At 1440 x 1920, matching
    // the height gives scale 1, while matching the width would give 1.33 and need 2560 pixels of
    // height.
    for (const Case& c : {Case{1080, 2160, CanvasAspectRatioScaler::MATCH_WIDTH},
                          Case{1440, 1920, CanvasAspectRatioScaler::MATCH_HEIGHT}}) {
        SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
        engine::Screen::SetSize(c.width, c.height);
        Configure(Orientation::Vertical, 1920, 1080);
        engine::CanvasScaler& scaler = MakeScaler({1080, 1920});
        scaler.GameObject().AddComponent<CanvasAspectRatioScaler>();
        Step();
        EXPECT_EQ(scaler.MatchWidthOrHeight(), c.match);
    }
}

TEST_F(CanvasFittingTest, NothingChangesWithoutAConfiguration) {
    MakeMainCamera();
    engine::CanvasScaler& scaler = MakeScaler({1920, 1080});
    scaler.GameObject().AddComponent<QuarloCanvasRotator>();
    scaler.GameObject().AddComponent<CanvasAspectRatioScaler>();
    StepFrames(3);
    // Both values are the ones MakeScaler set, so neither component has written to the scaler.
    EXPECT_EQ(scaler.ReferenceResolution(), engine::Vector2(1920, 1080));
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 0.5f);
}

TEST_F(CanvasFittingTest, NothingChangesWithoutAScalerACameraOrAnOrientation) {
    // No scaler: the components find nothing to fit.
    Configure(Orientation::Vertical);
    MakeMainCamera();
    // Nothing is expected of this object afterwards: the part passes if the three components get
    // through their first frame without a scaler beside them.
    auto* bare = engine::GameObject::Create("Bare", nullptr, true);
    bare->AddComponent<QuarloCanvasRotator>();
    bare->AddComponent<CanvasAspectRatioScaler>();
    bare->AddComponent<IntroViewLayoutAdjuster>();
    Step();

    // No orientation.
    Configure(Orientation::Unset);
    // The main camera made above is still there, so the orientation is the one input this scaler
    // lacks.
    engine::CanvasScaler& unset = MakeScaler({1920, 1080}, "Unset");
    unset.GameObject().AddComponent<CanvasAspectRatioScaler>();
    Step();
    EXPECT_EQ(unset.MatchWidthOrHeight(), 0.5f);
}

TEST_F(CanvasFittingTest, TheAspectScalerNeedsAMainCamera) {
    Configure(Orientation::Vertical, 1920, 1080);
    // The same screen and configuration give MATCH_WIDTH once a main camera exists, so a match
    // still at 0.5 comes from the camera's absence.
    engine::Screen::SetSize(1080, 2160);
    engine::CanvasScaler& scaler = MakeScaler({1080, 1920});
    scaler.GameObject().AddComponent<CanvasAspectRatioScaler>();
    Step();
    EXPECT_EQ(scaler.MatchWidthOrHeight(), 0.5f);
}

}  // namespace
