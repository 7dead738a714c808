#pragma once

#include <memory>

#include "engine/assets/Sprite.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Camera.h"
#include "engine/ui/WarpImage.h"
#include "gondel/presentation/animations/GondelThrowCardsAnimationAbstract.h"

// The throw of a hand's last card. Before the card moves, its face is
// painted into the card's warp image (which the last-card effect clip
// bends): a copy of the card showing only its front is drawn once by an
// off-screen camera into a WIDTH x HEIGHT texture, read back into a sprite
// that the warp image then owns, and the camera and copy are destroyed in
// the same frame. Then the card flies into its slot without shadow or
// turn, plays "LastCardFlight" and its effect clip, the table panel shakes
// after the record's cardShadowScale read as seconds, and the throw ends
// with the effect clip.
//
// In this engine a camera with a target texture draws exactly the canvases
// bound to it: that binding is the capture's layer. Capturing needs the
// world's renderer to be the SDL one; with a renderer that draws nothing
// (headless runs) the warp image keeps its sprite, with a Debug line. A
// card without the warp image (or no card) logs an Error and the throw ends
// at once without moving anything. Main thread only.
class GondelLastCardThrowCardsAnimation : public GondelThrowCardsAnimationAbstract {
public:
    static constexpr const char* LAST_CARD_PATH = "CardView/Holder/Vfx/LastCard/FrontSide";
    static constexpr int WIDTH = 152;
    static constexpr int HEIGHT = 217;
    // The capture's depth buffer: kept for its name, meaningless in 2D.
    static constexpr int DEPTH = 24;

    void Init(engine::Ref<engine::ClipPlayer> clipPlayer) override;
    engine::Task<void> DoAnimation(
        std::shared_ptr<GondelThrowCardAnimationData> animationData) override;

    // The card's object and its warp image; false, with an Error line naming
    // what is missing, without either.
    bool InitSourceObjAndEndImage();
    // The camera, the copy and the capture, with the captured face on the
    // warp image; the capture objects are destroyed and the texture
    // detached on every path. Completes at once.
    engine::Task<void> MakeACapture();
    // "CaptureObject" with its orthographic camera and "CanvasObject"
    // drawing through it. Completes at once.
    engine::Task<void> CreatCaptureCameraAndCanvas();
    // A copy of the card under "CanvasObject" showing only "Card_Front",
    // filling the camera's view. Completes at once.
    engine::Task<void> DuplicateObjectForCapture(engine::GameObject* source);
    // The camera drawn once into the texture and read back as a sprite of
    // the whole texture with pivot (0, 0), which owns the pixels; null when
    // nothing could be captured (Debug for a renderer that draws nothing,
    // Error otherwise).
    std::shared_ptr<engine::Sprite> CaptureScreen();

    engine::Ref<engine::ClipPlayer> animation;
    // The record of the running throw. Not owned: the record owns this
    // throw object, and owning it back would keep both alive for ever.
    std::weak_ptr<GondelThrowCardAnimationData> aData;
    engine::Ref<engine::Camera> camera;
    engine::Ref<engine::GameObject> captureObject;
    engine::Ref<engine::WarpImage> endImage;
    engine::Ref<engine::GameObject> sourceObject;

private:
    void DestroyCapture();

    engine::Ref<engine::GameObject> m_canvasObject;
    engine::Ref<engine::GameObject> m_copy;
};
