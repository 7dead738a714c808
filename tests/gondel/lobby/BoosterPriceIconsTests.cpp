// The booster price lines of the shipped templates (the pre-game booster
// panel, the super cube button and the in-game booster row) show the
// currency's icon: each price text carries the goods' text sprites, so an
// exchange price in any currency the game names draws its icon and logs no
// Warn.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "LobbyPlatformFixture.h"
#include "engine/assets/TextSpriteSet.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "platform/config/QuarloConfig.h"
#include "platform/locator/QO.h"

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
    size_t MissingSpriteWarns() const {
        return Logs().CountContaining("it is not in the text's sprite set");
    }
};

TEST_F(BoosterPriceIconsTest, EveryPriceLineDrawsTheIconOfEachCurrency) {
    const QuarloConfig* config = QO::Config();
    ASSERT_NE(config, nullptr);
    for (const char* key : {"PreGameBoosterPanel", "SuperCubeButton", "GondelInGameBoosters"}) {
        SCOPED_TRACE(key);
        engine::GameObject* made = engine::Instantiate(key, ui.rect);
        ASSERT_NE(made, nullptr);
        const std::vector<engine::Text*> prices = PriceTexts(*made);
        ASSERT_FALSE(prices.empty()) << "the template has its price lines";
        for (engine::Text* price : prices) {
            ASSERT_NE(price->SpriteSet(), nullptr) << price->GameObject().Path();
            for (const char* currency : {"C", "G", "EG"}) {
                SCOPED_TRACE(currency);
                const std::optional<int32_t> index = config->Game().GetTextSpriteIndex(currency);
                ASSERT_TRUE(index.has_value());
                // The line as the exchange views write it.
                price->SetText("<size=80%><sprite index=" + std::to_string(*index) + "></size>40");
                EXPECT_TRUE(price->Parsed().missingSprites.empty()) << price->GameObject().Path();
            }
        }
    }
    Step();
    EXPECT_EQ(MissingSpriteWarns(), 0u);
}

}  // namespace
