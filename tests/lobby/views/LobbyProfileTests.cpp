// The lobby profile from its shipped template: opened from the lobby's
// picture after the statistics request to the fake game server, its info
// page, its avatar page (each pick saved at once) and its pages' drags.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Destroy.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollRect.h"
#include "lobby/views/AvatarViewsFixture.h"
#include "lobby/views/LobbyProfile.h"
#include "lobby/views/LobbyProfileRevampedPopup.h"
#include "lobby/views/LobbyUserDataController.h"
#include "lobby/views/ProfileSubpageFlatAvatarSelection.h"
#include "lobby/views/ProfileSubpageUserData.h"
#include "lobby/views/QuarloSelectableFlatAvatarView.h"
#include "support/PointerInjector.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoadingOverlay.h"
#include "ui/QuarloNameEditToolTipView.h"

namespace {

using json = engine::Json;

// Most tests go through OpenFromPanel, which drives the real click, the statistics request to the
// fake server and the popup queue, and then look at the popup by child path. The stored
// new-avatars flag decides the page it opens on: tests of the info page clear it first, while
// tests of the avatar page rely on the user being new.
class LobbyProfileTest : public AvatarViewsFixture {
protected:
    // The profile as a click on the lobby's picture opens it.
    LobbyProfileRevampedPopup* OpenFromPanel() {
        engine::GameObject* panel =
            engine::Templates::Instantiate("LobbyAvatarPanel", PanelCanvas());
        EXPECT_NE(panel, nullptr);
        if (panel == nullptr)
            return nullptr;
        StepFrames(2);
        finger.Click(*panel);
        // Both conditions are needed. The overlay may not be up yet right after the click, so
        // waiting only for it to be hidden could end before the request has begun.
        PumpUntil([&] { return Profile() != nullptr && !Loading(); }, std::chrono::seconds(10));
        Settle();
        // The panel was needed only for the click. It is removed so that a second opening in the
        // same test doesn't put another one beside it on the canvas.
        engine::Destroy(panel);
        Step();
        return Profile();
    }
    // Above the global canvas (its start-up screen takes the pointer), with
    // nothing else on it.
    engine::Transform* PanelCanvas() {
        // The canvas is made on first use and kept for the rest of the test, so repeated openings
        // share it.
        if (panelUi.canvasObject == nullptr)
            panelUi = MakeUi(1000);
        return panelUi.rect;
    }
    // Only the front of the queue is looked at, so the result is null both when nothing is shown
    // and when another popup, such as an error message, is in front.
    LobbyProfileRevampedPopup* Profile() const {
        return popups->ShownPopups() > 0
                   ? popups->Queue().front()->GetComponent<LobbyProfileRevampedPopup>()
                   : nullptr;
    }
    // A missing global view or overlay counts as not loading, so a wait for the end of loading is
    // also met when neither exists.
    static bool Loading() {
        GlobalUIView* view = GlobalUIView::Instance();
        return view && view->LoadingOverlay() && view->LoadingOverlay()->GameObject().ActiveSelf();
    }
    // The profile must be the front popup on entry, as the pointer is used unchecked.
    void CloseProfile() {
        Profile()->CloseButtonPressed();
        Settle();
        ASSERT_EQ(Profile(), nullptr);
    }
    static engine::GameObject* Find(LobbyProfileRevampedPopup* popup, const std::string& path) {
        engine::Transform* found = popup->GameObject().Transform().FindByPath(path);
        return found != nullptr ? &found->GameObject() : nullptr;
    }
    static std::string Text(LobbyProfileRevampedPopup* popup, const std::string& path) {
        return TextOf(&popup->GameObject(), path);
    }
    static ProfileSubpageFlatAvatarSelection* AvatarPage(LobbyProfileRevampedPopup* popup) {
        return Find(popup, "Profile/Pages/Content/Avatar")
            ->GetComponent<ProfileSubpageFlatAvatarSelection>();
    }
    // Ids count from 1, and the avatar list holds the six of "F" before those of "M". "M" with id
    // 3 gives index 6 + 3 - 1 = 8, and "F" with id 2 gives 0 + 2 - 1 = 1. The gender's tab is
    // clicked first so that its avatars are the ones on show.
    void Pick(LobbyProfileRevampedPopup* popup, const std::string& gender, int id) {
        ProfileSubpageFlatAvatarSelection* page = AvatarPage(popup);
        finger.Click(page->_tabs[gender == "F" ? 0 : 1].InactiveObject->GameObject());
        finger.Click(page->_avatars[(gender == "F" ? 0 : 6) + id - 1]->GameObject());
        // The overlay shows first; the save ends when it hides again.
        PumpUntil([&] { return Loading(); }, std::chrono::seconds(2));
        PumpUntil([&] { return !Loading(); }, std::chrono::seconds(10));
        Settle();
    }
    // A nickname change goes out under the same command, so only bodies that carry "avr" are
    // counted. The order of sending is kept.
    std::vector<json> SentAvatars() {
        std::vector<json> sent;
        for (const auto& body : server.Received("updateUserInfo")) {
            if (body.contains("avr"))
                sent.push_back(body["avr"]);
        }
        return sent;
    }
    // The key holds the user's id, so each user has a flag of their own; -1 stands for no stored
    // flag.
    static int Flag(int64_t userId) {
        const std::string key = "hasNewAvatars_" + std::to_string(userId);
        return engine::Prefs::Store().HasKey(key) ? engine::Prefs::Store().GetInt(key) : -1;
    }
    void RefuseOnce(const std::string& command) {
        // The handler stays with the server after this function returns, so the state it needs is
        // held by a shared pointer. The atomic lets the handler be called from another thread.
        auto refused = std::make_shared<std::atomic<bool>>(false);
        server.Handle(command, [refused](const TestHttpPeer::Request&, const json&) {
            // The exchange returns the old value: false on the first call, which is refused, and
            // true from then on, which succeeds. The handler stays in place, so a retry needs no
            // further set-up.
            if (!refused->exchange(true))
                return FakeGameServer::Failure(5, "refused");
            return FakeGameServer::Success();
        });
    }

