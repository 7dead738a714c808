/*
 * Drives ContentHost against test HTTP peers and checks what it downloads, what it keeps on disk
 * and how it fails. Each test starts with one bundle archive served from a folder under the
 * persistent directory, and most of them compare the peer's request count with the cache files to
 * tell a download from a cache hit. Bundles stay loaded until they are unloaded, and the same
 * bundle cannot be loaded twice, so tests unload one before they fetch it again. ContentHost's
 * settings are static, so a test that changes them puts them back before it ends.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/assets/Bundle.h"
#include "engine/assets/BundleLimits.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/ContentHost.h"
#include "engine/storage/Files.h"
#include "support/BundleBuilder.h"
#include "support/EngineFixture.h"
#include "support/RawHttpPeer.h"
#include "support/TestHttpPeer.h"

using namespace engine;
using namespace std::chrono_literals;

namespace {

// The order of the two assets matters: the cache test expects AssetNames to give "terms" and then
// "offer".
BundleBuilder OfferBundle() {
    BundleBuilder b("ims_po_winter");
    b.Asset("terms", "TextAsset", "terms.txt", "Winter terms.")
        .Asset("offer", "DataAsset", "offer.json", R"({"price": 99})");
    return b;
}

class ContentHostTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        // Served files and the cache are separate folders under the same directory, so the checks
        // that no cache folder exists are not upset by the archive written here.
        m_served = PersistentDir() / "served";
        OfferBundle().WriteTarGz(m_served / "bundles" / "winter.tar.gz");
        m_peer.ServeFolder("/cdn", m_served);
        // Listen gives 0 when the peer could not start, and without it every URL in the test would
        // be useless.
        ASSERT_NE(m_peer.Listen(), 0);
    }

    std::string Url(const std::string& file = "winter.tar.gz") const {
        return m_peer.BaseUrl() + "/cdn/bundles/" + file;
    }
    // Counts what has reached the peer since the test began, so tests either expect a total or
    // compare with a count taken just before the fetch.
    std::size_t Requests() const { return m_peer.Requests().size(); }

    // Pumps until the task completes, for at most 10 seconds. On a timeout the expectation fails
    // and an empty result is returned, so that Result is not read from an unfinished task.
    BundleResult Fetch(const std::string& url, VersionId version) {
        Task<BundleResult> task = ContentHost::FetchBundle(url, version);
        EXPECT_TRUE(PumpUntil([&] { return task.Completed(); }, 10s));
        return task.Completed() ? task.Result() : BundleResult{};
    }
    std::filesystem::path CacheRoot() const { return PersistentDir() / "bundle-cache"; }

    std::filesystem::path m_served;
    TestHttpPeer m_peer;
};

TEST_F(ContentHostTest, VersionZeroIsDownloadedEveryTimeAndNeverCached) {
    for (int i = 0; i < 2; ++i) {
        BundleResult result = Fetch(Url(), 0);
        ASSERT_TRUE(result.Succeeded()) << result.ErrorMessage;
        EXPECT_EQ(result.AssetBundle->Name(), "ims_po_winter");
        // Without this the second round would get no bundle, because the same one would still be
        // loaded.
        result.AssetBundle->Unload(true);
    }
    EXPECT_EQ(Requests(), 2u);
    // Not even the cache's root folder may appear, which is stronger than finding no file for this
    // URL.
    EXPECT_FALSE(std::filesystem::exists(CacheRoot()));
}

TEST_F(ContentHostTest, KeepByPathCachesVersionZeroUnderItsPath) {
    ContentHost::SetKeepVersionZeroByPath(true);
    for (int i = 0; i < 2; ++i) {
        // The two URLs differ in their query, c=0 and c=1, yet they must share one kept file. The
        // request count of 1 below proves it.
        BundleResult result = Fetch(Url() + "?c=" + std::to_string(i), 0);
        ASSERT_TRUE(result.Succeeded()) << result.ErrorMessage;
        result.AssetBundle->Unload(true);
    }
    EXPECT_EQ(Requests(), 1u) << "the second fetch reads the kept file";
    // With no version number to name the file after, a fixed name takes its place.
    EXPECT_EQ(ContentHost::CacheFile(Url(), 0).filename(), "by-path");
    EXPECT_TRUE(Files::Exists(ContentHost::CacheFile(Url(), 0)));
    // Switching the setting off serves as clean-up for later tests and as part of the check:
    // version 0 must then have no cache path again.
    ContentHost::SetKeepVersionZeroByPath(false);
    EXPECT_TRUE(ContentHost::CacheFile(Url(), 0).empty()) << "the default stays: not cached";
}

TEST_F(ContentHostTest, RemoveCachedVersionsDropsEveryVersionOfThatPathOnly) {
    for (int version : {3, 4}) {
        BundleResult result = Fetch(Url(), version);
        ASSERT_TRUE(result.Succeeded()) << result.ErrorMessage;
        result.AssetBundle->Unload(true);
    }
    OfferBundle().WriteTarGz(m_served / "bundles" / "other.tar.gz");
    // Cached under version 3 as well, so a removal that matched on the version number alone would
    // wrongly take this file too.
    BundleResult other = Fetch(Url("other.tar.gz"), 3);
    ASSERT_TRUE(other.Succeeded()) << other.ErrorMessage;
    other.AssetBundle->Unload(true);

    // Returns how many versions were removed, here 3 and 4. The query is ignored, just as it is
    // when the cache path is worked out.
    EXPECT_EQ(ContentHost::RemoveCachedVersions(Url() + "?c=1"), 2);
    EXPECT_FALSE(Files::Exists(ContentHost::CacheFile(Url(), 3)));
    EXPECT_FALSE(Files::Exists(ContentHost::CacheFile(Url(), 4)));
    EXPECT_TRUE(Files::Exists(ContentHost::CacheFile(Url("other.tar.gz"), 3)));
    EXPECT_EQ(ContentHost::RemoveCachedVersions(Url()), 0) << "nothing left";
    const std::size_t before = Requests();
    BundleResult again = Fetch(Url(), 3);
    ASSERT_TRUE(again.Succeeded());
    EXPECT_EQ(Requests(), before + 1) << "downloaded again";
    again.AssetBundle->Unload(true);
}

TEST_F(ContentHostTest, ANumberedVersionIsCachedAndASecondFetchMakesNoRequest) {
    BundleResult first = Fetch(Url(), 7);
    ASSERT_TRUE(first.Succeeded()) << first.ErrorMessage;
    EXPECT_EQ(Requests(), 1u);
    const auto cacheFile = ContentHost::CacheFile(Url(), 7);
    EXPECT_EQ(cacheFile.filename(), "7");
    // The layout is the cache root, then one folder, then a file named after the version. The
    // folder stands for the URL's path.
    EXPECT_EQ(cacheFile.parent_path().parent_path(), CacheRoot());
    // The cache holds the archive byte for byte as it was served, not an unpacked form.
    EXPECT_EQ(Files::ReadBytes(cacheFile),
              Files::ReadBytes(m_served / "bundles" / "winter.tar.gz"));
    first.AssetBundle->Unload(true);

    BundleResult second = Fetch(Url(), 7);
    ASSERT_TRUE(second.Succeeded()) << second.ErrorMessage;
    EXPECT_EQ(Requests(), 1u) << "a cache hit makes no request";
    EXPECT_EQ(second.AssetBundle->AssetNames(), (std::vector<std::string>{"terms", "offer"}));

    // The cache is keyed by the path only: the query the caller adds to
    // defeat other caches does not change it.
    EXPECT_EQ(ContentHost::CacheFile(Url() + "?c=123", 7), cacheFile);
    // The version is part of the cache path, so asking for version 8 cannot be answered with the
    // file of version 7.
    EXPECT_NE(ContentHost::CacheFile(Url(), 8), cacheFile);
}

TEST_F(ContentHostTest, AHashVersionIsCachedUnderItsLowerCaseDigits) {
    // The text mixes upper and lower case on purpose. Since the file name is lower case, both
    // spellings of a hash lead to the same file.
    const VersionId hash = VersionId::FromText("0123456789ABCDEF0123456789abcdef");
    ASSERT_TRUE(hash.IsValid());
    BundleResult result = Fetch(Url(), hash);
    ASSERT_TRUE(result.Succeeded()) << result.ErrorMessage;
    EXPECT_EQ(ContentHost::CacheFile(Url(), hash).filename(), "0123456789abcdef0123456789abcdef");
    EXPECT_TRUE(Files::Exists(ContentHost::CacheFile(Url(), hash)));
}

TEST_F(ContentHostTest, AnInvalidVersionFailsWithoutARequest) {
    // A hash needs exactly 32 hexadecimal digits: the longer texts have 31, 33, and 32 with a "g"
    // at the end. "7" fails as text too, although the number 7 is a valid version.
    for (const char* text :
         {"abc", "", "7", "0123456789abcdef0123456789abcde", "0123456789abcdef0123456789abcdefa",
          "0123456789abcdef0123456789abcdeg"}) {
        Task<BundleResult> task = ContentHost::FetchBundle(Url(), VersionId::FromText(text));
        // Nothing is pumped before this check, so the refusal must already be in the task when
        // FetchBundle returns.
        ASSERT_TRUE(task.Completed()) << text;
        EXPECT_FALSE(task.Result().Succeeded()) << text;
        EXPECT_EQ(task.Result().ErrorMessage, "version identifier is invalid") << text;
    }
    EXPECT_EQ(Requests(), 0u);
}

TEST_F(ContentHostTest, FailuresGiveTheHttpTextOrTheNoBundleTextAndAreNotCached) {
    ExpectErrors({"refused", "is empty"});
    BundleResult missing = Fetch(Url("missing.tar.gz"), 3);
    EXPECT_FALSE(missing.Succeeded());
    EXPECT_EQ(missing.ErrorMessage, "HTTP/1.1 404 Not Found");

    // The peer can serve both of these files, so here the download itself works and the failure
    // comes from opening the content. That is why the text differs from the 404 above.
    Files::WriteText(m_served / "bundles" / "junk.tar.gz", "not an archive");
    Files::WriteText(m_served / "bundles" / "empty.tar.gz", "");
    for (const char* file : {"junk.tar.gz", "empty.tar.gz"}) {
        BundleResult bad = Fetch(Url(file), 3);
        EXPECT_FALSE(bad.Succeeded()) << file;
        EXPECT_EQ(bad.ErrorMessage,
                  "Bundle is empty or its content are duplicate of already loaded bundle")
            << file;
    }
    // The three fetches used version 3, which would be cached on success, so an absent folder
    // shows that failures leave nothing behind.
    EXPECT_FALSE(std::filesystem::exists(CacheRoot()));

    // The same bundle twice: the second download yields no bundle.
    ASSERT_TRUE(Fetch(Url(), 0).Succeeded());
    // The bundle from the fetch just above was not unloaded. It is still loaded when this download
    // arrives, which makes this one a duplicate.
    EXPECT_EQ(Fetch(Url(), 0).ErrorMessage,
              "Bundle is empty or its content are duplicate of already loaded bundle");
}

TEST_F(ContentHostTest, ADamagedCacheFileIsDownloadedAgainAndReplaced) {
    ExpectErrors({"refused"});
    // A torn file, and one over the archive limit (sparse, refused by its
    // size before it is read).
    for (const bool oversized : {false, true}) {
        // Each round has its own version and so its own cache file; the file repaired in the first
        // round cannot help the second.
        const VersionId version = oversized ? 6u : 5u;
        const auto cacheFile = ContentHost::CacheFile(Url(), version);
        // Nothing has been cached for this path yet, so the test has to create the folder before
        // it can plant the damaged file.
        ASSERT_TRUE(Files::CreateDirectories(cacheFile.parent_path()));
        ASSERT_TRUE(Files::WriteText(cacheFile, "torn"));
        if (oversized)
            std::filesystem::resize_file(cacheFile, BundleLimits::kMaxArchiveBytes + 1);
        const std::size_t before = Requests();
        BundleResult result = Fetch(Url(), version);
        ASSERT_TRUE(result.Succeeded()) << result.ErrorMessage;
        // Exactly one more request: the damaged file is given up and the archive fetched once,
        // with the caller seeing only the success.
        EXPECT_EQ(Requests(), before + 1);
        EXPECT_EQ(Files::ReadBytes(cacheFile),
                  Files::ReadBytes(m_served / "bundles" / "winter.tar.gz"));
        result.AssetBundle->Unload(true);
    }
}

TEST_F(ContentHostTest, FetchIsAPlainGetWithProgress) {
    Files::WriteText(m_served / "hello.txt", "hello");
    // Starts outside the range of progress values, so a callback that is never called cannot pass
    // for one that ended at 1.
    float last = -1;
    Task<HttpResponse> task =
        ContentHost::Fetch(m_peer.BaseUrl() + "/cdn/hello.txt", {}, [&](float p) { last = p; });
    ASSERT_TRUE(PumpUntil([&] { return task.Completed(); }, 10s));
    EXPECT_TRUE(task.Result().Succeeded());
    EXPECT_EQ(task.Result().Text(), "hello");
    EXPECT_EQ(m_peer.Requests()[0].method, "GET");
    EXPECT_FLOAT_EQ(last, 1.0f);
}

TEST_F(ContentHostTest, ADownloadThatStallsEndsAfterTheStallTime) {
    EXPECT_EQ(ContentHost::kStallSeconds, 30);
    // A short stall time keeps the test's real wait bounded.
    ContentHost::StallSeconds = 1;
    // The raw peer plays a script, which lets it announce 1000000 bytes and then send none of
    // them.
    RawHttpPeer stalling;
    ASSERT_NE(stalling.Listen(), 0);
    stalling.SetScript({RawHttpPeer::Step{
        RawHttpPeer::Step::Kind::Stall, "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n", ""}});
    Task<HttpResponse> task = ContentHost::Fetch(stalling.BaseUrl() + "/bundles/big.tar.gz");
    const bool done = PumpUntil([&] { return task.Completed(); }, 10s);
    // Put back before the assertion, because a failing ASSERT leaves the test at once and later
    // tests would run with the 1 second limit.
    ContentHost::StallSeconds = ContentHost::kStallSeconds;
    ASSERT_TRUE(done);
    EXPECT_EQ(task.Result().Outcome, HttpOutcome::Timeout);
    EXPECT_EQ(task.Result().ErrorText, "Download stalled");
}

TEST_F(ContentHostTest, ADownloadThatTricklesOnEndsAtTheWholeDownloadLimit) {
    EXPECT_EQ(ContentHost::kDownloadSeconds, 900);
    ContentHost::StallSeconds = 1;
    ContentHost::DownloadSeconds = 2;
    RawHttpPeer trickling;
    ASSERT_NE(trickling.Listen(), 0);
    // A byte every 300 ms: never a stall, never an end.
    RawHttpPeer::Step step{RawHttpPeer::Step::Kind::Endless,
                           "HTTP/1.1 200 OK\r\nContent-Length: 1000000\r\n\r\n", "x"};
    // 300 ms is well below the 1 second stall limit, so that one never fires. In the 2 seconds
    // allowed overall only about six of the 1000000 bytes arrive.
    step.pause = 300ms;
    trickling.SetScript({step});
    Task<HttpResponse> task = ContentHost::Fetch(trickling.BaseUrl() + "/bundles/big.tar.gz");
    const bool done = PumpUntil([&] { return task.Completed(); }, 10s);
    ContentHost::StallSeconds = ContentHost::kStallSeconds;
    ContentHost::DownloadSeconds = ContentHost::kDownloadSeconds;
    ASSERT_TRUE(done);
    EXPECT_EQ(task.Result().Outcome, HttpOutcome::Timeout);
    // Both limits give the outcome Timeout. Only this text shows that the overall limit ended the
    // download and not the stall limit.
    EXPECT_EQ(task.Result().ErrorText, "Request timeout");
}

}  // namespace
