#include <benchmark/benchmark.h>

#include <string>

#include "engine/data/Json.h"

#include "Baseline.h"
#include "goods/QuarloGoodsJsonParser.h"

namespace {

// A 1,000-item goods array as a big reward or inventory answer brings it:
// mostly simple goods, with bags, packs and vouchers among them.
engine::Json GoodsArray() {
    engine::Json array = engine::Json::array();
    for (int i = 0; i < 1000; ++i) {
        switch (i % 10) {
            case 7:
                array.push_back({{"gTe", "CT"}, {"id", i}, {"quy", 1}, {"ter", i % 5}});
                break;
            case 8:
                array.push_back({{"gTe", "K"},
                                 {"id", i},
                                 {"quy", 1},
                                 {"cQy", 5},
                                 {"cMRy", 4},
                                 {"qCMRy", 1},
                                 {"nCb", 0},
                                 {"iJr", 0},
                                 {"rMb", 0}});
                break;
            case 9:
                array.push_back({{"gTe", "V"},
                                 {"id", i},
                                 {"quy", 1},
                                 {"vae", 100},
                                 {"vTe", "C"},
                                 {"tLt", 3600},
                                 {"dFr", {{"min", 0}, {"max", 1000}, {"gVt", {"classic"}}}}});
                break;
            default: {
                static const char* const codes[] = {"C", "G", "EG", "BX", "X", "PG", "T"};
                array.push_back({{"gTe", codes[i % 10]}, {"id", i % 4}, {"quy", 100 + i}});
            }
        }
    }
    return array;
}

// Parsing an array already decoded from the answer.
void BM_ParseGoodsList1000(benchmark::State& state) {
    const engine::Json array = GoodsArray();
    for (auto _ : state) {
        QuarloGoodsList list = QuarloGoodsJsonParser::ParseGoodsList(array);
        benchmark::DoNotOptimize(list.Goods.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ParseGoodsList1000);

// The answer's text to a goods list, as a REST answer arrives.
void BM_ParseGoodsText1000(benchmark::State& state) {
    const std::string text = GoodsArray().dump();
    for (auto _ : state) {
        QuarloGoodsList list = QuarloGoodsJsonParser::ParseGoodsList(engine::Json::parse(text));
        benchmark::DoNotOptimize(list.Goods.data());
    }
    state.SetItemsProcessed(state.iterations() * 1000);
}
BENCHMARK(BM_ParseGoodsText1000);

// The document parse alone, in the order-keeping model the game reads answers
// with, against the key-sorting model on the same text.
void BM_GoodsTextDocumentParse1000(benchmark::State& state) {
    bench::DocumentParseAgainstKeySorting(state, GoodsArray().dump());
}
BENCHMARK(BM_GoodsTextDocumentParse1000);

}  // namespace
