/*
 * Builds one synthetic login document as text, then times parsing it and loading it into a message
 * model. The text is made once, before any timing, and feeds both the baseline parse and the
 * measured loop, so both work on the same bytes.
 */
#include <benchmark/benchmark.h>

#include <string>

#include "engine/data/Json.h"

#include "Allocations.h"
#include "Baseline.h"
#include "messaging/QuarloIMSModel.h"
#include "platform/logging/QuarloLogger.h"

namespace {

// An in-app-message document of login size: 500 zones (banners over six
// locations and popups, each with an action, dynamic content and limits), 50
// events of three decisions and 20 endless-offer plans with a progress plan.
std::string LoginDocumentText() {
    static const char* const locations[] = {"L1", "L2", "M1", "E1", "S1", "GI3"};
    // Picked by i % 6, so "FBB" falls on i = 5, 11, 17 and so on; the plans further down count on
    // that.
    static const char* const templates[] = {"PO", "S1", "BBO", "MB", "OT", "FBB"};
    engine::Json zones = engine::Json::object();
    for (int i = 0; i < 500; ++i) {
        const std::string id = std::to_string(1000 + i);
        const bool banner = i % 3 == 0;
        // For i = 12 this gives id "1012", a banner with template "PO", order 5 and a quantity of
        // 5012. "mDa" is JSON kept as a string, so its quotes are escaped in the text, while "tDa"
        // holds the same "cmp" as a real object.
        engine::Json zone = {
            {"tId", templates[i % 6]},
            {"mTe", banner ? "B" : "P"},
            {"mDa", "{\"cmp\":\"c" + std::to_string(i) + "\",\"v\":2}"},
            {"src", "art/zones/" + id + ".png"},
            {"orr", i % 7},
            {"trg", {{"iEe", 1}, {"cEe", 1}}},
            {"acs",
             {{{"aId", 2},
               {"aVe", {{"vae", "pack_" + id}, {"ePId", "com.game.pack" + id}, {"eDa", "x"}}},
               {"dCt", {{"uLt", {{"cot", 0}, {"max", 3}}}}}},
              {{"aId", 12}}}},
            {"dCt",
             {{"cot", {{{"gds", {{{"gTe", "C"}, {"quy", 5000 + i}}}}, {"pMe", "m" + id}}}},
              {"ste", engine::Json::array()},
              {"pls", {{"title", "Offer " + id}}}}},
            {"vLt", {{"exs", 4102444800}, {"iVe", 1}}},
            {"oPs", {{"step", std::to_string(i % 4)}}},
            {"tDa", {{"cmp", "c" + std::to_string(i)}}},
        };
        // Popups get no "lon" key at all, rather than an empty one.
        if (banner)
            zone["lon"] = locations[i % 6];
        zones[id] = std::move(zone);
    }
    engine::Json events = engine::Json::object();
    for (int e = 0; e < 50; ++e) {
        engine::Json decisions = engine::Json::array();
        // Weights fall 3, 2, 1 within an event. Zone ids run from 1000 to 1345 (e = 49, d = 2), so
        // each decision names a zone that exists.
        for (int d = 0; d < 3; ++d)
            decisions.push_back({{"id", d == 0 ? 1 : 2},
                                 {"wet", 3 - d},
                                 {"iZs", {std::to_string(1000 + (e * 7 + d) % 500)}}});
        events[std::to_string(e + 1)] = {{"des", decisions}};
    }
    engine::Json plans = engine::Json::array();
    // Zone ids 1005, 1011 up to 1119 are those with i % 6 == 5, whose template "FBB" agrees with
    // the plan's "fTy".
    for (int p = 0; p < 20; ++p)
        plans.push_back(
            {{"fTy", "FBB"},
             {"pSs", "I"},
             {"pId", p + 1},
             {"iZe", std::to_string(1005 + p * 6)},
             {"sDe", 1735689600},
             {"eDe", 1736294400},
             {"tis",
              {{"sSe",
                {{{"sts", "A"}, {"aIx", 0}, {"thd", 100}},
                 {{"sts", "I"}, {"aIx", 1}, {"thd", 250}}}}}},
             {"sFs", {{{"fTy", "PRBR"}, {"pBe", 120}, {"tTd", 500}, {"aPBe", 20}, {"aTd", 150}}}}});
    const engine::Json document = {
        {"evs", events}, {"iZMp", zones}, {"rIZs", {"1003"}}, {"fes", plans}};
    return document.dump();
}

// From the document's text to a fresh store, as the login hands it over,
// with the ratio "x_json_parse_alone" against parsing the same text with the
// key-sorting model only, which no reading of the text can beat.
void BM_IMSLoginDocumentIntoStore(benchmark::State& state) {
    QuarloLogger::SetMinLoggingLevel(LoggingLevel::Info);
    const std::string text = LoginDocumentText();
    const double limit = bench::MeanNanoseconds(
        [&] { benchmark::DoNotOptimize(nlohmann::json::parse(text).size()); });
    bench::Ratio ratio(state, "x_json_parse_alone", limit);
    bench::AllocationsPerIteration allocations(state, "allocs_per_document");
    for (auto _ : state) {
        // A new model each time, so no iteration finds zones left by the one before; its
        // construction and destruction are part of the measured time.
        QuarloIMSModel model;
        model.SetMultiBannerLocations({"L2", "L1", "M1", "GI3", "E2", "E1", "E3"});
        model.ParseIMSData(engine::Json::parse(text));
        benchmark::DoNotOptimize(model.GetIzones().size());
    }
    // Throughput counts the bytes of the document's text, not the memory the model takes.
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_IMSLoginDocumentIntoStore)->Unit(benchmark::kMillisecond);

}  // namespace
