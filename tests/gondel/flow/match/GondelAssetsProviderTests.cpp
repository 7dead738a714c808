// The card-art table: the shipped "GondelCardArt" through the table's asset
// service, and the failure cases as small documents of their own.
#include <gtest/gtest.h>

#include <algorithm>
#include <any>
#include <memory>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "GondelFixture.h"
#include "cardgame/records/Card.h"
#include "cardgame/services/AssetsService.h"
#include "cardgame/services/GameAssetsProvider.h"
#include "engine/assets/ImageCodec.h"
#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/data/Clone.h"
#include "engine/storage/Files.h"
#include "gondel/flow/match/GondelAssetResponseData.h"
#include "gondel/flow/match/GondelAssetsProvider.h"
#include "missions/model/ChallengeTypes.h"

namespace {

using Kinds = std::vector<ChallengeTypes>;

// Checks what the card-art table answers for a card: its three sprites with a matching colour, and
// its list of challenge kinds. Each test loads a table from a data asset, most often through a
// service made by the fixture, and asks it with a card wrapped in std::any. An empty answer means
// that the table has nothing for that context, which differs from an answer holding an empty list.
// Many checks also count log lines, so the moment at which the log is cleared matters.
const std::vector<std::string> kLetters = {"Y", "B", "R", "G", "L", "S", "F"};
// What the server sends as a card's value: the numbers and the special codes.
const std::vector<std::string> kValues = {"1",  "2",  "3",  "4",   "5",   "6",   "7", "8",
                                          "9",  "D2", "D4", "D2C", "C",   "DAC", "K", "P1",
                                          "DA", "LD", "FR", "DCS", "MCS", "TCS", "KP"};

class GondelAssetsProviderTest : public GondelFixture {
protected:
    // An asset service holding the table read from the data asset `key`.
    AssetsService& Service(const std::string& key = "GondelCardArt") {
        // Each call makes a new object with its own service, so one test can hold two tables side
        // by side.
        auto& service = engine::GameObject::Create("Assets")->AddComponent<AssetsService>();
        auto data = LoadData(key);
        EXPECT_NE(data, nullptr) << key;
        // The expectation above does not end the function, and a fatal assertion cannot be used in
        // one that returns a reference, so a failed load has to be kept from the dereference here.
        if (data)
            service._gameAssetsProvider = GameAssetsProvider::FromDataAsset(*data);
        EXPECT_NE(service._gameAssetsProvider, nullptr) << key;
        return service;
    }

    // Only an empty answer becomes nullopt. An answer of another type makes any_cast throw, so a
    // wrong type fails the test instead of passing for "no art".
    static std::optional<GondelAssetResponseData> Art(AssetsService& service, const std::any& c) {
        std::any answer = service.GetGameAssets(c);
        if (!answer.has_value())
            return std::nullopt;
        return std::any_cast<GondelAssetResponseData>(answer);
    }
    // Keeps "no answer" (nullopt) apart from "no challenges" (an empty list), which the tests
    // below tell apart.
    static std::optional<Kinds> Challenges(AssetsService& service, const std::any& c) {
        std::any answer = service.GetAssetByType(c);
        if (!answer.has_value())
            return std::nullopt;
        return std::any_cast<Kinds>(answer);
    }
    // The sprite's file name: each sprite of the art has its own file.
    static std::string FileOf(const std::shared_ptr<engine::Sprite>& sprite) {
        // A missing sprite gives an empty name, so a comparison with a file name fails without a
        // null dereference.
        return sprite ? sprite->File().filename().string() : std::string();
    }
};

TEST_F(GondelAssetsProviderTest, TheShippedTableAnswersACardsArt) {
    AssetsService& service = Service();
    // The level is lowered for the Debug line expected further down, and the log is cleared after
    // loading so that the counts below start at zero.
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Debug);
    Logs().Clear();

