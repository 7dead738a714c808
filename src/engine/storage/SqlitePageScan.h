#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// Reads the rows of a damaged SQLite file straight from its table leaf pages,
// without SQLite: for when page 1 (the header and the schema) or a table's
// root or interior page is damaged, so that SQLite cannot reach leaves that
// are still sound. Every leaf page of every table is read; the caller picks
// the rows of the shape it knows. Pages on the free list are skipped when the
// header can be read; when it cannot, the page size is the one under which
// the most records decode.
//
// Each cell is checked against its page's bounds (payload, overflow chain,
// record header); a cell that does not decode is counted, not guessed. Not
// a general recovery tool: no index pages, no WAL, no freeblock carving.
class SqlitePageScan {
public:
    // One column of a record, as stored.
    struct Field {
        enum class Kind { Null, Integer, Real, Text, Blob };
        Kind kind = Kind::Null;
        int64_t integer = 0;
        double real = 0.0;
        std::string bytes;  // Text or Blob
    };

    struct Record {
        int64_t rowid = 0;
        uint32_t page = 0;
        std::vector<Field> fields;
    };

    struct Result {
        std::vector<Record> records;
        // Cells on leaf pages that could not be decoded.
        size_t undecodable = 0;
        uint32_t pageSize = 0;
    };

    // Scans the file's bytes. Never fails: garbage gives no records.
    static Result Scan(std::string_view file);

private:
    static Result ScanWith(std::string_view file, uint32_t pageSize, uint32_t usable,
                           const std::vector<bool>& skip);
};

}  // namespace engine
