// The album's answers as the album server sends them, read into the models:
// each table with its required and optional keys, the state letters, the
// cool-down end, the packs and the openings; and the answers that cannot be
// read, which apply nothing and say so in one line.
#include <gtest/gtest.h>

#include <chrono>
#include <limits>
#include <string>
#include <vector>

#include "album/AlbumFixture.h"
#include "goods/kinds/GoodCoins.h"

namespace {

using json = engine::Json;

// Adds two helpers to the album fixture: one builds a list answer that differs from the sample in
// a single key, the other checks that a failed parse wrote exactly one error line naming the full
// path of the key.
class AlbumParserTest : public AlbumFixture {
protected:
    // Returns the sample list answer with one of its lists replaced by a single altered entry. A
    // null value removes the key instead of storing a null, so ListWith("nAe", nullptr) stands for
    // an absent name. The last parameter chooses which list is replaced.
    static json ListWith(const std::string& key, const json& value, const char* list = "aALt") {
        json entry = FakeAlbumServer::SampleAlbumEntry();
        if (value.is_null())
            entry.erase(key);
        else
            entry[key] = value;
        json members = FakeAlbumServer::SampleAlbumsList();
        members[list] = json::array({entry});
        return members;
    }
    // Take the count in before just ahead of the failing parse. The second check looks through
    // every line logged so far in the test, so within one test a command and key pair can be
    // checked only once. The quotes around the key make the whole path match, not just its end.
    void ExpectOneParseError(size_t before, const std::string& command, const std::string& key) {
        EXPECT_EQ(ErrorLines(), before + 1) << key;
        EXPECT_EQ(
            LinesWith("Album answer of \"" + command + "\" cannot be read: \"" + key + "\"").size(),
            1u)
            << key;
    }
};

TEST_F(AlbumParserTest, StateTextsReadByTheirFirstLetterInUpperCase) {
    struct Case {
        const char* text;
        AlbumItemState state;
    };
    // Only the first letter counts, in either case, so "awarded" reads as Awarded. An unknown
    // letter such as X is no failure and becomes NotFound, the same state that E gives.
    for (const Case& c : std::vector<Case>{{"awarded", AlbumItemState::Awarded},
                                           {"c", AlbumItemState::Completed},
                                           {"I", AlbumItemState::InProgress},
                                           {"X", AlbumItemState::NotFound},
                                           {"E", AlbumItemState::NotFound}}) {
        const Response answer = ListAnswer(ListWith("sTe", c.text));
        const auto albums =
            QuarloCollectiblesParser::ParseCollectiblesActiveAlbums(answer.JsonNode());
        ASSERT_TRUE(albums.has_value()) << c.text;
        EXPECT_EQ(albums->front()->State(), c.state) << c.text;
    }
    // The enum values are the character codes of the state letters, 65 for A and 69 for E.
    // Renumbering the enum would break any reading that relies on this.
    EXPECT_EQ(static_cast<int>(AlbumItemState::Awarded), 65);
    EXPECT_EQ(static_cast<int>(AlbumItemState::NotFound), 69);

    ExpectErrors({"Album answer of"});
    const size_t before = ErrorLines();
    // An empty text has no first letter. Unlike an unknown letter, it fails the whole list instead
    // of giving NotFound.
    const Response empty = ListAnswer(ListWith("sTe", ""));
    EXPECT_FALSE(QuarloCollectiblesParser::ParseCollectiblesActiveAlbums(empty.JsonNode()));
    ExpectOneParseError(before, "getAlbumsList", "aALt[0].sTe");
}

TEST_F(AlbumParserTest, TheAlbumListFillsTheListFieldsOfEachAlbum) {
    json members = FakeAlbumServer::SampleAlbumsList();
    json second = FakeAlbumServer::SampleAlbumEntry();
    second["aId"] = 13;
    second["aBc"] = 1;
    // Larger than a signed 32-bit number can hold (2,147,483,647), so the end date has to be read
    // and kept as 64 bits.
    second["eDe"] = int64_t{9'000'000'000};
    json reactivated = FakeAlbumServer::SampleAlbumEntry();
    // A reactivated album may lack its name and the assigned flag. It then has an empty name and
    // counts as assigned by the client. In the active list a missing name fails the whole answer.
    reactivated.erase("nAe");
    reactivated.erase("aBc");
    reactivated["aId"] = 5;
    members["aALt"].push_back(second);
    members["rALt"] = json::array({reactivated});
    const Response answer = ListAnswer(members);
    const auto model = QuarloCollectiblesParser::ParseCollectiblesAlbumsList(answer.JsonNode());
    ASSERT_TRUE(model.has_value());
    ASSERT_EQ(model->GetNumOfAlbums(false), 2);
    const auto& first = *model->AlbumsList()[0];
    EXPECT_EQ(first.Id(), 12);
    EXPECT_EQ(first.NumberOfSets(), 6);
    EXPECT_EQ(first.AlbumName(), "Sample Album");
    EXPECT_EQ(first.NumberOfPacks(), 2);
    EXPECT_EQ(first.TotalNumberOfCards(), 60);
    EXPECT_EQ(first.CollectedNumberOfCards(), 30);
    EXPECT_EQ(first.StartDate(), 1767225600);
    EXPECT_EQ(first.State(), AlbumItemState::InProgress);
    EXPECT_FALSE(first.IsAssignedByClientAlbum());
    EXPECT_FALSE(first.ShouldRefreshAlbumData());
    // The list answer carries only the list fields. Packs stay absent until
    // ParseCollectiblesAlbumData fills the same album.
    EXPECT_FALSE(first.PacksList().has_value());
    EXPECT_TRUE(model->AlbumsList()[1]->IsAssignedByClientAlbum());
    EXPECT_EQ(model->AlbumsList()[1]->EndDate(), 9'000'000'000);
    // The current album is chosen by the highest id, 13 over 12, and not by dates or state.
    EXPECT_EQ(model->GetCurrentAlbum(false)->Id(), 13);

    ASSERT_EQ(model->GetNumOfAlbums(true), 1);
    const auto reactivation = model->GetAlbum(5, true);
    ASSERT_NE(reactivation, nullptr);
    EXPECT_EQ(reactivation->AlbumName(), "");
    EXPECT_TRUE(reactivation->IsAssignedByClientAlbum());

    ASSERT_TRUE(model->LobbyConfigsList().has_value());
    ASSERT_EQ(model->LobbyConfigsList()->size(), 1u);
    const auto& lobby = model->LobbyConfigsList()->front();
    // Tables and rarities are parallel lists: the rarity at an index belongs to the table at the
    // same index, here table 3 with rarity 6.
    EXPECT_EQ(lobby.TableList(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(lobby.MaxRarity(), (std::vector<int32_t>{3, 4, 6}));
    EXPECT_EQ(lobby.ChanceToWin(), -1.0f);
}

TEST_F(AlbumParserTest, AssignedByTheClientIsExactlyOne) {
    // The 2 shows that the flag is a comparison with 1 and not a test for any nonzero value.
    for (const auto& [value, assigned] :
         std::vector<std::pair<int, bool>>{{1, true}, {2, false}, {0, false}}) {
        const Response answer = ListAnswer(ListWith("aBc", value));
        const auto albums =
            QuarloCollectiblesParser::ParseCollectiblesActiveAlbums(answer.JsonNode());
        ASSERT_TRUE(albums.has_value()) << value;
        EXPECT_EQ(albums->front()->IsAssignedByClientAlbum(), assigned) << value;
    }
}

TEST_F(AlbumParserTest, AbsentOptionalListsAreNoFailureAndSaySo) {
    // The active list is present and empty, which is a valid answer. The two other lists are
    // missing, so the model keeps them absent rather than empty.
    const Response answer = ListAnswer({{"aALt", json::array()}});
    const auto model = QuarloCollectiblesParser::ParseCollectiblesAlbumsList(answer.JsonNode());
    ASSERT_TRUE(model.has_value());
    EXPECT_EQ(model->GetNumOfAlbums(false), 0);
    EXPECT_FALSE(model->ReactivationAlbums().has_value());
    EXPECT_FALSE(model->LobbyConfigsList().has_value());
    EXPECT_EQ(model->GetAlbum(12, true), nullptr);
    // The searched text has to match the logged message letter by letter, wording included. Each
    // absent list is reported once, as an ordinary log line and not as a warning or error.
    EXPECT_EQ(LinesWith("Response dont contains Lobby Config Album data").size(), 1u);
    EXPECT_EQ(LinesWith("Response dont contains Reactivation Album data").size(), 1u);
    for (const auto& line : Logs().Lines())
        if (line.message.find("Response dont contains") != std::string::npos)
            EXPECT_EQ(line.type, engine::LogType::Log) << line.message;
}

TEST_F(AlbumParserTest, ALobbyEntryWithFewerRaritiesThanTablesPairsOnlyWhatBothHave) {
    // The first entry has three tables and one rarity, so only table 4 with rarity 2 survives. The
    // second has two rarities and no table, so nothing is paired.
    const Response answer =
        ListAnswer({{"aALt", json::array()},
                    {"cclt", json::array({{{"tIs", {4, 5, 6}}, {"mXt", {2}}},
                                          {{"tIs", json::array()}, {"mXt", {1, 2}}}})}});
    const auto configs = QuarloCollectiblesParser::ParseCollectiblesLobbyConfig(answer.JsonNode());
    // There are two layers here: the outer value says whether the answer could be read, the inner
    // one whether it held a lobby list at all.
    ASSERT_TRUE(configs.has_value() && configs->has_value());
    ASSERT_EQ((*configs)->size(), 2u);
    EXPECT_EQ((**configs)[0].TableList(), (std::vector<int32_t>{4}));
    EXPECT_EQ((**configs)[0].MaxRarity(), (std::vector<int32_t>{2}));
    EXPECT_TRUE((**configs)[1].TableList().empty());
    EXPECT_TRUE((**configs)[1].MaxRarity().empty());
    size_t warnings = 0;
    for (const auto& line : Logs().Lines())
        if (line.message.find("cclt[0].mXt") != std::string::npos) {
            EXPECT_EQ(line.type, engine::LogType::Warning);
            ++warnings;
        }
    // Tables without a rarity give one warning for the entry, not one for each dropped table.
    // Surplus rarities, as in the second entry, are dropped without a line.
    EXPECT_EQ(warnings, 1u);
    EXPECT_TRUE(LinesWith("cclt[1]").empty());
}

TEST_F(AlbumParserTest, AMissingRequiredKeyOrAWrongKindFailsTheWholeList) {
    struct Case {
        json members;
        std::string key;
    };
    // A number written as text is not converted. It counts as a wrong kind and fails the list.
    json textCard = FakeAlbumServer::SampleAlbumsList();
    textCard["aALt"][0]["cAIx"] = "1";
    // Each case breaks one key, and the expected path leads to the exact spot, down to an index
    // inside a list such as cclt[0].tIs[1]. Numbers must be whole and fit their field: 1.5 is
    // refused as an id, and 1 << 40 is beyond 32 bits. A fault in an optional list also fails the
    // whole answer, although leaving that list out would not.
    const std::vector<Case> cases = {
        {ListWith("nAe", nullptr), "aALt[0].nAe"},
        {ListWith("pVDe", nullptr), "aALt[0].pVDe"},
        {ListWith("aId", 1.5), "aALt[0].aId"},
        {ListWith("tSs", int64_t{1} << 40), "aALt[0].tSs"},
        {textCard, "aALt[0].cAIx"},
        {{{"aALt", {{"aId", 1}}}}, "aALt"},
        {{{"aALt", json::array()}, {"rALt", json::array({json::array()})}}, "rALt[0]"},
        {{{"aALt", json::array()}, {"cclt", json::array({{{"tIs", {1, "2"}}, {"mXt", {1, 2}}}})}},
         "cclt[0].tIs[1]"},
        {{{"aALt", json::array()}, {"cclt", json::array({{{"tIs", {1}}}})}}, "cclt[0].mXt"},
    };
    ExpectErrors({"Album answer of"});
    for (const Case& c : cases) {
        const Response answer = ListAnswer(c.members);
        // The request itself has to succeed, so that the failure below can only come from reading
        // the members.
        ASSERT_TRUE(answer.Success()) << c.key;
        const size_t before = ErrorLines();
        EXPECT_FALSE(QuarloCollectiblesParser::ParseCollectiblesAlbumsList(answer.JsonNode()))
            << c.key;
        ExpectOneParseError(before, "getAlbumsList", c.key);
    }
}

TEST_F(AlbumParserTest, AlbumDataFillsPacksSetsCardsPrizesAndGifts) {
    // This local album is the model under test. It hides the fixture member of the same name, on
    // which other tests call SetAnswer.
    const auto album = SampleAlbum();
    ASSERT_NE(album, nullptr);
    const Response answer = DataAnswer(FakeAlbumServer::SampleAlbumData());
    // Set once the answer is here: the frames that waited for it moved the clock.
    Clock().SetUtc(std::chrono::system_clock::time_point(std::chrono::seconds(1'700'000'000)));
    ASSERT_TRUE(QuarloCollectiblesParser::ParseCollectiblesAlbumData(answer.JsonNode(), *album));
    // The answer gives the cool-down as seconds from now, and the model stores the end as an
    // absolute time: 1,700,000,000 + 3,600. That is why the clock has to be set before the parse.
    EXPECT_EQ(album->CooldownEndDate(), 1'700'003'600);
    EXPECT_EQ(album->CurrentGiftPoints(), 40);
    EXPECT_EQ(album->GiftLevel(), 1);
    EXPECT_EQ(album->MaxPrize(), 1'000'000);
    EXPECT_EQ(album->DisposedStars(), 12);
    EXPECT_EQ(album->StarsThreshold(), 20);
    EXPECT_EQ(album->TargetGiftPoints(), 100);
    EXPECT_EQ(album->State(), AlbumItemState::InProgress);
    EXPECT_EQ(album->GiftGoodsPrize().GetGood<GoodCoins>()->Quantity, 500);
    // The total comes from the answer as its own list of goods. It agrees with the sum worked out
    // from the single prizes, 21000 + 50000.
    EXPECT_EQ(album->TotalAlbumAndSetsGoods().GetGood<GoodCoins>()->Quantity, 71000);
    // Set prizes 1000 to 6000, none awarded, and the album's 50000.
    EXPECT_EQ(album->AwardedCoins(), 0);
    EXPECT_EQ(album->RemainingCoins(), 21000 + 50000);
    // The list fields stay.
    EXPECT_EQ(album->Id(), 12);
    EXPECT_EQ(album->AlbumName(), "Sample Album");

    const auto packs = album->GetPacks();
    ASSERT_EQ(packs.size(), 7u);
    EXPECT_EQ(packs[0]->TypeCode(), "K");
    EXPECT_EQ(packs[0]->PackId, 501);
    EXPECT_EQ(packs[0]->MaxRarity, 4);
    EXPECT_FALSE(packs[0]->IsJoker);
    EXPECT_TRUE(packs[1]->IsJoker);
    ASSERT_TRUE(packs[1]->PackExpirationDateTime.has_value());
    // Packs keep the order of the answer, and the jokers returned are the same objects as in the
    // pack list, since the comparison is by pointer.
    EXPECT_EQ(album->GetJokersPacksByRarity(5), (QuarloAlbumModel::Packs{packs[1], packs[2]}));

    const auto sets = album->GetSets();
    ASSERT_EQ(sets.size(), 6u);
    EXPECT_EQ(sets[0]->State(), AlbumItemState::Completed);
    // All ten cards of the first set are owned, which fits its Completed state.
    EXPECT_EQ(sets[0]->SetCounter(), 10);
    EXPECT_EQ(sets[1]->ID(), 102);
    EXPECT_EQ(sets[1]->OrderId(), 2);
    EXPECT_EQ(sets[1]->ClientAssetIndex(), 2);
    EXPECT_EQ(sets[1]->SetName(), "Set 2");
    EXPECT_EQ(sets[1]->CardsLeft(), 2);
    // The sample numbers its cards through all sets, ten to a set, so index 6 of the second set is
    // card 10 + 6 + 1 = 17.
    const auto card = sets[1]->GetSetsCards()[6];
    EXPECT_EQ(card->ID(), 17);
    EXPECT_EQ(card->CardName(), "Card 17");
    EXPECT_EQ(card->Counter(), 1);
    EXPECT_FALSE(card->IsNew());

    // A second answer replaces the lists whole.
    const Response again = DataAnswer(DataWith("cPDa", json::array()));
    ASSERT_TRUE(QuarloCollectiblesParser::ParseCollectiblesAlbumData(again.JsonNode(), *album));
    EXPECT_TRUE(album->GetPacks().empty());
    // The second answer repeats this set, yet the album now holds a new object for it. A set
    // pointer kept from before the parse still works but no longer follows the album.
    EXPECT_NE(album->GetSets()[1], sets[1]);
}

TEST_F(AlbumParserTest, OptionalAlbumDataKeysDefaultAndWideValuesFit) {
    const auto album = SampleAlbum();
    struct Case {
        std::string key;
        json value;
        // A function rather than a value, because it has to read the album after the case's own
        // answer has been applied.
        std::function<int64_t()> read;
        int64_t expected;
    };
    // One album takes all the answers in turn, so an absent key must reset its field instead of
    // leaving the old value. For example, the maximum prize is 1,000,000 from the answer before
    // and has to become 0. The last case needs 64 bits, as 3,000,000,000 is above the signed
    // 32-bit range.
    const std::vector<Case> cases = {
        {"gLl", nullptr, [&] { return album->GiftLevel(); }, 0},
        {"nDSs", nullptr, [&] { return album->DisposedStars(); }, 0},
        {"sTd", nullptr, [&] { return album->StarsThreshold(); }, 0},
        {"tGPs", nullptr, [&] { return album->TargetGiftPoints(); }, 0},
        {"mPe", nullptr, [&] { return album->MaxPrize(); }, 0},
        {"mPe", int64_t{3'000'000'000}, [&] { return album->MaxPrize(); }, 3'000'000'000},
    };
    for (const Case& c : cases) {
        const Response answer = DataAnswer(DataWith(c.key, c.value));
        ASSERT_TRUE(QuarloCollectiblesParser::ParseCollectiblesAlbumData(answer.JsonNode(), *album))
            << c.key;
        EXPECT_EQ(c.read(), c.expected) << c.key;
    }
    // A cool-down end past 2038. The answer comes over loopback first: the
    // frames that wait for it move the clock.
    const Response late = DataAnswer(DataWith("cDIl", int64_t{100'000'000}));
    // 2,200,000,000 + 100,000,000 gives the expected end. Both the clock reading and the sum are
    // past the signed 32-bit limit.
    Clock().SetUtc(std::chrono::system_clock::time_point(std::chrono::seconds(2'200'000'000)));
    ASSERT_TRUE(QuarloCollectiblesParser::ParseCollectiblesAlbumData(late.JsonNode(), *album));
    EXPECT_EQ(album->CooldownEndDate(), 2'300'000'000);
}

TEST_F(AlbumParserTest, AlbumDataThatCannotBeReadLeavesTheAlbumAsItWas) {
    json textCounter = FakeAlbumServer::SampleAlbumData();
    // This fault sits deep in the answer, in the fourth card of the fifth set. Everything before
    // it is readable, so a parser that wrote to the album while reading would leave it half
    // changed.
    textCounter["cSDa"][4]["cDa"][3]["cOr"] = "1";
    json noGoodsArray = FakeAlbumServer::SampleAlbumData();
    // The goods are an object without their inner list. The reported path therefore goes one level
    // further than the key changed here, to cSGs.gILt.
    noGoodsArray["cSDa"][0]["cSGs"] = json::object();
    json noJokerFlag = FakeAlbumServer::SampleAlbumData();
    noJokerFlag["cPDa"][1].erase("iJr");
    json emptySetState = FakeAlbumServer::SampleAlbumData();
    // The rule for an empty state text holds for sets as well as for albums.
    emptySetState["cSDa"][2]["sTe"] = "";
    struct Case {
        json data;
        std::string key;
    };
    // The cool-down case uses the largest 64-bit number, which would overflow once the current
    // time is added, so it is refused like an unreadable key. An absent level would read as 0, but
    // a level given as text is a wrong kind and fails.
    const std::vector<Case> cases = {
        {DataWith("cGPs", nullptr), "cGPs"},
        {DataWith("cDIl", std::numeric_limits<int64_t>::max()), "cDIl"},
        {DataWith("sTe", nullptr), "sTe"},
        {DataWith("aGs", nullptr), "aGs"},
        {DataWith("gLl", "1"), "gLl"},
        {DataWith("cSDa", json::object()), "cSDa"},
        {textCounter, "cSDa[4].cDa[3].cOr"},
        {noGoodsArray, "cSDa[0].cSGs.gILt"},
        {noJokerFlag, "cPDa[1].iJr"},
        {emptySetState, "cSDa[2].sTe"},
    };
    const auto album = SampleAlbum();
    // A good answer first, so that there are values to lose. On an empty album the checks below
    // could not tell untouched from cleared.
    const Response first = DataAnswer(FakeAlbumServer::SampleAlbumData());
    ASSERT_TRUE(QuarloCollectiblesParser::ParseCollectiblesAlbumData(first.JsonNode(), *album));
    const auto sets = album->GetSets();
    const auto packs = album->GetPacks();
    const int64_t cooldown = album->CooldownEndDate();
    ExpectErrors({"Album answer of"});
    for (const Case& c : cases) {
        const Response answer = DataAnswer(c.data);
        const size_t before = ErrorLines();
        EXPECT_FALSE(
            QuarloCollectiblesParser::ParseCollectiblesAlbumData(answer.JsonNode(), *album))
            << c.key;
        ExpectOneParseError(before, "getAlbumData", c.key);
        // The lists compare by pointer, so this holds only if the album still has the very same
        // set objects, not equal new ones.
        EXPECT_EQ(album->GetSets(), sets) << c.key;
        EXPECT_EQ(album->GetPacks(), packs) << c.key;
        EXPECT_EQ(album->CooldownEndDate(), cooldown) << c.key;
        EXPECT_EQ(album->CurrentGiftPoints(), 40) << c.key;
        EXPECT_EQ(album->RemainingCoins(), 71000) << c.key;
    }
}

TEST_F(AlbumParserTest, AnOpeningAndAJokerUseReadIntoTheSameResult) {
    json opening = FakeAlbumServer::SampleOpening();
    // The added card has no order key, so its order id reads as 0. Its "new" value is 2, which
    // does not count as new.
    opening["ddLt"].push_back({{"cId", 58}, {"sId", 106}, {"new", 2}});
    // Both commands get the same answer, and one parser reads them. Here album is the fixture's
    // server, not a model.
    album.SetAnswer(FakeAlbumServer::OPEN_PACK, opening);
    album.SetAnswer(FakeAlbumServer::USE_JOKER, opening);
    struct Case {
        const char* command;
        // Holds the request as a function, so it is sent only when the loop reaches its case and
        // not while the table is being built.
        std::function<engine::Task<Response>()> send;
        int32_t packId;
    };
    for (const Case& c : std::vector<Case>{
             {"openPack", [&] { return comms->GetOpenPackData(12, 501); }, 501},
             {"useJoker", [&] { return comms->GetUseJoker(58, 106, 502, 12); }, 502}}) {
        const Response answer = Await(c.send());
        // The pack and album ids are handed in by the caller and copied into the result. The same
        // answer therefore gives pack 501 for the opening and 502 for the joker. The command names
        // the request in an error line.
        const auto result = QuarloCollectiblesParser::ParseCollectiblesOpenPackData(
            answer.JsonNode(), c.packId, 12, c.command);
        ASSERT_TRUE(result.has_value()) << c.command;
        EXPECT_EQ(result->PackId(), c.packId);
        EXPECT_EQ(result->AlbumId(), 12);
        EXPECT_EQ(result->DisposedStars(), 14);
        EXPECT_EQ(result->CollectedNumberOfCards(), 32);
        // The opening keeps the states of the album and its sets as the text received. It does not
        // turn them into AlbumItemState.
        EXPECT_EQ(result->AlbumState(), "I");
        const auto states = result->GetSetStates();
        ASSERT_EQ(states.size(), 1u);
        EXPECT_EQ(states[0]->SetId, 102);
        EXPECT_EQ(states[0]->SetState, "I");
        const auto drawn = result->GetCollectibleDrawingsDataCopy();
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(drawn[0]->CardId, 17);
        EXPECT_EQ(drawn[0]->SetOrderId, 2);
        EXPECT_TRUE(drawn[0]->IsNew);
        EXPECT_FALSE(drawn[1]->IsNew);
        EXPECT_EQ(drawn[2]->SetOrderId, 0);
        EXPECT_EQ(drawn[2]->SetId, 106);
        EXPECT_FALSE(drawn[2]->IsNew);
    }

    ExpectErrors({"Album answer of"});
    json noSetId = FakeAlbumServer::SampleOpening();
    // A drawn card must name its set. Only the order id may be left out, as the third card above
    // shows.
    noSetId["ddLt"][1].erase("sId");
    album.SetAnswer(FakeAlbumServer::USE_JOKER, noSetId);
    const Response bad = Await(comms->GetUseJoker(58, 106, 502, 12));
    const size_t before = ErrorLines();
    EXPECT_FALSE(QuarloCollectiblesParser::ParseCollectiblesOpenPackData(bad.JsonNode(), 502, 12,
                                                                         "useJoker"));
    ExpectOneParseError(before, "useJoker", "ddLt[1].sId");
}

TEST_F(AlbumParserTest, AClaimReadsTheCoinsBalanceAsSixtyFourBits) {
    // A balance of 6,000,000,000 does not fit in 32 bits and would come out changed if it were
    // narrowed anywhere on the way.
    album.SetAnswer(FakeAlbumServer::CLAIM_ALBUM, {{"cBe", int64_t{6'000'000'000}}});
    EXPECT_EQ(QuarloCollectiblesParser::ParseCompletedItemPrizes(
                  Await(comms->GetClaimAlbumGoods(12)), "claimAlbumGoods"),
              6'000'000'000);
    ExpectErrors({"Album answer of"});
    album.SetAnswer(FakeAlbumServer::CLAIM_SET, json::object());
    const size_t before = ErrorLines();
    // No command is passed, and the error line is expected to name claimSetGoods, which is the
    // parameter's default. A claim of the album has to pass its own name, as above, to be reported
    // correctly.
    EXPECT_FALSE(QuarloCollectiblesParser::ParseCompletedItemPrizes(
        Await(comms->GetClaimSetGoods(12, 101))));
    ExpectOneParseError(before, "claimSetGoods", "cBe");
}

TEST_F(AlbumParserTest, AnswersWithoutAnObjectFailWithOneLineAndNeverCrash) {
    const auto album = SampleAlbum();
    // A default-made value is JSON null, so its address is a valid pointer to a null answer. That
    // differs from the null pointer, which stands for no answer at all.
    const json null;
    const json text = "getAlbumData";
    const json array = json::array({1, 2});
    ExpectErrors({"Album answer of"});
    // The cast gives the list one element type, as a bare nullptr beside three addresses would not
    // compile. The name below must not call dump on the null pointer either.
    for (const json* data : {static_cast<const json*>(nullptr), &null, &text, &array}) {
        const std::string what = data ? data->dump() : "no answer";
        // The count is taken again before each parser, so every one of them is held to exactly one
        // line, even though all the lines stay in the log.
        size_t before = ErrorLines();
        EXPECT_FALSE(QuarloCollectiblesParser::ParseCollectiblesAlbumsList(data)) << what;
        EXPECT_EQ(ErrorLines(), before + 1) << what;
        before = ErrorLines();
        EXPECT_FALSE(QuarloCollectiblesParser::ParseCollectiblesAlbumData(data, *album)) << what;
        EXPECT_EQ(ErrorLines(), before + 1) << what;
        before = ErrorLines();
        EXPECT_FALSE(QuarloCollectiblesParser::ParseCollectiblesOpenPackData(data, 1, 12)) << what;
        EXPECT_EQ(ErrorLines(), before + 1) << what;
    }
    // None of the four failed parses gave the album an empty set list. It is still absent, as
    // before any data.
    EXPECT_FALSE(album->SetsList().has_value());
    // The search covers the whole loop. Just two of the four answers are reported as a missing
    // list; the other two also fail with one line, but in different words.
    EXPECT_EQ(LinesWith("\"aALt\" is missing").size(), 2u);
}

}  // namespace
