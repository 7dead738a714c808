/*
 * Drives the 3D village's camera from touches, an idle countdown and build clicks. Update handles
 * the fingers, the zoom and the countdown while _isCameraFree is set; ZoomOnStructure clears that
 * flag to keep them out while it flies. Both move the camera through tweens bound to its
 * transform, so KillMoves can stop a move whoever started it. The list of enabled cameras, shared
 * by all instances, settles which one remembers and restores the scene's skybox.
 */
#include "crafting/views/CraftingVillageCamera3D.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "crafting/controllers/QuarloCraftingController.h"
#include "crafting/views/CraftingVillageStructureView.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Screen.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tasks/Forget.h"
#include "engine/tasks/Waits.h"
#include "engine/tween/Tweens.h"
#include "platform/common/GeneralUtilities.h"

namespace {

constexpr const char* TASK_NAME = "CraftingVillageCamera3D";

engine::Duration SecondsOf(float seconds) {
    return engine::Milliseconds(GeneralUtilities::ToMiliseconds(seconds));
}

// Looks through inactive children too, so a structure that is switched off is still found. Null
// without a controller, a placed village or a view with that index.
CraftingVillageStructureView* StructureViewAt(int32_t index) {
    QuarloCraftingController* controller = QuarloCraftingController::Instance();
    engine::GameObject* village = controller ? controller->VillageInstance() : nullptr;
    if (village == nullptr)
        return nullptr;
    for (CraftingVillageStructureView* view :
         village->GetComponentsInChildren<CraftingVillageStructureView>(
             engine::IncludeInactive::Yes))
        if (view->StructureIndex() == index)
            return view;
    return nullptr;
}

// The enabled 3D cameras, earliest first. A village placed again makes its
// camera before the old one goes (destruction waits for the end of the
// frame), so two can be enabled for a while.
std::vector<engine::Ref<CraftingVillageCamera3D>>& EnabledCameras() {
    static std::vector<engine::Ref<CraftingVillageCamera3D>> cameras;
    // Empty refs are dropped at each access, so callers may use front() and back() directly once
    // they know the list is not empty.
    std::erase_if(cameras, [](const engine::Ref<CraftingVillageCamera3D>& c) { return !c; });
    return cameras;
}

}  // namespace

// The screen size is read once, here; PinchZoom divides finger positions by it to get distances
// that do not depend on the resolution.
CraftingVillageCamera3D::CraftingVillageCamera3D()
    : _screenSize{static_cast<float>(engine::Screen::Width()),
                  static_cast<float>(engine::Screen::Height())} {}

float CraftingVillageCamera3D::NormalizedFOV() const {
    // With _minZoom 60 and a target of 30 this is 2. It follows the target, not the angle shown at
    // the moment, so the pan bounds change at once while the view is still easing.
    return _minZoom / _targetFov;
}

engine::Vector2 CraftingVillageCamera3D::HorizontalPanBounds() const {
    // With home at x 5, boundaries (-1, 1) and a factor of 2, the camera may pan from 3 to 7.
    const float n = NormalizedFOV();
    return {_originalPosition.x + _horizontalPanBoundaries.x * n,
            _originalPosition.x + _horizontalPanBoundaries.y * n};
}

engine::Vector2 CraftingVillageCamera3D::VerticalPanBounds() const {
    const float n = NormalizedFOV();
    return {_originalPosition.y + _vertocalPanBoundaries.x * n,
            _originalPosition.y + _vertocalPanBoundaries.y * n};
}

void CraftingVillageCamera3D::Created() {
    BaseCraftingVillageCamera::Created();
    // This position is home: the end of each return move and the point the pan bounds are measured
    // from.
    _originalPosition = Transform().Position();
    _isCameraFree = true;
}

void CraftingVillageCamera3D::Enabled() {
    std::vector<engine::Ref<CraftingVillageCamera3D>>& enabled = EnabledCameras();
    // Tested before this camera joins the list, because only the first one finds the scene's own
    // skybox in place.
    if (enabled.empty()) {
        SetSkyBox();
    } else {
        // The scene's own skybox is the one the first camera remembered,
        // not the one that camera shows.
        _originalSkyBoxMaterial = enabled.front()->_originalSkyBoxMaterial;
        ShowOwnSkybox();
    }
    enabled.emplace_back(this);
    engine::Input::SetMultiTouchEnabled(true);
    m_structureClicked.Reset();
    if (QuarloCraftingController* controller = QuarloCraftingController::Instance())
        m_structureClicked = controller->OnStructureClicked.AddScoped(
            [this](int32_t index) { OnStructureClicked(index); });
}

