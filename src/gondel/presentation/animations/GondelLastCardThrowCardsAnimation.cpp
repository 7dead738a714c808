/*
 * Gives the last card's warp image a picture taken of a copy of that card, then throws the card.
 * DoAnimation finds the card and its image, MakeACapture builds a camera and canvas, copies the
 * card under them and reads the picture back, and only then do the move, sound, clip and shake
 * start. The steps hand their results on through members, so their order matters. A missing card
 * or image ends the throw, while a capture that yields no sprite leaves it to run with the old
 * one.
 */
#include "gondel/presentation/animations/GondelLastCardThrowCardsAnimation.h"

#include <chrono>
#include <cstdint>
#include <cstring>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/assets/Texture.h"
#include "engine/core/Destroy.h"
#include "engine/core/RectTransform.h"
#include "engine/core/World.h"
#include "engine/data/Clone.h"
#include "engine/render/SdlRenderer.h"
#include "engine/tasks/Waits.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RenderTexture.h"
#include "gondel/flow/cards/GondelThrowCardAnimationData.h"
#include "gondel/presentation/animations/GondelThrowSteps.h"
#include "gondel/presentation/table/GondelCardPresenter.h"
#include "platform/audio/QuarloAudioController.h"
#include "platform/locator/QO.h"
#include "platform/logging/QuarloLogger.h"

void GondelLastCardThrowCardsAnimation::Init(engine::Ref<engine::ClipPlayer> clipPlayer) {
    animation = clipPlayer;
}

// Needs aData to be set. On true, sourceObject and endImage are both filled for MakeACapture; on
// false an Error has been logged.
bool GondelLastCardThrowCardsAnimation::InitSourceObjAndEndImage() {
    const std::shared_ptr<GondelThrowCardAnimationData> data = aData.lock();
    GondelCardPresenter* card = data ? data->gondelCardPresenter.Get() : nullptr;
    if (card == nullptr) {
        QuarloLogger::Error("The last-card throw has no card object to throw");
        return false;
    }
    sourceObject = engine::Ref<engine::GameObject>(&card->GameObject());
    engine::Transform* front = card->Transform().FindByPath(LAST_CARD_PATH);
    engine::WarpImage* image =
        front != nullptr ? front->GameObject().GetComponent<engine::WarpImage>() : nullptr;
    // A wrong path and an object without the component both end up here, which is why the message
    // covers the two cases.
    if (image == nullptr) {
        QuarloLogger::Error(std::string("The last card object is missing or its path is wrong: ") +
                            "no warp image at " + LAST_CARD_PATH + " under " +
                            card->GameObject().Name());
        return false;
    }
    endImage = engine::Ref<engine::WarpImage>(image);
    return true;
}

engine::Task<void> GondelLastCardThrowCardsAnimation::CreatCaptureCameraAndCanvas() {
    engine::GameObject* root = engine::GameObject::Create("CaptureObject");
    root->Transform().SetPosition({-100, 0, 0});
    captureObject = engine::Ref<engine::GameObject>(root);
    auto& view = root->AddComponent<engine::Camera>();
    view.SetOrthographic(true);
    view.SetDepth(-100);
    camera = engine::Ref<engine::Camera>(&view);
    // The canvas hangs under the root, and the card's copy under the canvas, so destroying the
    // root alone removes the whole rig.
    engine::GameObject* canvasObject =
        engine::GameObject::Create("CanvasObject", &root->Transform(), true);
    m_canvasObject = engine::Ref<engine::GameObject>(canvasObject);
    auto& canvas = canvasObject->AddComponent<engine::Canvas>();
    canvas.SetRenderMode(engine::RenderMode::ScreenSpaceCamera);
    canvas.SetWorldCamera(&view);
    co_return;
}

engine::Task<void> GondelLastCardThrowCardsAnimation::DuplicateObjectForCapture(
    engine::GameObject* source) {
    engine::GameObject* holder = m_canvasObject.Get();
    engine::GameObject* copy =
        holder != nullptr ? engine::Instantiate(source, &holder->Transform()) : nullptr;
    m_copy = engine::Ref<engine::GameObject>(copy);
    if (copy == nullptr)
        co_return;
    engine::Transform& placed = copy->Transform();
    // Clears the pose taken over from the source, so that a card turned or scaled at that moment
    // is still pictured straight.
    placed.SetRotation(engine::Quaternion::Identity());
    placed.SetLocalPosition(engine::Vector3::Zero());
    placed.SetLocalScale(engine::Vector3::One());
    // The camera's view has the screen's shape and the texture shows all of
    // it: the card is stretched over the view so that its face fills the
    // texture.
    engine::RectTransform* rect = copy->RectTransformOrNull();
    engine::RectTransform* view = holder->RectTransformOrNull();
    // The size test keeps the divisions from a zero width or height. A view of 1920 x 1080 and a
    // card of 200 x 300 give a scale of 9.6 by 3.6.
    if (rect != nullptr && view != nullptr && rect->Rect().width > 0 && rect->Rect().height > 0)
        placed.SetLocalScale({view->Rect().width / rect->Rect().width,
                              view->Rect().height / rect->Rect().height, 1});
    // The card's parts are found by position, as the children of the first child's first child. A
    // copy without that level is left with all its parts showing.
    engine::Transform* first = placed.ChildCount() > 0 ? placed.GetChild(0) : nullptr;
    engine::Transform* parts =
        first != nullptr && first->ChildCount() > 0 ? first->GetChild(0) : nullptr;
    if (parts == nullptr)
        co_return;
    // Hides every part but the front on the copy only; the real card keeps its parts as they are.
    for (int i = 0; i < parts->ChildCount(); ++i) {
        engine::GameObject& part = parts->GetChild(i)->GameObject();
        if (part.Name() != "Card_Front")
            part.SetActive(false);
    }
}

