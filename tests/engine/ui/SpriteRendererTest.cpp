/*
 * Checks which sprites a camera draws, in what order and where their corners land, and that the
 * same settings can come from a data template. One fixture helper creates named objects that share
 * a single picture, and another turns a draw order into a list of names, so an expected order
 * reads as plain text. The first test moves one scene through a chain of changes, so each
 * expectation depends on the camera and sprite settings made before it. The second builds its
 * objects from JSON and reads the fields back from the components.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/assets/Sprite.h"
#include "engine/assets/Texture.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataTemplate.h"
#include "engine/ui/Camera.h"
#include "engine/ui/SpriteRenderer.h"
#include "support/EngineFixture.h"

namespace {

class SpriteRendererTest : public EngineFixture {
protected:
    // The returned reference points into the new object, so a test can go on to change the
    // sprite's order, layer or scale. The order of the calls matters, since sprites that tie are
    // drawn in the order they were enabled.
    engine::SpriteRenderer& Place(const std::string& name, engine::Vector3 at) {
        engine::GameObject* object = engine::GameObject::Create(name);
        object->Transform().SetPosition(at);
        auto& sprite = object->AddComponent<engine::SpriteRenderer>();
        sprite.SetSprite(picture);
        return sprite;
    }
    static std::vector<std::string> Names(const std::vector<const engine::SpriteRenderer*>& order) {
        std::vector<std::string> names;
        for (const engine::SpriteRenderer* sprite : order)
            names.push_back(sprite->GameObject().Name());
        return names;
    }

    // 200 x 100 pixels at 100 per unit, pivot at the bottom middle.
    std::shared_ptr<engine::Sprite> picture = engine::Sprite::Create(
        std::make_shared<engine::Texture>(200, 100, engine::TextureFormat::RGB24,
                                          std::vector<uint8_t>(200 * 100 * 3, 255)),
        {0, 0, 200, 100}, {0.5f, 0});
};

// The draw order of one camera: sorting order first, then the sort (view
// depth by default, the custom axis when set; the higher along it first),
// then the order they were enabled in; only its layers, only enabled
// sprites with a picture on active objects.
TEST_F(SpriteRendererTest, TheDrawOrderFollowsOrderSortAxisAndLayers) {
    // The camera stands at z -10, so Far at z 5 is 15 deep and comes first. The other three are
    // all 10 deep and keep the order they were placed in.
    engine::GameObject* eye = engine::GameObject::Create("Camera");
    eye->Transform().SetPosition({0, 0, -10});
    engine::Camera& camera = eye->AddComponent<engine::Camera>();
    Place("Top", {0, 2, 0});
    Place("Far", {0, -1, 5});
    engine::SpriteRenderer& bottom = Place("Bottom", {1, -2, 0});
    engine::SpriteRenderer& middle = Place("Middle", {-1, 0, 0});
    EXPECT_EQ(Names(engine::SpriteRenderer::DrawOrder(camera)),
              (std::vector<std::string>{"Far", "Top", "Bottom", "Middle"}));

    // Along the y axis the keys are Top 2, Middle 0, Far -1 and Bottom -2, and the highest is
    // drawn first. Depth no longer counts.
    camera.SetTransparencySortMode(engine::TransparencySortMode::CustomAxis);
    camera.SetTransparencySortAxis({0, 1, 0});
    EXPECT_EQ(Names(engine::SpriteRenderer::DrawOrder(camera)),
              (std::vector<std::string>{"Top", "Middle", "Far", "Bottom"}));
    // The key is the position projected on the axis: 3 * 0 + 4 * 1 + 5 * 0 = 4.
    EXPECT_FLOAT_EQ(camera.TransparencySortKey({3, 4, 5}), 4);

    // Order -1 beats the axis and puts Middle before Top. The mask clears only bit 5, which drops
    // Bottom.
    middle.SetSortingOrder(-1);
    bottom.SetLayer(5);
    camera.SetCullingMask(~(1u << 5));
    EXPECT_EQ(Names(engine::SpriteRenderer::DrawOrder(camera)),
              (std::vector<std::string>{"Middle", "Top", "Far"}));
    middle.GameObject().SetActive(false);
    bottom.SetSprite(nullptr);
    // With all layers visible again, Bottom is left out only for its missing sprite.
    camera.SetCullingMask(0xFFFFFFFFu);
    EXPECT_EQ(Names(engine::SpriteRenderer::DrawOrder(camera)),
              (std::vector<std::string>{"Top", "Far"}));

    // The picture's pivot sits at the object; 2 x 1 units, scaled with it.
    engine::SpriteRenderer& scaled = Place("Scaled", {1, 1, 0});
    scaled.Transform().SetLocalScale({2, 2, 2});
    const std::vector<engine::Vector3> corners = scaled.WorldCorners();
    ASSERT_EQ(corners.size(), 4u);
    // The 2 x 1 picture doubles to 4 x 2 around its bottom middle at (1, 1), so x runs from -1 to
    // 3 and y from 1 to 3. Corner 0 is the lower left and corner 2 the upper right.
    EXPECT_FLOAT_EQ(corners[0].x, -1);
    EXPECT_FLOAT_EQ(corners[0].y, 1);
    EXPECT_FLOAT_EQ(corners[2].x, 3);
    EXPECT_FLOAT_EQ(corners[2].y, 3);
}

// Authored sprites and cameras take their fields from data.
TEST_F(SpriteRendererTest, TemplatesSetTheSortAndTheSpritesFields) {
    const char* text = R"({ "format": "gondel-template/1", "root": { "name": "Village",
        "components": [ { "type": "engine.Camera", "fields": {
            "transparencySortMode": "CustomAxis", "transparencySortAxis": [0, 1, 0],
            "cullingMask": 8 } } ],
        "children": [ { "name": "House", "components": [ { "type": "engine.SpriteRenderer",
            "fields": { "color": "#FF000080", "sortingOrder": 2, "layer": 3 } } ] } ] } })";
    const std::shared_ptr<engine::DataTemplate> parsed =
        engine::DataTemplate::Parse(text, "village");
    ASSERT_NE(parsed, nullptr);
    std::unique_ptr<engine::GameObject> root = parsed->Build();
    ASSERT_NE(root, nullptr);
    const engine::Camera* camera = root->GetComponent<engine::Camera>();
    ASSERT_NE(camera, nullptr);
    EXPECT_EQ(camera->GetTransparencySortMode(), engine::TransparencySortMode::CustomAxis);
    EXPECT_FLOAT_EQ(camera->TransparencySortAxis().y, 1);
    // The mask 8 is 1 << 3, the bit of the layer the House sprite is on.
    EXPECT_EQ(camera->CullingMask(), 8u);
    const auto* sprite =
        root->Transform().GetChild(0)->GameObject().GetComponent<engine::SpriteRenderer>();
    ASSERT_NE(sprite, nullptr);
    EXPECT_EQ(sprite->SortingOrder(), 2);
    EXPECT_EQ(sprite->Layer(), 3);
    EXPECT_FLOAT_EQ(sprite->Color().r, 1);
    // Alpha 0x80 is 128 / 255, about 0.502, hence the tolerance.
    EXPECT_NEAR(sprite->Color().a, 0.5f, 0.01f);
}

}  // namespace
