// The side menu's entries, the support popup, the terms-of-service button
// and the new-avatars mark, over the fake game server and the fake device.

#include <gtest/gtest.h>

#include <string>

#include "LobbySocialFixture.h"
#include "device/Services.h"
#include "device/System.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/core/Application.h"
#include "engine/core/Destroy.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Text.h"
#include "lobby/views/LobbyUserDataController.h"
#include "lobby/views/MenuPanelSendLogsButtonView.h"
#include "lobby/views/MenuPanelSupportButtonView.h"
#include "lobby/views/MenuPanelView.h"
#include "lobby/views/SettingsPopupView.h"
#include "lobby/views/SupportPopupView.h"
#include "lobby/views/TermsOfServiceButtonView.h"
#include "lobby/views/UserDataPromptView.h"
#include "platform/config/QuarloConfigManager.h"
#include "platform/config/QuarloEnvController.h"
#include "platform/user/UserType.h"

namespace {

// Taps the side menu's entries like a player and reads the results off the top popup, the device's
// opened links and the server's received requests. OpenMenu places the menu and its icon and taps
// the icon; TapEntry then taps one entry by name, and OpenSupport joins the two. UseUrls swaps the
// stored configuration for one with two environments and selects "Prod", so a test wanting "QA"
// has to select it afterwards. The environment, configuration and profile controllers are shared
// instances, which is why SetUp and TearDown both put "Prod" back.
class SideMenuEntriesTest : public LobbySocialFixture {
protected:
    void SetUp() override {
        LobbySocialFixture::SetUp();
        ASSERT_TRUE(QuarloEnvController::Instance().SetEnv("Prod"));
    }
    void TearDown() override {
        QuarloEnvController::Instance().SetEnv("Prod");
        LobbySocialFixture::TearDown();
    }
    // The side menu, opened by a tap on its icon.
    engine::GameObject* OpenMenu() {
        engine::GameObject* menu = Place("LobbySideMenu");
        engine::GameObject* icon = Place("LobbyMenuIcon");
        if (menu == nullptr || icon == nullptr)
            return nullptr;
        finger.Click(*icon);
        // The menu slides in over time, so the entries are tapped only after these 600 ms.
        StepFor(engine::Milliseconds(600));
        return menu;
    }
    void TapEntry(engine::GameObject& menu, const std::string& name) {
        engine::GameObject* entry = Find(menu, "Panel/Entries/" + name);
        // The assertion leaves only this helper, not the calling test, which runs on to its own
        // checks.
        ASSERT_NE(entry, nullptr) << name;
        finger.Click(*entry);
        Settle();
    }
    // The environments "Prod" and "QA" with these URLs and links.
    void UseUrls(const ConfigURLs& urls) {
        // A copy is edited and stored as a whole, so the live configuration is not changed
        // halfway.
        QuarloConfig config = *QO::Config();
        config.envs.envsList.front().urls = urls;
        // "QA" is copied after the URLs are set on the first entry, so both environments carry the
        // same ones.
        ServerEnvironment qa = config.envs.envsList.front();
        qa.name = "QA";
        qa.defaultProd = false;
        qa.defaultQa = true;
        // Cutting the list to its first entry before adding "QA" keeps repeated calls at two
        // environments instead of piling up a "QA" per call.
        config.envs.envsList.resize(1);
        config.envs.envsList.push_back(qa);
        QuarloConfigManager::Store(config);
        ASSERT_TRUE(QuarloEnvController::Instance().SetEnv("Prod"));
    }
    SupportPopupView* OpenSupport() {
        engine::GameObject* menu = OpenMenu();
        if (menu == nullptr)
            return nullptr;
        // TapEntry settles the frames before it returns, so the popup is up by the time Top looks
        // for it.
        TapEntry(*menu, "Support");
        return Top<SupportPopupView>();
    }
};

}  // namespace

TEST_F(SideMenuEntriesTest, SettingsAndHowToPlayOpenTheirKeysPopups) {
    // No settings key configured: "SettingsPopup", darkening and blocking.
    engine::GameObject* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    TapEntry(*menu, "Settings");
    auto* settings = Top<SettingsPopupView>();
    ASSERT_NE(settings, nullptr);
    EXPECT_EQ(settings->GameObject().Name(), SettingsPopupView::DEFAULT_KEY);
    EXPECT_TRUE(settings->Darken());
    EXPECT_TRUE(settings->Block());
    settings->CloseButtonPressed();
    Settle();

    // The configured how-to-play key, without darkening or blocking.
    QuarloConfig config = *QO::Config();
    // The how-to-play entry borrows the settings popup's key, so an existing asset opens. Only the
    // flags tell the two openings apart, hence the lookup by the base type PopupView below.
    config.lobby.tutorialPopupAssetKey = "SettingsPopup";
    QuarloConfigManager::Store(config);
    // A second icon opens the same menu object again before its next entry is tapped.
    engine::GameObject* icon = Place("LobbyMenuIcon");
    finger.Click(*icon);
    StepFor(engine::Milliseconds(600));
    TapEntry(*menu, "HowToPlay");
    auto* howTo = Top<PopupView>();
    ASSERT_NE(howTo, nullptr);
    EXPECT_FALSE(howTo->Darken());
    EXPECT_FALSE(howTo->Block());
}

