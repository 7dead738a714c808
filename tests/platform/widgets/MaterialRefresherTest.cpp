#include "platform/widgets/MaterialRefresher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "WidgetFixture.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Shaders.h"
#include "engine/ui/Image.h"
#include "engine/ui/Material.h"
#include "engine/ui/Text.h"

namespace {

class MaterialRefresherTest : public WidgetFixture {
protected:
    engine::Text& AddText(engine::Transform& parent, const std::string& name,
                          const std::string& shader) {
        engine::RectTransform& rect = MakeRect(parent, name, {0, 0, 300, 60});
        auto& text = rect.GameObject().AddComponent<engine::Text>();
        text.SetText("Coins");
        text.SetSharedMaterial(std::make_shared<engine::Material>(shader));
        return text;
    }
};

TEST_F(MaterialRefresherTest, RefreshesTwiceThenRemovesItself) {
    engine::Shaders::Register("UI/Default");
    engine::RectTransform& root = MakeRect(*ui.rect, "Loaded", {0, 0, 400, 400});
    engine::Image& image = MakeImage(root, "Picture", {0, 0, 50, 50});
    image.SetSharedMaterial(std::make_shared<engine::Material>("UI/Default"));
    image.GameObject().SetActive(false);
    auto shared = image.SharedMaterial();

    root.GameObject().AddComponent<MaterialRefresher>();
    ASSERT_NE(root.GameObject().GetComponent<MaterialRefresher>(), nullptr);
    Step();
    EXPECT_NE(root.GameObject().GetComponent<MaterialRefresher>(), nullptr) << "waits a frame";
    StepFrames(3);
    EXPECT_EQ(root.GameObject().GetComponent<MaterialRefresher>(), nullptr);
    EXPECT_EQ(image.SharedMaterial(), shared) << "a found shader of the same name keeps it shared";
}

TEST_F(MaterialRefresherTest, TextsKeepMaterialsWhoseShaderIsMissingWithAWarning) {
    engine::Shaders::Register("TextMeshPro/Distance Field");
    engine::RectTransform& root = MakeRect(*ui.rect, "Loaded", {0, 0, 400, 400});
    engine::Text& known = AddText(root, "Known", "TextMeshPro/Distance Field");
    engine::Text& missing = AddText(root, "Missing", "Bundle/Glow");
    missing.GameObject().SetActive(false);
    auto knownMaterial = known.SharedMaterial();
    auto missingMaterial = missing.SharedMaterial();

    MaterialRefresher::ReapplyShadersOnTextComponents(root.GameObject());

    EXPECT_TRUE(Logs().Contains("Shader Bundle/Glow not found!")) << "inactive texts too";
    EXPECT_FALSE(Logs().Contains("Shader TextMeshPro/Distance Field not found!"));
    EXPECT_EQ(known.SharedMaterial(), knownMaterial);
    EXPECT_EQ(missing.SharedMaterial(), missingMaterial);
}

TEST_F(MaterialRefresherTest, TextsWithoutLayoutOrShaderAreSkipped) {
    engine::Shaders::Register("UI/Default");
    engine::RectTransform& root = MakeRect(*ui.rect, "Loaded", {0, 0, 400, 400});
    AddText(root, "Empty", "Bundle/Glow").SetText("");
    AddText(root, "NoShader", "");
    MaterialRefresher::ReapplyShadersOnTextComponents(root.GameObject());
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);
}

}  // namespace