void CraftingVillageCamera3D::Disabled() {
    m_structureClicked.Reset();
    std::vector<engine::Ref<CraftingVillageCamera3D>>& enabled = EnabledCameras();
    // Taken out first, so that a list with entries left means another camera is enabled.
    std::erase_if(
        enabled, [this](const engine::Ref<CraftingVillageCamera3D>& c) { return c.Get() == this; });
    // An older camera on its way out leaves the newer one its skybox and
    // its fingers; the last one gives the scene its own back.
    if (!enabled.empty()) {
        enabled.back()->ShowOwnSkybox();
        return;
    }
    ResetSkyBox();
    engine::Input::SetMultiTouchEnabled(false);
}

void CraftingVillageCamera3D::ShowOwnSkybox() {
    engine::Scene* scene = GameObject().Scene();
    if (scene != nullptr && !_skybox.Empty())
        scene->SetSkybox(_skybox);
}

void CraftingVillageCamera3D::SetSkyBox() {
    engine::Scene* scene = GameObject().Scene();
    if (scene == nullptr)
        return;
    // Remembered even when _skybox is empty, so ResetSkyBox has the right one to give back.
    _originalSkyBoxMaterial = scene->Skybox();
    ShowOwnSkybox();
}

void CraftingVillageCamera3D::ResetSkyBox() {
    if (engine::Scene* scene = GameObject().Scene())
        scene->SetSkybox(_originalSkyBoxMaterial);
}

void CraftingVillageCamera3D::ResetIdleTimeout() {
    _currentIdleTimeout = _idleTimeout;
}

engine::Camera* CraftingVillageCamera3D::ViewCamera() const {
    return GameObject().GetComponent<engine::Camera>();
}

void CraftingVillageCamera3D::KillMoves() {
    engine::Tweens::Kill(Transform());
}

engine::Tween CraftingVillageCamera3D::MoveTo(engine::Vector3 world, bool curved) {
    engine::Tween move =
        engine::Tweens::Move(Transform(), world, SecondsOf(_structureBuildZoomSpeed));
    if (curved)
        move.SetEaseWhenKeyed(_buildAnimationCurve);
    return move;
}

void CraftingVillageCamera3D::Update() {
    if (!_isCameraFree)
        return;
    const int touches = engine::Input::TouchCount();
    // Two touches both pinch and pan in the same frame, so the view can be zoomed and dragged at
    // once.
    if (touches == 2) {
        PinchZoom();
        _wasLastFramePinch = true;
    } else {
        _lastPinchDistance = 0;
        _wasLastFramePinch = false;
    }
    if (touches >= 1) {
        HandlePan();
        // Stored after HandlePan, which compares it with the count of the previous touched frame.
        // It keeps its value while no finger is down; the next touch is then recognised by its
        // Began phase.
        _lastPanTouchCount = touches;
    }
    const float dt = engine::Time::DeltaTime();
    if (engine::Camera* camera = ViewCamera()) {
        const float fov = camera->FieldOfView();
        // Covers a share of the remaining way: at rate 5 and a frame of 0.02 s the share is 0.1,
        // so 60 moves to 57 on the way to 30. The clamp keeps a long frame from overshooting the
        // target.
        camera->SetFieldOfView(fov + (_targetFov - fov) * std::clamp(_zoomTime * dt, 0.0f, 1.0f));
    }
    _currentIdleTimeout -= dt;
    if (_currentIdleTimeout <= 0) {
        // Refilled before the trip home, so an untouched camera starts one such move per timeout
        // instead of a new one in each frame.
        _currentIdleTimeout = _idleTimeout;
        _targetFov = _minZoom;
        MoveTo(_originalPosition, false);
    }
}

void CraftingVillageCamera3D::PinchZoom() {
    KillMoves();
    ResetIdleTimeout();
    const engine::Vector2 a = engine::Input::GetTouch(0).Position;
    const engine::Vector2 b = engine::Input::GetTouch(1).Position;
    const float dx = (a.x - b.x) / _screenSize.x;
    const float dy = (a.y - b.y) / _screenSize.y;
    const float distance = std::sqrt(dx * dx + dy * dy);
    // The first pinch frame only records the distance; there is no earlier one to compare it with.
    if (!_wasLastFramePinch) {
        _lastPinchDistance = distance;
        return;
    }
    // The last distance is left alone here, so slow movements add up: from 0.200, a frame at 0.206
    // is ignored, but 0.212 then differs by 0.012 and zooms.
    if (std::abs(distance - _lastPinchDistance) < PINCH_ACTIVATION_THRESHOLD)
        return;
    // The step is the finger distance itself: spreading narrows the view.
    const float step = distance < _lastPinchDistance ? -distance : distance;
    // _maxZoom is the smaller angle and must not exceed _minZoom. With sensitivity 10, spreading
    // from 0.2 to 0.3 lowers the target by 3 degrees; closing from 0.3 to 0.2 raises it by 2.
    _targetFov = std::clamp(_targetFov - step * _zoomSensitivity, _maxZoom, _minZoom);
    _lastPinchDistance = distance;
}