    UiRoot panelUi;
    PointerInjector finger{[this] { Step(); }};
};

TEST_F(LobbyProfileTest, TheFirstOpeningOfEachUserShowsTheAvatarPageOnce) {
    engine::SdlRenderer* renderer = UseOffscreenRenderer(960, 540);
    auto* popup = OpenFromPanel();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_lobbyProfile->CurrentPage(), LobbyProfile::Page::Avatar);
    EXPECT_TRUE(Find(popup, "Profile/Headers/AvatarHeader")->ActiveSelf());
    EXPECT_FALSE(Find(popup, "Profile/Headers/InfoHeader")->ActiveSelf());
    EXPECT_EQ(Flag(4242), 0);
    // One opening makes exactly one statistics request.
    EXPECT_EQ(server.Received("getPlayerStats", "game/playerstats").size(), 1u);
    SnapshotTo(renderer, "profile-avatar-page.png");
    CloseProfile();

    popup = OpenFromPanel();
    ASSERT_NE(popup, nullptr);
    // The first opening stored 0 for this user, so the avatar page is not offered again.
    EXPECT_EQ(popup->_lobbyProfile->CurrentPage(), LobbyProfile::Page::Info);
    EXPECT_EQ(Text(popup, "Profile/Pages/Content/Info/Name"), "Player");
    EXPECT_EQ(Text(popup, "Profile/Pages/Content/Info/Coins/Value"), "10K");
    EXPECT_EQ(Text(popup, "Profile/Pages/Content/Info/Level/Value"), "1");
    SnapshotTo(renderer, "profile-info-page.png");
    CloseProfile();

    // The login after the id change makes 5151 the current user. That user has no flag stored, so
    // the avatar page comes first again, while the value kept for 4242 stays as it was.
    server.SetPlayer("uId", 5151);
    ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    popup = OpenFromPanel();
    ASSERT_NE(popup, nullptr);
    EXPECT_EQ(popup->_lobbyProfile->CurrentPage(), LobbyProfile::Page::Avatar);
    EXPECT_EQ(Flag(5151), 0);
    EXPECT_EQ(Flag(4242), 0);
}

