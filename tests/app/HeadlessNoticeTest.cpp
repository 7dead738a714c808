// A bare `gondel` shows nothing and never ends by itself: it says so once at
// start, so that a newcomer knows why nothing appears and how to stop it; a
// run bounded by --frames or --until-scene does not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "GondelProcess.h"

namespace {

struct NoticeCase {
    const char* name;
    std::vector<std::string> args;
    int notices;
};

class HeadlessNotice : public testing::TestWithParam<NoticeCase> {};

// The configuration is one that cannot be read, so that each run ends at
// once on its own, after the start-up lines.
TEST_P(HeadlessNotice, IsSaidOnceByAnUnboundedHeadlessRun) {
    ScratchFolder dir;
    std::vector<std::string> args = {"--data", (dir / "data").string(), "--config",
                                     (dir / "absent.json").string()};
    for (const std::string& arg : GetParam().args)
        args.push_back(arg == "shot.png" ? (dir / arg).string() : arg);
    const auto run = GondelProcess::Run(args, {{"HOME", dir.Path().string()},
                                               {"DISPLAY", std::nullopt},
                                               {"WAYLAND_DISPLAY", std::nullopt},
                                               {"SDL_VIDEODRIVER", std::nullopt}});
    EXPECT_EQ(run.exitCode, 1) << run.Transcript();
    EXPECT_FALSE(run.killedForTime) << run.Transcript();
    int notices = 0;
    for (size_t at = 0;
         (at = run.err.find("runs headless until stopped (Ctrl-C)", at)) != std::string::npos; ++at)
        ++notices;
    EXPECT_EQ(notices, GetParam().notices) << run.Transcript();
}

INSTANTIATE_TEST_SUITE_P(CommandLine, HeadlessNotice,
                         testing::Values(NoticeCase{"Bare", {}, 1},
                                         NoticeCase{"Headless", {"--headless"}, 1},
                                         NoticeCase{"FramesZero", {"--frames", "0"}, 1},
                                         NoticeCase{"Frames", {"--frames", "5"}, 0},
                                         NoticeCase{"UntilScene", {"--until-scene", "Lobby"}, 0},
                                         NoticeCase{"Snapshot", {"--snapshot", "shot.png"}, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
