/*
 * Keeps one translation table in memory and converts it from and to spreadsheet text. Columns are
 * the entries of m_languages, rows those of m_terms, and m_termIndex maps a key to its row number.
 * They change together: a new language widens every row's Texts, and a new key enters index and
 * row list in one step, so an index checked against m_languages is valid in every row. The cached
 * lookup and the writing directions are derived from the languages and rebuilt by
 * LanguagesChanged. Import fills the table through AddLanguage and TermFor; export walks it in
 * stored order.
 */
#include "engine/localisation/LanguageSourceData.h"

#include "engine/localisation/Csv.h"
#include "engine/localisation/LanguageCatalogue.h"

namespace engine {

namespace {

constexpr std::string_view kKeyColumn = "Key";
constexpr std::string_view kTypeColumn = "Type";
constexpr std::string_view kDescColumn = "Desc";

// "German [de]" -> {"German", "de"}; "$German" is disabled.
LanguageData ReadLanguageHeader(std::string_view header) {
    LanguageData language;
    if (header.starts_with('$')) {
        language.Enabled = false;
        header.remove_prefix(1);
    }
    const size_t open = header.rfind('[');
    if (open != std::string_view::npos && header.ends_with(']')) {
        // The last character is ']', so the '[' lies before it and the length cannot fall below
        // zero. For "German [de]", open is 7 and the size 11, which gives the 2 characters from 8.
        language.Code = std::string(header.substr(open + 1, header.size() - open - 2));
        header = header.substr(0, open);
    }
    // Cutting at the bracket leaves "German " with its blank, which would not equal "German" in
    // AddLanguage's comparison.
    while (!header.empty() && header.back() == ' ')
        header.remove_suffix(1);
    language.Name = std::string(header);
    return language;
}

std::string WriteLanguageHeader(const LanguageData& language) {
    std::string header = language.Enabled ? "" : "$";
    header += language.Name;
    if (!language.Code.empty())
        header += " [" + language.Code + "]";
    return header;
}

}  // namespace

std::vector<std::string> LanguageSourceData::GetLanguages(bool skipDisabled) const {
    std::vector<std::string> names;
    for (const auto& language : m_languages) {
        if (language.Enabled || !skipDisabled)
            names.push_back(language.Name);
    }
    return names;
}

int LanguageSourceData::GetLanguageIndex(std::string_view language, bool allowDiscardingRegion,
                                         bool skipDisabled) const {
    if (language.empty())
        return -1;
    // The answer depends on all three arguments, so all must equal the stored ones. A failed
    // search is cached too, as -1, so adding a language has to drop the entry.
    if (m_lastLookup.valid && m_lastLookup.language == language &&
        m_lastLookup.allowDiscardingRegion == allowDiscardingRegion &&
        m_lastLookup.skipDisabled == skipDisabled)
        return m_lastLookup.index;
    const int index = FindLanguageIndex(language, allowDiscardingRegion, skipDisabled);
    m_lastLookup = {std::string(language), allowDiscardingRegion, skipDisabled, index, true};
    return index;
}

int LanguageSourceData::FindLanguageIndex(std::string_view language, bool allowDiscardingRegion,
                                          bool skipDisabled) const {
    const auto matches = [&](auto&& same) {
        for (size_t i = 0; i < m_languages.size(); ++i) {
            const auto& candidate = m_languages[i];
            if (skipDisabled && !candidate.Enabled)
                continue;
            if (same(candidate.Name) || (!candidate.Code.empty() && same(candidate.Code)))
                return static_cast<int>(i);
        }
        return -1;
    };
    // All columns are tried exactly before regions are ignored: with columns "pt" and "pt-BR",
    // asking for "pt-BR" gives 1, although column 0 matches by language part.
    const int exact = matches(
        [&](const std::string& name) { return LanguageCatalogue::SameText(name, language); });
    if (exact >= 0 || !allowDiscardingRegion)
        return exact;
    // Both sides lose their region, so "pt-BR" becomes "pt" and also finds a column coded "pt-PT".
    // The first such column wins.
    const std::string wanted = LanguageCatalogue::LanguageWithoutRegion(language);
    return matches([&](const std::string& name) {
        return LanguageCatalogue::SameText(LanguageCatalogue::LanguageWithoutRegion(name), wanted);
    });
}

// An index out of range, such as the -1 of a failed lookup, counts as left to right.
bool LanguageSourceData::IsRightToLeft(int languageIndex) const {
    return languageIndex >= 0 && static_cast<size_t>(languageIndex) < m_rightToLeft.size() &&
           m_rightToLeft[languageIndex];
}

// Needed after a change of Enabled as well: a lookup cached with skipDisabled may hold a column
// that has since been disabled.
void LanguageSourceData::LanguagesChanged() {
    m_lastLookup.valid = false;
    m_rightToLeft.clear();
    for (const auto& language : m_languages) {
        const std::string code = language.Code.empty()
                                     ? LanguageCatalogue::GetLanguageCode(language.Name)
                                     : language.Code;
        m_rightToLeft.push_back(LanguageCatalogue::IsRightToLeftCode(code));
    }
}

// An existing name, compared with case here, keeps its column and its code; the code passed in is
// then ignored.
int LanguageSourceData::AddLanguage(std::string name, std::string code) {
    for (size_t i = 0; i < m_languages.size(); ++i) {
        if (m_languages[i].Name == name)
            return static_cast<int>(i);
    }
    m_languages.push_back({std::move(name), std::move(code), true});
    // Rows need the new cell before the index is handed out, since GetTranslation and
    // SetTranslation check it against m_languages only.
    for (auto& term : m_terms)
        term.Texts.resize(m_languages.size());
    LanguagesChanged();
    return static_cast<int>(m_languages.size() - 1);
}

bool LanguageSourceData::ContainsTerm(std::string_view term) const {
    return m_termIndex.find(term) != m_termIndex.end();
}

// The pointer leads into the table itself: adding a language or importing with Replace can leave
// it dangling.
const std::string* LanguageSourceData::GetTranslation(std::string_view term,
                                                      int languageIndex) const {
    if (languageIndex < 0 || static_cast<size_t>(languageIndex) >= m_languages.size())
        return nullptr;
    const auto it = m_termIndex.find(term);
    if (it == m_termIndex.end())
        return nullptr;
    const std::string& text = m_terms[it->second].Texts[languageIndex];
    return text.empty() ? nullptr : &text;
}

void LanguageSourceData::SetTranslation(std::string_view term, int languageIndex,
                                        std::string text) {
    // Checked before TermFor, so that a bad index adds no empty term.
    if (languageIndex < 0 || static_cast<size_t>(languageIndex) >= m_languages.size())
        return;
    TermFor(term).Texts[languageIndex] = std::move(text);
}

LanguageSourceData::Term& LanguageSourceData::TermFor(std::string_view key) {
    // m_terms.size() is the row a new key will get, so the push_back must follow directly. The
    // returned reference holds only until another new term, which may reallocate m_terms.
    const auto [it, added] = m_termIndex.try_emplace(std::string(key), m_terms.size());
    if (added) {
        m_terms.push_back({std::string(key), "", "", {}});
        m_terms.back().Texts.resize(m_languages.size());
    }
    return m_terms[it->second];
}

bool LanguageSourceData::ImportCSV(std::string_view category, std::string_view csv,
                                   CsvImportMode mode, char separator, std::string* error) {
    auto rows = Csv::Parse(csv, separator);
    if (rows.empty() || rows.front().empty() || rows.front().front() != kKeyColumn) {
        if (error != nullptr)
            *error = "the text has no header row starting with \"Key\"";
        return false;
    }
    // Reached only once the header is accepted, so a refused text clears nothing. Rows and index
    // go together because the index holds row numbers.
    if (mode == CsvImportMode::Replace) {
        m_languages.clear();
        LanguagesChanged();
        m_terms.clear();
        m_termIndex.clear();
    }

    // What each column of the text is: -1 the type, -2 the description,
    // otherwise the source's language index.
    const auto& header = rows.front();
    std::vector<int> columns(header.size(), 0);
    for (size_t c = 1; c < header.size(); ++c) {
        if (header[c] == kTypeColumn) {
            columns[c] = -1;
        } else if (header[c] == kDescColumn) {
            columns[c] = -2;
        } else {
            LanguageData language = ReadLanguageHeader(header[c]);
            const bool enabled = language.Enabled;
            const std::string code = language.Code;
            columns[c] = AddLanguage(std::move(language.Name), code);
            // AddLanguage enables new columns and leaves existing ones alone, so the header's
            // state is applied here. A header without a code keeps the code already known.
            m_languages[columns[c]].Enabled = enabled;
            if (!code.empty())
                m_languages[columns[c]].Code = code;
        }
    }
    // AddLanguage refreshed the derived data before Enabled and Code were set, so it is rebuilt.
    LanguagesChanged();

    const std::string prefix = category.empty() ? "" : std::string(category) + "/";
    for (size_t r = 1; r < rows.size(); ++r) {
        auto& row = rows[r];
        if (row.empty() || row.front().empty())
            continue;
        Term& term = TermFor(prefix + row.front());
        // Cells missing from a short row leave the term's values as they were, in any mode; cells
        // beyond the header are dropped.
        for (size_t c = 1; c < row.size() && c < columns.size(); ++c) {
            if (mode == CsvImportMode::Merge && row[c].empty())
                continue;
            if (columns[c] == -1)
                term.Type = std::move(row[c]);
            else if (columns[c] == -2)
                term.Description = std::move(row[c]);
            else
                term.Texts[columns[c]] = std::move(row[c]);
        }
    }
    return true;
}

std::string LanguageSourceData::ExportCSV(std::string_view category, char separator) const {
    std::string out;
    out += kKeyColumn;
    out += separator;
    out += kTypeColumn;
    out += separator;
    out += kDescColumn;
    for (const auto& language : m_languages) {
        out += separator;
        Csv::AppendField(out, WriteLanguageHeader(language), separator);
    }
    out += '\n';
    // The slash is part of the prefix: category "Lobby" takes "Lobby/Play", written as "Play", but
    // not "Lobby2/Play". An empty prefix matches every key.
    const std::string prefix = category.empty() ? "" : std::string(category) + "/";
    for (const auto& term : m_terms) {
        if (!term.Key.starts_with(prefix))
            continue;
        Csv::AppendField(out, std::string_view(term.Key).substr(prefix.size()), separator);
        out += separator;
        Csv::AppendField(out, term.Type, separator);
        out += separator;
        Csv::AppendField(out, term.Description, separator);
        for (const auto& text : term.Texts) {
            out += separator;
            Csv::AppendField(out, text, separator);
        }
        out += '\n';
    }
    return out;
}

}  // namespace engine
