// The Lobby's carousel in the whole app: the login document's "L1" banner
// of the test peer's sample, with its picture from the content host.
#include "AppStartupFixture.h"

#include <chrono>
#include <string>
#include <vector>

#include "engine/core/RectTransform.h"
#include "engine/ui/Image.h"
#include "messaging/banners/IMSRotatingBannerView.h"
#include "messaging/banners/QuarloIMSBannerView.h"

namespace {

using namespace std::chrono_literals;

using LobbyCarouselTest = AppStartupFixture;

TEST_F(LobbyCarouselTest, TheLoginsBannerShowsInTheCarouselAndATapRunsItsAction) {
    const engine::Json sample =
        FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json");
    // Every banner zone of the sample at the carousel's location: the
    // picture banner, the purchase, spin, bonus and offer banners, the
    // mission and offer banners of the templates.
    size_t banners = 0;
    for (const auto& [id, zone] : sample["iZMp"].items())
        banners += zone.value("mTe", "") == "B" && zone.value("lon", "") == "L1";
    ASSERT_GE(banners, 16u);
    server.SetLoginIms(sample);
    Boot();
    ASSERT_TRUE(ReachLobby());
    const auto carousels = engine::FindObjectsOfType<IMSRotatingBannerView>();
    ASSERT_EQ(carousels.size(), 1u);
    IMSRotatingBannerView* carousel = carousels.front();
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            return carousel->Banners().size() == banners && carousel->Banners()[0] &&
                   carousel->Banners()[0]->Content() != nullptr;
        },
        40s));
    QuarloIMSBannerView* page = carousel->Banners()[0].Get();
    EXPECT_EQ(page->Model()->Id(), "200");
    EXPECT_EQ(page->Transform().Parent()->GameObject().Name(), "Curr");
    const auto* picture = page->Content()->GetComponent<engine::Image>();
    ASSERT_NE(picture, nullptr);
    ASSERT_NE(picture->Sprite(), nullptr) << "banners/welcome.png from the content host";
    EXPECT_EQ(page->Content()->RectTransformOrNull()->SizeDelta(), engine::Vector2(360, 520));
    EXPECT_EQ(carousel->IndicationPoints().size(), banners);

    std::vector<std::string> handled;
    auto hook = QO::C().IMS().OnActionHandled.AddScoped(
        [&](const std::string& id) { handled.push_back(id); });
    // Once the start-up screen has faded out, a press reaches the
    // carousel's touch area.
    const engine::Vector2 centre = PointerInjector::ScreenCenterOf(carousel->GameObject());
    ASSERT_TRUE(PumpForGameTime(
        [&] {
            const engine::GameObject* hit = PointerInjector::Hit(centre);
            return hit != nullptr && hit->Name() == "TouchArea";
        },
        20s));
    finger.Click(centre);
    EXPECT_EQ(handled, std::vector<std::string>{"4"});
}

}  // namespace
