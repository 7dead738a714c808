#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include <nlohmann/json.hpp>

namespace {

std::set<std::string> KeysOf(const std::filesystem::path& file) {
    std::ifstream in(file);
    const nlohmann::json catalogue = nlohmann::json::parse(in);
    std::set<std::string> keys;
    for (const auto& entry : catalogue.at("entries"))
        keys.insert(entry.at("key").get<std::string>());
    return keys;
}

// Tests load the fixtures' catalogue and the shipped one side by side; a
// key in both is refused with an Error line, which fails every such test.
TEST(ShippedCatalogTest, TheFixturesAndTheShippedCatalogueShareNoKey) {
    const std::filesystem::path root = GONDEL_SOURCE_DIR;
    const std::set<std::string> shipped = KeysOf(root / "assets" / "catalog.json");
    for (const std::string& key : KeysOf(root / "tests" / "fixtures" / "assets" / "catalog.json"))
        EXPECT_EQ(shipped.count(key), 0u) << "'" << key << "' is in both catalogues";
}

}  // namespace
