// The shipped 3D header and static build buttons over the crafting model
// that the evergreen controller fills from the fake server: the header's
// title with the tier's progress, and the shipped 3D screen over the
// peer's 3D village, its buttons shown at once with their level pictures,
// a tap that builds on the fake server, and a snapshot of the screen.
#include <gtest/gtest.h>

#include <cstddef>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "crafting/RegisterCraftingTypes.h"
#include "crafting/views/BaseCraftingUIPortal.h"
#include "crafting/views/Crafting3DVillageUI.h"
#include "crafting/views/CraftingStaticStructureButtonView.h"
#include "crafting/views/CraftingVillage3DStructureView.h"
#include "crafting/views/CraftingVillageHeader3DView.h"
#include "engine/anim/Animator.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/Sprite.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/storage/ProgramFolder.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "support/PointerInjector.h"

#include "CraftingViewsFixture.h"

namespace {

// Both tests set up in the same order: script the tier on the fake server, create the controller,
// refresh so that its model is filled, and only then place the views that read it. The screen test
// also places the peer's village before the screen, because the buttons' pictures are checked
// against the village's structure views. Changes on the server reach the views through a refresh
// or through the answer to a build. The helpers report a missing object as null or "?" and leave
// it to the test to stop.
class CraftingVillage3DContentTest : public CraftingViewsFixture {
protected:
    void SetUp() override {
        CraftingViewsFixture::SetUp();
        RegisterCraftingTypes(engine::Types::Global());
        // The last press time belongs to the class, not to one button, so it outlives a test.
        // Without the reset, the tap below could be measured against a press made in an earlier
        // test.
        CraftingStructureButtonView::ResetLastButtonPressTime();
    }
    // The peer's 3D village, placed as the controller's village.
    engine::GameObject* PlacePeerVillage3D() {
        engine::BundleResult bundle = engine::Bundles::LoadFromFile(
            engine::ProgramFolder() / "peer" / "cdn" / "crafting" / "village_3d.tar.gz");
        // An EXPECT with a null return, since gtest's ASSERT macros work only in functions that
        // return void. The caller must assert on the result.
        EXPECT_TRUE(bundle.Succeeded()) << bundle.ErrorMessage;
        if (!bundle.Succeeded())
            return nullptr;
        const std::shared_ptr<engine::Template> village =
            bundle.AssetBundle->Load<engine::Template>("Village");
        // A bundle without a "Village" template also ends in null, which is then handed to the
        // controller and returned.
        engine::GameObject* placed = village ? village->Instantiate(nullptr) : nullptr;
        Controller().SetVillageInstance(placed);
        StepFrames(3);
        return placed;
    }
    // The animator gives its state only as a hash, so each known name is hashed and compared. A
    // state outside the four gives "?", which makes a failed comparison readable.
    static std::string StateOf(const engine::Animator& animator) {
        const engine::AnimatorStateInfo info = animator.GetCurrentStateInfo(0);
        for (const char* name : {"BeforeShow", "Show", "Hide", "Complete"})
            if (info.ShortNameHash() == engine::Animator::StringToHash(name))
                return name;
        return "?";
    }
    // Null stands both for a button without a picture element and for an element without a sprite,
    // so a test that compares two pictures should first rule out null.
    static std::shared_ptr<const engine::Sprite> PictureOf(
        const CraftingStaticStructureButtonView& button) {
        return button._structureLevelImage ? button._structureLevelImage->Sprite() : nullptr;
    }
    // The injector gets the fixture's Step so that it can run frames as part of a gesture such as
    // Click.
    PointerInjector finger{[this] { Step(); }};
};

TEST_F(CraftingVillage3DContentTest, TheHeaderTitleCarriesTheTiersProgress) {
    // Each pair is a structure's level and its highest level: 1 + 2 + 0 = 3 levels built of 4 + 4
    // + 4 = 12, hence "3/12" and 25% below.
    ScriptTier({{1, 4}, {2, 4}, {0, 4}});
    Controller();
    Refresh();
    engine::GameObject* root = Place("Crafting/VillageHeader3D");
    ASSERT_NE(root, nullptr);
    auto* header = root->GetComponent<CraftingVillageHeaderView>();
    // The lookup above goes by the base type, which the 2D header would satisfy too; the cast
    // proves that the template carries the 3D one.
    ASSERT_NE(dynamic_cast<CraftingVillageHeader3DView*>(header), nullptr);
    EXPECT_EQ(TextOf(root, "Title"), "Harbour 3/12");
    EXPECT_EQ(TextOf(root, "Bar/Text"), "25%");
    // A build later, as the 2D header: title and bar follow.
    ScriptTier({{2, 4}, {2, 4}, {0, 4}});
    // The header stays in place; the refresh alone has to bring the new count, 2 + 2 + 0 = 4, to
    // it.
    Refresh();
    EXPECT_EQ(TextOf(root, "Title"), "Harbour 4/12");
    EXPECT_EQ(header->LastProgress(), 4);
}

TEST_F(CraftingVillage3DContentTest, TheScreensStaticButtonsShowLevelPicturesAndBuild) {
    // This may be null where no offscreen renderer can be made. The test still runs then and
    // leaves out only the snapshot.
    engine::SdlRenderer* renderer = UseOffscreenRenderer(1920, 1080);
    // Structure 1 finished.
    ScriptTier({{1, 5}, {5, 5}, {0, 3}});
    Controller();
    Refresh();
    engine::GameObject* village = PlacePeerVillage3D();
    ASSERT_NE(village, nullptr);
    // The checks below use a structure index as the position in this list, so they rely on the
    // village listing its views in structure order.
    const std::vector<CraftingVillage3DStructureView*> views =
        village->GetComponentsInChildren<CraftingVillage3DStructureView>();
    ASSERT_EQ(views.size(), 3u);
    // One picture per level, with level 0 counted: a structure that ends at level 5 needs 6
    // pictures, one that ends at 3 needs 4.
    for (CraftingVillage3DStructureView* view : views)
        EXPECT_EQ(
            view->_structureLevelSprites.size(),
            static_cast<std::size_t>(
                (*Model().Tier->Structures())[static_cast<std::size_t>(view->StructureIndex())]
                    .MaxLevel +
                1));

    engine::GameObject* root = Place(Crafting3DVillageUI::VILLAGE_3D_SCREEN_KEY);
    ASSERT_NE(root, nullptr);
    root->GetComponent<engine::Animator>()->Play(BaseCraftingUIPortal::ENTER_STATE);
    // The second gives the entry state time to play before the buttons and texts are read.
    StepFor(engine::Seconds(1));
    auto* screen = root->GetComponentInChildren<Crafting3DVillageUI>();
    ASSERT_NE(screen, nullptr);
    EXPECT_NE(dynamic_cast<CraftingVillageHeader3DView*>(screen->headerView.Get()), nullptr);
    // 1 + 5 + 0 = 6 levels built of 5 + 5 + 3 = 13.
    EXPECT_EQ(TextOf(root, "Elements/Header/Title"), "Harbour 6/13");
    std::vector<CraftingStaticStructureButtonView*> buttons;
    // A button of another type becomes a null entry here instead of being dropped, so the count
    // still holds and the loop below reports it.
    for (const auto& ref : screen->CachedStructureButtonViews())
        buttons.push_back(dynamic_cast<CraftingStaticStructureButtonView*>(ref.Get()));
    ASSERT_EQ(buttons.size(), 3u);
    for (CraftingStaticStructureButtonView* button : buttons) {
        ASSERT_NE(button, nullptr) << "the 3D screen's buttons are the static ones";
        SCOPED_TRACE(button->StructureIndex());
        // Finished or not, shown; each with its structure's next level.
        EXPECT_TRUE(button->button->GameObject().ActiveInHierarchy());
        const CraftingVillage3DStructureView& view =
            *views[static_cast<std::size_t>(button->StructureIndex())];
        // Checked first, because two missing pictures would compare as equal on the next line.
        ASSERT_NE(view.GetSpriteForStructureIndex(), nullptr);
        EXPECT_EQ(PictureOf(*button), view.GetSpriteForStructureIndex());
    }
    EXPECT_EQ(StateOf(*buttons[1]->animator), "Complete");
    // Structure 0 is at level 1, so its button shows level 2, at index 2. Structure 1 is at 5 of 5
    // with no next level, so it keeps the last picture, index 5.
    EXPECT_EQ(PictureOf(*buttons[0]), views[0]->_structureLevelSprites[2]);
    EXPECT_EQ(PictureOf(*buttons[1]), views[1]->_structureLevelSprites.back());
    // At the picture's native size: 160 pixels at 200 per unit.
    EXPECT_FLOAT_EQ(
        buttons[0]->_structureLevelImage->GameObject().RectTransformOrNull()->Rect().width, 80);
    if (renderer != nullptr)
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" /
                                       "village-3d-buttons.png"));

    // A tap builds structure 0 on the fake server (its answer: level 2);
    // only that button's picture changes.
    const std::shared_ptr<const engine::Sprite> finished = PictureOf(*buttons[1]);
    const std::shared_ptr<const engine::Sprite> untouched = PictureOf(*buttons[2]);
    finger.Click(buttons[0]->button->GameObject());
    // The request leaves some frames after the tap, so the test pumps until the server has
    // recorded it, for at most ten seconds.
    ASSERT_TRUE(PumpUntil([&] { return !crafting.BodiesOf(FakeCraftingServer::BUILD).empty(); },
                          engine::Seconds(10)));
    EXPECT_EQ(engine::Json::parse(crafting.BodiesOf(FakeCraftingServer::BUILD).front()),
              (engine::Json{{"objIdx", 0}}));
    // Recording the request does not mean that its answer has arrived, hence a second wait. At
    // level 2 the button moves on to the picture of level 3.
    ASSERT_TRUE(
        PumpUntil([&] { return PictureOf(*buttons[0]) == views[0]->_structureLevelSprites[3]; },
                  engine::Seconds(10)));
    EXPECT_EQ(PictureOf(*buttons[1]), finished);
    EXPECT_EQ(PictureOf(*buttons[2]), untouched);
}

}  // namespace
