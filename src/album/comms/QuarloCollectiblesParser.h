#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "album/model/AlbumItemState.h"
#include "album/model/QuarloAlbumModel.h"
#include "album/model/QuarloCollectiblesModel.h"
#include "album/model/QuarloCollectiblesOpenPackModel.h"
#include "engine/data/Json.h"
#include "platform/rest/Response.h"

// Reads the album server's answers into the album models. responseData is
// the JsonNode of the command's Response (null reads as an answer without
// any key).
//
// A parse either succeeds whole or fails whole: a required key missing, a
// state text that is empty, a value of the wrong kind (or one that does not
// fit its field) gives nullopt (or false) and one Error line naming the
// command and the key ("cSDa[1].cDa[4].cOr"), and nothing of the answer is
// stored anywhere. Numbers the models keep as 64-bit are read as 64-bit.
// Stateless; main thread only (it reads the goods parsers and the clock).
class QuarloCollectiblesParser {
public:
    using Albums = QuarloCollectiblesModel::Albums;
    using LobbyConfigs = QuarloCollectiblesModel::LobbyConfigs;
    // The outcome of reading an optional list: nullopt when the parse
    // failed; a held nullopt when the answer has no such list.
    template <typename T>
    using OptionalList = std::optional<std::optional<T>>;

    // "cclt" of "getAlbumsList". Without it: an Info line "Response dont
    // contains Lobby Config Album data" and no list. Each entry pairs "tIs"
    // with "mXt" position by position, ChanceToWin -1; a "mXt" shorter than
    // its "tIs" pairs only the positions both have, with a Warn line.
    static OptionalList<LobbyConfigs> ParseCollectiblesLobbyConfig(
        const engine::Json* responseData);
    // "aALt" of "getAlbumsList": the active albums in order.
    static std::optional<Albums> ParseCollectiblesActiveAlbums(const engine::Json* responseData);
    // "rALt" of "getAlbumsList". Without it: an Info line "Response dont
    // contains Reactivation Album data" and no list. Entries may lack
    // "nAe" (no name); each is assigned by the client.
    static OptionalList<Albums> ParseReactivationAlbums(const engine::Json* responseData);
    // The three lists of a "getAlbumsList" answer as a new root, or nullopt
    // when any of them fails.
    static std::optional<QuarloCollectiblesModel> ParseCollectiblesAlbumsList(
        const engine::Json* responseData);

    // "getAlbumData" into albumModel: its packs, sets (new lists replacing
    // the old ones whole), state, prizes and gifts; the cool-down ends
    // "cDIl" seconds after the current UTC time. The list fields are not
    // touched. False, with albumModel unchanged, when the parse fails.
    static bool ParseCollectiblesAlbumData(const engine::Json* responseData,
                                           QuarloAlbumModel& albumModel);

    // "openPack" (or "useJoker", named by command in the failure line) as a
    // new result for the given pack (or joker) and album.
    static std::optional<QuarloCollectiblesOpenPackModel> ParseCollectiblesOpenPackData(
        const engine::Json* responseData, int32_t packId, int32_t albumId,
        const std::string& command = "openPack");

    // The coins balance "cBe" of a "claimSetGoods" or "claimAlbumGoods"
    // answer.
    static std::optional<int64_t> ParseCompletedItemPrizes(
        const Response& response, const std::string& command = "claimSetGoods");

    // By the text's first letter in upper case: A Awarded, C Completed,
    // I InProgress, anything else (an empty text too) NotFound.
    static AlbumItemState GetAlbumItemState(const std::string& itemStringState);
};
