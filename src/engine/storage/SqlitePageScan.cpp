/*
 * Decodes SQLite table rows directly from raw page bytes. Scan settles the page size, from the
 * header when that is plausible and otherwise by trial, and tells ScanWith which pages to pass
 * over. ScanWith walks the cells of the table leaf pages, gathers payloads that continue on
 * overflow pages, and hands them to DecodeRecord, which splits them into fields. Offsets and sizes
 * come from possibly damaged data, so they are compared with the bounds before anything is read
 * through them.
 */
#include "engine/storage/SqlitePageScan.h"

#include <algorithm>
#include <bit>

namespace engine {

namespace {

constexpr size_t HeaderSize = 100;
constexpr uint8_t TableLeafPage = 13;
// The length is given because the text ends in a NUL byte that belongs to the 16 compared bytes.
constexpr std::string_view Magic{"SQLite format 3\0", 16};

// Goes through uint8_t because a plain char may be signed and would smear its sign over the high
// bits. The caller ensures that both bytes exist.
uint32_t Be16(std::string_view bytes, size_t at) {
    return (static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) << 8) |
           static_cast<uint8_t>(bytes[at + 1]);
}

uint32_t Be32(std::string_view bytes, size_t at) {
    return (Be16(bytes, at) << 16) | Be16(bytes, at + 2);
}

// A varint of 1 to 9 bytes from bytes[at, end); false when it runs past end.
bool ReadVarint(std::string_view bytes, size_t& at, size_t end, uint64_t& out) {
    out = 0;
    for (int i = 0; i < 9; ++i) {
        if (at >= end)
            return false;
        const auto byte = static_cast<uint8_t>(bytes[at++]);
        // The first eight bytes carry 7 bits and a continuation flag each, so 0x81 0x00 reads as
        // 128. The ninth carries 8 bits, which fills all 64.
        if (i == 8) {
            out = (out << 8) | byte;
            return true;
        }
        out = (out << 7) | (byte & 0x7f);
        if ((byte & 0x80) == 0)
            return true;
    }
    return true;
}

// The size in bytes of a value of `serialType`; false for the reserved types.
bool SerialSize(uint64_t serialType, uint64_t& size) {
    static constexpr uint64_t fixed[] = {0, 1, 2, 3, 4, 6, 8, 8, 0, 0};
    if (serialType < 10) {
        size = fixed[serialType];
        return true;
    }
    if (serialType < 12)
        return false;
    // Even types are blobs and odd ones text. The division drops the odd remainder: 17 is 2 bytes
    // of text, 18 a blob of 3 bytes.
    size = (serialType - 12) / 2;
    return true;
}

// A record is a header (its own size, then one serial type per column) followed by the values in
// the same order; `at` walks the header while `body` walks the values. When this returns false,
// fields may already hold some columns, so the caller has to drop the record.
bool DecodeRecord(std::string_view payload, std::vector<SqlitePageScan::Field>& fields) {
    using Field = SqlitePageScan::Field;
    size_t at = 0;
    uint64_t headerSize = 0;
    if (!ReadVarint(payload, at, payload.size(), headerSize) || headerSize < at ||
        headerSize > payload.size()) {
        return false;
    }
    size_t body = static_cast<size_t>(headerSize);
    while (at < headerSize) {
        uint64_t type = 0;
        uint64_t size = 0;
        if (!ReadVarint(payload, at, static_cast<size_t>(headerSize), type) ||
            !SerialSize(type, size) || size > payload.size() - body) {
            return false;
        }
        Field field;
        const std::string_view value = payload.substr(body, static_cast<size_t>(size));
        if (type >= 1 && type <= 6) {
            // Starting from all ones extends the sign of a short negative number: the single byte
            // 0xFE becomes -2, while 0x7E stays 126.
            uint64_t bits = static_cast<uint8_t>(value[0]) & 0x80 ? ~uint64_t{0} : 0;
            for (char c : value)
                bits = (bits << 8) | static_cast<uint8_t>(c);
            field.kind = Field::Kind::Integer;
            field.integer = static_cast<int64_t>(bits);
        } else if (type == 7) {
            uint64_t bits = 0;
            for (char c : value)
                bits = (bits << 8) | static_cast<uint8_t>(c);
            field.kind = Field::Kind::Real;
            field.real = std::bit_cast<double>(bits);
        } else if (type == 8 || type == 9) {
            field.kind = Field::Kind::Integer;
            field.integer = type == 9 ? 1 : 0;
        } else if (type >= 12) {
            field.kind = type % 2 == 0 ? Field::Kind::Blob : Field::Kind::Text;
            field.bytes = std::string(value);
        }
        fields.push_back(std::move(field));
        body += static_cast<size_t>(size);
    }
    return true;
}

}  // namespace

