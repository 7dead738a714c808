/*
 * Turns authored parameter trees into socket messages. Init patches the user's id into the stored
 * start-of-game answer, so it has to run before GetMessage is asked for that answer. Each
 * GetMessage call builds new parameter objects, so changing a returned message does not alter the
 * canned data.
 */
#include "cardgame/mock/SocketMockMMessageDataHolder.h"

#include <memory>
#include <vector>

#include "platform/logging/QuarloLogger.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/SimpleParam.h"

namespace {

// Recurses depth first and keeps the children's order: a node with children "a" and "b" becomes a
// composite of two simple parameters. A node with an empty child list becomes a simple parameter,
// so an empty composite cannot be authored.
std::shared_ptr<Param> BuildParam(const CompositeParamMockData& item) {
    if (item.CompositeParamFakeData.empty())
        return std::make_shared<SimpleParam>(item.Value);
    auto composite = std::make_shared<CompositeParam>();
    for (const CompositeParamMockData& child : item.CompositeParamFakeData)
        composite->AddParam(BuildParam(child));
    return composite;
}

}  // namespace

void SocketMockMMessageDataHolder::Init(const classCommandsMockMessageCreatorDTO& creator) {
    // Stored before the lookup, so the id is kept even when there is no start-of-game answer to
    // patch.
    playerId = std::to_string(creator.UserId);
    auto found = CommandsToCommandsMessageCompositeWrapperDic.find("G1Return");
    if (found == CommandsToCommandsMessageCompositeWrapperDic.end())
        return;
    std::vector<CompositeParamMockData>& parameters = found->second.Parameters;
    // Each level of [1][0][0] is tested before it is indexed; a shorter tree is left as authored.
    if (parameters.size() < 2 || parameters[1].CompositeParamFakeData.empty() ||
        parameters[1].CompositeParamFakeData[0].CompositeParamFakeData.empty())
        return;
    // Changes the dictionary's copy, not the authored KeyValuePairs, so rebuilding the dictionary
    // from that list drops the id until Init runs again.
    parameters[1].CompositeParamFakeData[0].CompositeParamFakeData[0].Value = playerId;
}

std::optional<MMessage> SocketMockMMessageDataHolder::GetMessage(
    const std::string& messageCode) const {
    auto found = CommandsToCommandsMessageCompositeWrapperDic.find(messageCode);
    if (found == CommandsToCommandsMessageCompositeWrapperDic.end()) {
        QuarloLogger::Error("No mock message for " + messageCode);
        return std::nullopt;
    }
    MMessage message(messageCode);
    for (const CompositeParamMockData& item : found->second.Parameters)
        message.Params.push_back(BuildParam(item));
    return message;
}

MMessage SocketMockMMessageDataHolder::BasicPlayCardCommandReturn(
    const std::string& playedCardString) const {
    // No code is given here, unlike in GetMessage; only the parameters are filled.
    MMessage message;
    // The card is wrapped in a composite of one, so the fifth parameter is a list and not plain
    // text.
    auto played = std::make_shared<CompositeParam>();
    played->AddValueParam(playedCardString);
    message.Params.push_back(std::make_shared<SimpleParam>(gameId));
    message.Params.push_back(std::make_shared<SimpleParam>("0"));
    message.Params.push_back(std::make_shared<SimpleParam>("0"));
    message.Params.push_back(std::make_shared<SimpleParam>("0"));
    message.Params.push_back(played);
    return message;
}
