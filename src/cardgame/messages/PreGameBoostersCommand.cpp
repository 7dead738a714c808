/*
 * Flattens a composite of booster pairs into two lists, one of ids and one of symbols, and raises
 * them in a record.
 */
#include "cardgame/messages/PreGameBoostersCommand.h"

#include <string>
#include <utility>
#include <vector>

#include "cardgame/messages/MatchParamReader.h"
#include "cardgame/records/PreGameBoostersCommandDTO.h"
#include "engine/core/WorldScoped.h"
#include "platform/common/ActionUtilities.h"

using R = MatchParamReader;

DTOEvent& PreGameBoostersCommand::PreGameBoostersFromServer() {
    return engine::WorldScoped<DTOEvent, PreGameBoostersCommand>::GetOrCreate();
}

bool PreGameBoostersCommand::ValidateCommand(const MMessage& message) {
    return BasicCommand::ValidateCommand(message) && message.Params.size() >= 2;
}

std::shared_ptr<DTO> PreGameBoostersCommand::CreateDTO(const MMessage& message) {
    const ParamList& p = message.Params;
    std::vector<int32_t> ids;
    std::vector<std::string> symbols;
    const CompositeParam* boosters = R::CompositeOrNull(p, 1);
    // The first child tells the layout. A flat composite ("12", "x") has the text "12" there, so
    // both lists stay empty; for (("12", "x"), ("15", "y")) the first child is a composite with
    // empty text, and the loop yields ids 12, 15 and symbols x, y.
    if (boosters != nullptr && !boosters->Params().empty() &&
        R::TextOr(boosters->Params(), 0, "").empty()) {
        for (const auto& item : boosters->Params()) {
            const auto* booster = dynamic_cast<const CompositeParam*>(item.get());
            if (booster == nullptr)
                continue;
            // Both lists grow together, so the same index names one booster in each; a pair with a
            // missing part throws and drops the whole record.
            ids.push_back(R::ReadInt(booster->Params(), 0));
            symbols.push_back(R::ReadText(booster->Params(), 1));
        }
    }
    return Keep(std::make_shared<PreGameBoostersCommandDTO>(R::ReadInt(p, 0), std::move(ids),
                                                            std::move(symbols)));
}

void PreGameBoostersCommand::OnCommandArrivedCorrectly() {
    ActionUtilities::SafeInvoke(PreGameBoostersFromServer(), Dto);
}
