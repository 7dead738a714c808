/*
 * Loads asset bundles and the templates inside them through the manager, and checks the result,
 * the error text, the log lines and the number of GET requests together. Bundles are built in
 * memory, placed on the local content host and fetched by a path relative to the manager's host.
 * The engine remembers which bundles are loaded, so a bundle left loaded by one step changes what
 * a later download of it gives. The last tests end a fetch from outside, by cancelling it or by
 * destroying its manager.
 */
#include <gtest/gtest.h>

#include <memory>

#include <string>

#include "RemoteAssetFixture.h"
#include "engine/assets/Bundle.h"
#include "engine/assets/Bundles.h"
#include "engine/assets/Template.h"
#include "engine/core/GameObject.h"
#include "engine/tasks/CancellationTokenSource.h"

namespace {

// The root's name is the one the instantiated object is expected to carry.
const char* kShopTemplate = R"({ "format": "gondel-template/1",
  "root": { "name": "Shop", "children": [ { "name": "Panel" } ] } })";

class RemoteBundleTest : public RemoteAssetFixture {
protected:
    void PutBundle(const std::string& path, const BundleBuilder& builder) {
        PutBytes(path, builder.TarGz());
    }
};

TEST_F(RemoteBundleTest, ABundleIsLoadedAndAVersionIsServedFromTheEnginesCache) {
    PutBundle("b/shop.tar.gz",
              BundleBuilder("shop").Asset("Shop", "Template", "s.json", kShopTemplate));
    const auto [bundle, error] = Await(manager.LoadAssetBundle("b/shop.tar.gz", 7u));
    ASSERT_NE(bundle, nullptr) << error.value_or("");
    EXPECT_FALSE(error.has_value());
    EXPECT_EQ(bundle->Name(), "shop");
    EXPECT_TRUE(Logged("Asset bundle b/shop.tar.gz loaded successfully"));
    // Without this the bundle would still be loaded at the second call, and loading it again would
    // count as a duplicate.
    bundle->Unload(true);

    const FetchResponse again =
        Await(manager.LoadAssetBundleUsingVersion("b/shop.tar.gz", engine::VersionId(7u)));
    ASSERT_NE(again.AssetBundle(), nullptr);
    // One GET covers both loads: the second asks for the same version, 7, and is answered from the
    // cache.
    EXPECT_EQ(Gets(), 1u);
}

TEST_F(RemoteBundleTest, AMissingBundleIsTriedThreeTimesAndKeepsTheLastErrorText) {
    ExpectErrors({"Cannot find asset bundle file"});
    const FetchResponse response = Await(manager.LoadAssetBundle("b/none.tar.gz"));
    EXPECT_EQ(response.AssetBundle(), nullptr);
    // The response carries just the status text, while the attempt number and the address appear
    // in the log lines.
    EXPECT_EQ(response.ErrorMessage(), "HTTP/1.1 404 Not Found");
    const auto lines = LinesWith("Cannot find asset bundle file: " + Host() + "/b/none.tar.gz");
    // Each attempt logs its own line, so three lines go with three requests, and the last one is
    // numbered 3.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_NE(lines[2].find("Attempt 3 - "), std::string::npos);
    EXPECT_NE(lines[2].find("Error is: HTTP/1.1 404 Not Found"), std::string::npos);
    EXPECT_EQ(Gets(), 3u);
}

