#include <benchmark/benchmark.h>

#include <string>

#include "engine/data/Json.h"

#include "Baseline.h"
#include "engine/core/World.h"
#include "platform/user/QuarloPlatformUserModel.h"

namespace {

// A login answer as the server sends it: the player block with 60 goods
// balances, and the other blocks of the answer with a few dozen keys each.
std::string LoginAnswerText() {
    engine::Json goods = engine::Json::array();
    static const char* const codes[] = {"CK", "BX", "GI", "MI", "TBX", "PG"};
    for (int i = 0; i < 60; ++i)
        goods.push_back({{"gTe", codes[i % 6]}, {"id", i}, {"quy", 10 + i}});
    engine::Json player = {{"uId", 1000001}, {"nie", "Player"}, {"lel", 31},   {"lCAd", 1234567},
                           {"cBe", 10000},   {"gBe", 50},       {"eBe", 20},   {"pGBe", 3},
                           {"eUBs", goods},  {"lTn", "token"},  {"coy", "DE"}, {"xp", 4200},
                           {"xTd", 10000},   {"dFFLn", 0},      {"rDs", 0},    {"aSs", 1},
                           {"uTe", 2}};
    engine::Json block = engine::Json::object();
    for (int i = 0; i < 40; ++i)
        block["k" + std::to_string(i)] = {{"v", i}, {"t", "text " + std::to_string(i)}};
    engine::Json answer = {{"plr", player}, {"lby", block}, {"eny", block}, {"bos", block},
                           {"ab", block},   {"ims", block}, {"sts", "S"}};
    return answer.dump();
}

// From the answer's text to the user model, as the login does it.
void BM_LoginAnswerToUserModel(benchmark::State& state) {
    engine::World world;
    const std::string text = LoginAnswerText();
    for (auto _ : state) {
        const auto answer = engine::Json::parse(text);
        QuarloPlatformUserModel model(answer);
        benchmark::DoNotOptimize(model.GetCoins());
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_LoginAnswerToUserModel);

// The answer's parse alone, order-keeping against key-sorting.
void BM_LoginAnswerDocumentParse(benchmark::State& state) {
    bench::DocumentParseAgainstKeySorting(state, LoginAnswerText());
}
BENCHMARK(BM_LoginAnswerDocumentParse);

}  // namespace
