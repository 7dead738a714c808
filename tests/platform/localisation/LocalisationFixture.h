#pragma once

#include <filesystem>
#include <initializer_list>
#include <string>
#include <vector>

#include "engine/storage/Files.h"
#include "engine/storage/Paths.h"
#include "platform/localisation/QuarloLocalizationControllerCsv.h"
#include "support/fake_server/FakeServerFixture.h"

// The app's shipped language sources (assets/), the fake game server on
// loopback answering "getTranslations", and a content host served from a
// folder of the test's own under "/cdn". The controller is made on the
// server's hosts; Updates() counts the language updates it raised.
class LocalisationFixture : public FakeServerFixture {
protected:
    void SetUp() override {
        FakeServerFixture::SetUp();
        engine::Paths::SetReadOnlyAssets(GONDEL_SOURCE_DIR "/assets");
        ASSERT_TRUE(engine::Files::CreateDirectories(ContentDir()));
        peer.ServeFolder("/cdn", ContentDir());
        QuarloLocalizationControllerCsv::Initialize(peer.BaseUrl() + "/cdn", peer.BaseUrl(), false);
        Controller().OnLanguageChanged.Add([this] { ++m_updates; });
    }

    QuarloLocalizationControllerCsv& Controller() {
        return static_cast<QuarloLocalizationControllerCsv&>(
            *QuarloLocalizationController::Instance());
    }

    std::filesystem::path ContentDir() const { return PersistentDir() / "content"; }
    std::filesystem::path CacheDir() const { return PersistentDir() / "Localization"; }
    std::filesystem::path MapFile() const { return CacheDir() / "LocalizationFilePaths.json"; }

    // A translation file on the content host: one term with its English and
    // German texts.
    void PutContent(const std::string& path, const std::string& term, const std::string& english,
                    const std::string& german = "") {
        const auto file = ContentDir() / path;
        ASSERT_TRUE(engine::Files::CreateDirectories(file.parent_path()));
        ASSERT_TRUE(engine::Files::WriteText(file, "Key,Type,Desc,English [en],German [de]\n" +
                                                       term + ",Text,," + english + "," + german +
                                                       "\n"));
    }

    // What "getTranslations" answers from now on.
    void AnswerTrs(engine::Json trs) {
        server.AnswerWith("getTranslations", FakeGameServer::Success({{"trs", std::move(trs)}}));
    }
    // A list of entries: always an array, also of one entry (a braced Json of
    // one value is that value under clang and an array of it under g++).
    void AnswerTrs(std::initializer_list<engine::Json> entries) {
        AnswerTrs(engine::Json(std::vector<engine::Json>(entries)));
    }
    static engine::Json Entry(int id, const std::string& path) {
        return {{"cId", id}, {"fPh", path}};
    }

    void Update() { Await(Controller().UpdateLocalizationFromRemote()); }

    // The GET requests the content host received, in order.
    std::vector<std::string> Downloads() const {
        std::vector<std::string> paths;
        for (const auto& request : peer.Requests()) {
            if (request.method == "GET")
                paths.push_back(request.path);
        }
        return paths;
    }

    std::string Cached(const std::string& name) const {
        return engine::Files::ReadText(CacheDir() / name).value_or("<missing>");
    }
    std::string Translate(const std::string& key) { return Controller().GetTranslation(key); }

    int Updates() const { return m_updates; }
    void ResetUpdates() { m_updates = 0; }

private:
    int m_updates = 0;
};