TEST_F(RemoteBundleTest, ADownloadThatGivesNoBundleIsNotRetried) {
    ExpectErrors({"Cannot download asset bundle", "is empty", "refused: "});
    PutBundle("b/shop.tar.gz",
              BundleBuilder("shop").Asset("Shop", "Template", "s.json", kShopTemplate));
    // The bundle stays loaded, so a second download of it is a duplicate.
    const FetchResponse kept = Await(manager.LoadAssetBundle("b/shop.tar.gz"));
    ASSERT_NE(kept.AssetBundle(), nullptr);
    Put("b/garbage.tar.gz", "this is no archive");
    Put("b/empty.tar.gz", "");
    // Three different causes end in the same message: bytes that are no archive, an empty file,
    // and a bundle that is already loaded. Each download itself succeeds, so asking again would
    // bring the same bytes.
    for (const char* path : {"b/garbage.tar.gz", "b/empty.tar.gz", "b/shop.tar.gz"}) {
        SCOPED_TRACE(path);
        // Earlier loads have already added to the total, so only the difference belongs to this
        // path.
        const std::size_t before = Gets();
        const FetchResponse response = Await(manager.LoadAssetBundle(path));
        EXPECT_EQ(response.AssetBundle(), nullptr);
        EXPECT_EQ(response.ErrorMessage(),
                  "Attempt 1 - Cannot download asset bundle: " + Host() + "/" + path +
                      ". Bundle is empty or its content are duplicate of already loaded bundle.");
        EXPECT_EQ(Gets() - before, 1u);
    }
}

TEST_F(RemoteBundleTest, AnInvalidVersionIdentifierMakesNoRequest) {
    ExpectErrors({"version identifier is invalid"});
    // The text "v1" gives no valid version, and this is noticed before anything is sent. The host
    // does not even hold the bundle, so a request would have shown up as a 404 and in the count.
    const FetchResponse response = Await(
        manager.LoadAssetBundleUsingVersion("b/shop.tar.gz", engine::VersionId::FromText("v1")));
    EXPECT_EQ(response.AssetBundle(), nullptr);
    EXPECT_EQ(response.ErrorMessage(),
              "Cannot create asset bundle request for: b/shop.tar.gz - version identifier is "
              "invalid.");
    EXPECT_EQ(Gets(), 0u);
}

TEST_F(RemoteBundleTest, ABlankHostMakesNoRequest) {
    ExpectErrors({"no valid host was specified"});
    // A host made of white space counts as no host at all.
    manager.DefaultHost = " ";
    const FetchResponse response = Await(manager.LoadAssetBundle("b/shop.tar.gz"));
    EXPECT_EQ(
        response.ErrorMessage(),
        "Unable to fetch asset bundle from path b/shop.tar.gz - no valid host was specified.");
    EXPECT_EQ(Gets(), 0u);
}

TEST_F(RemoteBundleTest, TheFirstTemplateIsLoadedAndTheBundleUnloaded) {
    ExpectErrors({"did not hold the object template as its first asset"});
    PutBundle("b/shop.tar.gz", BundleBuilder("shop")
                                   .Asset("bg", "Sprite", "bg.png", Png(4))
                                   .Asset("terms", "TextAsset", "terms.txt", "Terms apply.")
                                   .Asset("Shop", "Template", "s.json", kShopTemplate)
                                   .Asset("Other", "Template", "o.json", kShopTemplate));
    const auto [found, error] = Await(manager.LoadTemplateFromAssetBundle("b/shop.tar.gz", 0));
    ASSERT_NE(found, nullptr);
    EXPECT_FALSE(error.has_value());
    const auto lines = LinesWith("did not hold the object template as its first asset");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("b/shop.tar.gz"), std::string::npos);
    // The index counts from zero: the sprite is 0, the text 1 and the first template 2. The second
    // template, at 3, is not considered.
    EXPECT_NE(lines[0].find("index 2"), std::string::npos);
    EXPECT_TRUE(engine::Bundles::Loaded().empty());

    // The bundle is already unloaded at this point, so the template has to remain usable without
    // it.
    engine::GameObject* shop = found->Instantiate(nullptr);
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(shop->Name(), "Shop");
}

