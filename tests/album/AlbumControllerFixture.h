#pragma once

// The album controller and its popups against the fake album server: the
// real popups manager on the shipped global canvas, the shipped album
// templates and pictures, the player signed in before the controller is made.
#include <filesystem>
#include <string>

#include "album/AlbumFixture.h"
#include "album/RegisterAlbumTypes.h"
#include "album/controller/QuarloCollectiblesController.h"
#include "album/views/AlbumMainView.h"
#include "album/views/RegisterAlbumViewTypes.h"
#include "engine/assets/Assets.h"
#include "engine/core/GameObject.h"
#include "engine/core/Templates.h"
#include "engine/data/DataTemplate.h"
#include "engine/data/Types.h"
#include "engine/storage/Paths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "platform/widgets/RegisterWidgetTypes.h"
#include "ui/GlobalUIView.h"
#include "ui/MessagePopupView.h"
#include "ui/QuarloPopupsManager.h"
#include "ui/RegisterUiBaseTypes.h"

class AlbumControllerFixture : public AlbumFixture {
protected:
    void SetUp() override {
        AlbumFixture::SetUp();
        if (HasFatalFailure())
            return;
        RegisterWidgetTypes(engine::Types::Global());
        RegisterUiBaseTypes(engine::Types::Global());
        RegisterAlbumTypes(engine::Types::Global());
        RegisterAlbumViewTypes(engine::Types::Global());
        const std::filesystem::path assets = AssetsFolder();
        ASSERT_FALSE(assets.empty());
        engine::Paths::SetReadOnlyAssets(assets);
        engine::Assets::ReadCatalog();
        auto canvas = engine::DataTemplate::LoadFile(
            (assets / "templates/ui/GlobalCanvas.tpl.json").string());
        ASSERT_TRUE(canvas);
        globalCanvas = canvas->Instantiate(nullptr);
        ASSERT_NE(globalCanvas, nullptr);
        ASSERT_TRUE(PumpUntil(
            [] {
                return GlobalUIView::Instance() != nullptr && GlobalUIView::Instance()->IsLoaded();
            },
            std::chrono::seconds(10)));
        popups = QuarloPopupsManager::Instance();
        ASSERT_NE(popups, nullptr);
    }

    static std::filesystem::path ShippedAssets() {
        return std::filesystem::path(GONDEL_SOURCE_DIR) / "assets";
    }
    // The read-only assets folder of the test's world; the shipped one.
    virtual std::filesystem::path AssetsFolder() { return ShippedAssets(); }

    // The controller, made now (its login hook runs at once) and its list
    // fetched.
    QuarloCollectiblesController& Controller() {
        QuarloCollectiblesController& controller = QuarloCollectiblesController::Instance();
        EXPECT_TRUE(
            PumpUntil([&] { return controller.AlbumsListArrived(); }, std::chrono::seconds(10)));
        return controller;
    }
    // Lets posted answers and popup animations run.
    void Settle(int frames = 30) {
        for (int i = 0; i < frames; ++i)
            PumpUntil([] { return false; }, std::chrono::milliseconds(2));
    }

    // The sample's data with no set completed, so that no completed screen
    // covers the album.
    static engine::Json NothingCompleted() {
        engine::Json data = FakeAlbumServer::SampleAlbumData();
        for (engine::Json& set : data["cSDa"])
            set["sTe"] = "I";
        return data;
    }
    // The album opened over the server's data; its popup, or null.
    AlbumMainView* OpenAlbum(const engine::Json& data) {
        album.SetAnswer(FakeAlbumServer::GET_DATA, data);
        QuarloCollectiblesController& controller = Controller();
        Await(controller.ShowAlbum(QuarloPopupAddMode::AddToQueueEnd));
        Settle();
        return Album();
    }

    std::string TopPopup() const { return popups->ShownPopups() ? popups->GetTopPopupName() : ""; }
    AlbumMainView* Album() const {
        for (engine::GameObject* popup : popups->Queue())
            if (auto* view = popup->GetComponent<AlbumMainView>())
                return view;
        return nullptr;
    }
    std::string TopMessage() const {
        if (!popups->ShownPopups())
            return "";
        auto* message = popups->Queue().front()->GetComponent<MessagePopupView>();
        return message != nullptr && message->message ? message->message->GetText() : "";
    }
    // Warn lines after the fixture's own (its environments lack the socket
    // tuning, which the configuration reports).
    std::size_t WarnLines() {
        std::size_t count = 0;
        for (const auto& line : Logs().Lines())
            if (line.type == engine::LogType::Warning &&
                line.message.find("Socket tuning") == std::string::npos)
                ++count;
        return count;
    }
    std::size_t Sent(const char* command) const { return album.Received(command).size(); }

    engine::TemplateRegistrationScope m_templates;
    engine::GameObject* globalCanvas = nullptr;
    QuarloPopupsManager* popups = nullptr;
};
