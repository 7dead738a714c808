#pragma once

// The avatar views and the profile: the shipped assets (the "FlatAvatar"
// atlas and the templates) through the real popups manager, a signed-in
// user from the fake game server (which also serves the "Avatar" host),
// the flat avatar controller as the avatar set-up makes it, and a test
// canvas above the global one.
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/core/Templates.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "lobby/QuarloFlatAvatarController.h"
#include "lobby/QuarloFlatAvatarModel.h"
#include "platform/adapter/GoodsFlowFixture.h"
#include "platform/config/QuarloEnvController.h"
#include "support/UiTestHelpers.h"

class AvatarViewsFixture : public GoodsFlowFixture {
protected:
    void SetUp() override {
        GoodsFlowFixture::SetUp();
        QuarloConfig config = *QO::Config();
        config.envs.envsList[0].servers.push_back(ServerDetails("Avatar", peer.BaseUrl()));
        QuarloConfigManager::Store(config);
        ASSERT_TRUE(QO::C().Env().SetEnv(config.envs.envsList[0].name));
        ASSERT_TRUE(QO::C().HoldFlatAvatar(std::make_shared<QuarloFlatAvatarController>()));
        // The held login answer ran the controller's login at once.
        StepFrames(3);
    }

    // A canvas above the global one, on a backdrop (which takes the
    // pointer: popups are then out of reach).
    UiRoot& Top() {
        if (top.canvasObject == nullptr) {
            top = MakeUi(1000);
            MakeImage(*top.rect, "Backdrop", {0, 0, 1920, 1080})
                .SetColor(engine::Color(0.05f, 0.08f, 0.16f, 1));
        }
        return top;
    }

    QuarloFlatAvatarModel& Model() { return QO::M().FlatAvatar(); }

    // The template of that key on the test canvas, its centre at (x, y)
    // from the canvas centre.
    engine::GameObject* Place(const std::string& key, float x = 0, float y = 0) {
        engine::GameObject* made =
            engine::Templates::Instantiate(key, &Top().canvasObject->Transform());
        EXPECT_NE(made, nullptr) << key;
        if (made != nullptr)
            if (auto* rect = dynamic_cast<engine::RectTransform*>(&made->Transform()))
                rect->SetAnchoredPosition({x, y});
        return made;
    }

    static std::string TextOf(engine::GameObject* root, const std::string& path) {
        engine::Transform* found = root->Transform().FindByPath(path);
        auto* text = found != nullptr ? found->GameObject().GetComponent<engine::Text>() : nullptr;
        return text != nullptr ? text->GetText() : "<none>";
    }

    // Which shipped avatar an image shows, told by where its sprite lies in
    // the atlas's picture (6 x 2 cells of 128, "F" the top row); "" for none.
    static std::string AvatarShown(const engine::Image* image) {
        if (image == nullptr || image->Sprite() == nullptr)
            return "";
        const engine::Rect rect = image->Sprite()->Rect();
        const int column = static_cast<int>(rect.x) / 128;
        const char* gender = rect.y >= 128 ? "F" : "M";
        return std::string("Avatar_") + gender + "_" + std::to_string(column + 1);
    }
    static std::string AvatarShown(engine::GameObject* root, const std::string& path) {
        engine::Transform* found = root->Transform().FindByPath(path);
        return AvatarShown(found != nullptr ? found->GameObject().GetComponent<engine::Image>()
                                            : nullptr);
    }

    void SnapshotTo(engine::SdlRenderer* renderer, const std::string& name) {
        if (renderer == nullptr)
            return;
        Step();
        EXPECT_TRUE(renderer->Snapshot(std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / name));
    }

    UiRoot top;
};