TEST_F(SideMenuEntriesTest, TheSupportEntrySendsItsEventOnceOpensThePopupAndClosesTheMenu) {
    engine::GameObject* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    // Checked before the tap, so that the false at the end of the test is a change made by the
    // entry and not the state the menu began in.
    ASSERT_TRUE(menu->GetComponent<MenuPanelView>()->CatchesTaps());
    TapEntry(*menu, "Support");
    const auto clicked = Events(MenuPanelSupportButtonView::BUTTON_CLICKED_EVENT);
    // The count catches an event sent twice and also guards the index 0 below.
    ASSERT_EQ(clicked.size(), 1u);
    EXPECT_EQ(clicked[0].Parameters.at("menu_item_id"), "SUPPORT");
    EXPECT_EQ(clicked[0].Channels, (std::vector<std::string>{"Development", "Lobby", "SideMenu"}));
    ASSERT_NE(Top<SupportPopupView>(), nullptr);
    EXPECT_TRUE(Top<SupportPopupView>()->Darken());
    EXPECT_FALSE(menu->GetComponent<MenuPanelView>()->CatchesTaps()) << "the menu slid out";
}

TEST_F(SideMenuEntriesTest, TheSupportPopupShowsTheIdOfItsEnvironmentAndTheDeleteRowForPayers) {
    struct Case {
        const char* env;
        UserType type;
        bool deleteRow;
    };
    for (const Case& c :
         {Case{"Prod", UserType::NonPaying, false}, Case{"Prod", UserType::Paying, true},
          Case{"QA", UserType::Paying, true}}) {
        SCOPED_TRACE(c.env);
        // Runs on each pass because it goes back to "Prod" and makes sure "QA" exists; it has to
        // come before SetEnv picks the case's environment.
        UseUrls({});
        ASSERT_TRUE(QuarloEnvController::Instance().SetEnv(c.env));
        User().SetUserType(c.type);
        SupportPopupView* popup = OpenSupport();
        ASSERT_NE(popup, nullptr);
        // "QA" shows the plain numeric id, the other environment the encrypted one.
        const std::string expected =
            std::string(c.env) == "QA" ? std::to_string(User().ID()) : User().GetEncryptedId();
        ASSERT_FALSE(expected.empty());
        // If both forms were equal, the text check below could not tell which one the popup had
        // picked.
        EXPECT_NE(User().GetEncryptedId(), std::to_string(User().ID()));
        EXPECT_EQ(popup->_userIDText->GetText(), expected);
        EXPECT_EQ(popup->_deleteAccountHolder->ActiveSelf(), c.deleteRow);
        EXPECT_EQ(popup->_appVersionText->GetText(), engine::Application::Version());
        // The toast starts fully transparent, so an alpha above 0 later can only come from the
        // copy tap.
        EXPECT_EQ(popup->_copyToast->GameObject().GetComponent<engine::CanvasGroup>()->Alpha(), 0);

        // The clipboard holds exactly the id shown.
        finger.Click(popup->_copyIdButton->GameObject());
        StepFrames(3);
        EXPECT_EQ(device::Services::Current().System->GetClipboard(), expected);
        StepFor(engine::Milliseconds(300));
        EXPECT_GT(popup->_copyToast->GameObject().GetComponent<engine::CanvasGroup>()->Alpha(), 0);
        popup->CloseButtonPressed();
        Settle();
        // Leaves no popup behind, so Top in the next pass finds that pass's own popup.
        popups->RemoveAllPopups();
        Settle();
    }
}

