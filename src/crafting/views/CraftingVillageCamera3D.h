#pragma once

#include <cstdint>
#include <deque>

#include "crafting/views/BaseCraftingVillageCamera.h"
#include "engine/core/Skybox.h"
#include "engine/core/Vector2.h"
#include "engine/core/Vector3.h"
#include "engine/events/Event.h"
#include "engine/tasks/Task.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

// The 3D village's camera, on the perspective camera that looks at the
// placed village. While free it follows the player's fingers: two touches
// pinch the field of view towards its target (spreading narrows it), one
// or more drag the camera over the village, opposite to the finger and
// within bounds that widen as the view narrows. After _idleTimeout seconds
// without a pinch or a pan move it goes home to the widest view (also on
// its first frame). A build click flies it to the structure and back; a
// second click during a flight sends it home and starts a cooldown during
// which clicks only reset the idle countdown.
//
// While enabled it shows its skybox (the scene's own comes back when it is
// disabled), allows multi-touch input and follows the controller's
// OnStructureClicked. A village placed again brings a new camera before the
// old one is gone: the older one leaving keeps the newer one's skybox and
// multi-touch, and the scene's own skybox comes back with the last. Moves are tweens on its
// transform, which pinches, pans and new flights kill. Main thread only.
class CraftingVillageCamera3D : public BaseCraftingVillageCamera {
public:
    // The least change of the normalised finger distance that zooms.
    static constexpr float PINCH_ACTIVATION_THRESHOLD = 0.01f;

    CraftingVillageCamera3D();

    // _minZoom / _targetFov: 1 at the widest view, more when zoomed in.
    float NormalizedFOV() const;
    // (low, high) world x and y the camera may pan over.
    engine::Vector2 HorizontalPanBounds() const;
    engine::Vector2 VerticalPanBounds() const;

    // Remembers the scene's skybox and, when _skybox is set, shows it.
    void SetSkyBox();
    // Gives the scene back the skybox remembered by SetSkyBox.
    void ResetSkyBox();
    void ResetIdleTimeout();
    // The controller's OnStructureClicked: starts ZoomOnStructure.
    void OnStructureClicked(int32_t structureIndex);
    // The fly-to of one build click (see the class comment); ends when the
    // flight is set up, or when an interrupted one is back home.
    engine::Task<void> ZoomOnStructure(int32_t structureIndex);
    engine::Task<void> StartStructureZoomCoolDown();
    // One pinch frame of exactly two touches.
    void PinchZoom();
    // One pan frame of one or more touches.
    void HandlePan();
    // Moves by the drag from the last pan point to point, within bounds.
    void PanCamera(engine::Vector2 point);

    bool IsCameraFree() const { return _isCameraFree; }
    float TargetFov() const { return _targetFov; }
    engine::Vector3 OriginalPosition() const { return _originalPosition; }
    bool IsStructureZoomCooldown() const { return _isStructureZoomCooldown; }
    float CurrentIdleTimeout() const { return _currentIdleTimeout; }
    std::size_t StructureBuildsUnderWay() const { return _structureBuildProcesses.size(); }
    engine::Vector2 ScreenSize() const { return _screenSize; }

    // Template fields.
    // (low, high) pan ranges around home, world units at the widest view.
    engine::Vector2 _horizontalPanBoundaries{-1, 1};
    engine::Vector2 _vertocalPanBoundaries{-1, 1};
    // World units moved per screen width (or height) dragged.
    float _panPower = 1;
    // The field of view follows its target at this rate per second.
    float _zoomTime = 5;
    // Degrees per unit of normalised finger distance, per pinch frame.
    float _zoomSensitivity = 10;
    // The narrowest and the widest field of view, degrees.
    float _maxZoom = 30;
    float _minZoom = 60;
    engine::Vector3 _structureBuildOffset;
    // Seconds of each camera move, of the stay at a structure, of the
    // cooldown after an interrupted flight, without touches before home.
    float _structureBuildZoomSpeed = 1;
    float _structureBuildFocusTime = 1;
    float _structureZoomCooldownTime = 1;
    engine::AnimationCurve _buildAnimationCurve;
    float _idleTimeout = 10;
    // Shown while enabled; empty: the scene's own stays.
    engine::Skybox _skybox;

protected:
    void Created() override;
    void Enabled() override;
    void Disabled() override;
    void Update() override;

private:
    engine::Camera* ViewCamera() const;
    // Makes _skybox the scene's, when it is set.
    void ShowOwnSkybox();
    void KillMoves();
    // A move of the transform to world over _structureBuildZoomSpeed.
    engine::Tween MoveTo(engine::Vector3 world, bool curved);

    bool _isCameraFree = true;
    engine::Vector3 _originalPosition;
    float _targetFov = 60;
    float _lastPinchDistance = 0;
    bool _wasLastFramePinch = false;
    engine::Vector2 _lastPanPosition;
    int _lastPanTouchCount = 0;
    engine::Vector2 _screenSize;
    std::deque<int32_t> _structureBuildProcesses;
    bool _isStructureZoomCooldown = false;
    float _currentIdleTimeout = 0;
    engine::Skybox _originalSkyBoxMaterial;
    engine::ScopedSubscription m_structureClicked;
};
