#pragma once

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/localisation/CsvImportMode.h"
#include "engine/localisation/LanguageData.h"

namespace engine {

// One table of translations: languages as columns, terms as rows, each term
// with its type and description. A source shipped with the app is owned by a
// named asset (OwnerName); one made at run time has no owner.
//
// Its spreadsheet form (ImportCSV, ExportCSV) is a header row and one row
// per term:
//
//   Key,Type,Desc,English [en],German [de],$Hebrew [he]
//   Lobby/Play,Text,,Play,Spielen,שחק
//
// The first column is the term; "Type" and "Desc" columns are optional; every
// other column is a language, "Name [code]" or just "Name", disabled when the
// name starts with "$". With a category, terms are read as "category/term"
// and only those are written back, without the prefix.
//
// Lookups by term are hashed. Main thread only.
class LanguageSourceData {
public:
    explicit LanguageSourceData(std::optional<std::string> ownerName = std::nullopt)
        : m_ownerName(std::move(ownerName)) {}

    // The name of the owning asset, or none.
    const std::optional<std::string>& OwnerName() const { return m_ownerName; }

    const std::vector<LanguageData>& Languages() const { return m_languages; }
    // The names of the languages, in column order, without the disabled ones
    // when skipDisabled.
    std::vector<std::string> GetLanguages(bool skipDisabled = true) const;
    // The column of the language named (or coded) `language`, compared
    // without case; with allowDiscardingRegion a name or code that differs
    // only by its region ("English (Canada)", "pt-BR") matches when nothing
    // matches exactly. -1 when none.
    int GetLanguageIndex(std::string_view language, bool allowDiscardingRegion = true,
                         bool skipDisabled = true) const;
    // Whether the language of that column is written right to left (by its
    // code, else by the catalogue's code for its name).
    bool IsRightToLeft(int languageIndex) const;
    // Adds a language column (empty for every term); returns its index, or the
    // index it already has.
    int AddLanguage(std::string name, std::string code = "");

    size_t TermCount() const { return m_terms.size(); }
    bool ContainsTerm(std::string_view term) const;
    // The term's text in the language column, or null when the term is unknown
    // or the cell is empty.
    const std::string* GetTranslation(std::string_view term, int languageIndex) const;
    // Sets one cell, adding the term when needed.
    void SetTranslation(std::string_view term, int languageIndex, std::string text);

    // Reads the spreadsheet text described above. Returns false, with the
    // reason in error and the source unchanged, when the text has no header
    // row or its first column is not "Key". Rows with an empty term are
    // skipped; a term listed twice keeps its later row.
    bool ImportCSV(std::string_view category, std::string_view csv, CsvImportMode mode,
                   char separator, std::string* error = nullptr);
    // The spreadsheet text of the terms (of category, when given), which
    // ImportCSV reads back to the same table.
    std::string ExportCSV(std::string_view category, char separator) const;

private:
    struct Term {
        std::string Key;
        std::string Type;
        std::string Description;
        std::vector<std::string> Texts;  // one per language column
    };

    Term& TermFor(std::string_view key);
    int FindLanguageIndex(std::string_view language, bool allowDiscardingRegion,
                          bool skipDisabled) const;
    // After any change of the language columns.
    void LanguagesChanged();

    // The last GetLanguageIndex, since callers ask for the same language
    // call after call.
    struct LanguageLookup {
        std::string language;
        bool allowDiscardingRegion = false;
        bool skipDisabled = false;
        int index = -1;
        bool valid = false;
    };
    mutable LanguageLookup m_lastLookup;
    std::vector<bool> m_rightToLeft;  // per language column

    std::optional<std::string> m_ownerName;
    std::vector<LanguageData> m_languages;
    std::vector<Term> m_terms;
    // Transparent, so that a lookup by string_view builds no string.
    struct TermHash {
        using is_transparent = void;
        size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
    };
    std::unordered_map<std::string, size_t, TermHash, std::equal_to<>> m_termIndex;
};

}  // namespace engine