TEST_F(RemoteBundleTest, ABundleWithoutATemplateOrWithoutAssetsStaysLoaded) {
    ExpectErrors({"does not contain any assets"});
    PutBundle("b/art.tar.gz", BundleBuilder("art").Asset("terms", "TextAsset", "t.txt", "T"));
    PutBundle("b/none.tar.gz", BundleBuilder("nothing"));
    const auto [noTemplate, noError] =
        Await(manager.LoadTemplateFromAssetBundle("b/art.tar.gz", 0));
    EXPECT_EQ(noTemplate, nullptr);
    // Assets without a template among them give a null template and no error, whereas a bundle
    // with no assets gives an error. That error names the bundle by its own name, "nothing", not
    // by its path.
    EXPECT_FALSE(noError.has_value());
    const auto [none, error] = Await(manager.LoadTemplateFromAssetBundle("b/none.tar.gz", 0));
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(error, "Bundle nothing does not contain any assets.");
    // Both bundles count as loaded afterwards, unlike after a successful template load, which
    // leaves none.
    EXPECT_EQ(engine::Bundles::Loaded().size(), 2u);
}

TEST_F(RemoteBundleTest, AFailedBundleFetchGivesTheTemplateItsErrorText) {
    ExpectErrors({"Cannot find asset bundle file"});
    const auto [found, error] = Await(manager.LoadTemplateFromAssetBundle("b/none.tar.gz", 3));
    EXPECT_EQ(found, nullptr);
    // The template call passes on the text of the failed bundle fetch unchanged.
    EXPECT_EQ(error, "HTTP/1.1 404 Not Found");
}

TEST_F(RemoteBundleTest, CancellationEndsTheFetchAtOnce) {
    peer.On("GET", "/cdn/b/slow.tar.gz", [](const TestHttpPeer::Request&) {
        return TestHttpPeer::Bytes(200, "late").Delay(2000);
    });
    engine::CancellationTokenSource source;
    auto task = manager.LoadAssetBundle("b/slow.tar.gz", false, {}, std::nullopt, source.Token());
    // Waiting until the host has seen the request makes sure the cancellation hits a fetch under
    // way. The answer is held back for 2000 ms, so it cannot win the race easily.
    ASSERT_TRUE(PumpUntil([&] { return Gets() == 1; }, engine::Seconds(5)));
    source.Cancel();
    // Nothing is pumped between the cancellation and this check, so the task has to finish inside
    // Cancel itself.
    ASSERT_TRUE(task.Completed());
    const std::string text =
        "The asset bundle loading operation of " + Host() + "/b/slow.tar.gz was cancelled.";
    EXPECT_EQ(task.Result().ErrorMessage(), text);
    EXPECT_TRUE(Logged(text));
    EXPECT_EQ(Gets(), 1u);
}

// The manager goes with its owner (a popup, a page) while a fetch is on the
// wire: the fetch ends with its failure and touches nothing of the manager
// (an ASan use-after-free without).
TEST_F(RemoteBundleTest, AFetchWhoseManagerWentEndsWithoutIt) {
    peer.On("GET", "/cdn/b/late.tar.gz",
            [](const TestHttpPeer::Request&) { return TestHttpPeer::Bytes(404, "").Delay(300); });
    auto owned = std::make_unique<QuarloRemoteAssetManager>(Host());
    auto bundle = owned->LoadAssetBundle("b/late.tar.gz", false);
    auto page = owned->LoadTemplateFromAssetBundle("b/late.tar.gz", 0);
    // Two fetches were started and either may arrive first, so one request is enough to go on.
    ASSERT_TRUE(PumpUntil([&] { return Gets() >= 1; }, engine::Seconds(5)));
    // Both tasks outlive the manager from here on, with the 404 still delayed by 300 ms. They must
    // still complete when pumped, each with a null result.
    owned.reset();
    ASSERT_TRUE(
        PumpUntil([&] { return bundle.Completed() && page.Completed(); }, engine::Seconds(10)));
    EXPECT_EQ(bundle.Result().AssetBundle(), nullptr);
    EXPECT_EQ(page.Result().first, nullptr);
    EXPECT_FALSE(Logged("Cannot find asset bundle file")) << "no error of a manager that is gone";
}

}  // namespace
