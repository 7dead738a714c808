/*
 * Turns the album server's JSON answers into the album models. Each parse runs its reading code
 * inside Parse, where a Reader fetches typed members and throws ParseFailure at the first one that
 * is missing or of the wrong kind. Parse catches it, logs the key's path and gives an empty
 * result, so callers see no ParseFailure and no half-read model. For lists that the server may
 * leave out, results are optional twice: the outer level is empty on failure, the inner one when
 * the list is absent.
 */
#include "album/comms/QuarloCollectiblesParser.h"

#include <cctype>
#include <limits>
#include <memory>
#include <utility>
#include <vector>

#include "engine/data/JsonInteger.h"
#include "goods/QuarloGoodsJsonParser.h"
#include "platform/common/DateUtils.h"
#include "platform/logging/QuarloLogger.h"

namespace {

using Json = engine::Json;

// Thrown inside this file only: the path of the key that could not be read.
struct ParseFailure {
    std::string key;
};

// Reads the members of one answer object. Every failure names the key's
// path from the answer object ("cSDa[1].cDa[4].cOr").
class Reader {
public:
    // A null pointer is accepted and acts as an object without keys: Has answers false and the
    // first required key fails by its name. Only the answer object itself, marked by its empty
    // path, may be JSON null.
    Reader(const Json* object, std::string path) : m_object(object), m_path(std::move(path)) {
        // An answer of JSON null reads as one without any key.
        if (m_object != nullptr && m_object->is_null() && m_path.empty())
            m_object = nullptr;
        if (m_object != nullptr && !m_object->is_object())
            throw ParseFailure{m_path.empty() ? "(answer object)" : m_path};
    }

    // Tests presence only: a key whose value is JSON null counts as present.
    bool Has(const char* key) const { return Find(key) != nullptr; }

    template <typename T>
    T Integer(const char* key) const {
        return Convert<T>(Required(key), key);
    }
    // The fallback stands in for an absent key only. A value that is there but does not convert to
    // T is still a failure.
    template <typename T>
    T IntegerOr(const char* key, T fallback) const {
        const Json* value = Find(key);
        return value == nullptr ? fallback : Convert<T>(*value, key);
    }
    std::string Text(const char* key) const {
        const Json& value = Required(key);
        if (!value.is_string())
            throw ParseFailure{Path(key)};
        return value.get<std::string>();
    }
    // A state letter: a text that is not empty.
    AlbumItemState State(const char* key) const {
        const std::string text = Text(key);
        // Refused here because GetAlbumItemState answers NotFound for an empty text, which would
        // hide the bad value behind an ordinary state.
        if (text.empty())
            throw ParseFailure{Path(key)};
        return QuarloCollectiblesParser::GetAlbumItemState(text);
    }
    // The reference points into the answer, so it is valid only while the answer lives.
    const Json& Array(const char* key) const {
        const Json& value = Required(key);
        if (!value.is_array())
            throw ParseFailure{Path(key)};
        return value;
    }
    // Element i of an array member, as an object.
    Reader Element(const Json& array, const char* key, size_t i) const {
        // The index is not checked here: i must be below array.size(), as the callers' loops
        // ensure.
        const Json& element = array[i];
        // The path grows with each level: element 1 of "cSDa" is "cSDa[1]", and its card 4 becomes
        // "cSDa[1].cDa[4]".
        std::string path = Path(key) + "[" + std::to_string(i) + "]";
        if (!element.is_object())
            throw ParseFailure{path};
        return Reader(&element, std::move(path));
    }
    // A goods object: {"gILt": [goods items]}.
    QuarloGoodsList Goods(const char* key) const {
        const Json& value = Required(key);
        if (!value.is_object())
            throw ParseFailure{Path(key)};
        // A nested Reader, so that a missing item list is reported with its full path, such as
        // "cSGs.gILt".
        Reader goods(&value, Path(key));
        return QuarloGoodsJsonParser::ParseGoodsList(goods.Array("gILt"));
    }
    std::string Path(const char* key) const { return m_path.empty() ? key : m_path + "." + key; }

private:
    const Json* Find(const char* key) const {
        if (m_object == nullptr)
            return nullptr;
        auto it = m_object->find(key);
        return it == m_object->end() ? nullptr : &*it;
    }
    const Json& Required(const char* key) const {
        const Json* value = Find(key);
        if (value == nullptr)
            throw ParseFailure{Path(key)};
        return *value;
    }
    template <typename T>
    T Convert(const Json& value, const char* key) const {
        // T sets the accepted type: a value that JsonInteger cannot give as a T fails under its
        // key instead of being cut down.
        const std::optional<T> number = engine::JsonInteger<T>(value);
        if (!number)
            throw ParseFailure{Path(key)};
        return *number;
    }