std::shared_ptr<engine::Sprite> GondelLastCardThrowCardsAnimation::CaptureScreen() {
    engine::Camera* view = camera.Get();
    if (view == nullptr)
        return nullptr;
    engine::Assets::UnloadUnused();
    auto target = std::make_shared<engine::RenderTexture>(WIDTH, HEIGHT);
    view->SetTargetTexture(target);
    // The cast gives null for any other kind of renderer. That counts as a run without drawing and
    // is logged as Debug, not as an Error.
    auto* renderer = dynamic_cast<engine::SdlRenderer*>(&engine::World::Current().GetRenderer());
    std::optional<engine::FrameImage> frame;
    if (renderer != nullptr)
        frame = renderer->Capture(target);
    // Detached before the checks below, so each of their early returns leaves the camera without
    // the texture.
    view->SetTargetTexture(nullptr);
    if (renderer == nullptr) {
        QuarloLogger::Debug("The last card's face is not captured: this run draws nothing");
        return nullptr;
    }
    // The texture below is declared as WIDTH x HEIGHT while its bytes are sized from the frame, so
    // a frame of another size would not fit it.
    if (!frame || frame->width != WIDTH || frame->height != HEIGHT) {
        QuarloLogger::Error(
            "The last card's face could not be captured; its warp image keeps "
            "its sprite");
        return nullptr;
    }
    // Four bytes per pixel in the order red, green, blue, alpha: pixel 2 fills bytes 8 to 11.
    std::vector<uint8_t> bytes(frame->pixels.size() * 4);
    for (std::size_t i = 0; i < frame->pixels.size(); ++i) {
        const engine::FrameImage::Pixel& p = frame->pixels[i];
        bytes[i * 4] = p.r;
        bytes[i * 4 + 1] = p.g;
        bytes[i * 4 + 2] = p.b;
        bytes[i * 4 + 3] = p.a;
    }
    auto texture = std::make_shared<const engine::Texture>(
        WIDTH, HEIGHT, engine::TextureFormat::RGBA32, std::move(bytes));
    return engine::Sprite::Create(texture, engine::Rect(0, 0, WIDTH, HEIGHT), {0, 0});
}

// Both refs are tested because this can run when the rig was only partly built.
void GondelLastCardThrowCardsAnimation::DestroyCapture() {
    if (engine::Camera* view = camera.Get())
        view->SetTargetTexture(nullptr);
    if (engine::GameObject* root = captureObject.Get())
        engine::Destroy(root);
}

engine::Task<void> GondelLastCardThrowCardsAnimation::MakeACapture() {
    // Whatever happens below, the camera and its copy go at the end of
    // this frame.
    struct Cleanup {
        GondelLastCardThrowCardsAnimation& self;
        // As a local of the coroutine it lives across the awaits below, and its destructor also
        // runs on the early co_return and on an exception.
        ~Cleanup() { self.DestroyCapture(); }
    } cleanup{*this};
    co_await CreatCaptureCameraAndCanvas();
    co_await DuplicateObjectForCapture(sourceObject.Get());
    // Empty when the canvas object is gone or the copying gave nothing.
    if (!m_copy) {
        QuarloLogger::Error(
            "The last card could not be copied for its capture; its warp image "
            "keeps its sprite");
        co_return;
    }
    std::shared_ptr<engine::Sprite> sprite = CaptureScreen();
    engine::WarpImage* image = endImage.Get();
    // The image is fetched from its ref only now, after the awaits, and tested again in case it
    // has gone meanwhile.
    if (sprite && image != nullptr)
        image->SetSprite(sprite);
}

engine::Task<void> GondelLastCardThrowCardsAnimation::DoAnimation(
    std::shared_ptr<GondelThrowCardAnimationData> animationData) {
    // Comes first because InitSourceObjAndEndImage reads the record through this weak pointer; the
    // parameter keeps the record alive for the whole coroutine.
    aData = animationData;
    if (!InitSourceObjAndEndImage())
        co_return;
    // The record may be dereferenced without a test: a null one has already made
    // InitSourceObjAndEndImage return false.
    GondelThrowSteps steps(*animationData, true, false);
    // The record's cardShadowScale serves here as the delay of the shake, not as a scale.
    const float shakeDelay = animationData->cardShadowScale;
    // Awaited before the card is moved, so the new sprite, if there is one, is in place when the
    // flight starts.
    co_await MakeACapture();
    steps.StopCardTweens();
    steps.MoveIntoSlot();
    if (QuarloAudioController* audio = QO::C().Audio())
        audio->PlaySound("LastCardFlight");
    const int32_t effect = steps.EffectMilliseconds(animation.Get());
    steps.PlayEffect(animation.Get());
    constexpr float kShakeSeconds = 0.3f;
    constexpr float kShakeStrength = 50;
    steps.Shake(shakeDelay, kShakeSeconds, kShakeStrength);
    // The effect clip's length alone decides the end: EndShake is called then, whether or not the
    // shake's delay and its 0.3 s have passed.
    co_await engine::Delay(std::chrono::milliseconds(effect));
    steps.EndShake();
}
