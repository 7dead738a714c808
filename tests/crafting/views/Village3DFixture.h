#pragma once

#include <cmath>
#include <vector>

#include "crafting/views/BaseCraftingVillageCamera.h"
#include "crafting/views/CraftingVillageCamera3D.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Camera.h"
#include "support/PointerInjector.h"

#include "VillageViewsFixture.h"

// The 3D village's camera on the controller's test variant: a perspective
// camera at (0, 0, -10) with round settings, a pointer injector for the
// fingers, and a village whose structures stand at different distances.
class Village3DFixture : public VillageViewsFixture {
protected:
    static constexpr float HOME_Z = -10;

    // Pan: (-2, 2) by (-1, 1) world units, 4 per screen; zoom: 30..60
    // degrees, 10 per unit of finger distance, followed at 5 per second;
    // flights of 1 s, 2 s at the structure, offset (0, 1, 4); a 3 s
    // cooldown; home after 5 s without touches.
    CraftingVillageCamera3D& MakeCamera(engine::Vector3 at = {0, 0, HOME_Z}) {
        auto root = engine::GameObject::CreateDetached("VillageCamera");
        root->Transform().SetPosition(at);
        auto& camera = root->AddComponent<engine::Camera>();
        camera.SetOrthographic(false);
        camera.SetFieldOfView(60);
        auto& camera3D = root->AddComponent<CraftingVillageCamera3D>();
        camera3D._horizontalPanBoundaries = {-2, 2};
        camera3D._vertocalPanBoundaries = {-1, 1};
        camera3D._panPower = 4;
        camera3D._zoomTime = 5;
        camera3D._zoomSensitivity = 10;
        camera3D._maxZoom = 30;
        camera3D._minZoom = 60;
        camera3D._structureBuildOffset = {0, 1, 4};
        camera3D._structureBuildZoomSpeed = 1;
        camera3D._structureBuildFocusTime = 2;
        camera3D._structureZoomCooldownTime = 3;
        camera3D._idleTimeout = 5;
        cameraObject = engine::GameObject::Attach(std::move(root), nullptr);
        return camera3D;
    }

    engine::Camera& ViewCamera() const { return *cameraObject->GetComponent<engine::Camera>(); }
    CraftingVillageCamera3D& Camera3D() const {
        return *cameraObject->GetComponent<CraftingVillageCamera3D>();
    }
    engine::Vector3 Position() const { return cameraObject->Transform().Position(); }

    // Three structures at increasing distances from the camera.
    engine::GameObject* DeepVillage() {
        engine::GameObject* village = Village({1, 1, 1});
        const std::vector<engine::Vector3> at{{-3, -1, 0}, {0, 0, 6}, {3, 1, 12}};
        for (int i = 0; i < 3; ++i)
            View(village, i).Transform().SetPosition(at[static_cast<std::size_t>(i)]);
        return village;
    }

    static bool Near(engine::Vector3 a, engine::Vector3 b, float tolerance = 1e-3f) {
        return std::abs(a.x - b.x) < tolerance && std::abs(a.y - b.y) < tolerance &&
               std::abs(a.z - b.z) < tolerance;
    }

    PointerInjector fingers{[this] { Step(); }};
    engine::Ref<engine::GameObject> cameraObject;
};
