#pragma once

#include <optional>
#include <string>

#include "cardgame/mock/CompositeParamMockData.h"
#include "cardgame/mock/SerializeableDictionaryPairs.h"
#include "cardgame/mock/classCommandsMockMessageCreatorDTO.h"
#include "platform/socket/MMessage.h"

using SerializedKeyStringValueCompositeWrapperDictionaryPairs =
    SerializeableDictionaryPairs<std::string, CompositeParamDataMockWrapper>;

// The offline mock's canned answers, set in the mock configuration asset:
// the parameter trees of its messages by key ("G1Return", "G4Return", ...),
// the mock game's id and the signed-in user's id. The game's mock asks for
// a message by key and runs the matching command on it. Main thread only.
struct SocketMockMMessageDataHolder {
    SerializedKeyStringValueCompositeWrapperDictionaryPairs
        CommandsToCommandsMessageCompositeWrapperDic;
    std::string gameId = "9999";
    std::string playerId;

    // Keeps the user id, and writes it into the start of the game
    // ("G1Return" [1][0][0], the first user's id) when that answer exists.
    void Init(const classCommandsMockMessageCreatorDTO& creator);
    const std::string& GetGameId() const { return gameId; }
    // The canned message under messageCode, coded with the key itself;
    // nullopt with an Error line naming the key when there is none.
    std::optional<MMessage> GetMessage(const std::string& messageCode) const;
    // A played card's answer: [gameId, "0", "0", "0", {playedCardString}].
    MMessage BasicPlayCardCommandReturn(const std::string& playedCardString) const;
};
