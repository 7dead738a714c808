/*
 * Checks that the asset manager turns down server paths that are not plain relative ones, and that
 * it does so before it sends a request or writes a file. One table of fetch lambdas is crossed
 * with one table of bad paths, so each kind of load meets each path; afterwards the peer's hit
 * count and a listing of the disk must be unchanged.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "RemoteAssetFixture.h"
#include "engine/assets/Sprite.h"

namespace {

class RemotePathTest : public RemoteAssetFixture {
protected:
    std::vector<std::filesystem::path> FilesOutsideContent() const {
        std::vector<std::filesystem::path> files;
        for (const auto& file : engine::Files::ListRecursive(PersistentDir(), "*")) {
            // With start position 0, rfind can match at index 0 alone, so this is a starts-with
            // test that leaves out what lies under the content folder.
            if (file.string().rfind(ContentDir().string(), 0) != 0)
                files.push_back(file);
        }
        return files;
    }
};

// Each fetch with the path; true when it ended with its failure result.
using Fetch = std::function<bool(QuarloRemoteAssetManager&, const std::string&)>;

TEST_F(RemotePathTest, ServerPathsThatCouldLeaveTheHostOrTheCacheAreRefusedBeforeAnything) {
    ExpectErrors({"Refusing to fetch"});
    // Files that an escaping path could reach, on the host and on the disk.
    Put("b.png", Png(8));
    Put("img/a.png", Png(8));
    ASSERT_TRUE(engine::Files::WriteText(PersistentDir() / "b.png", Png(8)));
    const auto before = FilesOutsideContent();

    const std::vector<std::pair<const char*, Fetch>> fetches = {
        {"json", [this](auto& m, const std::string& p) { return !Await(m.LoadJSON(p)).Success(); }},
        {"texture", [this](auto& m, const std::string& p) { return !Await(m.LoadTexture2D(p)); }},
        {"sprite", [this](auto& m, const std::string& p) { return !Await(m.LoadSprite(p)); }},
        {"bundle",
         [this](auto& m, const std::string& p) {
             const FetchResponse r = Await(m.LoadAssetBundle(p));
             return !r.AssetBundle() && r.ErrorMessage().has_value();
         }},
        {"template",
         [this](auto& m, const std::string& p) {
             const auto r = Await(m.LoadTemplateFromAssetBundle(p, 0));
             return !r.first && r.second.has_value();
         }},
    };
    // The path with a NUL needs its explicit length of 6, since a plain literal would end at the
    // NUL and leave just "a".
    const std::string refused[] = {"http://x/a.png",          "/a.png", "a/../b.png", "a\\b.png",
                                   std::string("a\0.png", 6), ""};
    for (const auto& [what, fetch] : fetches) {
        for (const std::string& path : refused) {
            SCOPED_TRACE(std::string(what) + " " + path);
            // Cleared for each path so that the single line counted below belongs to this call.
            Logs().Clear();
            EXPECT_TRUE(fetch(manager, path));
            const auto lines = LinesWith("Refusing to fetch '" + path + "'");
            EXPECT_EQ(lines.size(), 1u);
        }
    }
    EXPECT_EQ(Gets(), 0u);
    EXPECT_EQ(FilesOutsideContent(), before);
    EXPECT_EQ(manager.ConcurrentRequestCount(), 0u);

    // A plain relative path goes through.
    EXPECT_NE(Await(manager.LoadTexture2D("img/a.png")), nullptr);
    EXPECT_EQ(Gets("/cdn/img/a.png"), 1u);
}

TEST(RemotePaths, AllowedPathsAndJoins) {
    EXPECT_TRUE(QuarloRemoteAssetManager::IsPathAllowed("img/a.png"));
    EXPECT_TRUE(QuarloRemoteAssetManager::IsPathAllowed("img/a:b.png"));
    // A colon is refused in the first segment, where it reads as a URL scheme, and accepted after
    // a slash.
    EXPECT_FALSE(QuarloRemoteAssetManager::IsPathAllowed("data:a.png"));
    EXPECT_EQ(QuarloRemoteAssetManager::PathJoin({"http://h", "img/a.png"}), "http://h/img/a.png");
    EXPECT_EQ(QuarloRemoteAssetManager::PathJoin({"http://h/", "img/a.png"}), "http://h/img/a.png");
    // Empty parts are skipped, so they add no second slash.
    EXPECT_EQ(QuarloRemoteAssetManager::PathJoin({"LoadJSON", "", "a.json"}), "LoadJSON/a.json");
}

}  // namespace