    // B7: the B entry and its value 7.
    auto b7 = Art(service, Card("7", "B"));
    ASSERT_TRUE(b7.has_value());
    ASSERT_NE(b7->MainSprite, nullptr);
    ASSERT_NE(b7->IconSprite, nullptr);
    ASSERT_NE(b7->CornerSprite, nullptr);
    EXPECT_EQ(b7->MatchingColor, "F");
    EXPECT_EQ(FileOf(b7->MainSprite), "B7.png");
    EXPECT_EQ(FileOf(b7->IconSprite), "B7.icon.png");
    EXPECT_EQ(FileOf(b7->CornerSprite), "B.corner.png");
    auto r7 = Art(service, Card("7", "R"));
    ASSERT_TRUE(r7.has_value());
    EXPECT_EQ(FileOf(r7->MainSprite), "R7.png");
    EXPECT_EQ(r7->MatchingColor, "S");
    EXPECT_EQ(Logs().Lines().size(), 0u);

    // A value whose art the black entry holds, played as red.
    auto redPlusFour = Art(service, Card("D4", "R"));
    ASSERT_TRUE(redPlusFour.has_value());
    EXPECT_EQ(FileOf(redPlusFour->MainSprite), "LD4.png");
    EXPECT_EQ(FileOf(redPlusFour->CornerSprite), "L.corner.png");
    // R7 above answers "S", while D4 in the same colour answers an empty matching colour, along
    // with the black face and corner.
    EXPECT_EQ(redPlusFour->MatchingColor, "");
    // The change-colour card is shown in the colour picked for it.
    auto blueChange = Art(service, Card("C", "B"));
    ASSERT_TRUE(blueChange.has_value());
    EXPECT_EQ(FileOf(blueChange->MainSprite), "BC.png");
    EXPECT_EQ(FileOf(blueChange->CornerSprite), "B.corner.png");

    // A value the B entry has no art for: one Debug line holding just "B".
    EXPECT_FALSE(Art(service, Card("77", "B")).has_value());
    ASSERT_EQ(Logs().Lines().size(), 1u);
    // The logger frames a line as "[time] text [caller]".
    const std::string& line = Logs().Lines()[0].message;
    // Cuts out the text between the two brackets. For "[t] B [f]" the first search finds 2, so the
    // text starts at 4, the next " [" is at 5, and one character, "B", is left.
    const std::size_t start = line.find("] ") + 2;
    EXPECT_EQ(line.substr(start, line.find(" [", start) - start), "B") << line;
    Logs().Clear();

    // Blank parts, an unknown colour or another context: nothing, silently.
    for (const Card& card : {Card("", "B"), Card("  ", "B"), Card("7", ""), Card("7", "Q")}) {
        EXPECT_FALSE(Art(service, card).has_value()) << card.ToString();
        EXPECT_FALSE(Challenges(service, card).has_value()) << card.ToString();
    }
    // The text spells a card, but the context has to be a Card and not merely read like one.
    EXPECT_FALSE(Art(service, std::string("B7")).has_value());
    EXPECT_FALSE(Challenges(service, 7).has_value());
    EXPECT_FALSE(service.GetGameAssets(std::any()).has_value());
    EXPECT_EQ(Logs().Lines().size(), 0u);
}