    // Not owned: the answer has to outlive each Reader made on it.
    const Json* m_object;
    std::string m_path;
};

// Runs read; a failure gives nullopt and the one Error line.
template <typename Read>
auto Parse(const std::string& command, Read read) -> std::optional<decltype(read())> {
    // Only ParseFailure is caught; other exceptions pass on to the caller.
    try {
        // When read itself returns an empty optional, that becomes the inner level of the result
        // and the outer one is filled, so "absent" stays distinct from "failed".
        return read();
    } catch (const ParseFailure& failure) {
        QuarloLogger::Error("Album answer of \"" + command + "\" cannot be read: \"" + failure.key +
                            "\" is missing or of the wrong kind");
        return std::nullopt;
    }
}

// Reads one entry of either album list. The two kinds differ in the name, which a reactivation
// entry may omit, and in the assigned flag, which it does not need to carry.
std::shared_ptr<QuarloAlbumModel> ReadAlbum(const Reader& entry, bool reactivation) {
    QuarloAlbumModel::ListFields fields;
    fields.Id = entry.Integer<int32_t>("aId");
    fields.NumberOfSets = entry.Integer<int32_t>("tSs");
    fields.ClientAsset = entry.Integer<int32_t>("cAIx");
    fields.EndDate = entry.Integer<int64_t>("eDe");
    // A reactivation entry without "nAe" keeps the field's default name; if the key is there, it
    // must be a text.
    if (!reactivation || entry.Has("nAe"))
        fields.AlbumName = entry.Text("nAe");
    fields.NumberOfPacks = entry.Integer<int32_t>("nOPs");
    fields.PreviewDate = entry.Integer<int64_t>("pDe");
    fields.PostViewDate = entry.Integer<int64_t>("pVDe");
    fields.StartDate = entry.Integer<int64_t>("sDe");
    fields.State = entry.State("sTe");
    fields.TotalNumberOfCards = entry.Integer<int32_t>("tCs");
    fields.CollectedNumberOfCards = entry.Integer<int32_t>("cCs");
    // The "or" stops early for a reactivation album, so "aBc" is neither read nor required there.
    // For an active album the key is required, and only 1 means true.
    fields.IsAssignedByClientAlbum = reactivation || entry.Integer<int32_t>("aBc") == 1;
    fields.ShouldRefreshAlbumData = false;
    return std::make_shared<QuarloAlbumModel>(std::move(fields));
}

QuarloCollectiblesParser::Albums ReadAlbums(const Reader& answer, const char* key,
                                            bool reactivation) {
    const Json& array = answer.Array(key);
    QuarloCollectiblesParser::Albums albums;
    for (size_t i = 0; i < array.size(); ++i)
        albums.push_back(ReadAlbum(answer.Element(array, key, i), reactivation));
    return albums;
}

// Reads the first count values, so count must not exceed the array's size. A bad value is reported
// with its position, for example "cclt[0].tIs[2]".
std::vector<int32_t> ReadIntegers(const Reader& entry, const char* key, const Json& array,
                                  size_t count) {
    std::vector<int32_t> values;
    for (size_t j = 0; j < count; ++j) {
        const std::optional<int32_t> value = engine::JsonInteger<int32_t>(array[j]);
        if (!value)
            throw ParseFailure{entry.Path(key) + "[" + std::to_string(j) + "]"};
        values.push_back(*value);
    }
    return values;
}

QuarloAlbumModel::Packs ReadPacks(const Reader& answer) {
    const Json& array = answer.Array("cPDa");
    QuarloAlbumModel::Packs packs;
    for (size_t i = 0; i < array.size(); ++i) {
        const Reader entry = answer.Element(array, "cPDa", i);
        auto pack = std::make_shared<GoodCollectiblePack>();
        pack->MaxRarity = entry.Integer<int32_t>("mRy");
        pack->PackId = entry.Integer<int32_t>("pId");
        pack->NumberOfBonusCards = entry.Integer<int32_t>("nCb");
        // Only 1 marks a joker; any other integer reads as false.
        pack->IsJoker = entry.Integer<int32_t>("iJr") == 1;
        // Read as a 64-bit integer, then passed on as a double, which holds whole numbers exactly
        // up to 2^53.
        pack->SetPackExpiration(static_cast<double>(entry.Integer<int64_t>("eSs")));
        packs.push_back(std::move(pack));
    }
    return packs;
}

// The set's own Reader is passed in, so a bad card is reported under its set. One unreadable card
// fails the whole answer.
QuarloAlbumSetModel::Cards ReadCards(const Reader& set) {
    const Json& array = set.Array("cDa");
    QuarloAlbumSetModel::Cards cards;
    for (size_t i = 0; i < array.size(); ++i) {
        const Reader card = set.Element(array, "cDa", i);
        std::string name = card.Text("nAe");
        const auto id = card.Integer<int32_t>("cId");
        const auto counter = card.Integer<int32_t>("cOr");
        const auto rarity = card.Integer<int32_t>("rAy");
        cards.push_back(
            std::make_shared<QuarloAlbumCardModel>(id, std::move(name), rarity, counter, false));
    }
    return cards;
}

QuarloAlbumModel::Sets ReadSets(const Reader& answer) {
    const Json& array = answer.Array("cSDa");
    QuarloAlbumModel::Sets sets;
    for (size_t i = 0; i < array.size(); ++i) {
        const Reader set = answer.Element(array, "cSDa", i);
        std::string name = set.Text("nAe");
        const auto id = set.Integer<int32_t>("sId");
        const auto orderId = set.Integer<int32_t>("oId");
        const auto clientAssetIndex = set.Integer<int32_t>("cAIx");
        const AlbumItemState state = set.State("sTe");
        // Cards and prizes are complete before the set is built from them, so no set is made from
        // partly read data.
        QuarloAlbumSetModel::Cards cards = ReadCards(set);
        QuarloGoodsList prizes = set.Goods("cSGs");
        sets.push_back(std::make_shared<QuarloAlbumSetModel>(id, orderId, clientAssetIndex,
                                                             std::move(name), state,
                                                             std::move(prizes), std::move(cards)));
    }
    return sets;
}

}  // namespace

