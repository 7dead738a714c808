/*
 * Gives lobby view tests a running engine with fake sign-in results, plus short ways to place a
 * template and read what it shows. SetUp builds on the goods flow fixture and hooks the reload
 * event, so reloads counts from the start of the test. Place puts a template under the canvas, and
 * Find, Text and Shown then look things up by path below it. SignIn loads the fake device with a
 * result, runs the real controller's login against it and puts the device back to its default
 * result.
 */
#pragma once

#include <algorithm>
#include <string>
#include <vector>

#include "device/SocialSignIn.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Templates.h"
#include "engine/ui/Text.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/app/QuarloReloadController.h"
#include "platform/locator/QO.h"
#include "platform/social/QuarloSocialController.h"
#include "ui/GlobalUIView.h"
#include "ui/QuarloLoadingSocialOverlay.h"

// The lobby's side menu, its entries and the social connect popups against
// the fake game server and the fake device: signed in, the shipped
// templates, reloads counted with their reasons.
class LobbySocialFixture : public GoodsFlowFixture {
protected:
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        // A reload loads the shipped "Loader" scene, whose start-up
        // components this test program does not register.
        ExpectErrors({"Loader.scene.json: object"});
        QO::C().Get<QuarloReloadController>().OnBeforeReload.Add([this] { ++reloads; });
    }

    // A failed load is reported but does not stop the test, so the caller still gets null and must
    // not use it. Three frames pass before the return, so the view's first frames are already
    // behind it.
    engine::GameObject* Place(const char* key) {
        engine::GameObject* made = engine::Instantiate(key, &canvas->Transform());
        EXPECT_NE(made, nullptr) << key;
        StepFrames(3);
        return made;
    }
    template <typename View>
    View* Top() const {
        return popups->ShownPopups() > 0 ? popups->Queue().front()->GetComponent<View>() : nullptr;
    }
    static engine::GameObject* Find(engine::GameObject& root, const std::string& path) {
        engine::Transform* found = root.Transform().FindByPath(path);
        return found != nullptr ? &found->GameObject() : nullptr;
    }
    static std::string Text(engine::GameObject& root, const std::string& path) {
        engine::GameObject* found = Find(root, path);
        auto* text = found != nullptr ? found->GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }
    static bool Shown(engine::GameObject& root, const std::string& path) {
        engine::GameObject* found = Find(root, path);
        return found != nullptr && found->ActiveInHierarchy();
    }
    std::vector<AnalyticsEvent> Events(const std::string& name) const {
        std::vector<AnalyticsEvent> found;
        std::copy_if(events.begin(), events.end(), std::back_inserter(found),
                     [&](const AnalyticsEvent& e) { return e.Name == name; });
        return found;
    }
    static QuarloSocialController& Social() { return QO::C().Get<QuarloSocialController>(); }
    static QuarloLoadingSocialOverlay* Overlay() {
        return GlobalUIView::Instance() ? GlobalUIView::Instance()->SocialOverlay() : nullptr;
    }
    static bool OverlayShown() {
        QuarloLoadingSocialOverlay* overlay = Overlay();
        return overlay != nullptr && overlay->GameObject().ActiveSelf();
    }

    static device::SignInResult Success(std::string id) {
        device::SignInResult result;
        result.Status = device::SignInStatus::Success;
        result.Error.clear();
        result.UserId = std::move(id);
        // Built from result.UserId because id has been moved from by now. Success("a") gives the
        // token "token-a".
        result.Token = "token-" + result.UserId;
        return result;
    }
    // Signs the service in as the connect flow would, without a reload.
    void SignIn(SocialService service) {
        // The result must be set before Login asks the device for it. A failed login leaves this
        // method at the assertion, before the default result is restored, and the calling test
        // goes on.
        device.SetSignInResult(Success("id-of-" + std::string(SocialServiceName(service))));
        device.SetFacebookGraphAnswer({{"id", "id-of-Facebook"}, {"first_name", "Ada"}});
        ASSERT_TRUE(Await(Social().Login(service, false, {})));
        device.SetSignInResult(device::SignInResult{});
    }

    int reloads = 0;
};