TEST_F(GondelAssetsProviderTest, ACardsChallengesAreItsColoursThenItsValues) {
    AssetsService& service = Service();
    struct Case {
        Card card;
        Kinds expected;
    };
    // The lists are compared as vectors, so the order counts as well as the content.
    const Kinds red = {ChallengeTypes::WinAndPlayXRedCards, ChallengeTypes::PlayXRedCards,
                       ChallengeTypes::WinAndPlayXRedOrYellowCards,
                       ChallengeTypes::PlayXRedOrYellowCards};
    // The king's own kinds go behind the four of its colour, which makes seven in all.
    Kinds redKing = red;
    for (ChallengeTypes kind :
         {ChallengeTypes::WinAndPlayXSuperCards, ChallengeTypes::PlayXSuperCards,
          ChallengeTypes::WinAndPlayXKingCards})
        redKing.push_back(kind);
    const Case cases[] = {
        {Card("7", "R"), red},
        {Card("K", "R"), redKing},
        {Card("1", "L"), {}},  // an empty list stays a list
        {Card("LD", "L"),
         {ChallengeTypes::WinAndPlayXSuperCards, ChallengeTypes::PlayXSuperCards,
          ChallengeTypes::WinAndPlayXLuckyDrawCards}},
        {Card("77", "R"), red},  // a value without art adds nothing
    };
    for (const Case& c : cases) {
        auto kinds = Challenges(service, c.card);
        // Asserted before the comparison because the 1 of L must answer an empty list, not an
        // empty answer.
        ASSERT_TRUE(kinds.has_value()) << c.card.ToString();
        EXPECT_EQ(*kinds, c.expected) << c.card.ToString();
    }

    // Duplicates stay: the fixture's B entry and its 7 both name blue cards.
    AssetsService& faulty = Service("GondelTest/Faulty");
    // Looking up the 7 in this table reports its override as an error, so that error is announced
    // before the lookup.
    ExpectErrors({"Override key '7'"});
    EXPECT_EQ(Challenges(faulty, Card("7", "B")),
              Kinds({ChallengeTypes::PlayXBlueCards, ChallengeTypes::PlayXBlueCards,
                     ChallengeTypes::PlayXSuperCards}));
}

// Seven letters by 23 values make 161 cards, and each must have three sprites whose files can be
// read and decoded, as well as a challenge list.
TEST_F(GondelAssetsProviderTest, TheShippedTableIsWhole) {
    AssetsService& service = Service();
    // Checked right after loading, before the lookups can add lines of their own.
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u) << "every field and kind name read";
    for (const std::string& letter : kLetters) {
        for (const std::string& value : kValues) {
            const Card card(value, letter);
            auto art = Art(service, card);
            ASSERT_TRUE(art.has_value()) << card.ToString();
            for (const auto& sprite : {art->MainSprite, art->IconSprite, art->CornerSprite}) {
                ASSERT_NE(sprite, nullptr) << card.ToString();
                auto bytes = engine::Files::ReadBytes(sprite->File());
                ASSERT_TRUE(bytes.has_value()) << sprite->File();
                // A file that exists may still not be an image, so the bytes are decoded and not
                // just read.
                auto image = engine::ImageCodec::Decode(*bytes);
                ASSERT_TRUE(image.has_value()) << sprite->File();
                EXPECT_GT(image->Width(), 0) << sprite->File();
            }
            auto kinds = Challenges(service, card);
            ASSERT_TRUE(kinds.has_value()) << card.ToString();
        }
    }
    // Every kind the document names is a challenge kind.
    auto data = LoadData("GondelCardArt");
    ASSERT_NE(data, nullptr);
    std::vector<std::string> names;
    // Walks the document itself instead of the table built from it, so each name is tested as it
    // was written.
    const auto& colours = data->Json()["fields"]["ColorDataMap"]["values"];
    for (const auto& colour : colours) {
        for (const auto& name : colour["RelatedChallengeTypes"])
            names.push_back(name.get<std::string>());
        for (const auto& value : colour["ValueSpriteMap"]["values"])
            for (const auto& name : value["CorrespondingChallenges"])
                names.push_back(name.get<std::string>());
    }
    // Without this, a path that leads to no names would let the loop below pass without checking
    // one.
    EXPECT_FALSE(names.empty());
    for (const std::string& name : names) {
        EXPECT_TRUE(
            std::any_of(ALL_CHALLENGE_TYPES.begin(), ALL_CHALLENGE_TYPES.end(),
                        [&](ChallengeTypes kind) { return ChallengeTypesName(kind) == name; }))
            << name;
    }
}

