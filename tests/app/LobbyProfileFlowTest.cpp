// The player's picture and profile in the whole app: the Lobby's top bar
// after the start-up against the loopback game server, the profile a tap
// on it opens, a pick on its avatar page and its info page.
#include "AppStartupFixture.h"

#include <chrono>
#include <filesystem>
#include <string>

#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/views/FlatAvatarView.h"
#include "lobby/views/LobbyProfile.h"
#include "lobby/views/LobbyProfileRevampedPopup.h"
#include "lobby/views/ProfileSubpageFlatAvatarSelection.h"
#include "lobby/views/QuarloSelectableFlatAvatarView.h"
#include "lobby/views/UserAvatarView.h"
#include "support/UiTestHelpers.h"
#include "ui/QuarloPopupsManager.h"

namespace {

using namespace std::chrono_literals;

using LobbyProfileFlowTest = AppStartupFixture;

// Which shipped avatar an image shows, by where its sprite lies in the
// atlas's picture (6 x 2 cells of 128, "F" the top row).
std::string AvatarShown(const engine::Image* image) {
    if (image == nullptr || image->Sprite() == nullptr)
        return "";
    const engine::Rect rect = image->Sprite()->Rect();
    return std::string("Avatar_") + (rect.y >= 128 ? "F" : "M") + "_" +
           std::to_string(static_cast<int>(rect.x) / 128 + 1);
}

std::string TextAt(engine::GameObject& root, const std::string& path) {
    engine::Transform* found = root.Transform().FindByPath(path);
    auto* text = found ? found->GameObject().GetComponent<engine::Text>() : nullptr;
    return text ? text->GetText() : "<none>";
}

LobbyProfileRevampedPopup* Profile() {
    QuarloPopupsManager* popups = QuarloPopupsManager::Instance();
    return popups && popups->ShownPopups() > 0
               ? popups->Queue().front()->GetComponent<LobbyProfileRevampedPopup>()
               : nullptr;
}

}  // namespace

TEST_F(LobbyProfileFlowTest, TheTopBarShowsThePlayerAndItsProfileChangesThePicture) {
    engine::SdlRenderer* renderer = UseSnapshotRenderer(1920, 1080);
    Boot();
    ASSERT_TRUE(ReachLobby());
    const auto views = engine::FindObjectsOfType<UserAvatarView>();
    ASSERT_EQ(views.size(), 1u);
    UserAvatarView& panel = *views.front();
    engine::Image* picture = panel.gondelFlatAvatar->FlatAvatarImage();
    ASSERT_TRUE(PumpForGameTime([&] { return AvatarShown(picture) == "Avatar_F_3"; }, 20s));
    EXPECT_EQ(panel.userNameText->GetText(), "Player");
    StepFor(engine::Seconds(1));
    const std::filesystem::path build = std::filesystem::path(GONDEL_SOURCE_DIR) / "build";
    if (renderer != nullptr) {
        EXPECT_TRUE(renderer->Snapshot(build / "lobby-top-bar-avatar.png"));
    }

    // Once the start-up screen has gone, a tap on the picture opens the
    // profile, the first time on its avatar page.
    const engine::Vector2 centre = PointerInjector::ScreenCenterOf(panel.GameObject());
    ASSERT_TRUE(AwaitTapsReaching(centre, "AvatarPanel"));
    finger.Click(centre);
    ASSERT_TRUE(PumpForGameTime([] { return Profile() != nullptr; }, 40s));
    StepFor(engine::Seconds(1));
    LobbyProfileRevampedPopup* profile = Profile();
    ASSERT_EQ(profile->_lobbyProfile->CurrentPage(), LobbyProfile::Page::Avatar);
    auto* page = profile->GameObject()
                     .Transform()
                     .FindByPath("Profile/Pages/Content/Avatar")
                     ->GameObject()
                     .GetComponent<ProfileSubpageFlatAvatarSelection>();
    ASSERT_EQ(page->_avatars.size(), 12u);

    // A pick is sent and the Lobby's picture follows it.
    finger.Click(page->_tabs[1].InactiveObject->GameObject());
    finger.Click(page->_avatars[6 + 1]->GameObject());
    ASSERT_TRUE(PumpForGameTime([&] { return AvatarShown(picture) == "Avatar_M_2"; }, 40s));
    const auto sent = server.Received("updateUserInfo");
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0].dump(), R"({"avr":{"id":"2","gEr":"M"}})");
    StepFor(engine::Seconds(1));
    if (renderer != nullptr) {
        EXPECT_TRUE(renderer->Snapshot(build / "lobby-profile-avatar-page.png"));
    }

    finger.Click(profile->GameObject().Transform().FindByPath("Profile/InfoButton")->GameObject());
    StepFor(engine::Seconds(1));
    EXPECT_EQ(profile->_lobbyProfile->CurrentPage(), LobbyProfile::Page::Info);
    engine::GameObject& root = profile->GameObject();
    EXPECT_EQ(TextAt(root, "Profile/Pages/Content/Info/Name"), "Player");
    EXPECT_EQ(TextAt(root, "Profile/Pages/Content/Info/Coins/Value"), "10K");
    EXPECT_EQ(TextAt(root, "Profile/Pages/Content/Info/Level/Value"), "1");
    if (renderer != nullptr) {
        EXPECT_TRUE(renderer->Snapshot(build / "lobby-profile-info-page.png"));
    }
}
