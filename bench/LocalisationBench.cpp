/*
 * Generates language files in memory and times two uses of them: importing them all, and looking
 * up single terms through the controller. Both benchmarks share one cached set of files, and
 * lookups build their keys with the same function that wrote them.
 */
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/World.h"
#include "engine/localisation/LanguageSourceData.h"
#include "engine/localisation/LocalizationManager.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/Prefs.h"

#include "Baseline.h"
#include "platform/localisation/QuarloLocalizationControllerCsv.h"

namespace {

constexpr int kCategories = 10;
constexpr int kTermsPerCategory = 1000;
constexpr int kLanguages = 10;

std::string TermKey(int category, int term) {
    return "Category" + std::to_string(category) + "/Term" + std::to_string(term);
}

// One category's file at full size: 1,000 terms in 10 languages, every
// tenth text quoted with a comma as real texts have them.
std::string CategoryCsv(int category) {
    // The header comes out as "Key,Type,Desc,Language0 [l0],Language1 [l1]" and so on, a name and
    // a code for each language.
    std::string csv = "Key,Type,Desc";
    for (int language = 0; language < kLanguages; ++language)
        csv += ",Language" + std::to_string(language) + " [l" + std::to_string(language) + "]";
    csv += '\n';
    for (int term = 0; term < kTermsPerCategory; ++term) {
        // The description stays empty, as each text brings its own leading comma:
        // "Category0/Term1,Text,,Text number 1 in 0".
        csv += TermKey(category, term) + ",Text,";
        for (int language = 0; language < kLanguages; ++language) {
            // Term 10 becomes "Text, number 10 in 0" inside quotes, without which its comma would
            // start a new column.
            csv += term % 10 == 0 ? ",\"Text, number " : ",Text number ";
            csv += std::to_string(term) + " in " + std::to_string(language);
            if (term % 10 == 0)
                csv += '"';
        }
        csv += '\n';
    }
    return csv;
}

const std::vector<std::string>& AllCsv() {
    // Built on the first call and kept; both benchmarks make that call before their timed loop, so
    // generating text is not measured.
    static const std::vector<std::string> files = [] {
        std::vector<std::string> out;
        for (int category = 0; category < kCategories; ++category)
            out.push_back(CategoryCsv(category));
        return out;
    }();
    return files;
}

// Importing all 10 categories into their sources, as a load from the cache.
void BM_ImportLanguageSources10x1000x10(benchmark::State& state) {
    int64_t bytes = 0;
    for (const auto& csv : AllCsv())
        bytes += static_cast<int64_t>(csv.size());
    for (auto _ : state) {
        for (const auto& csv : AllCsv()) {
            // A new source per file, so no import meets terms from an earlier one.
            engine::LanguageSourceData source;
            source.ImportCSV("", csv, engine::CsvImportMode::Replace, ',');
            benchmark::DoNotOptimize(source.TermCount());
        }
    }
    state.SetBytesProcessed(state.iterations() * bytes);
    // Items are terms, 10,000 per iteration, not the 100,000 texts they hold.
    state.SetItemsProcessed(state.iterations() * kCategories * kTermsPerCategory);
}
BENCHMARK(BM_ImportLanguageSources10x1000x10)->Unit(benchmark::kMillisecond);

// One GetTranslation of the controller over the shipped sources and the 10
// full categories, against a plain hash map of the same keys and texts
// (counter x_hash_map_lookup).
void BM_GetTranslationPerCall(benchmark::State& state) {
    engine::World world;
    // An in-memory store keeps saved preferences out of the run and leaves none behind.
    engine::Prefs::Use(engine::KeyValueStore::OpenInMemory());
    for (const auto& csv : AllCsv())
        engine::LocalizationManager::AddSource()->ImportCSV("", csv, engine::CsvImportMode::Replace,
                                                            ',');
    // Matches a column name from the generated header, so it follows the imports; its texts end in
    // "in 7".
    engine::LocalizationManager::SetCurrentLanguage("Language7");
    // Must precede Instance(), whose result is dereferenced without a check.
    QuarloLocalizationControllerCsv::Initialize("", "", false);
    QuarloLocalizationController& controller = *QuarloLocalizationController::Instance();

    std::vector<std::string> keys;
    std::unordered_map<std::string, std::string> plain;
    for (int i = 0; i < 4096; ++i) {
        // The strides scatter the lookups: i = 3 gives category 1, term 393. The pairs repeat
        // after 1,000 steps, so the 4,096 keys name 1,000 different terms.
        const int category = (i * 7) % kCategories;
        const int term = (i * 131) % kTermsPerCategory;
        keys.push_back(TermKey(category, term));
        plain[keys.back()] = "Text number " + std::to_string(term) + " in 7";
    }
    size_t next = 0;
    // The mask wraps the index at 4,096, a power of two. Every key was also put in the map, so
    // find always succeeds.
    const double baseline = bench::MeanNanoseconds(
        [&] { benchmark::DoNotOptimize(plain.find(keys[next++ & 4095])->second.size()); });
    bench::Ratio ratio(state, "x_hash_map_lookup", baseline);
    for (auto _ : state)
        benchmark::DoNotOptimize(controller.GetTranslation(keys[next++ & 4095]).size());
}
BENCHMARK(BM_GetTranslationPerCall);

}  // namespace
