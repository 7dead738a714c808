/*
 * Exercises the localisation controller without contacting the content host: a test prepares the
 * cache folder, the stored language, the device culture or an extra source, calls the controller
 * and reads the result through Translate, Updates, Stored and the log. The controller, the
 * language sources and the preference store are all reached through static accessors, so they are
 * shared state, and loops over several cases reset what the previous case left behind. The closing
 * tests leave the controller's own calls for the label component, a template that carries it, and
 * the function that cleans download addresses.
 */
#include <gtest/gtest.h>

#include "LocalisationFixture.h"
#include "engine/RegisterEngineTypes.h"
#include "engine/core/GameObject.h"
#include "engine/data/DataTemplate.h"
#include "engine/data/Types.h"
#include "engine/localisation/LocalizationManager.h"
#include "engine/storage/Prefs.h"
#include "engine/ui/Text.h"
#include "platform/localisation/QuarloLocalizationCsvFileManager.h"
#include "platform/localisation/QuarloLocalize.h"
#include "platform/localisation/RegisterLocalisationTypes.h"
#include "platform/locator/QO.h"

namespace {

class LocalizationControllerTest : public LocalisationFixture {
protected:
    // The map is written exactly as given, valid or not. A translation file is written only when a
    // name is passed, so a test can also cache a map whose file does not exist.
    void WriteCache(const std::string& map, const std::string& name = "",
                    const std::string& csv = "") {
        // The fixture's SetUp makes only the content folder, and a test may write the cache before
        // any load, so the folder is made here first.
        ASSERT_TRUE(engine::Files::CreateDirectories(CacheDir()));
        ASSERT_TRUE(engine::Files::WriteText(MapFile(), map));
        if (!name.empty()) {
            ASSERT_TRUE(engine::Files::WriteText(CacheDir() / name, csv));
        }
    }
    // The default tells "nothing stored" apart from a stored empty name.
    std::string Stored() { return engine::Prefs::Store().GetString("LastKnownLang", "<none>"); }
};

TEST_F(LocalizationControllerTest, InitializeMakesOneControllerBehindTheLocator) {
    QuarloLocalizationController* first = QuarloLocalizationController::Instance();
    ASSERT_NE(first, nullptr);
    // Every argument differs from what the fixture passed. RunTermValidation still being false
    // below shows that a second call neither replaces the controller nor changes its settings.
    QuarloLocalizationControllerCsv::Initialize("other", "other", true);
    EXPECT_EQ(QuarloLocalizationController::Instance(), first);
    EXPECT_EQ(QO::C().Localization(), first);
    EXPECT_FALSE(Controller().RunTermValidation());
}

TEST_F(LocalizationControllerTest, AnEmptyOrMissingCacheMapChangesNothing) {
    for (const char* map : {"", "[]"}) {
        SCOPED_TRACE(map);
        // The empty string stands for no map file at all. It comes first on purpose: on that pass
        // nothing has made the cache folder, so the check at the end of the loop shows that the
        // load makes it itself.
        if (*map != '\0')
            WriteCache(map);
        Controller().LoadLocalizationFromCache();
        EXPECT_EQ(Updates(), 0);
        // The list is unset here, not empty; callers have to handle a controller without a
        // language list.
        EXPECT_FALSE(Controller().Languages().has_value());
        EXPECT_TRUE(engine::Files::Exists(CacheDir()));
    }
}

TEST_F(LocalizationControllerTest, TheCacheIsLaidOverTheShippedSources) {
    // The map says v3/Lobby.csv while the file lies directly in the cache folder, because only the
    // last part of the path is used to find it.
    WriteCache(R"([{"cId":2,"fPh":"v3/Lobby.csv"}])", "Lobby.csv",
               "Key,English [en],German [de]\nLobby/Play,Play cached,Spielen cached\n");
    Controller().LoadLocalizationFromCache();

    EXPECT_EQ(Updates(), 1);
    EXPECT_EQ(Translate("Lobby/Play"), "Play cached");
    EXPECT_EQ(Translate("Lobby/Shop"), "");  // replaced: the cached file has no such term
    EXPECT_EQ(Translate("General/Ok"), "OK");
    // The cached file has no Hebrew column, yet Hebrew stays in the list: the languages come from
    // all sources together, not from the replaced one.
    EXPECT_EQ(Controller().Languages(), (std::vector<std::string>{"English", "German", "Hebrew"}));

    // Each load starts again from the shipped sources; a file that cannot be
    // read is skipped.
    ExpectErrors({"ReadFromLocalizationFile - Caught exception"});
    // This map no longer names category 2, and the General.csv it does name was never written.
    // Lobby/Shop can therefore only come back if the earlier replacement of the Lobby source is
    // undone by the new load.
    ASSERT_TRUE(engine::Files::WriteText(MapFile(), R"([{"cId":1,"fPh":"General.csv"}])"));
    Controller().LoadLocalizationFromCache();
    EXPECT_EQ(Translate("Lobby/Shop"), "Shop");
}

// A cached map the app cannot use in full is read without its bad entries, so
// a bad map from one update never fails this or any later start.
TEST_F(LocalizationControllerTest, BadCachedMapsLeaveTheShippedTexts) {
    const std::vector<std::pair<const char*, const char*>> cases = {
        {"not JSON", "{oops"},
        {"not an array", R"({"cId":2,"fPh":"Lobby.csv"})"},
        {"unknown category", R"([{"cId":42,"fPh":"Lobby.csv"}])"},
        {"dot dot", R"([{"cId":2,"fPh":"v1/.."}])"},
        {"the map itself", R"([{"cId":2,"fPh":"x/LocalizationFilePaths.json"}])"},
        {"drive", R"([{"cId":2,"fPh":"C:"}])"},
    };
    for (const auto& [name, map] : cases) {
        SCOPED_TRACE(name);
        // A readable Lobby.csv is in the cache on each pass. For the maps that name it, the
        // shipped "Play" thus means the entry was refused, not that its file was missing.
        WriteCache(map, "Lobby.csv", "Key,English [en]\nLobby/Play,Play cached\n");
        ResetUpdates();
        Controller().LoadLocalizationFromCache();
        EXPECT_EQ(Translate("Lobby/Play"), "Play");
        // A map left without a single usable entry counts like an empty one and raises no update.
        EXPECT_EQ(Updates(), 0);
    }
    // A repeated category keeps its first entry.
    WriteCache(R"([{"cId":2,"fPh":"Lobby.csv"},{"cId":2,"fPh":"Other.csv"}])", "Lobby.csv",
               "Key,English [en]\nLobby/Play,Play cached\n");
    // Other.csv does not exist, so taking the second entry instead of the first would leave the
    // shipped "Play".
    Controller().LoadLocalizationFromCache();
    EXPECT_EQ(Translate("Lobby/Play"), "Play cached");
    EXPECT_TRUE(Logged("repeated category"));
}

TEST_F(LocalizationControllerTest, ChangeLanguageSetsStoresAndRaisesTheUpdate) {
    // No cache load comes first: changing the language works on the shipped sources alone.
    Controller().ChangeLanguage("German");
    EXPECT_EQ(Controller().CurrentLanguage(), "German");
    EXPECT_EQ(Stored(), "German");
    EXPECT_EQ(Updates(), 1);
    EXPECT_TRUE(Logged("Language update: The application language is now set to 'German'."));
    EXPECT_EQ(Translate("Lobby/Play"), "Spielen");
    EXPECT_FALSE(Controller().IsRTL());
}

TEST_F(LocalizationControllerTest, EnglishIsTheFallbackAndAMissingTermIsEmpty) {
    // The row ends in a comma, so its German cell is present but empty. An empty cell counts as no
    // translation and falls back to English just as a missing one does.
    engine::LocalizationManager::AddSource()->ImportCSV(
        "", "Key,English [en],German [de]\nOnly/English,Only English,\n",
        engine::CsvImportMode::Replace, ',');
    Controller().ChangeLanguage("German");
    EXPECT_EQ(Translate("Only/English"), "Only English");
    EXPECT_EQ(Translate("No/Such/Term"), "");
    // No source has this language. The change does not fail, and lookups fall back to English.
    Controller().ChangeLanguage("Klingon");
    EXPECT_EQ(Translate("Lobby/Play"), "Play");
}

TEST_F(LocalizationControllerTest, RightToLeftTranslationsComeInDisplayOrder) {
    // "שלב 12" (level 12) in logical order.
    engine::LocalizationManager::AddSource()->ImportCSV(
        "", "Key,English [en],Hebrew [he]\nLevel,Level 12,\xD7\xA9\xD7\x9C\xD7\x91 12\n",
        engine::CsvImportMode::Replace, ',');
    Controller().ChangeLanguage("Hebrew");
    EXPECT_TRUE(Controller().IsRTL());
    // The three letters come out reversed and the number moves to the front, but its digits keep
    // their order: "12", not "21".
    EXPECT_EQ(Translate("Level"), "12 \xD7\x91\xD7\x9C\xD7\xA9");
    Controller().ChangeLanguage("English");
    EXPECT_EQ(Translate("Level"), "Level 12");
}

TEST_F(LocalizationControllerTest, ALanguageIndexOutsideTheLanguagesUsesTheCurrentOne) {
    ExpectErrors({"ReadFromLocalizationFile - Caught exception"});
    Controller().ChangeLanguage("German");
    // Without a load there is no language list yet, so even index 0 is out of range and the
    // current German is used.
    EXPECT_EQ(Controller().GetTranslation("Lobby/Play", 0), "Spielen");  // before the first load
    EXPECT_TRUE(Logged("no language at index 0"));

    // Picker.csv is never written, which causes the expected error. The load still fills the
    // language list, and that is all the indices below need.
    WriteCache(R"([{"cId":9,"fPh":"Picker.csv"}])");
    Controller().LoadLocalizationFromCache();
    EXPECT_EQ(Controller().GetTranslation("Lobby/Play", 0), "Play");
    EXPECT_EQ(Controller().GetTranslation("Lobby/Play", 1), "Spielen");
    // With three languages the valid indices are 0 to 2, so 3 is the first one past the end.
    EXPECT_EQ(Controller().GetTranslation("Lobby/Play", 3), "Spielen");
    EXPECT_EQ(Controller().GetTranslation("Lobby/Play", -1), "Spielen");
}

TEST_F(LocalizationControllerTest, TheStartLanguageFollowsStoredCultureAndCatalogue) {
    // Languages of the app here: the shipped English, German and Hebrew, and
    // a source with languages named as some systems report them.
    engine::LocalizationManager::AddSource()->ImportCSV("", "Key,fr,fil,ji\n",
                                                        engine::CsvImportMode::Replace, ',');
    struct Case {
        const char* name;
        const char* stored;  // empty: nothing stored
        device::Language culture;
        const char* expected;
        // Part of the log line written by the step that settles the language.
        const char* lastStep;
    };
    // In the first two rows the culture would match a language too (fr, German), so they show that
    // the stored name wins, even one that no source has. The catalogue rows use names and codes
    // that match no language directly: iw leads to the shipped Hebrew, tl to fil and yi to ji.
    const std::vector<Case> cases = {
        {"stored", "German", {"French", "fr"}, "German", "Loading last known language"},
        {"unknown stored", "Elvish", {"German", "de"}, "Elvish", "Loading last known language"},
        {"display name", "", {"German", "de"}, "German", "Trying to load by culture display name"},
        {"two-letter code",
         "",
         {"Francais", "fr"},
         "fr",
         "Trying to load by culture two letter ISO"},
        {"catalogue name", "", {"Ivrit", "iw"}, "Hebrew", "Trying to load by key"},
        {"catalogue code", "", {"Tagalog", "tl"}, "fil", "Trying to load by code"},
        {"catalogue alternative code", "", {"Yidish", "yi"}, "ji", "Trying to load by google code"},
        {"nothing matches",
         "",
         {"Klingon", "tlh"},
         "English",
         "Could not load any system language, defaulting to English"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // SetToLastKnownLanguage stores whatever it picks, so without this the next case would
        // find the previous result and never look at the culture.
        engine::Prefs::Store().DeleteKey("LastKnownLang");
        if (*c.stored != '\0')
            engine::Prefs::Store().SetString("LastKnownLang", c.stored);
        device.SetSystemLanguage(c.culture);
        // Both stored cases expect the same line; an old one must not satisfy the later case.
        Logs().Clear();

        Controller().SetToLastKnownLanguage();

        EXPECT_EQ(Controller().CurrentLanguage(), c.expected);
        // A language found through the culture, or the English default, is stored as well, so the
        // next call takes it as the last known one.
        EXPECT_EQ(Stored(), c.expected);
        EXPECT_TRUE(Logged(c.lastStep));
    }
}

TEST_F(LocalizationControllerTest, QuarloLocalizeFollowsTheLanguageWhileEnabled) {
    auto* go = engine::GameObject::Create("Label", nullptr, true);
    auto& text = go->AddComponent<engine::Text>();
    auto& localize = go->AddComponent<QuarloLocalize>();
    localize.SetTermKey("Lobby/Play");
    // No language change has happened yet, so this first text comes from the component starting up
    // and not from an update.
    Step();
    EXPECT_EQ(text.GetText(), "Play");

    Controller().ChangeLanguage("German");
    // No step comes between the change and the check: the label is rewritten within ChangeLanguage
    // itself.
    EXPECT_EQ(text.GetText(), "Spielen");

    localize.SetEnabled(false);
    Controller().ChangeLanguage("Hebrew");
    EXPECT_EQ(text.GetText(), "Spielen");
    EXPECT_FALSE(text.RightToLeft());  // translations come in display order, never flagged

    localize.SetEnabled(true);
    Controller().ChangeLanguage("English");
    EXPECT_EQ(text.GetText(), "Play");
}

TEST_F(LocalizationControllerTest, ATemplateCarriesALocalisedTextThatFollowsTheLanguage) {
    // The template names its component types as strings, so both sets of types are registered
    // before it is parsed and instantiated.
    engine::RegisterEngineTypes(engine::Types::Global());
    RegisterLocalisationTypes(engine::Types::Global());
    auto parsed = engine::DataTemplate::Parse(R"({"format": "gondel-template/1", "root": {
        "name": "Label", "components": [
          {"type": "engine.Text"},
          {"type": "QuarloLocalize", "fields": {"termKey": "Lobby/Play"}}]}})",
                                              "label.tpl.json");
    ASSERT_NE(parsed, nullptr);
    engine::GameObject* label = engine::Instantiate(*parsed, nullptr);
    ASSERT_NE(label, nullptr);
    // The field is already set when Instantiate returns, before the first frame uses it.
    EXPECT_EQ(label->GetComponent<QuarloLocalize>()->TermKey(), "Lobby/Play");
    Step();
    auto* text = label->GetComponent<engine::Text>();
    EXPECT_EQ(text->GetText(), "Play");
    Controller().ChangeLanguage("German");
    EXPECT_EQ(text->GetText(), "Spielen");
}

TEST(SanitizePathTest, KeepsTheSchemeAndMakesSingleSlashes) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"http://cdn.example//loc//General.csv", "http://cdn.example/loc/General.csv"},
        {"https://cdn.example/loc/General.csv", "https://cdn.example/loc/General.csv"},
        {"https://cdn.example\\v1//General.csv", "https://cdn.example/v1/General.csv"},
        // "//" goes first, so a backslash next to a slash leaves two.
        {"https://cdn.example\\/v1", "https://cdn.example//v1"},
        {"cdn.example//v1/General.csv", "https://cdn.example/v1/General.csv"},
        {"http://cdn.example\\\\v1\\General.csv", "http://cdn.example//v1/General.csv"},
        {"http://a///b", "http://a//b"},
        // A scheme counts only at the start.
        {"cdn.example/http://x", "https://cdn.example/http:/x"},
    };
    for (const auto& [input, expected] : cases)
        EXPECT_EQ(QuarloLocalizationCsvFileManager::SanitizePath(input), expected) << input;
}

}  // namespace
