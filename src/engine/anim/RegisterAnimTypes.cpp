/*
 * Makes the animation types available by name to data and templates, and supplies the loaders for
 * animator controllers. RegisterAnimTypes describes enums, components and the ClipInfo struct to
 * the type registry, then hands over two functions that build a controller, one from a file on
 * disk and one from a bundle's bytes. Both end in the same parser and return an untyped shared
 * pointer, or null with a message in error.
 */
#include "engine/anim/RegisterAnimTypes.h"

#include <memory>
#include <span>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/anim/AnimatorController.h"
#include "engine/anim/AnimatorControllerParser.h"
#include "engine/anim/AnimatorUpdateMode.h"
#include "engine/anim/ClipInfo.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/anim/ClipWrapMode.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Bundles.h"
#include "engine/data/JsonText.h"
#include "engine/data/Types.h"

namespace engine {

namespace {

// The asset name and the JSON argument are not used; the file alone decides the result. A failed
// read returns with the error string that was handed to ReadFile, a failed parse with a message
// naming the file.
std::shared_ptr<void> LoadController(std::string_view, const std::filesystem::path& file,
                                     const nlohmann::json&, std::string& error) {
    std::optional<std::string> text = JsonText::ReadFile(file.string(), error);
    if (!text)
        return nullptr;
    std::shared_ptr<const AnimatorController> parsed =
        AnimatorControllerParser::Parse(*text, file.string());
    if (!parsed) {
        error = file.string() + " is not an animator controller";
        return nullptr;
    }
    // Held as the catalogue's untyped asset; every user reads it as const.
    return std::const_pointer_cast<AnimatorController>(parsed);
}

// A bundle's animator controller, read from its file's bytes.
std::shared_ptr<void> BuildCarriedController(std::span<const uint8_t> bytes,
                                             const std::string& source, std::string& error) {
    // The view covers the bytes in place with an explicit size, so no terminating zero is needed,
    // but the bytes must stay alive until Parse returns.
    std::shared_ptr<const AnimatorController> parsed = AnimatorControllerParser::Parse(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), source);
    if (!parsed) {
        // Unlike the message of LoadController, this one does not include the source name.
        error = "is not an animator controller";
        return nullptr;
    }
    // The cast shares ownership with parsed, and the controller is still destroyed as its real
    // type through the untyped pointer.
    return std::const_pointer_cast<AnimatorController>(parsed);
}

}  // namespace

// The strings are what data refers to, so renaming one breaks content that uses it, while the C++
// names can change freely.
void RegisterAnimTypes(Types& types) {
    types.Enum<AnimatorUpdateMode>("engine.AnimatorUpdateMode",
                                   {{"Normal", AnimatorUpdateMode::Normal},
                                    {"UnscaledTime", AnimatorUpdateMode::UnscaledTime}});
    types.Component<Animator>("engine.Animator")
        .Property("controller", &Animator::Controller, &Animator::SetController)
        .Property("updateMode", &Animator::UpdateMode, &Animator::SetUpdateMode)
        .Property("keepStateOnDisable", &Animator::KeepStateOnDisable,
                  &Animator::SetKeepStateOnDisable)
        .Method("SetTrigger",
                static_cast<void (Animator::*)(std::string_view)>(&Animator::SetTrigger))
        .Method("ResetTrigger",
                static_cast<void (Animator::*)(std::string_view)>(&Animator::ResetTrigger));

    types.Enum<ClipWrapMode>("engine.ClipWrapMode", {{"Once", ClipWrapMode::Once},
                                                     {"Loop", ClipWrapMode::Loop},
                                                     {"ClampForever", ClipWrapMode::ClampForever}});
    types.Struct<ClipInfo>("engine.ClipInfo")
        .Field("name", &ClipInfo::name)
        .Field("length", &ClipInfo::length)
        .Field("wrapMode", &ClipInfo::wrapMode)
        .Field("speed", &ClipInfo::speed);
    // Play and Stop are overloaded, so the casts at the end of this chain choose which one is
    // exposed: Play with a name, and the Stop that ends every clip.
    types.Component<ClipPlayer>("engine.ClipPlayer")
        .Property("clips", &ClipPlayer::Clips,
                  [](ClipPlayer& player, std::vector<ClipInfo> clips) {
                      // Adds to the clips already there and removes none, so an empty list changes
                      // nothing. A repeated name replaces the earlier clip in its place. ClipInfo
                      // has no events or tracks, so a clip from clipsFrom that is set again here
                      // loses them.
                      for (ClipInfo& clip : clips)
                          player.AddClip(std::move(clip));
                  })
        // The clips of an animator asset, with their events and tracks, so
        // that a clip player authored in a template moves its objects. It
        // reads back as none: once added, the clips are the player's own.
        .Property(
            "clipsFrom",
            [](const ClipPlayer&) { return std::shared_ptr<const AnimatorController>(); },
            [](ClipPlayer& player, std::shared_ptr<const AnimatorController> controller) {
                // A null controller is ignored. AddClip copies what it needs, so the player does
                // not keep the controller alive; clips added this way start with speed 1.
                if (controller)
                    for (const AnimationClip& clip : controller->clips)
                        player.AddClip(clip);
            })
        .Property("defaultClip", &ClipPlayer::DefaultClip, &ClipPlayer::SetDefaultClip)
        .Property("playAutomatically", &ClipPlayer::PlayAutomatically,
                  &ClipPlayer::SetPlayAutomatically)
        .Method("Play", static_cast<bool (ClipPlayer::*)(std::string_view)>(&ClipPlayer::Play))
        .Method("Stop", static_cast<void (ClipPlayer::*)()>(&ClipPlayer::Stop));

    // Both routes use the same type name. The bundle one also passes the type_index, because the
    // shared_ptr<void> it returns does not tell its type.
    AssetCatalog::SetLoader(AnimatorController::TypeName, LoadController);
    Bundles::SetCarriedType(AnimatorController::TypeName,
                            std::type_index(typeid(AnimatorController)), BuildCarriedController);
}

}  // namespace engine
