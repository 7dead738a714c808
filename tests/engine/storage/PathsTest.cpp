/*
 * Checks that SafeJoin keeps a relative path under its root, and where the persistent, read-only
 * and temporary folders end up. The folder lookups depend on process-wide state, namely
 * environment variables and overrides set through Paths, so ScopedEnv puts the former back and the
 * PathsTest fixture clears the latter. An override wins over the environment, so a test must reset
 * it before checking the environment again.
 */
#include "engine/storage/Paths.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>

#include "engine/storage/StorageTestSupport.h"

using engine::Paths;
namespace fs = std::filesystem;

namespace {

// Sets an environment variable for the scope, restoring the old value after.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : m_name(name) {
        // The old value is copied before the change below, because the pointer from getenv may
        // stop being valid once setenv or unsetenv runs.
        if (const char* old = std::getenv(name))
            m_old = old;
        if (value) {
            ::setenv(name, value, 1);
        } else {
            ::unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (m_old) {
            ::setenv(m_name.c_str(), m_old->c_str(), 1);
        } else {
            ::unsetenv(m_name.c_str());
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    std::string m_name;
    // Empty when the variable was not set at all, which the destructor restores by unsetting it; a
    // variable set to "" is kept as an empty string instead.
    std::optional<std::string> m_old;
};

class PathsTest : public ::testing::Test {
protected:
    // Runs after a failed ASSERT as well, so an override does not carry over into the next test.
    void TearDown() override { Paths::ResetOverrides(); }
};

}  // namespace

TEST(SafeJoinTest, AcceptsPlainRelativePathsInsideTheRoot) {
    const fs::path root = "/data/bundles";
    struct Case {
        const char* relative;
        const char* expected;
    };
    const Case cases[] = {
        {"card.png", "/data/bundles/card.png"},
        {"decks/classic/back.png", "/data/bundles/decks/classic/back.png"},
        {"./a.json", "/data/bundles/a.json"},
        {"a//b/./c", "/data/bundles/a/b/c"},
        {"dir/", "/data/bundles/dir"},
        {"...", "/data/bundles/..."},
        {"..hidden", "/data/bundles/..hidden"},
        {"name..", "/data/bundles/name.."},
        {".config", "/data/bundles/.config"},
        {"caf\xC3\xA9 menu.txt", "/data/bundles/caf\xC3\xA9 menu.txt"},
        {"ver:2/a", "/data/bundles/ver:2/a"},
    };
    for (const Case& c : cases) {
        std::optional<fs::path> joined = Paths::SafeJoin(root, c.relative);
        ASSERT_TRUE(joined.has_value()) << c.relative;
        // Path equality goes component by component and a trailing slash adds an empty one, so
        // "dir/" matches only if the join drops its slash.
        EXPECT_EQ(*joined, fs::path(c.expected)) << c.relative;
    }
}

TEST(SafeJoinTest, RefusesPathsThatCouldLeaveTheRootOrAreNotPlain) {
    // A ".." component is refused even where the result would stay inside, as in "a/../b". The
    // entries with a NUL byte need their explicit length: built from the bare literal, "a\0.png"
    // would shrink to "a".
    const std::string refused[] = {
        "",
        ".",
        "./",
        "/",
        "/etc/passwd",
        "//server/share",
        "..",
        "../secret",
        "a/../../secret",
        "a/..",
        "a/../b",
        "a\\b",
        "..\\..\\secret",
        std::string("a\0.png", 6),
        std::string("\0", 1),
        "C:",
        "C:/Windows",
        "c:relative",
    };
    for (const std::string& relative : refused) {
        EXPECT_EQ(Paths::SafeJoin("/data/bundles", relative), std::nullopt)
            << "'" << relative << "' (" << relative.size() << " bytes)";
    }
}

TEST_F(PathsTest, PersistentDataPrefersTheOptionThenXdgThenHome) {
    {
        ScopedEnv xdg("XDG_DATA_HOME", "/xdg/data");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(Paths::PersistentData(), fs::path("/xdg/data/gondel"));

        Paths::SetPersistentData("/chosen/dir");
        EXPECT_EQ(Paths::PersistentData(), fs::path("/chosen/dir"));
        // Without this the override would still decide the result in the blocks below.
        Paths::ResetOverrides();
    }
    {
        ScopedEnv xdg("XDG_DATA_HOME", nullptr);
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(Paths::PersistentData(), fs::path("/home/player/.local/share/gondel"));
    }
    {
        // A relative XDG value is ignored rather than resolved against the
        // working folder.
        ScopedEnv xdg("XDG_DATA_HOME", "relative/dir");
        ScopedEnv home("HOME", "/home/player");
        EXPECT_EQ(Paths::PersistentData(), fs::path("/home/player/.local/share/gondel"));
    }
}

TEST_F(PathsTest, WithoutXdgOrHomeTheFolderIsThisUsersInTheTemporaryFolder) {
    ScopedEnv xdg("XDG_DATA_HOME", nullptr);
    ScopedEnv home("HOME", nullptr);
    // The effective user id keeps users apart in a shared folder: id 1000 gives
    // "gondel-data-1000".
    EXPECT_EQ(Paths::PersistentData(),
              fs::temp_directory_path() / ("gondel-data-" + std::to_string(::geteuid())));
}

TEST_F(PathsTest, PrepareCreatesTheFolderAndItsParentsOwnerOnly) {
    TempFolder root;
    const fs::path dir = root.Path() / "new" / "gondel";
    Paths::SetPersistentData(dir);
    EXPECT_EQ(Paths::PreparePersistentData(), std::nullopt);
    for (const fs::path& made : {dir, dir.parent_path()}) {
        struct stat status {};
        ASSERT_EQ(::stat(made.c_str(), &status), 0) << made;
        // The mask drops the file type bits and leaves the permissions. Under a umask of 022,
        // folders made with default permissions would show 0755 here and fail.
        EXPECT_EQ(status.st_mode & 0777, 0700u) << made;
    }
    // Ready already: a second call changes nothing and leaves no probe file.
    EXPECT_EQ(Paths::PreparePersistentData(), std::nullopt);
    EXPECT_TRUE(fs::is_empty(dir));
}

TEST_F(PathsTest, PrepareNamesTheFolderAndTheReasonWhenItCannotBeUsed) {
    TempFolder root;
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // cases use it.
    std::ofstream(root.Path() / "file") << "in the way";
    struct Case {
        fs::path dir;
        std::string expected;
    };
    // Permission bits do not stop root, so the cases use what stops anyone.
    const Case cases[] = {
        {root.Path() / "file" / "gondel",
         "cannot create '" + (root.Path() / "file" / "gondel").string() + "': Not a directory"},
        {root.Path() / "file", "'" + (root.Path() / "file").string() + "' is not a folder"},
        {"/proc/self/gondel", "cannot create '/proc/self/gondel': "},
    };
    for (const Case& c : cases) {
        Paths::SetPersistentData(c.dir);
        const auto why = Paths::PreparePersistentData();
        ASSERT_TRUE(why.has_value()) << c.dir;
        // A match starting no later than position 0 makes this a prefix test, which lets the /proc
        // row leave the system's reason open.
        EXPECT_EQ(why->rfind(c.expected, 0), 0u) << *why;
    }
}

TEST_F(PathsTest, ReadOnlyAssetsCanBeSetAndDefaultsToAnAssetsFolder) {
    EXPECT_EQ(Paths::ReadOnlyAssets().filename(), "assets");
    Paths::SetReadOnlyAssets("/fixtures/assets");
    EXPECT_EQ(Paths::ReadOnlyAssets(), fs::path("/fixtures/assets"));
}

TEST_F(PathsTest, TemporaryIsInsideTheSystemTemporaryFolder) {
    EXPECT_EQ(Paths::Temporary().parent_path(), fs::temp_directory_path());
}