// In this table the override for 7 points to the colour Q, which has no entry. The lookup reports
// that once and then uses the B entry, whose matching colour is "F".
TEST_F(GondelAssetsProviderTest, AnOverrideWithoutItsColourFallsBackToTheCardsOwn) {
    AssetsService& service = Service("GondelTest/Faulty");
    ExpectErrors(
        {"GondelAssetsProvider: Override key '7' maps to color key 'Q' which was not "
         "found in ColorDataMap"});
    auto art = Art(service, Card("7", "B"));
    ASSERT_TRUE(art.has_value());
    EXPECT_NE(art->MainSprite, nullptr);
    EXPECT_EQ(art->MatchingColor, "F");
    EXPECT_EQ(Logs().Count(engine::LogType::Error), 1u);
}

// The N entry exists but is null, which is reported as an error, unlike an unknown letter, which
// is passed over silently. The art lookup names the card in its line and the challenge lookup does
// not. Neither searched text occurs in the other's line, so each count is exactly one.
TEST_F(GondelAssetsProviderTest, AnEntryAuthoredAsNullAnswersNothing) {
    AssetsService& service = Service("GondelTest/Faulty");
    ExpectErrors({"colorData is missing"});
    EXPECT_FALSE(Art(service, Card("5", "N")).has_value());
    EXPECT_EQ(LinesWith("colorData is missing for card: N5!"), 1u);
    EXPECT_FALSE(Challenges(service, Card("5", "N")).has_value());
    EXPECT_EQ(LinesWith("colorData is missing!"), 1u);
}

TEST_F(GondelAssetsProviderTest, ADocumentWithoutColoursSaysItsConfigurationIsMissing) {
    AssetsService& service = Service("GondelTest/NoColours");
    ExpectErrors({"ColorDataMap is null"});
    EXPECT_FALSE(Art(service, Card("7", "B")).has_value());
    EXPECT_FALSE(Challenges(service, Card("C", "R")).has_value());
    // One art lookup and one challenge lookup each write the line, hence two. The message does not
    // depend on the card asked for.
    EXPECT_EQ(LinesWith("GondelAssetsProvider: ColorDataMap is null - asset configuration is "
                        "missing or not properly initialized"),
              2u);
}

TEST_F(GondelAssetsProviderTest, OnlyADocumentOfAProviderKindGivesAProvider) {
    auto shipped = LoadData("GondelCardArt");
    ASSERT_NE(shipped, nullptr);
    auto provider = GameAssetsProvider::FromDataAsset(*shipped);
    EXPECT_NE(std::dynamic_pointer_cast<GondelAssetsProvider>(provider), nullptr);

    ExpectErrors({"is not a game assets provider kind"});
    // The document itself loads; it is turning it into a provider that must fail, with a null
    // result and a single error line.
    auto other = LoadData("GondelTest/NotAProvider");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(GameAssetsProvider::FromDataAsset(*other), nullptr);
    ASSERT_EQ(LinesWith("MockConfiguration is not a game assets provider kind"), 1u);
    EXPECT_EQ(LinesWith(other->Source()), 1u) << "the line names the document";
}

// Here the table reaches the service through the template that is instantiated, not by the
// assignment that the fixture helper makes.
TEST_F(GondelAssetsProviderTest, ATemplatesAssetServiceNamingTheArtHoldsIt) {
    engine::GameObject* services = Await(engine::Assets::InstantiateAsync("GondelTest/Services"));
    ASSERT_NE(services, nullptr);
    auto* service = services->GetComponent<AssetsService>();
    ASSERT_NE(service, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<GondelAssetsProvider>(service->_gameAssetsProvider),
              nullptr);
    auto art = Art(*service, Card("7", "B"));
    ASSERT_TRUE(art.has_value());
    EXPECT_NE(art->MainSprite, nullptr);
    EXPECT_EQ(Logs().Count(engine::LogType::Warning), 0u);

    // A copy of the live object shares the table.
    engine::GameObject* copy = engine::Instantiate(services);
    ASSERT_NE(copy, nullptr);
    // Comparing shared pointers compares addresses, so a copy holding an equal table of its own
    // would fail here.
    EXPECT_EQ(copy->GetComponent<AssetsService>()->_gameAssetsProvider,
              service->_gameAssetsProvider);
}

}  // namespace
