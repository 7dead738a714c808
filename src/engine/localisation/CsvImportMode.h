#pragma once

namespace engine {

// How LanguageSourceData::ImportCSV treats what the source already holds:
// Replace drops every term and language first; Merge keeps them, adds new
// terms and languages, and overwrites only the cells the text fills.
enum class CsvImportMode { Replace, Merge };

}  // namespace engine