TEST_F(LobbyProfileTest, TheNewAvatarsFlagIsSetForANewUserAndAnnouncedOnEveryWrite) {
    LobbyUserDataController& controller = LobbyUserDataController::Instance();
    int prompts = 0;
    controller.OnPromptUpdated = [&] { ++prompts; };
    EXPECT_EQ(Flag(4242), -1);
    // Reading the flag of a user who has none stores 1 and announces it, so this getter also
    // writes. The second read finds the stored 1 and leaves the count of announcements at 1.
    EXPECT_TRUE(controller.ShowNewAvatar());
    EXPECT_EQ(Flag(4242), 1);
    EXPECT_EQ(prompts, 1);
    EXPECT_TRUE(controller.ShowNewAvatar());
    EXPECT_EQ(prompts, 1);
    controller.SetShowNewAvatar(false);
    EXPECT_FALSE(controller.ShowNewAvatar());
    EXPECT_EQ(prompts, 2);
}

TEST_F(LobbyProfileTest, TheInfoPageShowsCoinsShortAndLevel) {
    LobbyUserDataController::Instance().SetShowNewAvatar(false);
    auto* popup = OpenFromPanel();
    ASSERT_NE(popup, nullptr);
    engine::GameObject* info = Find(popup, "Profile/Pages/Content/Info");
    struct Case {
        int64_t coins;
        const char* shown;
    };
    // Amounts under ten thousand are written out with a separator, as 9999 gives "9,999". Above
    // that they are shortened: 12345 loses its remainder and gives "12K", while 1250000 keeps its
    // decimals and gives "1.25M".
    for (const Case c :
         {Case{0, "0"}, Case{9999, "9,999"}, Case{12345, "12K"}, Case{1250000, "1.25M"}}) {
        User().SetBalance("C", c.coins);
        // Switching the page off and on makes it fill its texts again, so one open popup serves
        // all the rows.
        info->SetActive(false);
        info->SetActive(true);
        EXPECT_EQ(Text(popup, "Profile/Pages/Content/Info/Coins/Value"), c.shown) << c.coins;
    }
}

TEST_F(LobbyProfileTest, TheNicknameIsSentOnlyWhenChangedAndComesBackWhenRefused) {
    LobbyUserDataController::Instance().SetShowNewAvatar(false);
    auto* popup = OpenFromPanel();
    ASSERT_NE(popup, nullptr);
    auto* page = Find(popup, "Profile/Pages/Content/Info")->GetComponent<ProfileSubpageUserData>();
    // The editor can hide before the request is answered: each rename waits
    // for what ends it as well.
    const auto rename = [&](const std::string& name, const std::function<bool()>& ended) {
        // The editor is opened and confirmed by real clicks, but the name is put straight into the
        // input field. The assertion inside leaves only this lambda, not the test.
        finger.Click(*Find(popup, "Profile/Pages/Content/Info/EditName"));
        Step();
        ASSERT_TRUE(page->nameEditor->GameObject().ActiveInHierarchy());
        page->nameEditor->nameInputField->SetText(name);
        finger.Click(page->nameEditor->acceptButton->GameObject());
        PumpUntil([&] { return !page->nameEditor->GameObject().ActiveSelf() && ended(); },
                  std::chrono::seconds(10));
        Settle();
    };
    // An unchanged name sends no request, so there is nothing to wait for beyond the editor
    // hiding.
    rename("Player", [] { return true; });
    EXPECT_TRUE(server.Received("updateUserInfo").empty());

    ExpectErrors({"Server returned error num 5"});
    RefuseOnce("updateUserInfo");
    // The error message is the last sign of a refused rename, so the wait runs until it appears;
    // only then is the old name expected back in both the view and the user data.
    rename("Another", [&] { return TopMessage() != nullptr; });
    EXPECT_EQ(server.Received("updateUserInfo").size(), 1u);
    EXPECT_EQ(Text(popup, "Profile/Pages/Content/Info/Name"), "Player");
    EXPECT_EQ(User().Nickname(), "Player");
    ASSERT_NE(TopMessage(), nullptr);
}

