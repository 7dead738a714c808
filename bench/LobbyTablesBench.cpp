#include <benchmark/benchmark.h>

#include <string>

#include "Baseline.h"
#include "engine/core/World.h"
#include "engine/data/Json.h"
#include "lobby/model/LobbyModelParser.h"
#include "lobby/model/LobbyTablesController.h"

namespace {

// A large "lby": 20 rooms of 10 pages of 30 tables, each with a coins buy-in
// and two star steps.
std::string LargeLobbyAnswerText() {
    engine::Json rooms = engine::Json::array();
    int tableId = 0;
    for (int room = 0; room < 20; ++room) {
        engine::Json pages = engine::Json::array();
        for (int page = 0; page < 10; ++page) {
            engine::Json tables = engine::Json::array();
            for (int table = 0; table < 30; ++table, ++tableId) {
                tables.push_back(
                    {{"tId", tableId},
                     {"mLl", (tableId * 7) % 100},
                     {"tPts", 100},
                     {"bMr", 1 + table % 3},
                     {"iSl", table % 10 == 0 ? 1 : 0},
                     {"bIGs",
                      engine::Json::array({{{"gTe", "C"}, {"id", 0}, {"quy", 100 * table}}})},
                     {"sSTs",
                      engine::Json::array({{{"td", 10}, {"mr", 2}}, {{"td", 20}, {"mr", 3}}})}});
            }
            pages.push_back({{"id", page}, {"nme", "Page"}, {"tes", tables}});
        }
        rooms.push_back({{"id", room}, {"nme", "Room " + std::to_string(room)}, {"tbs", pages}});
    }
    const engine::Json answer = {{"lby", {{"wds", rooms}, {"iWId", 3}}}, {"sts", "S"}};
    return answer.dump();
}

// From the answer's text to the catalogue and the highest table of a level-50
// player, against the bare parse of the same text ("x_bare_parse").
void BM_LobbyTablesParseAndChoose(benchmark::State& state) {
    engine::World world;
    const std::string text = LargeLobbyAnswerText();
    const double bare =
        bench::MeanNanoseconds([&] { benchmark::DoNotOptimize(engine::Json::parse(text).size()); });
    bench::Ratio ratio(state, "x_bare_parse", bare);
    for (auto _ : state) {
        const auto model = LobbyModelParser::ParseLobbyData(engine::Json::parse(text));
        benchmark::DoNotOptimize(LobbyTablesController::HighestAvailableTable(*model, 50, true));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LobbyTablesParseAndChoose);

}  // namespace
