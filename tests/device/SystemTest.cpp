/*
 * Checks the desktop system layer: which URLs may be opened, what is written to the log about
 * them, how a locale becomes a language, and how deep links and the clipboard behave. Opening a
 * URL passes through the policy first and then through a launcher function, which the fixture
 * replaces with one that records the URL and returns a chosen result. No browser is started that
 * way. The last test talks to a real display through SDL and is skipped when there is none.
 */
#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/lsan_interface.h>
#endif

#include <string>
#include <vector>

#include "device/LinuxSystem.h"
#include "device/UrlPolicy.h"
#include "engine/core/MainThread.h"
#include "engine/ui/Clipboard.h"
#include "support/LogRecorder.h"

using device::LinuxSystem;
using device::UrlPolicy;

namespace {

TEST(UrlPolicyTest, AcceptsOnlyWellFormedHttpAndHttpsUrls) {
    struct Case {
        const char* url;
        bool accepted;
    };
    const Case cases[] = {
        {"https://example.com", true},
        {"http://example.com/support.html?did=a&euid=b&plt=2&lae=en", true},
        {"HTTPS://Example.COM/path#frag", true},
        {"https://127.0.0.1:8080/x", true},
        {"https://[::1]:443/", true},
        {"https://user@example.com/", true},
        {"file:///etc/passwd", false},
        {"FILE:///etc/passwd", false},
        {"javascript:alert(1)", false},
        {"JavaScript:alert(1)", false},
        {"data:text/html,<script>x</script>", false},
        {"mailto:someone@example.com", false},
        {"gondel://open", false},
        {"", false},
        {"example.com", false},
        {"/relative/path", false},
        {"-https://example.com", false},
        {"http://", false},
        {"https:///path", false},
        {"http:/example.com", false},
        {"https//example.com", false},
        {"https://exa mple.com", false},
        {"https://example.com/a b", false},
        {"https://example.com/\nSet-Cookie", false},
        {"https://example.com:/", false},
        {"https://example.com:80a/", false},
        {"https://ex\xC3\xA4mple.com/", false},
        {"https://example.com;rm -rf ~", false},
        {"https://$(reboot)/", false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(UrlPolicy::IsWebUrl(c.url), c.accepted) << c.url;
}

TEST(UrlPolicyTest, LogFormEscapesControlCharactersAndIsCut) {
    // A control byte is written as \x and two upper-case hex digits, so a newline becomes \x0A and
    // cannot start a log line of its own.
    EXPECT_EQ(UrlPolicy::ForLog("a\nb\x7f"), "a\\x0Ab\\x7F");
    // The cut comes after 200 characters and the three dots are added to that, which makes 203 in
    // all.
    EXPECT_EQ(UrlPolicy::ForLog(std::string(300, 'x')), std::string(200, 'x') + "...");
}

class LinuxSystemTest : public ::testing::Test {
protected:
    // There is no engine world here to mark the main thread, so it is done by hand. Log lines from
    // the main thread reach the recorder at once, and the tests read it right after each call.
    void SetUp() override { engine::MainThread::MarkCurrentThreadAsMain(); }

    // The launcher writes into this fixture through the captured pointer, so the system may not
    // outlive the test. Its return value decides what OpenUrl answers for an accepted URL.
    LinuxSystem MakeSystem(bool launcherSucceeds = true) {
        return LinuxSystem("", [this, launcherSucceeds](const std::string& url) {
            launched.push_back(url);
            return launcherSucceeds;
        });
    }

    std::vector<std::string> launched;
    LogRecorder log;
};

TEST_F(LinuxSystemTest, OpenUrlHandsAWebUrlToTheLauncherUnchanged) {
    LinuxSystem system = MakeSystem();
    const std::string url = "https://example.com/support.html?did=x&plt=2";
    EXPECT_TRUE(system.OpenUrl(url));
    EXPECT_EQ(launched, std::vector<std::string>{url});
    EXPECT_EQ(log.Count(engine::LogType::Warning), 0u);
}

TEST_F(LinuxSystemTest, OpenUrlRefusesOtherUrlsWithAWarnAndLaunchesNothing) {
    LinuxSystem system = MakeSystem();
    for (const char* url : {"file:///etc/passwd", "javascript:alert(1)", "", "not a url"}) {
        // Clearing in each round makes the count of one warning apply to this URL alone.
        log.Clear();
        EXPECT_FALSE(system.OpenUrl(url)) << url;
        EXPECT_EQ(log.Count(engine::LogType::Warning), 1u) << url;
    }
    EXPECT_TRUE(launched.empty());
}

TEST_F(LinuxSystemTest, OpenUrlReportsALauncherThatCouldNotStart) {
    LinuxSystem system = MakeSystem(false);
    EXPECT_FALSE(system.OpenUrl("https://example.com"));
    // The launcher was asked once, so the false above is its own answer and not a refusal by the
    // policy.
    EXPECT_EQ(launched.size(), 1u);
}

TEST_F(LinuxSystemTest, LanguageComesFromTheLocale) {
    struct Case {
        const char* locale;
        const char* name;
        const char* code;
    };
    // The code is the part before the underscore, in lower case: "FR_fr" gives fr, and
    // "he_IL.utf8@euro" gives he with encoding and modifier dropped. "C" and "POSIX" name no
    // language and count as English. An unlisted language such as xx keeps its code but gets the
    // name Unknown.
    const Case cases[] = {
        {"de_DE.UTF-8", "German", "de"},  {"pt_BR", "Portuguese", "pt"},
        {"en_US.UTF-8", "English", "en"}, {"he_IL.utf8@euro", "Hebrew", "he"},
        {"FR_fr", "French", "fr"},        {"C", "English", "en"},
        {"POSIX", "English", "en"},       {"", "English", "en"},
        {"xx_YY", "Unknown", "xx"},       {"C.UTF-8", "English", "en"},
    };
    for (const Case& c : cases) {
        const device::Language language = LinuxSystem::LanguageFromLocale(c.locale);
        EXPECT_EQ(language.DisplayName, c.name) << c.locale;
        EXPECT_EQ(language.IsoCode, c.code) << c.locale;
    }
    // A locale passed to the constructor is used for SystemLanguage, so this check does not depend
    // on the machine's environment.
    LinuxSystem fixed("", {}, std::string("it_IT.UTF-8"));
    EXPECT_EQ(fixed.SystemLanguage().IsoCode, "it");
}

TEST_F(LinuxSystemTest, DesktopAnswersWithoutDeviceIdAndClosesItsReviewAtOnce) {
    LinuxSystem system("gondel://start?mesID=5", {});
    EXPECT_EQ(system.DeviceUniqueId(), "n/a");
    EXPECT_EQ(system.LaunchUrl(), "gondel://start?mesID=5");
    EXPECT_FALSE(system.AppVersion().empty());

    auto review = system.RequestReview();
    // Both review steps must be complete when they return, as no frame is run here that could
    // finish them later.
    ASSERT_TRUE(review.Completed());
    ASSERT_TRUE(review.Result().has_value()) << "a handle, so the review is not read as failed";
    auto launched = system.LaunchReview(*review.Result());
    ASSERT_TRUE(launched.Completed());
    EXPECT_TRUE(launched.Result());
}

TEST_F(LinuxSystemTest, DeepLinksReachSubscribers) {
    LinuxSystem system = MakeSystem();
    std::vector<std::string> links;
    system.OnDeepLink.Add([&](const std::string& url) { links.push_back(url); });
    system.ReceiveDeepLink("gondel://x?bc=1");
    EXPECT_EQ(links, std::vector<std::string>{"gondel://x?bc=1"});
}

TEST_F(LinuxSystemTest, ADeepLinkIsLoggedWithoutItsQueryOrFragment) {
    LinuxSystem system = MakeSystem();
    // The log form ends at the first ? or #. Here the newline belongs to the fragment and
    // disappears with it; in the next link it stands before the #, so it stays and is escaped.
    system.ReceiveDeepLink("gondel://x/y?bc=secret#frag\n");
    system.ReceiveDeepLink("gondel://z\n#frag");
    EXPECT_TRUE(log.Contains("Deep link received: gondel://x/y"));
    EXPECT_TRUE(log.Contains("Deep link received: gondel://z\\x0A"));
    EXPECT_FALSE(log.Contains("secret"));
    EXPECT_FALSE(log.Contains("frag"));
}

}  // namespace

namespace {

TEST(SystemClipboardTest, RoundTripsThroughTheEnginesClipboard) {
    LinuxSystem system;
    // The bytes are Hebrew letters in UTF-8, two bytes each, and must come back unchanged.
    system.SetClipboard("copied \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");
    EXPECT_EQ(system.GetClipboard(), "copied \xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D");
    // Input fields paste what the system copied, and the other way round.
    EXPECT_EQ(engine::Clipboard::GetText(), system.GetClipboard());
    engine::Clipboard::SetText("from a field");
    EXPECT_EQ(system.GetClipboard(), "from a field");
}

// With a display (under Xvfb, say) the text goes through the window
// system's clipboard, where other programs see it.
TEST(SystemClipboardTest, UsesTheWindowSystemsClipboardWhenThereIsADisplay) {
    if (!std::getenv("DISPLAY"))
        GTEST_SKIP() << "no display";
#if defined(__SANITIZE_ADDRESS__)
    // The display's session bus keeps what it allocates until exit.
    __lsan_disable();
#endif
    // SDL reports success as 0. DISPLAY can be set without a server answering behind it, so the
    // result is checked as well as the variable.
    const bool video = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
#if defined(__SANITIZE_ADDRESS__)
    // Leak tracking resumes at once, so that only allocations made while video starts are exempt.
    __lsan_enable();
#endif
    if (!video)
        GTEST_SKIP() << "no display";
    LinuxSystem system;
    system.SetClipboard("through the display");
    // SDL hands over memory that the caller must release with SDL_free, so the text is copied into
    // a string first. The null check matters because a string cannot be built from a null pointer.
    char* raw = SDL_GetClipboardText();
    const std::string seen = raw ? raw : "";
    SDL_free(raw);
    EXPECT_EQ(seen, "through the display");
    // Writing through SDL directly bypasses the engine's clipboard, so the next check fails if the
    // system answers from a remembered copy.
    SDL_SetClipboardText("set by another program");
    EXPECT_EQ(system.GetClipboard(), "set by another program");
    // Balances the successful start above. The skipped paths return before it because they have
    // nothing to shut down.
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace
