#pragma once

#include <vector>

#include "engine/data/Types.h"
#include "platform/user/QuarloPlatformUserController.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "support/UiTestHelpers.h"
#include "support/fake_server/FakeServerFixture.h"

// The balance and statistics tests' base: the widgets' types, a screen-space
// UI and a user controller signing in against the test peer as user 555.
class BalanceViewFixture : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        RegisterWidgetTypes(engine::Types::Global());
        ui = MakeUi();
        users = &QuarloPlatformUserController::Initialize(peer.BaseUrl(), 7, peer.BaseUrl(), true);
        server.SetPlayer("uId", 555);
    }

    void LogIn() {
        const auto answer = Await(users->Login(0, std::nullopt, std::nullopt, {}));
        ASSERT_TRUE(answer && answer->Success());
    }

    QuarloUserModel& User() { return *users->UserModel(); }

    UiRoot ui;
    QuarloPlatformUserController* users = nullptr;
};
