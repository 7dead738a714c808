// A template's clip player that takes its clips from an animator file
// ("clipsFrom"): the file's clips with their events, next to the template's
// own clips, and a file that does not read.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "AnimTestRecorder.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataTemplate.h"
#include "support/EngineFixture.h"

using namespace engine;

namespace {

class ClipFileFieldTest : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        EventRecorder::Register();
        // The process id keeps parallel runs of this test apart.
        m_dir = std::filesystem::temp_directory_path() /
                ("gondel-clipfile-" +
                 std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()) +
                 "-" + std::to_string(::getpid()));
        std::filesystem::remove_all(m_dir);
        std::filesystem::create_directories(m_dir);
        Write("deal.anim.json", R"({ "format": "gondel-animator/1",
          "clips": [ { "name": "Deal", "length": 1, "loop": false,
                       "events": [ { "time": 0.5, "method": "Say", "arg": "half" } ] } ],
          "layers": [] })");
        Write("broken.anim.json", R"({ "format": "gondel-animator/1", "clips": [ )");
        Write("catalog.json", R"({ "format": "gondel-catalog/1", "entries": [
          { "key": "ClipFileTest/Deal", "type": "AnimatorController", "file": "deal.anim.json" },
          { "key": "ClipFileTest/Broken", "type": "AnimatorController", "file": "broken.anim.json" },
          { "key": "ClipFileTest/Missing", "type": "AnimatorController", "file": "none.anim.json" } ] })");
        Assets::AddCatalogFile(m_dir / "catalog.json");
    }
    void TearDown() override {
        EngineFixture::TearDown();
        std::error_code ec;
        std::filesystem::remove_all(m_dir, ec);
    }
    void Write(const std::string& name, const std::string& text) {
        std::ofstream(m_dir / name, std::ios::binary) << text;
    }
    // An object with the recorder and a clip player holding the clip "Own"
    // and the clips of the animator asset `key`.
    GameObject* Make(const std::string& key) {
        const std::string doc = R"({ "format": "gondel-template/1", "root": { "name": "Deck",
          "components": [ { "type": "test.EventRecorder" },
            { "type": "engine.ClipPlayer", "fields": {
                "clips": [ { "name": "Own", "length": 0.25 } ],
                "clipsFrom": { "asset": ")" +
                                key + R"(" }, "playAutomatically": false } } ] } })";
        std::shared_ptr<DataTemplate> made = DataTemplate::Parse(doc, "deck.tpl.json");
        return made ? made->Instantiate(nullptr) : nullptr;
    }

    std::filesystem::path m_dir;
};

TEST_F(ClipFileFieldTest, AFileClipCallsItsEventOnceWhenItsTimePasses) {
    GameObject* deck = Make("ClipFileTest/Deal");
    ASSERT_NE(deck, nullptr);
    std::vector<std::string> log;
    deck->GetComponent<EventRecorder>()->log = &log;
    auto* player = deck->GetComponent<ClipPlayer>();
    ASSERT_NE(player, nullptr);
    EXPECT_TRUE(player->HasClip("Own")) << "the template's own clips stay";
    ASSERT_TRUE(player->HasClip("Deal"));
    EXPECT_FLOAT_EQ(player->GetClip("Deal")->length, 1.f);

    ASSERT_TRUE(player->Play("Deal"));
    Step(Milliseconds(100));  // the clip starts: no time
    std::vector<int> callsAt;
    for (int frame = 1; frame <= 12; ++frame) {
        const std::size_t before = log.size();
        Step(Milliseconds(100));
        if (log.size() != before)
            callsAt.push_back(frame);
    }
    EXPECT_EQ(log, std::vector<std::string>{"Say:half"});
    EXPECT_EQ(callsAt, std::vector<int>{5}) << "at 0.5 s of clip time";
    EXPECT_FALSE(player->IsPlaying("Deal"));
}

TEST_F(ClipFileFieldTest, AFileThatDoesNotReadWarnsAndLeavesTheTemplatesClips) {
    // The catalogue reports every keyed load that fails; the field adds its
    // Warn line naming itself and the key.
    ExpectErrors({"Keyed load failed", "is not valid JSON"});
    for (const char* key : {"ClipFileTest/Broken", "ClipFileTest/Missing"}) {
        SCOPED_TRACE(key);
        Logs().Clear();
        GameObject* deck = Make(key);
        ASSERT_NE(deck, nullptr);
        auto* player = deck->GetComponent<ClipPlayer>();
        ASSERT_NE(player, nullptr);
        EXPECT_EQ(player->ClipCount(), 1);
        EXPECT_TRUE(player->HasClip("Own"));
        std::size_t warned = 0;
        for (const auto& line : Logs().Lines())
            if (line.type == LogType::Warning &&
                line.message.find("clipsFrom") != std::string::npos &&
                line.message.find(key) != std::string::npos)
                ++warned;
        EXPECT_EQ(warned, 1u);
    }
}

}  // namespace
