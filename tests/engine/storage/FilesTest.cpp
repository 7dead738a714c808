/*
 * Runs the file helpers against real files in a temporary folder and checks three things each
 * time: the value returned, what is left on disk, and which line was logged. Writes are followed
 * by a listing of the folder, so a forgotten temporary file shows up as an extra entry. Failing
 * calls run while a recorder collects the log, since the level matters as much as the result: an
 * absent file is a debug line, a folder in place of a file is an error.
 */
#include "engine/storage/Files.h"

#include <gtest/gtest.h>

#include <chrono>
#include <fstream>

#include "engine/storage/StorageTestSupport.h"

using engine::Files;
namespace fs = std::filesystem;

namespace {

// GoogleTest builds a new fixture for each test, so each one starts with its own folder and may
// count entries exactly.
class FilesTest : public ::testing::Test {
protected:
    fs::path At(const char* relative) const { return m_folder.Path() / relative; }

    TempFolder m_folder;
};

}  // namespace

TEST_F(FilesTest, AtomicWriteReplacesTheOldContentAndLeavesNoTemporaryFile) {
    const fs::path file = At("settings.json");
    // The first text is longer on purpose: overwriting in place without cutting the file would
    // leave its tail behind the two characters of the second.
    ASSERT_TRUE(Files::WriteText(file, "{\"old\": true, \"longer\": \"than the new content\"}"));
    ASSERT_TRUE(Files::WriteText(file, "{}"));
    EXPECT_EQ(Files::ReadText(file), "{}");
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"settings.json"});

    // Zero bytes at the start and in the middle catch code that treats the content as a C string;
    // 0x0a would show a newline translation.
    const Files::Bytes bytes = {0x00, 0xff, 0x1f, 0x8b, 0x00, 0x0a};
    ASSERT_TRUE(Files::WriteBytes(file, bytes));
    EXPECT_EQ(Files::ReadBytes(file), bytes);
    // An empty file reads back as an empty vector, which differs from the nullopt of a failed
    // read.
    ASSERT_TRUE(Files::WriteBytes(file, {}));
    EXPECT_EQ(Files::ReadBytes(file), Files::Bytes{});
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"settings.json"});
}

TEST_F(FilesTest, FailedWriteKeepsWhatWasThereAndLeavesNoTemporaryFile) {
    LogRecorder log;
    // The target is a folder: the rename cannot replace it.
    ASSERT_TRUE(Files::CreateDirectories(At("taken")));
    ASSERT_TRUE(Files::WriteText(At("taken/inside.txt"), "kept"));
    EXPECT_FALSE(Files::WriteText(At("taken"), "new"));
    EXPECT_EQ(Files::ReadText(At("taken/inside.txt")), "kept");
    // The folder of the target does not exist.
    EXPECT_FALSE(Files::WriteText(At("missing/file.txt"), "new"));

    // The folder "missing" must not appear either: a write does not create the parents of its
    // target.
    EXPECT_EQ(m_folder.Entries(), std::vector<std::string>{"taken"});
    EXPECT_EQ(Files::ListRecursive(m_folder.Path(), "*").size(), 1u);
    EXPECT_TRUE(HasLine(log, engine::LogType::Error, "cannot write '" + At("taken").string()))
        << AllLines(log);
    EXPECT_TRUE(HasLine(log, engine::LogType::Error, "missing/file.txt")) << AllLines(log);
}

TEST_F(FilesTest, ReadsOfWhatIsNotAReadableFileGiveNothing) {
    LogRecorder log;
    EXPECT_EQ(Files::ReadBytes(At("absent.bin")), std::nullopt);
    EXPECT_EQ(Files::ReadText(m_folder.Path()), std::nullopt);
    EXPECT_FALSE(Files::Exists(At("absent.bin")));
    EXPECT_TRUE(Files::Exists(m_folder.Path()));
    EXPECT_TRUE(HasLine(log, engine::LogType::Log, "does not exist", /*debug=*/true))
        << AllLines(log);
    EXPECT_TRUE(HasLine(log, engine::LogType::Error, "not a regular file")) << AllLines(log);
}

// The quiet read hands the reason to a caller that writes one line of its own.
TEST_F(FilesTest, QuietReadGivesTheReasonAndLogsNothing) {
    std::ofstream(At("plain.txt")) << "text";
    fs::create_directories(At("folder"));
    struct Case {
        const char* path;
        const char* reason;  // empty: the read succeeds
    };
    // The expected reasons are compared in full, and the successful read must leave its reason
    // empty.
    const Case cases[] = {
        {"plain.txt", ""},
        {"absent.json", "No such file or directory"},
        {"folder", "not a regular file"},
    };
    LogRecorder log;
    for (const Case& c : cases) {
        std::string why;
        const auto text = Files::ReadText(At(c.path), why);
        EXPECT_EQ(text.has_value(), *c.reason == '\0') << c.path;
        EXPECT_EQ(why, c.reason) << c.path;
    }
    EXPECT_TRUE(log.Lines().empty()) << AllLines(log);
}