QuarloCollectiblesParser::OptionalList<QuarloCollectiblesParser::LobbyConfigs>
QuarloCollectiblesParser::ParseCollectiblesLobbyConfig(const engine::Json* responseData) {
    return Parse("getAlbumsList", [&]() -> std::optional<LobbyConfigs> {
        const Reader answer(responseData, "");
        // Older or plain absence is no error here: without "cclt" the inner result is empty, while
        // a "cclt" that is not an array fails.
        if (!answer.Has("cclt")) {
            QuarloLogger::Info("Response dont contains Lobby Config Album data");
            return std::nullopt;
        }
        const Json& array = answer.Array("cclt");
        LobbyConfigs configs;
        for (size_t i = 0; i < array.size(); ++i) {
            const Reader entry = answer.Element(array, "cclt", i);
            const Json& tables = entry.Array("tIs");
            const Json& rarities = entry.Array("mXt");
            // Tables and rarities are paired by position, so both lists are read to the shorter
            // length. With 3 tables and 2 rarities, 2 pairs remain and a warning is logged; with 2
            // tables and 3 rarities, the third rarity is left out silently.
            size_t count = tables.size();
            if (rarities.size() < count) {
                QuarloLogger::Warn("Album lobby configuration " + entry.Path("mXt") + " has " +
                                   std::to_string(rarities.size()) + " values for " +
                                   std::to_string(count) + " tables; the rest are left out");
                count = rarities.size();
            }
            configs.emplace_back(ReadIntegers(entry, "tIs", tables, count),
                                 ReadIntegers(entry, "mXt", rarities, count), -1.0f);
        }
        return configs;
    });
}

