#pragma once

#include <chrono>
#include <string>

#include "AppStartupFixture.h"
#include "engine/core/Find.h"
#include "engine/core/Transform.h"
#include "messaging/banners/IMSRotatingBannerView.h"
#include "messaging/banners/QuarloIMSBannerView.h"

// The whole app with the test peer's sample document and missions, for the
// mission templates a player reaches from the Lobby's carousel: the
// presses go through the pointer, as a player's.
class MissionPopupAppFixture : public AppStartupFixture {
protected:
    // Boots against the missions and the in-app messages gondel-peer serves
    // and reaches the Lobby.
    bool BootWithThePeersMissions() {
        const engine::Json peerMissions = FakeMissionsServer::PeerMissions(3 * 24 * 3600);
        missions.SetLoginMissions(peerMissions);
        missions.SetMissions(peerMissions);
        server.SetLoginIms(
            FakeGameServer::ReadJsonFile(GONDEL_SOURCE_DIR "/tests/peer/ims_sample.json"));
        Boot();
        return ReachLobby();
    }
    // The first View whose object is active in the hierarchy, or null.
    template <typename View>
    static View* Shown() {
        for (View* view : engine::FindObjectsOfType<View>())
            if (view->GameObject().ActiveInHierarchy())
                return view;
        return nullptr;
    }
    // Clicks the object once it is what the pointer hits there.
    void Press(const engine::GameObject& target) {
        const engine::Vector2 at = PointerInjector::ScreenCenterOf(target);
        ASSERT_TRUE(PumpForGameTime(
            [&] {
                for (const engine::GameObject* o = PointerInjector::Hit(at); o != nullptr;
                     o = o->Transform().Parent() ? &o->Transform().Parent()->GameObject() : nullptr)
                    if (o == &target)
                        return true;
                return false;
            },
            std::chrono::seconds(40)))
            << target.Name() << " is under the pointer";
        finger.Click(at);
    }
    // Waits (placed) until the carousel holds the banner of the zone, for its
    // page to come round (paged), and taps it; both bounds are game time.
    void TapCarouselBanner(const std::string& zoneId, engine::Duration placed,
                           engine::Duration paged) {
        IMSRotatingBannerView* carousel = Shown<IMSRotatingBannerView>();
        ASSERT_NE(carousel, nullptr);
        int32_t page = -1;
        ASSERT_TRUE(PumpForGameTime(
            [&] {
                const auto& banners = carousel->Banners();
                for (size_t i = 0; i < banners.size(); ++i)
                    if (banners[i] && banners[i]->Model() && banners[i]->Model()->Id() == zoneId)
                        page = static_cast<int32_t>(i);
                return page >= 0;
            },
            placed))
            << "the banner of zone " << zoneId << " is in the carousel";
        const engine::Vector2 centre = PointerInjector::ScreenCenterOf(carousel->GameObject());
        ASSERT_TRUE(AwaitTapsReaching(centre, "TouchArea"));
        // The carousel slides on by itself; a page rests for seconds once
        // shown (its next slide waits meanwhile, so it counts as sliding).
        ASSERT_TRUE(PumpForGameTime([&] { return carousel->CurrentPage() == page; }, paged));
        finger.Click(centre);
    }
};