TEST_F(FilesTest, ListRecursiveFindsMatchingFilesAtEveryDepthInOrder) {
    ASSERT_TRUE(Files::CreateDirectories(At("b/deeper")));
    // This folder and x.json.bak contain ".json" without ending in it, so they show that a pattern
    // has to match the whole name.
    ASSERT_TRUE(Files::CreateDirectories(At("a.json.d")));
    for (const char* name : {"z.json", "b/deeper/c.json", "b/a.json", "b/notes.txt", "b/x.json.bak",
                             "b/deeper/UPPER.JSON", "a.json.d/inner.json", "b/deeper/.json"}) {
        ASSERT_TRUE(Files::WriteText(At(name), name));
    }
    // Following this link would list the six files under b a second time, making 14 instead of 8
    // for the pattern "*".
    fs::create_symlink(At("b"), At("link-to-b"));

    // The order is that of the sorted paths. "*" may match nothing, so ".json" is included, while
    // UPPER.JSON is left out because case counts.
    const std::vector<fs::path> expected = {At("a.json.d/inner.json"), At("b/a.json"),
                                            At("b/deeper/.json"), At("b/deeper/c.json"),
                                            At("z.json")};
    EXPECT_EQ(Files::ListRecursive(m_folder.Path(), "*.json"), expected);
    // "?" stands for exactly one character, which drops both ".json" and "inner.json".
    EXPECT_EQ(Files::ListRecursive(m_folder.Path(), "?.json"),
              (std::vector<fs::path>{At("b/a.json"), At("b/deeper/c.json"), At("z.json")}));
    EXPECT_EQ(Files::ListRecursive(m_folder.Path(), "notes.txt"),
              std::vector<fs::path>{At("b/notes.txt")});
    // Symbolic links to folders are not followed: every file is listed once.
    EXPECT_EQ(Files::ListRecursive(m_folder.Path(), "*").size(), 8u);

    LogRecorder log;
    EXPECT_TRUE(Files::ListRecursive(At("nowhere"), "*").empty());
    EXPECT_TRUE(HasLine(log, engine::LogType::Error, "cannot list")) << AllLines(log);
}

TEST_F(FilesTest, DeleteRemovesFilesAndFoldersAndIsFineWithNothing) {
    ASSERT_TRUE(Files::CreateDirectories(At("cache/sub")));
    ASSERT_TRUE(Files::WriteText(At("cache/sub/x"), "x"));
    ASSERT_TRUE(Files::WriteText(At("single"), "y"));
    EXPECT_TRUE(Files::Delete(At("single")));
    EXPECT_TRUE(Files::Delete(At("cache")));
    // Deleting what does not exist counts as success, so callers need no check beforehand.
    EXPECT_TRUE(Files::Delete(At("never-was")));
    EXPECT_TRUE(m_folder.Entries().empty());
}

TEST_F(FilesTest, CreateDirectoriesFailsWhenAFileIsInTheWay) {
    ASSERT_TRUE(Files::WriteText(At("file"), "x"));
    LogRecorder log;
    EXPECT_FALSE(Files::CreateDirectories(At("file/sub")));
    // A file at the final path fails like one in the middle of it; these two calls account for the
    // two errors counted below. Repeating a successful call adds none.
    EXPECT_FALSE(Files::CreateDirectories(At("file")));
    EXPECT_TRUE(Files::CreateDirectories(At("ok/a/b")));
    EXPECT_TRUE(Files::CreateDirectories(At("ok/a/b")));
    EXPECT_EQ(log.Count(engine::LogType::Error), 2u);
}

TEST_F(FilesTest, LastWriteTimeReadsTheFileTime) {
    ASSERT_TRUE(Files::WriteText(At("stamp"), "x"));
    // Three days back, so that the time of the write just made cannot pass for the one set here.
    const auto when = std::chrono::system_clock::now() - std::chrono::hours(24 * 3);
    fs::last_write_time(At("stamp"), std::chrono::file_clock::from_sys(when));
    auto read = Files::LastWriteTime(At("stamp"));
    ASSERT_TRUE(read.has_value());
    // Converting between the file clock and the system clock may round, hence a tolerance instead
    // of equality.
    EXPECT_LT(std::chrono::abs(*read - when), std::chrono::milliseconds(1));
    EXPECT_EQ(Files::LastWriteTime(At("absent")), std::nullopt);
}