// Here the list is required: an answer without "aALt" fails, while an empty array gives an empty
// list.
std::optional<QuarloCollectiblesParser::Albums>
QuarloCollectiblesParser::ParseCollectiblesActiveAlbums(const engine::Json* responseData) {
    return Parse("getAlbumsList",
                 [&] { return ReadAlbums(Reader(responseData, ""), "aALt", false); });
}

QuarloCollectiblesParser::OptionalList<QuarloCollectiblesParser::Albums>
QuarloCollectiblesParser::ParseReactivationAlbums(const engine::Json* responseData) {
    return Parse("getAlbumsList", [&]() -> std::optional<Albums> {
        const Reader answer(responseData, "");
        if (!answer.Has("rALt")) {
            QuarloLogger::Info("Response dont contains Reactivation Album data");
            return std::nullopt;
        }
        return ReadAlbums(answer, "rALt", true);
    });
}

// Reads the same answer three times, once for each part, and stops at the first part that fails,
// so at most one Error line comes from Parse.
std::optional<QuarloCollectiblesModel> QuarloCollectiblesParser::ParseCollectiblesAlbumsList(
    const engine::Json* responseData) {
    auto albums = ParseCollectiblesActiveAlbums(responseData);
    if (!albums)
        return std::nullopt;
    auto reactivation = ParseReactivationAlbums(responseData);
    // Tests the outer level only. An absent reactivation list passes, and reaches the model as an
    // empty optional; the lobby configuration below works the same way.
    if (!reactivation)
        return std::nullopt;
    auto lobby = ParseCollectiblesLobbyConfig(responseData);
    if (!lobby)
        return std::nullopt;
    return QuarloCollectiblesModel(std::move(*lobby), std::move(*albums), std::move(*reactivation));
}

// Everything is read into locals first and albumModel is updated in one call at the end, so an
// answer with a bad key leaves it as it was.
bool QuarloCollectiblesParser::ParseCollectiblesAlbumData(const engine::Json* responseData,
                                                          QuarloAlbumModel& albumModel) {
    return Parse("getAlbumData",
                 [&] {
                     const Reader answer(responseData, "");
                     // The server sends the time left, and the model gets the end time: with the
                     // clock at 1000 and 60 left, the cooldown ends at 1060.
                     const auto cooldownLeft = answer.Integer<int64_t>("cDIl");
                     const int64_t now = DateUtils::UnixTimestamp();
                     int64_t cooldownEnd = 0;
                     // Signed overflow is undefined in C++, so the sum is checked, and a value too
                     // large to add counts as unreadable.
                     if (__builtin_add_overflow(now, cooldownLeft, &cooldownEnd))
                         throw ParseFailure{"cDIl"};
                     const auto currentGiftPoints = answer.Integer<int32_t>("cGPs");
                     QuarloAlbumModel::Packs packs = ReadPacks(answer);
                     QuarloAlbumModel::Sets sets = ReadSets(answer);
                     // This and the other IntegerOr keys may be missing and then count as 0; the
                     // keys read with Integer, Goods, Array or State may not.
                     const auto giftLevel = answer.IntegerOr<int32_t>("gLl", 0);
                     const auto maxPrize = answer.IntegerOr<int64_t>("mPe", 0);
                     QuarloGoodsList giftGoods = answer.Goods("mGs");
                     QuarloGoodsList totalGoods = answer.Goods("cAGs");
                     QuarloGoodsList albumGoods = answer.Goods("aGs");
                     const auto disposedStars = answer.IntegerOr<int32_t>("nDSs", 0);
                     const auto starsThreshold = answer.IntegerOr<int32_t>("sTd", 0);
                     const AlbumItemState state = answer.State("sTe");
                     const auto targetGiftPoints = answer.IntegerOr<int32_t>("tGPs", 0);
                     // The arguments are not in reading order, and several neighbours share a
                     // type, so a swapped pair would still compile.
                     albumModel.UpdateAlbumData(
                         std::move(packs), std::move(sets), state, disposedStars, starsThreshold,
                         cooldownEnd, giftLevel, currentGiftPoints, targetGiftPoints, maxPrize,
                         std::move(giftGoods), std::move(totalGoods), std::move(albumGoods));
                     // Reached only after the update; a failure gives an empty optional, which
                     // value_or turns into false.
                     return true;
                 })
        .value_or(false);
}

