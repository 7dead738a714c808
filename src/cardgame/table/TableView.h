#pragma once

#include <any>
#include <cstdint>
#include <memory>
#include <vector>

#include "cardgame/mvp/AbstractView.h"
#include "engine/core/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class Image;
class RectTransform;
class Sprite;
class Text;
}  // namespace engine

// The table's view: background, table id, the seats' anchors and the hidden
// cheats entry. The table presenter drives it through its plain operations;
// the generic view operations are not supported. Main thread only.
class TableView : public AbstractView {
public:
    // The popup the cheats entry opens.
    static constexpr const char* CHEATS_POPUP = "VoskInGameCheatsPopup";

    // Set in the table's template.
    engine::Ref<engine::Image> _backgroundImage;
    engine::Ref<engine::Image> _cheatsButtonImage;
    engine::Ref<engine::Text> _cheatsButtonText;
    std::vector<engine::Ref<engine::RectTransform>> _otherPlayerPosition;
    engine::Ref<engine::RectTransform> _playerPosition;
    engine::Ref<engine::Text> _tableIdText;

    // Not supported: each throws std::logic_error.
    void InitializeView(const std::any& context) override;
    void UpdateView(const std::any& obj) override;

    // The anchor of the index-th other seat; null past the end (or below 0).
    engine::RectTransform* GetOtherPlayerRectTransform(int32_t index) const;
    engine::RectTransform* PlayerPosition() const { return _playerPosition.Get(); }
    // Logs the three end-of-round lines at Debug and completes at once.
    virtual engine::Task<void> ResetViewEndRound();
    void SetTableIdText(int32_t tableId);
    void SetBackgroundImage(std::shared_ptr<const engine::Sprite> backgroundImage);

#ifdef GONDEL_DEV_TOOLS
    // Bound to the cheats area in the template. While the debug panel is
    // available, the fourth tap reveals the cheats button and the fifth and
    // later open the cheats popup; otherwise taps change nothing. Only in
    // development builds: the cheats change a live match on the server.
    void OpenCheatsMenu();
    int32_t CheatButtonAreaClicks() const {
        return _cheatButtonAreaClicks;
    }

protected:
    // Binds OpenCheatsMenu to the button of the cheats area (the object of
    // _cheatsButtonImage): in code, so that the template names no method a
    // build without the development tools lacks.
    void Created() override;

private:
    int32_t _cheatButtonAreaClicks = 0;
#endif
};
