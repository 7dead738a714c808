/*
 * Writes a real store through KeyValueStore, reads the file back as raw bytes and lets
 * SqlitePageScan recover the rows from them without opening a database. StoreFile derives each
 * value from the number in its key, so the first test can recompute what a row must hold. The
 * second test damages copies of such a file and checks that scanning them stays within bounds.
 */
#include "engine/storage/SqlitePageScan.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

#include "engine/storage/Files.h"
#include "engine/storage/KeyValueStore.h"
#include "engine/storage/StorageTestSupport.h"

namespace {

using engine::SqlitePageScan;

// A store file of `keys` rows, some values long enough to spill to overflow
// pages.
std::string StoreFile(const TempFolder& folder, int keys) {
    const auto path = folder.Path() / engine::KeyValueStore::FileName;
    {
        auto store = engine::KeyValueStore::Open(path);
        for (int i = 0; i < keys; ++i) {
            // Every seventh value is 9000 bytes long and the letter cycles through the alphabet:
            // key7 holds 9000 times 'h', key8 holds 40 times 'i'.
            store->SetString("key" + std::to_string(i),
                             std::string(i % 7 == 0 ? 9000 : 40, static_cast<char>('a' + i % 26)));
            store->SetInt("int" + std::to_string(i), i - 500);
        }
        // EXPECT rather than ASSERT, since ASSERT returns without a value and cannot be used in a
        // function that returns a string.
        EXPECT_TRUE(store->Save());
    }
    return engine::Files::ReadText(path).value_or("");
}

TEST(SqlitePageScanTest, ReadsEveryRowOfASoundFileWithItsOverflowPages) {
    TempFolder folder;
    const std::string file = StoreFile(folder, 300);
    const SqlitePageScan::Result scan = SqlitePageScan::Scan(file);
    EXPECT_EQ(scan.undecodable, 0u);
    int strings = 0;
    int ints = 0;
    for (const auto& record : scan.records) {
        if (record.fields.size() != 3)
            continue;  // the schema's rows on page 1
        const std::string& key = record.fields[0].bytes;
        if (record.fields[1].bytes == "string") {
            // Both "key" and "int" are three characters long, so the same cut works in either
            // branch: "key14" gives 14 and "int14" expects -486.
            const int i = std::stoi(key.substr(3));
            EXPECT_EQ(record.fields[2].bytes,
                      std::string(i % 7 == 0 ? 9000 : 40, static_cast<char>('a' + i % 26)))
                << key;
            ++strings;
        } else {
            EXPECT_EQ(record.fields[2].integer, std::stoi(key.substr(3)) - 500) << key;
            ++ints;
        }
    }
    // The loop checks just the rows that were found; these totals catch the ones that were not.
    EXPECT_EQ(strings, 300);
    EXPECT_EQ(ints, 300);
}

// Bytes garbled anywhere (headers, cell pointers, lengths, overflow links)
// give fewer rows, never a read outside the file (the sanitizer sees to it).
TEST(SqlitePageScanTest, GarbledBytesNeverReadOutsideTheFile) {
    TempFolder folder;
    const std::string sound = StoreFile(folder, 200);
    const unsigned seed = std::random_device{}();
    SCOPED_TRACE("seed " + std::to_string(seed));
    std::mt19937 random(seed);
    // Both bounds are inclusive, hence the minus one, which relies on the file not being empty.
    std::uniform_int_distribution<size_t> at(0, sound.size() - 1);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        // Each round starts from the sound bytes, so damage does not pile up: round 0 writes 1
        // byte, round 49 writes 50, round 50 is back to 1.
        std::string garbled = sound;
        for (int i = 0; i < 1 + round % 50; ++i)
            garbled[at(random)] = static_cast<char>(byte(random));
        if (round % 10 == 0)
            garbled.resize(at(random));  // cut short, too
        const SqlitePageScan::Result scan = SqlitePageScan::Scan(garbled);
        for (const auto& record : scan.records)
            EXPECT_LE(record.fields.size(), garbled.size());
    }
    EXPECT_TRUE(SqlitePageScan::Scan("").records.empty());
    EXPECT_TRUE(SqlitePageScan::Scan(std::string(100000, '\x0D')).records.empty());
}

}  // namespace
