// The race progress push "R4" as the game server sends it during a match: 3
// plans of 20 participants each. Decoded, read into progress records and
// applied to the race models of the held plans, against decoding the same
// messages alone with the socket decoder in the same run (x_decode_only, the
// floor: the push cannot cost less than reading it). Counter: messages/s.
// The push runs at once, in no queue, inside the match's frames, so its cost
// is paid in a frame.

#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "Baseline.h"
#include "platform/socket/CompositeParam.h"
#include "platform/socket/Decoder.h"
#include "platform/socket/MMessage.h"
#include "race/comms/QuarloRacePlanProgressSocketCommand.h"
#include "race/model/RaceModel.h"
#include "race/model/RacePlanModel.h"

namespace {

std::string RacePush(int variant) {
    std::string text = "R4{";
    for (int plan = 1; plan <= 3; ++plan) {
        text += plan > 1 ? "," : "";
        text += "{0," + std::to_string(plan) + ",I," + std::to_string(100 + plan) + ",x,{";
        for (int p = 0; p < 20; ++p) {
            text += p > 0 ? "," : "";
            text += "{Racer_" + std::to_string(p) + "," + std::to_string(p % 12) + "," +
                    std::to_string((p * 7 + variant) % 50) + ",x," + std::to_string(p + 1) + "," +
                    (p % 2 ? "f" : "m") + "}";
        }
        text += "},z}";
    }
    return text + "}";
}

const std::vector<std::string>& Pushes() {
    static const std::vector<std::string> pushes = {RacePush(0), RacePush(1), RacePush(2),
                                                    RacePush(3)};
    return pushes;
}

void DecodeOnly(const Decoder& decoder) {
    for (const auto& text : Pushes()) {
        MMessage m;
        benchmark::DoNotOptimize(decoder.Decode(text, m));
        benchmark::DoNotOptimize(std::as_const(m.Params).data());
    }
}

// What the command does with each message, on plans held as the controller
// holds them (found by id in list order).
void DecodeParseApply(const Decoder& decoder, const RacePlanList& plans) {
    for (const auto& text : Pushes()) {
        MMessage m;
        if (!decoder.Decode(text, m))
            continue;
        for (const ParamRef& param : std::as_const(m.Params)) {
            const auto* plan = dynamic_cast<const CompositeParam*>(param.get());
            if (plan == nullptr || plan->Params().size() < 7)
                continue;
            auto progress = QuarloRacePlanProgressSocketCommand::ParsePlan(*plan);
            if (!progress)
                continue;
            for (const auto& [id, held] : plans)
                if (id == progress->first) {
                    held->RaceModel().UpdateEndGameProgress(progress->second);
                    break;
                }
        }
    }
}

void BM_RacePushDecodeParseApply(benchmark::State& state) {
    const Decoder decoder('{', '}', ',');
    RacePlanList plans;
    for (int id = 1; id <= 3; ++id)
        plans.emplace_back(id, std::make_shared<RacePlanModel>(id, 0, 0, nullptr));
    const double decodeOnly = bench::MeanNanoseconds([&] { DecodeOnly(decoder); });
    {
        bench::Ratio ratio(state, "x_decode_only", decodeOnly);
        for (auto _ : state)
            DecodeParseApply(decoder, plans);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(Pushes().size()));
    benchmark::DoNotOptimize(plans.front().second->RaceModel().RaceParticipants.size());
}
BENCHMARK(BM_RacePushDecodeParseApply);

}  // namespace
