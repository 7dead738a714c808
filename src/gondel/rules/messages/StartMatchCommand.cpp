/*
 * Checks that both parameters are there, unpacks the document in [1] into match data, keeps it
 * with the game id as the record, and hands that record to the subscribers of an event scoped to
 * the world.
 */
#include "gondel/rules/messages/StartMatchCommand.h"

#include "cardgame/messages/MatchParamReader.h"
#include "engine/core/WorldScoped.h"
#include "gondel/rules/match/GondelCompressedJson.h"
#include "gondel/rules/messages/StartMatchCommandDTO.h"
#include "platform/common/ActionUtilities.h"

DTOEvent& StartMatchCommand::StartMatchReceivedFromServer() {
    return engine::WorldScoped<DTOEvent, StartMatchCommand>::GetOrCreate();
}

bool StartMatchCommand::ValidateCommand(const MMessage& message) {
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 2;
}

std::shared_ptr<DTO> StartMatchCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    // The document is unpacked before the game id is read, so a failure here leaves no new record
    // kept.
    GondelStartMatchData data = GondelStartMatchData::FromJson(GondelCompressedJson::Read(p, 1));
    return Keep(
        std::make_shared<StartMatchCommandDTO>(MatchParamReader::ReadText(p, 0), std::move(data)));
}

void StartMatchCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(StartMatchReceivedFromServer(), Dto);
}