std::optional<QuarloCollectiblesOpenPackModel>
QuarloCollectiblesParser::ParseCollectiblesOpenPackData(const engine::Json* responseData,
                                                        int32_t packId, int32_t albumId,
                                                        const std::string& command) {
    // The pack and album ids in the result are the caller's, not read from the answer, and command
    // serves only the Error line.
    return Parse(command, [&] {
        const Reader answer(responseData, "");
        const auto disposedStars = answer.Integer<int32_t>("nDs");
        const auto collected = answer.Integer<int32_t>("cCs");
        std::string albumState = answer.Text("aSe");
        QuarloCollectiblesOpenPackModel result({}, {}, albumId, packId, disposedStars, collected,
                                               std::move(albumState));
        const Json& setStates = answer.Array("ssLt");
        for (size_t i = 0; i < setStates.size(); ++i) {
            const Reader entry = answer.Element(setStates, "ssLt", i);
            const auto setId = entry.Integer<int32_t>("sId");
            result.AddCollectibleSetState(
                std::make_shared<QuarloCollectiblesSetState>(setId, entry.Text("sts")));
        }
        const Json& drawn = answer.Array("ddLt");
        for (size_t i = 0; i < drawn.size(); ++i) {
            const Reader entry = answer.Element(drawn, "ddLt", i);
            // The order id may be absent and is then 0, whereas the card id, set id and "new" are
            // required for every drawn card.
            const auto orderId = entry.IntegerOr<int32_t>("oId", 0);
            const auto cardId = entry.Integer<int32_t>("cId");
            const auto setId = entry.Integer<int32_t>("sId");
            const bool isNew = entry.Integer<int32_t>("new") == 1;
            result.AddDrawingData(
                std::make_shared<QuarloCollectiblesDrawingData>(cardId, setId, orderId, isNew));
        }
        return result;
    });
}

std::optional<int64_t> QuarloCollectiblesParser::ParseCompletedItemPrizes(
    const Response& response, const std::string& command) {
    // If the response has no JSON node, the Reader sees no keys, and the failure names "cBe".
    return Parse(command, [&] { return Reader(response.JsonNode(), "").Integer<int64_t>("cBe"); });
}

// Only the first letter counts, in either case: "c", "C" and "Completed" all give Completed. An
// unknown letter gives NotFound and is not a failure.
AlbumItemState QuarloCollectiblesParser::GetAlbumItemState(const std::string& itemStringState) {
    if (itemStringState.empty())
        return AlbumItemState::NotFound;
    // The cast is needed because toupper is undefined for negative values, which a plain char can
    // hold.
    switch (std::toupper(static_cast<unsigned char>(itemStringState.front()))) {
        case 'A':
            return AlbumItemState::Awarded;
        case 'C':
            return AlbumItemState::Completed;
        case 'I':
            return AlbumItemState::InProgress;
        default:
            return AlbumItemState::NotFound;
    }
}
