/*
 * Runs whole updates against the local fake server: it answers with a map of categories to paths,
 * the controller compares that with the cached map, deletes files that are out of date, downloads
 * what is needed, writes the map and reloads the texts. The tests read the outcome from the
 * requests received, the cache folder, the translations and the log. Many run Update twice,
 * because the second run depends on the map and files the first one left in the cache.
 */
#include <gtest/gtest.h>

#include "LocalisationFixture.h"
#include "platform/localisation/QuarloLocalizationCsvFileManager.h"

namespace {

class UpdateFromRemoteTest : public LocalisationFixture {};

TEST_F(UpdateFromRemoteTest, FirstUpdateCachesThePackagesExportOfEachFileAndTheMap) {
    // The quotation marks go into the file bare, inside an unquoted cell, and must come through
    // the import unchanged.
    PutContent("v1/General.csv", "General/Loading", "Loading \"fresh\"", "Lädt frisch");
    PutContent("v1/Lobby.csv", "Lobby/Play", "Play now");
    const engine::Json trs = {Entry(1, "v1/General.csv"), Entry(2, "v1/Lobby.csv")};
    AnswerTrs(trs);

    Update();

    // Only GET requests are listed, so the POST that fetched the map does not show up here.
    EXPECT_EQ(Downloads(), (std::vector<std::string>{"/cdn/v1/General.csv", "/cdn/v1/Lobby.csv"}));
    EXPECT_EQ(engine::Json::parse(Cached("LocalizationFilePaths.json")), trs);
    // The package's own export, not the downloaded bytes.
    EXPECT_EQ(Cached("Lobby.csv"),
              "Key,Type,Desc,English [en],German [de]\nLobby/Play,Text,,Play now,\n");
    EXPECT_EQ(Translate("General/Loading"), "Loading \"fresh\"");
    EXPECT_EQ(Translate("Lobby/Play"), "Play now");
    // Categories the server did not name keep the shipped texts.
    EXPECT_EQ(Translate("Game/YourTurn"), "Your turn");
    Controller().ChangeLanguage("German");
    EXPECT_EQ(Translate("General/Loading"), "Lädt frisch");
    EXPECT_EQ(Translate("Lobby/Play"), "Play now");  // no German text: English
    const auto signedRequests = peer.Requests("/getTranslations");
    // An ASSERT, because the next line indexes the first request.
    ASSERT_EQ(signedRequests.size(), 1u);
    EXPECT_TRUE(signedRequests[0].body.empty());
}

TEST_F(UpdateFromRemoteTest, EqualMapsWithEveryFilePresentDownloadAndDeleteNothing) {
    PutContent("v1/General.csv", "General/Loading", "Loading v1");
    AnswerTrs({Entry(1, "v1/General.csv")});
    Update();
    const size_t downloadsBefore = Downloads().size();
    // A marker that a new download or a deletion would lose.
    ASSERT_TRUE(engine::Files::WriteText(CacheDir() / "General.csv",
                                         "Key,English [en]\nGeneral/Loading,Marker\n"));
    // The test writes the map anew with the same category and path the server answers with, so the
    // two maps are equal by content.
    ASSERT_TRUE(engine::Files::Delete(MapFile()) &&
                engine::Files::WriteText(MapFile(), R"([{"cId":1,"fPh":"v1/General.csv"}])"));
    // The first update raised the event too; the count below is for the second one alone.
    ResetUpdates();

    Update();

    EXPECT_EQ(Downloads().size(), downloadsBefore);
    // The marker is only in the cached file, so seeing it shows that the cache is reloaded even
    // when nothing was downloaded.
    EXPECT_EQ(Translate("General/Loading"), "Marker");
    EXPECT_TRUE(Logged("Wrote file " + MapFile().string()));
    EXPECT_EQ(Updates(), 2);  // the reload and the end of the update
}

TEST_F(UpdateFromRemoteTest, APathMovingToAnotherFolderReplacesTheFileOfTheSameName) {
    PutContent("v1/General.csv", "General/Loading", "Loading v1");
    PutContent("v2/General.csv", "General/Loading", "Loading v2");
    AnswerTrs({Entry(1, "v1/General.csv")});
    Update();
    ASSERT_EQ(Translate("General/Loading"), "Loading v1");

    // The cache already holds a General.csv, so a check for the file name alone would find nothing
    // to do. It is the changed path that makes the old file go and the new one be fetched.
    AnswerTrs({Entry(1, "v2/General.csv")});
    Update();

    EXPECT_TRUE(Logged("Deleted file General.csv"));
    EXPECT_EQ(Downloads().back(), "/cdn/v2/General.csv");
    EXPECT_EQ(Translate("General/Loading"), "Loading v2");
    EXPECT_NE(Cached("General.csv").find("Loading v2"), std::string::npos);
}

TEST_F(UpdateFromRemoteTest, TwoCategoriesWithOneFileNameShareTheCacheFileAndTheLaterWins) {
    PutContent("a/Shared.csv", "General/Loading", "From a");
    PutContent("b/Shared.csv", "Lobby/Play", "From b");
    AnswerTrs({Entry(1, "a/Shared.csv"), Entry(2, "b/Shared.csv")});

    Update();

    EXPECT_EQ(Downloads(), (std::vector<std::string>{"/cdn/a/Shared.csv", "/cdn/b/Shared.csv"}));
    // Both paths end in Shared.csv and are fetched in map order, so the file from b is written
    // over the one from a.
    EXPECT_NE(Cached("Shared.csv").find("From b"), std::string::npos);
    EXPECT_EQ(Cached("Shared.csv").find("From a"), std::string::npos);
}

TEST_F(UpdateFromRemoteTest, LeftoverCsvFilesGoWhileOtherFilesStay) {
    PutContent("v1/General.csv", "General/Loading", "Loading");
    ASSERT_TRUE(engine::Files::CreateDirectories(CacheDir()));
    // None of these three files is named by the map. They differ in whether they are csv files and
    // whether their name occurs in one of its paths.
    ASSERT_TRUE(engine::Files::WriteText(CacheDir() / "OldQuests.csv", "Key,English\n"));
    ASSERT_TRUE(engine::Files::WriteText(CacheDir() / "notes.txt", "keep"));
    ASSERT_TRUE(
        engine::Files::WriteText(CacheDir() / "v1.csv", "Key,English\n"));  // "v1" is in a path
    AnswerTrs({Entry(1, "v1/General.csv")});

    Update();

    EXPECT_FALSE(engine::Files::Exists(CacheDir() / "OldQuests.csv"));
    EXPECT_TRUE(engine::Files::Exists(CacheDir() / "notes.txt"));
    // "v1" occurs in the path "v1/General.csv", and that is enough to keep v1.csv although no
    // entry names it. "OldQuests" occurs in no path, so that file goes.
    EXPECT_TRUE(engine::Files::Exists(CacheDir() / "v1.csv"));
    EXPECT_TRUE(engine::Files::Exists(CacheDir() / "General.csv"));
}

TEST_F(UpdateFromRemoteTest, FiveFailedAttemptsLeaveTheFileToTheNextUpdate) {
    ExpectErrors({"Download failed, error: ", "Could not download localization file: v1/Lobby.csv",
                  "Failed to download file 2:v1/Lobby.csv",
                  // The reload finds the file of the map missing.
                  "ReadFromLocalizationFile - Caught exception"});
    PutContent("v1/General.csv", "General/Loading", "Loading");
    PutContent("v1/Lobby.csv", "Lobby/Play", "Play v1");
    AnswerTrs({Entry(1, "v1/General.csv"), Entry(2, "v1/Lobby.csv")});
    // Five failures use up every attempt of one update for this file, so the next request, in the
    // second update, is the first to succeed.
    peer.FailTimes(5, 503, "/cdn/v1/Lobby.csv");

    Update();

    EXPECT_EQ(peer.Requests("/cdn/v1/Lobby.csv").size(), 5u);
    EXPECT_EQ(LinesWith("Download failed, error: ").size(), 5u);
    EXPECT_TRUE(Logged("Could not download localization file: v1/Lobby.csv"));
    EXPECT_FALSE(engine::Files::Exists(CacheDir() / "Lobby.csv"));
    EXPECT_EQ(Translate("Lobby/Play"), "Play");  // shipped
    // The map is written with the failed entry in it. The next update then sees equal maps and has
    // to notice by itself that the file is missing.
    EXPECT_NE(Cached("LocalizationFilePaths.json").find("v1/Lobby.csv"), std::string::npos);

    Update();

    // Five failed requests and one good one make six. General.csv stays at one, since a file
    // already in the cache is not fetched again.
    EXPECT_EQ(peer.Requests("/cdn/v1/Lobby.csv").size(), 6u);
    EXPECT_EQ(peer.Requests("/cdn/v1/General.csv").size(), 1u);
    EXPECT_EQ(Translate("Lobby/Play"), "Play v1");
}

TEST_F(UpdateFromRemoteTest, FourFailuresThenSuccessIsFetchedWithinOneUpdate) {
    ExpectErrors({"Download failed, error: "});
    PutContent("v1/Lobby.csv", "Lobby/Play", "Play v1");
    AnswerTrs({Entry(2, "v1/Lobby.csv")});
    // Four failures leave just the fifth and last attempt, so one failure more would give the
    // outcome of the test above.
    peer.FailTimes(4, 500, "/cdn/v1/Lobby.csv");

    Update();

    EXPECT_EQ(peer.Requests("/cdn/v1/Lobby.csv").size(), 5u);
    EXPECT_EQ(Translate("Lobby/Play"), "Play v1");
}

TEST_F(UpdateFromRemoteTest, SlowFilesAreFetchedOneAfterTheOtherInMapOrder) {
    PutContent("v1/Lobby.csv", "Lobby/Play", "Play v1");
    // This handler answers in place of the content folder, which has no General.csv in this test.
    peer.On("GET", "/cdn/v1/General.csv", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Bytes(200, "Key,English [en]\nGeneral/Loading,Slow\n").Delay(300);
    });
    AnswerTrs({Entry(1, "v1/General.csv"), Entry(2, "v1/Lobby.csv")});