SqlitePageScan::Result SqlitePageScan::Scan(std::string_view file) {
    if (file.size() >= HeaderSize && file.substr(0, Magic.size()) == Magic) {
        uint32_t pageSize = Be16(file, 16);
        if (pageSize == 1)
            pageSize = 65536;
        const uint32_t reserved = static_cast<uint8_t>(file[20]);
        if (std::has_single_bit(pageSize) && pageSize >= 512 && reserved < pageSize - 480) {
            // Free pages may still hold deleted rows: skip the trunks and the
            // leaves of the free list.
            const size_t pages = file.size() / pageSize;
            std::vector<bool> skip(pages + 1, false);
            uint32_t trunk = Be32(file, 32);
            // Each trunk page holds the next trunk's number, a leaf count and the leaf numbers.
            // Stopping at a page already marked ends a chain that loops back on itself.
            for (size_t guard = 0; trunk >= 1 && trunk <= pages && !skip[trunk] && guard < pages;
                 ++guard) {
                skip[trunk] = true;
                const size_t at = size_t{trunk - 1} * pageSize;
                // The count is capped at what fits in the page, 1022 entries for 4096 bytes, so a
                // damaged count cannot read past it.
                const uint32_t count = std::min<uint32_t>(Be32(file, at + 4), (pageSize - 8) / 4);
                for (uint32_t i = 0; i < count; ++i) {
                    const uint32_t leaf = Be32(file, at + 8 + size_t{i} * 4);
                    if (leaf >= 1 && leaf <= pages)
                        skip[leaf] = true;
                }
                trunk = Be32(file, at);
            }
            return ScanWith(file, pageSize, pageSize - reserved, skip);
        }
    }
    // The header is gone: take the page size under which the most records
    // decode (a wrong size cuts cells off at its false page ends).
    Result best;
    for (uint32_t pageSize = 512; pageSize <= 65536; pageSize *= 2) {
        Result tried = ScanWith(file, pageSize, pageSize, {});
        // A tie keeps the smaller size. When no size gives a record, the result stays empty with
        // page size 0.
        if (tried.records.size() > best.records.size())
            best = std::move(tried);
    }
    return best;
}

SqlitePageScan::Result SqlitePageScan::ScanWith(std::string_view file, uint32_t pageSize,
                                                uint32_t usable, const std::vector<bool>& skip) {
    Result out;
    out.pageSize = pageSize;
    const size_t pages = file.size() / pageSize;
    // Where a table leaf spills its payload to overflow pages.
    const size_t maxLocal = usable - 35;
    const size_t minLocal = (size_t{usable} - 12) * 32 / 255 - 23;
    for (size_t number = 1; number <= pages; ++number) {
        if (number < skip.size() && skip[number])
            continue;
        const size_t start = (number - 1) * pageSize;
        const std::string_view page = file.substr(start, usable);
        // Page 1 starts with the file header, but its cell pointers still count from the page's
        // start.
        const size_t header = number == 1 ? HeaderSize : 0;
        if (static_cast<uint8_t>(page[header]) != TableLeafPage)
            continue;
        const uint32_t cells = Be16(page, header + 3);
        const size_t pointers = header + 8;
        if (pointers + size_t{cells} * 2 > usable)
            continue;
        for (uint32_t cell = 0; cell < cells; ++cell) {
            size_t at = Be16(page, pointers + size_t{cell} * 2);
            uint64_t payloadSize = 0;
            uint64_t rowid = 0;
            // A cell cannot start inside the header or pointer array. Limiting the payload to the
            // file's size also bounds the memory gathered for it.
            if (at < pointers + size_t{cells} * 2 || !ReadVarint(page, at, usable, payloadSize) ||
                !ReadVarint(page, at, usable, rowid) || payloadSize > file.size()) {
                ++out.undecodable;
                continue;
            }
            size_t local = static_cast<size_t>(payloadSize);
            // With 4096 usable bytes maxLocal is 4061 and minLocal 489. A payload of 5000 gives
            // 489 + 4511 % 4092 = 908 local bytes, and the other 4092 exactly fill one overflow
            // page.
            if (payloadSize > maxLocal) {
                const size_t spill = minLocal + (payloadSize - minLocal) % (usable - 4);
                local = spill <= maxLocal ? spill : minLocal;
            }
            if (local + (local < payloadSize ? 4 : 0) > usable - at) {
                ++out.undecodable;
                continue;
            }
            std::string payload(page.substr(at, local));
            bool whole = true;
            if (local < payloadSize) {
                uint32_t next = Be32(page, at + local);
                for (size_t guard = 0; payload.size() < payloadSize; ++guard) {
                    // Page 1 is never an overflow page, and 0 marks the end of the chain, so
                    // either one here means that payload bytes are missing.
                    if (next < 2 || next > pages || guard >= pages) {
                        whole = false;
                        break;
                    }
                    const size_t overflow = size_t{next - 1} * pageSize;
                    const size_t take = std::min<size_t>(payloadSize - payload.size(), usable - 4);
                    payload.append(file.substr(overflow + 4, take));
                    next = Be32(file, overflow);
                }
            }
            Record record;
            record.rowid = static_cast<int64_t>(rowid);
            record.page = static_cast<uint32_t>(number);
            if (!whole || !DecodeRecord(payload, record.fields)) {
                ++out.undecodable;
                continue;
            }
            out.records.push_back(std::move(record));
        }
    }
    return out;
}

}  // namespace engine
