/*
 * Tests loading an asset by key, with a second key to fall back on, through QuarloKeyedAssets. Put
 * registers a text asset and returns its key; Run starts the load, steps frames until the task has
 * completed and returns its optional handle. That optional is empty when neither key leads to an
 * asset. The test releases each handle it gets once the text has been compared.
 */
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>

#include "engine/assets/Assets.h"
#include "engine/assets/TextAsset.h"
#include "platform/common/QuarloKeyedAssets.h"
#include "support/EngineFixture.h"

namespace {

class KeyedAssetsTest : public EngineFixture {
protected:
    std::string Put(const std::string& key, const std::string& text) {
        engine::Assets::Register<engine::TextAsset>(
            key,
            std::make_shared<engine::TextAsset>(std::vector<uint8_t>(text.begin(), text.end())));
        return key;
    }
    std::optional<engine::AssetHandle<engine::TextAsset>> Run(std::string key,
                                                              std::string fallback) {
        auto task =
            QuarloKeyedAssets::TryLoadAsset<engine::TextAsset>(std::move(key), std::move(fallback));
        // The load may need several frames, and the limit of one second keeps a task that does not
        // complete from hanging the test.
        StepUntil([&] { return task.Completed(); }, std::chrono::seconds(1));
        EXPECT_TRUE(task.Completed());
        return task.Result();
    }
};

}  // namespace

TEST_F(KeyedAssetsTest, LoadsWithAndWithoutTheFallbackKey) {
    const auto main = Put("H15.Main", "main");
    const auto fallback = Put("H15.Fallback", "fallback");
    struct Case {
        std::string key, fallbackKey;
        std::optional<std::string> text;
    };
    // The two assets hold different texts, so the text shows which key was used; std::nullopt
    // stands for no handle at all.
    const Case cases[] = {
        {main, "", "main"},
        {main, fallback, "main"},  // the fallback is not looked up
        {"H15.Unknown", fallback, "fallback"},
        {"   ", fallback, "fallback"},  // blank counts as missing
        {"H15.Unknown", "", std::nullopt},
        {"", "  ", std::nullopt},
    };
    for (const auto& c : cases) {
        auto handle = Run(c.key, c.fallbackKey);
        if (!c.text) {
            EXPECT_FALSE(handle) << "'" << c.key << "'";
            continue;
        }
        // ASSERT and not EXPECT, since the lines below dereference handle and it must not be empty
        // there.
        ASSERT_TRUE(handle) << "'" << c.key << "'";
        ASSERT_EQ(handle->Status(), engine::AssetStatus::Succeeded);
        EXPECT_EQ(handle->Result()->Text(), *c.text);
        QuarloKeyedAssets::Release(*handle);
    }
    // Releasing nothing is allowed, for an instance and for an asset pointer; these calls only
    // have to return.
    QuarloKeyedAssets::ReleaseInstance(nullptr);
    QuarloKeyedAssets::Release(std::shared_ptr<engine::TextAsset>());
}