    Update();

    const auto slow = peer.Requests("/cdn/v1/General.csv");
    const auto fast = peer.Requests("/cdn/v1/Lobby.csv");
    ASSERT_EQ(slow.size(), 1u);
    ASSERT_EQ(fast.size(), 1u);
    // The times are taken where the requests arrive. If both files were fetched at once they would
    // arrive almost together, not at least the 300 ms of the first answer apart.
    EXPECT_GE(fast[0].receivedAt - slow[0].receivedAt, std::chrono::milliseconds(300));
    EXPECT_EQ(Translate("General/Loading"), "Slow");
    EXPECT_EQ(Translate("Lobby/Play"), "Play v1");
}

// Every way the server can fail the command leaves the cache and the texts as
// they were.
TEST_F(UpdateFromRemoteTest, NoAnswerOrAFailedAnswerChangesNothing) {
    ExpectErrors({"Response is", "Failed fetching remote localization files",
                  "Exception was raised during request"});
    PutContent("v1/General.csv", "General/Loading", "Loading v1");
    // No update here may fetch this file. It exists so that a wrongly accepted answer naming it
    // would show up as a download and a new text.
    PutContent("v2/General.csv", "General/Loading", "Loading v2");
    AnswerTrs({Entry(1, "v1/General.csv")});
    Update();
    const std::string mapBefore = Cached("LocalizationFilePaths.json");

    struct Case {
        const char* name;
        // Nothing in the loop undoes an arrangement, so a case added later starts with the server
        // and the client as the earlier ones left them.
        std::function<void()> arrange;
        const char* logged;
    };
    const std::vector<Case> cases = {
        {"refused", [&] { FailCommand("getTranslations", 7); },
         "Response is unsuccessful. Error code:7"},
        {"no trs", [&] { server.AnswerWith("getTranslations", FakeGameServer::Success()); },
         "Failed fetching remote localization files from remote source."},
        {"trs not an array",
         [&] {
             // The inner braces make a JSON object with the key "1", not an array, so the answer
             // is refused although it names an existing file.
             server.AnswerWith("getTranslations",
                               FakeGameServer::Success({{"trs", {{"1", "v2/General.csv"}}}}));
         },
         "Failed fetching remote localization files from remote source."},
        {"no answer",
         [&] {
             peer.On("POST", "/getTranslations", [](const TestHttpPeer::Request&) {
                 // The connection closes without an HTTP answer, so the server supplies no error
                 // code; the expected text therefore stops before the number.
                 return TestHttpPeer::CloseWithoutAnswer();
             });
         },
         "Response is unsuccessful. Error code:"},
        {"request cannot be signed",
         [&] {
             AnswerTrs({Entry(1, "v2/General.csv")});
             QuarloRestClient::SetDp(std::string_view());
         },
         "Response is null, please check request parameters."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        c.arrange();
        ResetUpdates();
        // Requests add up over the whole test, so each case compares with its own starting count.
        const size_t downloads = Downloads().size();

        Update();

        EXPECT_TRUE(Logged(c.logged));
        EXPECT_EQ(Downloads().size(), downloads);
        EXPECT_EQ(Cached("LocalizationFilePaths.json"), mapBefore);
        EXPECT_EQ(Translate("General/Loading"), "Loading v1");
        // A failed command does not even reload the cache, unlike an update with equal maps, which
        // raises the event twice.
        EXPECT_EQ(Updates(), 0);
    }
}

TEST_F(UpdateFromRemoteTest, BadEntriesOfTheServersMapAreSkippedBeforeTheCacheChanges) {
    PutContent("v1/General.csv", "General/Loading", "Loading v1");
    PutContent("v1/Lobby.csv", "Lobby/Play", "Play v1");
    // Only the first of the ten entries is kept. The other nine have an unknown category, a
    // repeated one, five paths without a usable file name ("..", "v1/..", "C:", "v1/" and the name
    // of the map itself), an id given as a string, and a bare string in place of an object. The
    // five bad paths have categories of their own, so none of them is dropped as a repeat.
    AnswerTrs({Entry(1, "v1/General.csv"), Entry(99, "v1/Lobby.csv"), Entry(1, "v1/Lobby.csv"),
               Entry(3, ".."), Entry(4, "v1/.."), Entry(5, "C:"), Entry(6, "v1/"),
               Entry(7, "LocalizationFilePaths.json"),
               engine::Json{{"cId", "2"}, {"fPh", "v1/Lobby.csv"}}, engine::Json("v1/Lobby.csv")});

    Update();

    EXPECT_EQ(LinesWith("Skipping localization file entry").size(), 9u);
    EXPECT_EQ(Downloads(), (std::vector<std::string>{"/cdn/v1/General.csv"}));
    // The map is written from the kept entries and not from the raw answer, so a later start does
    // not meet the bad ones again.
    EXPECT_EQ(engine::Json::parse(Cached("LocalizationFilePaths.json")),
              engine::Json::array({Entry(1, "v1/General.csv")}));
    EXPECT_EQ(Translate("General/Loading"), "Loading v1");
    EXPECT_EQ(Translate("Lobby/Play"), "Play");  // shipped

    // The next start reads the cache as it was written.
    Controller().LoadLocalizationFromCache();
    EXPECT_EQ(Translate("General/Loading"), "Loading v1");
}

TEST_F(UpdateFromRemoteTest, AHostEndingInABackslashAndDoubledSlashesGiveOneAddress) {
    PutContent("v1/Lobby.csv", "Lobby/Play", "Play v1");
    // This replaces the host given in SetUp; the escaped literal adds a single backslash at the
    // end.
    Controller().FileManager().SetCdnHost(peer.BaseUrl() + "/cdn\\");
    AnswerTrs({Entry(2, "v1//Lobby.csv")});

    Update();

    EXPECT_TRUE(Logged("Downloading from " + peer.BaseUrl() + "/cdn/v1/Lobby.csv"));
    EXPECT_EQ(Translate("Lobby/Play"), "Play v1");
}

// Only the last component names the cache file, so folders in the path,
// leading slashes or ".." before it never leave the cache folder.
TEST_F(UpdateFromRemoteTest, OnlyTheFileNameOfAPathNamesTheCacheFile) {
    PutContent("abs/Lobby.csv", "Lobby/Play", "Play abs");
    PutContent("General.csv", "General/Loading", "Loading top");
    // Here ".." is in the middle and the last part is a real file name, so the entry is accepted;
    // a path that ends in ".." is refused.
    AnswerTrs({Entry(2, "/abs/Lobby.csv"), Entry(1, "abs/../General.csv")});

    Update();

    EXPECT_EQ(Downloads().front(), "/cdn/abs/Lobby.csv");
    EXPECT_TRUE(engine::Files::Exists(CacheDir() / "Lobby.csv"));
    EXPECT_TRUE(engine::Files::Exists(CacheDir() / "General.csv"));
    // This is the folder right above the cache folder, where a file would land if a path climbed
    // out.
    EXPECT_FALSE(engine::Files::Exists(PersistentDir() / "General.csv"));
    EXPECT_EQ(Translate("Lobby/Play"), "Play abs");
    EXPECT_EQ(Translate("General/Loading"), "Loading top");
}

TEST_F(UpdateFromRemoteTest, TheFakeServersDefaultMapMatchesThePeersContentFolder) {
    std::filesystem::copy(GONDEL_SOURCE_DIR "/tests/fixtures/peer/cdn", ContentDir(),
                          std::filesystem::copy_options::recursive);

    // AnswerTrs is not called, so the server answers with its own default map, whose size is
    // compared below.
    Update();

    EXPECT_EQ(Downloads().size(), FakeGameServer::DefaultTranslations().size());
    EXPECT_EQ(Translate("Lobby/Play"), "Play (local)");
}

}  // namespace