TEST_F(SideMenuEntriesTest, TheSupportPopupsLinksOpenOnlyWhatTheEnvironmentNames) {
    // No FAQ page and no terms link: nothing opens.
    UseUrls({});
    engine::GameObject* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    TapEntry(*menu, "FAQ");
    // Set before the popup opens, because the delete row tapped further down is there for paying
    // users only.
    User().SetUserType(UserType::Paying);
    TapEntry(*menu, "Support");
    SupportPopupView* popup = Top<SupportPopupView>();
    ASSERT_NE(popup, nullptr);
    finger.Click(popup->_termsOfServiceButton->GameObject());
    Settle();
    EXPECT_TRUE(device.OpenedUrls().empty());
    EXPECT_TRUE(device.RefusedUrls().empty());

    // Privacy consent, policy and the delete request.
    finger.Click(popup->_gdprButton->GameObject());
    StepFrames(3);
    EXPECT_TRUE(device.Called("PublisherSdk.ShowPrivacySettings()"));
    finger.Click(popup->_privacyPolicyButton->GameObject());
    StepFrames(3);
    // A size of one also shows that the FAQ and terms taps before it added nothing late.
    ASSERT_EQ(device.OpenedUrls().size(), 1u);
    EXPECT_EQ(device.OpenedUrls()[0], "https://privacy.gondel.example/policy");
    finger.Click(popup->_deleteAccountButton->GameObject());
    // The report reaches the fake server some frames after the tap, so the test pumps until it is
    // there, for ten seconds at most.
    ASSERT_TRUE(
        PumpUntil([&] { return !server.Received("saveLog").empty(); }, std::chrono::seconds(10)));
    EXPECT_EQ(server.Received("saveLog").size(), 1u);
    // The whole body is searched as text, so the check does not depend on which field carries the
    // title.
    EXPECT_NE(server.Received("saveLog")[0].dump().find(SupportPopupView::DELETE_REPORT_TITLE),
              std::string::npos);
}

TEST_F(SideMenuEntriesTest, TheLinksOfTheEnvironmentOpenInTheBrowser) {
    ConfigURLs urls;
    urls.faqPage = "https://gondel.example/faq";
    urls.additionalLinks = {ExternalLink{"TermsOfService", "https://gondel.example/terms"}};
    UseUrls(urls);
    engine::GameObject* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    TapEntry(*menu, "FAQ");
    engine::GameObject* terms = engine::GameObject::Create("Terms", &canvas->Transform());
    // Called directly rather than by a tap, and the link is expected straight after it with no
    // frames in between.
    terms->AddComponent<TermsOfServiceButtonView>().RedirectToTermsOfService();
    EXPECT_EQ(device.OpenedUrls(), (std::vector<std::string>{"https://gondel.example/faq",
                                                             "https://gondel.example/terms"}));
}

TEST_F(SideMenuEntriesTest, SendLogsFilesAReportWithoutADebugPanelAndShowsTheSheetWithOne) {
    engine::GameObject* menu = OpenMenu();
    ASSERT_NE(menu, nullptr);
    device.SetDebugPanelAvailable(false);
    TapEntry(*menu, "SendLogs");
    ASSERT_TRUE(
        PumpUntil([&] { return !server.Received("saveLog").empty(); }, std::chrono::seconds(10)));
    // Gives a second report the time to arrive before the count is taken.
    Settle();
    EXPECT_EQ(server.Received("saveLog").size(), 1u);
    EXPECT_FALSE(device.Called("DebugPanel.ShowIssueSheet()"));

    device.SetDebugPanelAvailable(true);
    // Announced before the click, since the sheet's path logs this error here and the test
    // accounts for it in advance.
    ExpectErrors({MenuPanelSendLogsButtonView::NOT_INITIALIZED_ERROR});
    // The handler is called directly, so the menu does not have to be opened again.
    Find(*menu, "Panel/Entries/SendLogs")
        ->GetComponent<MenuPanelSendLogsButtonView>()
        ->OnButtonClick();
    Settle();
    EXPECT_TRUE(device.Called("DebugPanel.ShowIssueSheet()"));
    // Still the one report from the first half: showing the sheet sends none of its own.
    EXPECT_EQ(server.Received("saveLog").size(), 1u);
}

TEST_F(SideMenuEntriesTest, TheNewAvatarsMarkFollowsThePromptAndEveryLogin) {
    LobbyUserDataController& profile = LobbyUserDataController::Instance();
    // Set before the view exists, so the first check covers the state the view reads at its start
    // and not a change it is told of.
    profile.SetShowNewAvatar(true);
    engine::GameObject* holder = engine::GameObject::Create("Holder", &canvas->Transform());
    engine::GameObject* mark = engine::GameObject::Create("Mark", &holder->Transform());
    auto& view = holder->AddComponent<UserDataPromptView>();
    view.prompt = mark;
    StepFrames(2);
    EXPECT_TRUE(mark->ActiveSelf());
    // No frame runs between this call and the check, so the mark has to follow within the call
    // itself.
    profile.SetShowNewAvatar(false);
    EXPECT_FALSE(mark->ActiveSelf());

    // Another login finds the flag set again from elsewhere.
    engine::Prefs::Store().SetInt(LobbyUserDataController::NewAvatarsKey(), 1);
    // The store was written without the controller's setter, so it is this login that has to bring
    // the flag to the mark.
    ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
    StepFrames(2);
    EXPECT_TRUE(mark->ActiveSelf());

    // Gone, it follows nothing and breaks nothing.
    engine::Destroy(holder);
    // Lets the destruction finish first. A subscription left behind by the view would then be
    // called on a dead object by the two changes below.
    StepFrames(2);
    profile.SetShowNewAvatar(false);
    ASSERT_TRUE(Await(users->Login(0, std::nullopt, std::nullopt, {})).has_value());
}
