#pragma once

#include <memory>
#include <string>

#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"
#include "ui/PopupView.h"

namespace engine {
class Button;
class Image;
class Sprite;
class Text;
}  // namespace engine

// The popup "CompletedScreen": a completed set or the completed album with
// its coins prize and a collect button. Collecting claims the prize; every
// close, after a claim or by the player, shows the album popup's next queued
// entry.
class AlbumCompletedScreenView : public PopupView {
public:
    static constexpr const char* SET_TITLE_TEXT = "Set Complete";
    static constexpr const char* ALBUM_TITLE_TEXT = "Album Complete";
    static constexpr const char* SET_PRIZES_TITLE_TEXT = "Set Prize";
    static constexpr const char* ALBUM_PRIZES_TITLE_TEXT = "Album Prize";

    // One completed entry: for a set its ClientAssetIndex, its ID and true;
    // for the album 0, its Id and false; and the prize's coins.
    void Init(int32_t orderId, int32_t id, bool isSet, int64_t prize);
    void InitView(const std::string& titleText, const std::string& prizeTitle,
                  const std::string& prizeValue, std::shared_ptr<const engine::Sprite> icon);
    // Disables the button, then claims the set or the album (not awaited).
    void ButtonCollectClicked(int32_t id);
    // Finishes at once.
    engine::Task<void> RunComet();
    // The base close, then the album popup's next queued entry.
    void CloseButtonPressed() override;

    // Template fields.
    engine::Ref<engine::Text> title;
    engine::Ref<engine::Text> prizeTitleText;
    engine::Ref<engine::Text> prizeValueText;
    engine::Ref<engine::Image> itemIcon;
    engine::Ref<engine::Button> collectButton;
    // The close ("X"), bound when enabled; may be unset.
    engine::Ref<engine::Button> closeButton;

protected:
    void Enabled() override;

private:
    bool isSetView = false;
};