TEST_F(LobbyProfileTest, AFailedStatisticsRequestShowsTheErrorAndNoProfile) {
    ExpectErrors({"getPlayerStats"});
    // The failure is tied to the "game/playerstats" path, the same one the first test counts
    // requests on.
    server.AnswerWith("getPlayerStats", FakeGameServer::Failure(5, "refused"), "game/playerstats");
    LobbyUserDataController::Instance().AvatarClicked();
    // Here the popup being waited for is the error message, so the wait counts shown popups
    // instead of using Profile, which stays null.
    PumpUntil([&] { return popups->ShownPopups() > 0 && !Loading(); }, std::chrono::seconds(10));
    Settle();
    EXPECT_EQ(Profile(), nullptr);
    EXPECT_NE(TopMessage(), nullptr);
    EXPECT_FALSE(Loading());
}

TEST_F(LobbyProfileTest, TheAvatarPageSavesEachPickAndASavedPickOnlyOnSuccess) {
    auto* popup = OpenFromPanel();
    ASSERT_NE(popup, nullptr);
    // Pick clicks on the avatar page, so it must be the page on show. The user is new in this test
    // and the flag is left alone, which brings that page up.
    ASSERT_EQ(popup->_lobbyProfile->CurrentPage(), LobbyProfile::Page::Avatar);

    // The same id of the other gender is another avatar.
    Pick(popup, "M", 3);
    EXPECT_EQ(SentAvatars(), (std::vector<json>{json::object({{"id", "3"}, {"gEr", "M"}})}));
    EXPECT_EQ(Model().AvatarData(), "Avatar_M_3");
    EXPECT_FALSE(Loading());
    // The current one again sends nothing.
    Pick(popup, "M", 3);
    EXPECT_EQ(SentAvatars().size(), 1u);

    ExpectErrors({"Update Avatar Failed - Server returned error", "updateUserInfo"});
    // The refusal covers one request. The "F" 2 pick is sent and refused, leaving "Avatar_M_3" in
    // the model, and the same pick made again goes through and replaces it.
    RefuseOnce("updateUserInfo");
    Pick(popup, "F", 2);
    EXPECT_EQ(SentAvatars().size(), 2u);
    EXPECT_EQ(Model().AvatarData(), "Avatar_M_3");
    ASSERT_NE(TopMessage(), nullptr);
    // The message has to be closed before the pick is repeated, as that pick is made with the
    // pointer on the page below.
    TopMessage()->CloseButtonPressed();
    Settle();
    EXPECT_TRUE(AvatarPage(popup)->_mainCanvasGroup->Interactable());
    // Not saved, so not current: the same pick sends again.
    Pick(popup, "F", 2);
    EXPECT_EQ(SentAvatars().size(), 3u);
    EXPECT_EQ(Model().AvatarData(), "Avatar_F_2");
}

TEST_F(LobbyProfileTest, ADragThePagesDoNotUseMovesTheOuterScrollView) {
    UiRoot& top = Top();
    engine::Image& view = MakeImage(*top.rect, "Outer", {0, 0, 1920, 1080});
    // The outer view scrolls sideways only, over content twice its width (3840 against 1920), so
    // there is room to move left. With inertia off, the content's position comes from the drag
    // alone.
    auto& outer = view.GameObject().AddComponent<engine::ScrollRect>();
    outer.SetVertical(false);
    outer.SetInertia(false);
    engine::RectTransform& content = MakeRect(*view.RectTransform(), "Content", {0, 0, 3840, 1080});
    outer.SetContent(&content);
    engine::GameObject* profile = engine::Templates::Instantiate("UserProfilePopup", &content);
    ASSERT_NE(profile, nullptr);
    // The profile gets a few frames before its pages' place on the screen is measured for the
    // swipe.
    StepFrames(3);
    engine::GameObject* pages = &profile->Transform().FindByPath("Profile/Pages")->GameObject();
    const engine::Vector2 from = PointerInjector::ScreenCenterOf(*pages);
    // The swipe goes 300 to the left and only 20 up, so it counts as horizontal. The bound of -100
    // asks for clear movement of the outer content without depending on how much of the drag is
    // spent before scrolling starts.
    finger.Swipe(from, from + engine::Vector2{-300, 20});
    EXPECT_LT(content.AnchoredPosition().x, -100);
}

}  // namespace
