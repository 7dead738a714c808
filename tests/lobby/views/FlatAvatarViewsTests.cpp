// The flat avatar view and the lobby's picture-and-name panel from the
// shipped atlas and template, following the model, the nickname and logins
// served by the fake game server.
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Destroy.h"
#include "lobby/QuarloFlatAvatarSprites.h"
#include "lobby/views/AvatarViewsFixture.h"
#include "lobby/views/FlatAvatarView.h"

namespace {

class FlatAvatarViewsTest : public AvatarViewsFixture {};

TEST_F(FlatAvatarViewsTest, TheLatestRequestWinsAndAnUnknownNameKeepsThePicture) {
    engine::Image& image = MakeImage(*Top().rect, "Avatar", {100, 100, 128, 128});
    auto& view = image.GameObject().AddComponent<FlatAvatarView>();

    view.UpdateView("Avatar_M_2");
    StepFrames(3);
    EXPECT_EQ(AvatarShown(&image), "Avatar_M_2");

    view.UpdateView("Avatar_M_3");
    view.UpdateView("Avatar_F_4");
    StepFrames(3);
    EXPECT_EQ(AvatarShown(&image), "Avatar_F_4");

    view.UpdateView("Avatar_X_9");
    StepFrames(3);
    EXPECT_EQ(AvatarShown(&image), "Avatar_F_4");

    view.UpdateView("");
    StepFrames(3);
    EXPECT_EQ(AvatarShown(&image), "Avatar_F_1");

    // A sprite given outright replaces a load still running.
    auto load = QuarloFlatAvatarSprites::GetSpriteByNameAsync("Avatar_F_5");
    StepFrames(2);
    ASSERT_TRUE(load.Completed());
    auto handle = load.Result();
    view.UpdateView("Avatar_M_6");
    view.UpdateView(handle.Result());
    StepFrames(3);
    EXPECT_EQ(AvatarShown(&image), "Avatar_F_5");
    QuarloFlatAvatarSprites::ReleaseSprite(handle);

    engine::Destroy(&image.GameObject());
    StepFrames(1);
}

TEST_F(FlatAvatarViewsTest, TheLobbyPanelFollowsTheAvatarTheNicknameAndLogins) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 540);
    engine::GameObject* panel = Place("LobbyAvatarPanel");
    ASSERT_NE(panel, nullptr);
    StepFrames(3);
    EXPECT_EQ(TextOf(panel, "Name"), "Player");
    EXPECT_EQ(AvatarShown(panel, "Avatar"), "Avatar_F_3");
    SnapshotTo(renderer, "lobby-avatar-panel.png");

    ASSERT_EQ(Await(QO::C().FlatAvatar()->TryUpdateAvatar("2", "M")), ResponseStatus::Success);
    StepFrames(3);
    EXPECT_EQ(AvatarShown(panel, "Avatar"), "Avatar_M_2");

    ASSERT_EQ(Await(users->TryUpdateNickname("Renamed")), ResponseStatus::Success);
    EXPECT_EQ(TextOf(panel, "Name"), "Renamed");

    // A new login brings a new user model; the panel follows that one.
    server.SetPlayer("nie", "Again");
    ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    StepFrames(3);
    EXPECT_EQ(TextOf(panel, "Name"), "Again");
    EXPECT_EQ(AvatarShown(panel, "Avatar"), "Avatar_M_2");
    ASSERT_EQ(Await(users->TryUpdateNickname("Third")), ResponseStatus::Success);
    EXPECT_EQ(TextOf(panel, "Name"), "Third");
}

}  // namespace
