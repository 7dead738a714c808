// The booster price lines of the shipped templates (the pre-game booster
// panel, the super cube button and the in-game booster row) show the
// currency's icon: each price text carries the goods' text sprites, so an
// exchange price in any currency the game names draws its icon and logs no
// Warn.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "LobbyPlatformFixture.h"
#include "engine/assets/TextSpriteSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/Json.h"
#include "engine/ui/Text.h"

namespace {

class BoosterPriceIconsTest : public LobbyPlatformFixture {
protected:
    // The texts of objects named "Price" in the template's instance.
    static std::vector<engine::Text*> PriceTexts(engine::GameObject& root) {
        std::vector<engine::Text*> found;
        for (engine::Text* text :
             root.GetComponentsInChildren<engine::Text>(engine::IncludeInactive::Yes))
            if (text->GameObject().Name() == "Price")
                found.push_back(text);
        return found;
    }
    size_t MissingSpriteWarns() {
        return Logs().CountContaining("it is not in the text's sprite set");
    }
};

// The shipped configuration's currency to text-sprite index, found wherever
// it sits in the file.
std::map<std::string, int32_t> ShippedSpriteIndices() {
    std::ifstream in(std::filesystem::path(GONDEL_SOURCE_DIR) / "assets" / "config" /
                     "config.json");
    const engine::Json config = engine::Json::parse(in, nullptr, false);
    std::map<std::string, int32_t> indices;
    std::vector<const engine::Json*> open{&config};
    while (!open.empty()) {
        const engine::Json* node = open.back();
        open.pop_back();
        if (!node->is_object())
            continue;
        for (const auto& [key, value] : node->items()) {
            if (key == "_goodCodeToTextSpriteIndex" && value.is_object())
                for (const auto& [code, index] : value.items())
                    indices[code] = index.get<int32_t>();
            open.push_back(&value);
        }
    }
    return indices;
}

TEST_F(BoosterPriceIconsTest, EveryPriceLineDrawsTheIconOfEachCurrency) {
    const std::map<std::string, int32_t> indices = ShippedSpriteIndices();
    for (const char* currency : {"C", "G", "EG"})
        ASSERT_EQ(indices.count(currency), 1u) << currency;
    for (const char* key : {"PreGameBoosterPanel", "SuperCubeButton", "GondelInGameBoosters"}) {
        SCOPED_TRACE(key);
        engine::GameObject* made = engine::Instantiate(key, ui.rect);
        ASSERT_NE(made, nullptr);
        const std::vector<engine::Text*> prices = PriceTexts(*made);
        ASSERT_FALSE(prices.empty()) << "the template has its price lines";
        for (engine::Text* price : prices) {
            ASSERT_NE(price->SpriteSet(), nullptr) << price->GameObject().Path();
            for (const auto& [currency, index] : indices) {
                SCOPED_TRACE(currency);
                // The line as the exchange views write it.
                price->SetText("<size=80%><sprite index=" + std::to_string(index) + "></size>40");
                EXPECT_TRUE(price->Parsed().missingSprites.empty()) << price->GameObject().Path();
            }
        }
    }
    Step();
    EXPECT_EQ(MissingSpriteWarns(), 0u);
}

}  // namespace
