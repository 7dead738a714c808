/*
 * Turns an "F2" message into a record of game id and match data, then raises the framework's
 * end-of-match event. ValidateCommand secures the two parameters CreateDTO reads.
 */
#include "gondel/rules/messages/EndMatchCommand.h"

#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/EndMatchCommandEvents.h"
#include "gondel/rules/match/GondelCompressedJson.h"
#include "gondel/rules/messages/EndMatchCommandDTO.h"
#include "platform/common/ActionUtilities.h"

DTOEvent& EndMatchCommand::EndMatchReceivedFromServer() {
    return EndMatchCommandEvents::EndMatchReceivedFromServer();
}

bool EndMatchCommand::ValidateCommand(const MMessage& message) {
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 2;
}

std::shared_ptr<DTO> EndMatchCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // The document is unpacked before anything is kept, so a failure here leaves no new record.
    const engine::Json document = GondelCompressedJson::Read(p, 1);
    std::string gameId = MatchParamReader::ReadText(p, 0);
    return Keep(std::make_shared<EndMatchCommandDTO>(std::move(gameId),
                                                     GondelEndMatchData::FromJson(document)));
}

void EndMatchCommand::OnCommandArrivedCorrectly() {
    // The cast gives null for an empty Dto or another record type, and the event is then not
    // raised.
    if (std::dynamic_pointer_cast<EndMatchCommandDTO>(Dto))
        ActionUtilities::SafeInvoke(EndMatchReceivedFromServer(), Dto);
}
