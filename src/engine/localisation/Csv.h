#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace engine {

// The spreadsheet text of the language sources: rows of fields split by one
// separator character, a field in double quotes may hold the separator,
// line breaks and doubled quotes ("" for one); a quote inside an unquoted
// field is kept as written. Rows end at "\n" or "\r\n";
// a byte-order mark at the start is skipped. Never throws: text that is not
// well formed (a quote that never closes) reads up to its end.
class Csv {
public:
    Csv() = delete;

    // Every row of text, in order; a blank last line gives no row.
    static std::vector<std::vector<std::string>> Parse(std::string_view text, char separator);
    // Appends field to out, quoted when it holds the separator, a quote, a
    // line break or spaces at either end.
    static void AppendField(std::string& out, std::string_view field, char separator);
};

}  // namespace engine
