/*
 * Checks that the assets service passes each question on to the game's asset table and gives an
 * empty answer while there is none. A small table with art for red cards stands in for a game's
 * own, and is assigned straight to the service's field.
 */
#include "cardgame/services/AssetsService.h"

#include <gtest/gtest.h>

#include <any>
#include <memory>
#include <stdexcept>
#include <string>

#include "TableFixture.h"
#include "cardgame/records/Card.h"
#include "engine/core/GameObject.h"

namespace {

// Art by card colour: a name for "R", nothing for any other context.
class ColourAssets : public GameAssetsProvider {
public:
    std::any GetAssets(const std::any& context) override {
        // The pointer form of any_cast gives null for another type instead of throwing, so a
        // foreign context gets an empty answer.
        const auto* card = std::any_cast<Card>(&context);
        if (card == nullptr || card->Type != "R")
            return {};
        return std::string("red " + card->Value);
    }
    std::any GetAssetByType(const std::any& context) override {
        // The type must match exactly: 3 is answered, 3L would not be.
        return context.type() == typeid(int) ? std::any(std::string("by type")) : std::any();
    }
};

using AssetsServiceTest = TableFixture;

TEST_F(AssetsServiceTest, AnswersFromTheGamesAssetTable) {
    auto& service = engine::GameObject::Create("Assets")->AddComponent<AssetsService>();
    EXPECT_FALSE(service.GetGameAssets(Card("7", "R")).has_value()) << "no table yet";
    service._gameAssetsProvider = std::make_shared<ColourAssets>();
    EXPECT_EQ(std::any_cast<std::string>(service.GetGameAssets(Card("7", "R"))), "red 7");
    EXPECT_FALSE(service.GetGameAssets(Card("7", "B")).has_value());
    EXPECT_EQ(std::any_cast<std::string>(service.GetAssetByType(3)), "by type");
    EXPECT_THROW(service.Register(), std::logic_error);
    EXPECT_THROW(service.UnRegister(), std::logic_error);
}

}  // namespace