void CraftingVillageCamera3D::HandlePan() {
    const int touches = engine::Input::TouchCount();
    if (touches < 1)
        return;
    const engine::Touch last = engine::Input::GetTouch(touches - 1);
    engine::Vector2 point = last.Position;
    // Several fingers drag the midpoint of the first two, so a pinch that is even on both sides
    // does not pan. The phase is still read from the last touch.
    if (touches >= 2) {
        const engine::Vector2 a = engine::Input::GetTouch(0).Position;
        const engine::Vector2 b = engine::Input::GetTouch(1).Position;
        point = {(a.x + b.x) / 2, (a.y + b.y) / 2};
    }
    // A finger more or less, or a new one, moves the anchor, not the camera.
    if (touches != _lastPanTouchCount || last.Phase == engine::TouchPhase::Began)
        _lastPanPosition = point;
    else if (last.Phase == engine::TouchPhase::Moved)
        PanCamera(point);
}

void CraftingVillageCamera3D::PanCamera(engine::Vector2 point) {
    KillMoves();
    ResetIdleTimeout();
    engine::Camera* camera = ViewCamera();
    if (camera == nullptr)
        return;
    // Last point minus new point, which turns the drag round: a quarter of the screen to the right
    // gives x -0.25, and with _panPower 4 the camera moves 1 unit to the left.
    const engine::Vector3 delta = camera->ScreenToViewportPoint(
        {_lastPanPosition.x - point.x, _lastPanPosition.y - point.y, 0});
    engine::Vector3 position = Transform().Position();
    const engine::Vector2 horizontal = HorizontalPanBounds();
    const engine::Vector2 vertical = VerticalPanBounds();
    position.x = std::clamp(position.x + delta.x * _panPower, horizontal.x, horizontal.y);
    position.y = std::clamp(position.y + delta.y * _panPower, vertical.x, vertical.y);
    Transform().SetPosition(position);
    // The anchor follows the finger even when the bounds held the camera back, so dragging the
    // other way takes effect immediately.
    _lastPanPosition = point;
}

void CraftingVillageCamera3D::OnStructureClicked(int32_t structureIndex) {
    engine::Forget(Run(&CraftingVillageCamera3D::ZoomOnStructure, this, structureIndex), TASK_NAME);
}

engine::Task<void> CraftingVillageCamera3D::ZoomOnStructure(int32_t structureIndex) {
    // Clicks during the cooldown are not queued, so they cannot count as an interruption later.
    if (_isStructureZoomCooldown) {
        ResetIdleTimeout();
        co_return;
    }
    _isCameraFree = false;
    // The queue's size tells the cases apart: 1 after this push starts a flight, 2 or more means
    // one is already under way.
    _structureBuildProcesses.push_back(structureIndex);
    if (_structureBuildProcesses.size() < 2) {
        CraftingVillageStructureView* view = StructureViewAt(structureIndex);
        if (view == nullptr) {
            // The index stays queued: the next click counts as a second one.
            _isCameraFree = true;
            co_return;
        }
        // Target and actual angle are both set, because Update does no easing while the camera is
        // not free.
        _targetFov = _minZoom;
        if (engine::Camera* camera = ViewCamera())
            camera->SetFieldOfView(_minZoom);
        KillMoves();
        engine::Sequence flight = engine::Tweens::Sequence();
        // Out, stay and back: with the default times of 1 second each, the flight takes 3 seconds.
        flight.Append(MoveTo(view->Transform().Position() + _structureBuildOffset, true))
            .AppendInterval(SecondsOf(_structureBuildFocusTime))
            .Append(MoveTo(_originalPosition, true))
            .OnComplete([this] {
                // A flight that reaches its end takes its own index off; the interrupted path
                // below empties the whole queue instead.
                if (!_structureBuildProcesses.empty())
                    _structureBuildProcesses.pop_front();
                _isCameraFree = true;
                ResetIdleTimeout();
            });
        // Binds the whole sequence to the transform, which is what KillMoves goes by.
        flight.SetTarget(Transform());
        co_return;
    }
    // A click during a flight: home, and no flights for a while.
    KillMoves();
    const engine::Tween home = MoveTo(_originalPosition, true);
    const engine::Task<bool> back = home.Completion();
    co_await back;
    // Emptied only after the move home, so clicks made during it also count as interruptions.
    _structureBuildProcesses.clear();
    // Not awaited: the player can drag and pinch during the cooldown, while new flights are held
    // back.
    engine::Forget(Run(&CraftingVillageCamera3D::StartStructureZoomCoolDown, this), TASK_NAME);
    _isCameraFree = true;
}

engine::Task<void> CraftingVillageCamera3D::StartStructureZoomCoolDown() {
    _isStructureZoomCooldown = true;
    const engine::Task<bool> wait = engine::Delay(SecondsOf(_structureZoomCooldownTime));
    co_await wait;
    _isStructureZoomCooldown = false;
}
