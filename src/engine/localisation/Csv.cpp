/*
 * Reads and writes text split by a separator. Parse goes through the characters once, switching
 * between quoted and unquoted reading, and AppendField quotes the fields that Parse would
 * otherwise split, so separators, quotes and line breaks inside a field survive a round trip.
 */
#include "engine/localisation/Csv.h"

namespace engine {

std::vector<std::vector<std::string>> Csv::Parse(std::string_view text, char separator) {
    if (text.starts_with("\xEF\xBB\xBF"))
        text.remove_prefix(3);
    std::vector<std::vector<std::string>> rows;
    std::vector<std::string> row;
    std::string field;
    bool quoted = false;
    // A quote opens a quoted field only as its first character; elsewhere it
    // is kept as written.
    bool fieldWasQuoted = false;
    // Tells a real last row from the nothing after a final line break: "a," still gives the two
    // fields "a" and "", while "a\n" gives one row only.
    bool rowHasContent = false;
    const auto endField = [&] {
        row.push_back(std::move(field));
        // A moved-from string has no specified value, so it is cleared before reuse.
        field.clear();
        fieldWasQuoted = false;
    };
    const auto endRow = [&] {
        endField();
        rows.push_back(std::move(row));
        row.clear();
        rowHasContent = false;
    };
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            if (c != '"') {
                field += c;
            } else if (i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else {
                // Text after the closing quote joins the same field, so "a"b reads as ab.
                quoted = false;
            }
            continue;
        }
        if (c == '"' && field.empty() && !fieldWasQuoted) {
            quoted = true;
            fieldWasQuoted = true;
            rowHasContent = true;
        } else if (c == separator) {
            endField();
            rowHasContent = true;
        } else if (c == '\n' || c == '\r') {
            // "\r\n" counts as one break, and a lone "\r" ends a row as well. A blank line between
            // rows gives a row with one empty field.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')
                ++i;
            endRow();
        } else {
            field += c;
            rowHasContent = true;
        }
    }
    if (rowHasContent || !field.empty() || !row.empty())
        endRow();
    return rows;
}

// Writes no separator or line break after the field; the caller adds those.
void Csv::AppendField(std::string& out, std::string_view field, char separator) {
    const bool needsQuotes =
        field.find_first_of(std::string{separator, '"', '\n', '\r'}) != std::string_view::npos ||
        (!field.empty() && (field.front() == ' ' || field.back() == ' '));
    if (!needsQuotes) {
        out += field;
        return;
    }
    out += '"';
    for (char c : field) {
        if (c == '"')
            out += '"';
        out += c;
    }
    out += '"';
}

}  // namespace engine
