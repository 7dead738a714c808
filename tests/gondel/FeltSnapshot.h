#pragma once

#include <filesystem>
#include <string>

#include "cardgame/services/CameraService.h"
#include "engine/core/GameObject.h"
#include "engine/core/RectTransform.h"
#include "engine/render/SdlRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "support/UiTestHelpers.h"

// A table fixture drawn offscreen at 540 x 960 over green felt on the Back
// canvas, for the pictures the Gondel snapshot tests write into build/.
// renderer stays null where no offscreen renderer can be made. Only the
// snapshots and captures read it, so the frames between are not rasterised.
template <typename Fixture>
class FeltSnapshot : public Fixture {
protected:
    void SetUp() override {
        Fixture::SetUp();
        renderer = UseSnapshotRenderer(540, 960);
        if (renderer == nullptr)
            return;
        engine::Canvas& back = *this->cameras->GetCanvas(RenderModeType::Back);
        engine::GameObject* felt = engine::GameObject::Create("Felt", &back.Transform(), true);
        felt->RectTransformOrNull()->SetAnchorMin({0, 0});
        felt->RectTransformOrNull()->SetAnchorMax({1, 1});
        felt->RectTransformOrNull()->SetSizeDelta({0, 0});
        felt->AddComponent<engine::Image>().SetColor(engine::Color(0.08f, 0.35f, 0.2f, 1));
    }

    // Writes build/<name> and returns what it shows.
    engine::FrameImage Snapshot(const std::string& name) {
        const auto path = std::filesystem::path(GONDEL_SOURCE_DIR) / "build" / name;
        EXPECT_TRUE(renderer->Snapshot(path));
        auto image = renderer->Capture();
        EXPECT_TRUE(image.has_value());
        return image.value_or(engine::FrameImage{});
    }

    engine::SdlRenderer* renderer = nullptr;
};

// The table draws its own felt: the fixture's goes underneath.
template <typename Fixture>
class TableSnapshot : public FeltSnapshot<Fixture> {
protected:
    void SetUp() override {
        FeltSnapshot<Fixture>::SetUp();
        if (this->renderer == nullptr)
            return;
        engine::Transform& back = this->cameras->GetCanvas(RenderModeType::Back)->Transform();
        for (int i = 0; i < back.ChildCount(); ++i)
            if (back.GetChild(i)->GameObject().Name() == "Felt")
                back.GetChild(i)->SetAsFirstSibling();
    }
};
