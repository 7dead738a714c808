/*
 * Checks the way of a translation from CSV text to the string a caller gets: fields are parsed and
 * written, tables imported and exported, languages found by name or code, right-to-left text
 * reordered, and several sources searched through the manager. The lower layers work on text held
 * in memory, while the manager's tests write tables and a catalogue to disk and expect the manager
 * to find them by label. One table is shared by several import tests and by the first shipped
 * source, so a change to its columns or rows shifts indexes and counts expected in many places.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Assets.h"
#include "engine/localisation/Csv.h"
#include "engine/localisation/LanguageCatalogue.h"
#include "engine/localisation/LanguageSourceData.h"
#include "engine/localisation/LocalizationManager.h"
#include "engine/localisation/RightToLeftText.h"
#include "engine/storage/Files.h"
#include "support/EngineFixture.h"

using engine::CsvImportMode;
using engine::LanguageSourceData;
using engine::LocalizationManager;

namespace {

// Languages are numbered from the column after Desc: English 0, German 1, Hebrew 2, with the $
// marking Hebrew as disabled. Play has all three texts. Quote has doubled quotes, a line break
// inside a quoted cell and an empty Hebrew cell, so the special cases of parsing and importing
// meet in two rows.
const char* const kTable =
    "Key,Type,Desc,English [en],German [de],$Hebrew [he]\n"
    "Play,Text,,Play,Spielen,\xD7\xA9\xD7\x97\xD7\xA7\n"
    "Quote,Text,\"says \"\"hi\"\"\",\"Hello, \"\"friend\"\"\",\"Zwei\nZeilen\",\n";

}  // namespace

TEST(CsvTest, QuotedFieldsKeepSeparatorsQuotesAndLineBreaks) {
    // The byte order mark must not end up in the first field. It is a literal of its own because a
    // hex escape takes in every hex digit that follows, and the a after it is one. The rows end in
    // CRLF and LF by turns, and the last line end adds no empty row. Quotes count as quoting only
    // at the start of a field, so those in say "hi" stay as they are.
    const auto rows = engine::Csv::Parse(
        "\xEF\xBB\xBF"
        "a,\"b,c\",\"d \"\"e\"\"\"\r\n\"f\ng\",,h\nsay \"hi\",\"\"\n",
        ',');
    const std::vector<std::vector<std::string>> expected = {
        {"a", "b,c", "d \"e\""}, {"f\ng", "", "h"}, {"say \"hi\"", ""}};
    EXPECT_EQ(rows, expected);
}

TEST(CsvTest, AppendFieldQuotesOnlyWhatNeedsIt) {
    // A comma, a quote, a line break or a leading blank makes the field quoted, and a quote inside
    // is doubled. The empty field stays empty rather than becoming a pair of quotes.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"plain", "plain"},
        {"a,b", "\"a,b\""},
        {"say \"x\"", "\"say \"\"x\"\"\""},
        {"two\nlines", "\"two\nlines\""},
        {" padded", "\" padded\""},
        {"", ""},
    };
    for (const auto& [field, written] : cases) {
        std::string out;
        engine::Csv::AppendField(out, field, ',');
        EXPECT_EQ(out, written) << field;
        // The added ",x" gives even the empty field a row with something in it, so both front()
        // calls have an element to return.
        EXPECT_EQ(engine::Csv::Parse(out + ",x", ',').front().front(), field) << field;
    }
}

TEST(LanguageSourceDataTest, ImportReadsLanguagesTermsAndDisabledColumns) {
    LanguageSourceData source;
    ASSERT_TRUE(source.ImportCSV("", kTable, CsvImportMode::Replace, ','));
    // Has to hold before the lines below index into the languages.
    ASSERT_EQ(source.Languages().size(), 3u);
    EXPECT_EQ(source.Languages()[1].Name, "German");
    EXPECT_EQ(source.Languages()[1].Code, "de");
    EXPECT_FALSE(source.Languages()[2].Enabled);
    // The disabled Hebrew column keeps its index 2 but is left out of the list of names.
    EXPECT_EQ(source.GetLanguages(), (std::vector<std::string>{"English", "German"}));
    EXPECT_EQ(source.TermCount(), 2u);
    EXPECT_EQ(*source.GetTranslation("Quote", 0), "Hello, \"friend\"");
    EXPECT_EQ(*source.GetTranslation("Quote", 1), "Zwei\nZeilen");
    EXPECT_EQ(source.GetTranslation("Quote", 2), nullptr);  // empty cell
    EXPECT_EQ(source.GetTranslation("Missing", 0), nullptr);
}

TEST(LanguageSourceDataTest, ExportReadsBackEqual) {
    LanguageSourceData source;
    ASSERT_TRUE(source.ImportCSV("", kTable, CsvImportMode::Replace, ','));
    const std::string exported = source.ExportCSV("", ',');
    LanguageSourceData again;
    ASSERT_TRUE(again.ImportCSV("", exported, CsvImportMode::Replace, ','));
    // Two exports are compared with each other and not with kTable, so the test asks for a stable
    // round trip and not for the exact layout of the input.
    EXPECT_EQ(again.ExportCSV("", ','), exported);
    EXPECT_EQ(again.Languages().size(), source.Languages().size());
    EXPECT_FALSE(again.Languages()[2].Enabled);
    for (const char* term : {"Play", "Quote"}) {
        for (int language = 0; language < 3; ++language) {
            const std::string* a = source.GetTranslation(term, language);
            const std::string* b = again.GetTranslation(term, language);
            // Quote has no Hebrew text, and that gap has to come back as null and not as an empty
            // string. The assertion also guards the dereference of b below.
            ASSERT_EQ(a == nullptr, b == nullptr) << term << language;
            if (a) {
                EXPECT_EQ(*a, *b);
            }
        }
    }
}

TEST(LanguageSourceDataTest, ReplaceDropsOldTermsWhileMergeKeepsThemAndFillsOnlyGivenCells) {
    LanguageSourceData replaced;
    ASSERT_TRUE(replaced.ImportCSV("", kTable, CsvImportMode::Replace, ','));
    ASSERT_TRUE(
        replaced.ImportCSV("", "Key,French [fr]\nNew,Nouveau\n", CsvImportMode::Replace, ','));
    // Replace drops the languages along with the terms: three columns and two terms give way to
    // one of each.
    EXPECT_FALSE(replaced.ContainsTerm("Play"));
    EXPECT_EQ(replaced.Languages().size(), 1u);

    LanguageSourceData merged;
    ASSERT_TRUE(merged.ImportCSV("", kTable, CsvImportMode::Replace, ','));
    // A miss remembered from this call must not outlive the import, or the French lookup below
    // would still give -1.
    ASSERT_EQ(merged.GetLanguageIndex("French"), -1);  // asked before the column exists
    // Columns are matched by language and not by position: German comes first in this text but
    // still fills index 1. New has no English column to take a text from, so its index 0 stays
    // null.
    ASSERT_TRUE(merged.ImportCSV("", "Key,German [de],French [fr]\nPlay,,Jouer\nNew,Neu,\n",
                                 CsvImportMode::Merge, ','));
    EXPECT_EQ(*merged.GetTranslation("Play", 1), "Spielen");  // an empty cell does not erase
    EXPECT_EQ(*merged.GetTranslation("Play", merged.GetLanguageIndex("French")), "Jouer");
    EXPECT_EQ(*merged.GetTranslation("New", 1), "Neu");
    EXPECT_EQ(merged.GetTranslation("New", 0), nullptr);
}

TEST(LanguageSourceDataTest, TextWithoutKeyHeaderIsRefusedAndChangesNothing) {
    LanguageSourceData source;
    ASSERT_TRUE(source.ImportCSV("", kTable, CsvImportMode::Replace, ','));
    // No text at all, a table whose first column is not Key, and a web page that arrived in place
    // of a table.
    for (const char* bad : {"", "Term,English\nA,B\n", "<html>not found</html>"}) {
        std::string error;
        EXPECT_FALSE(source.ImportCSV("", bad, CsvImportMode::Replace, ',', &error)) << bad;
        EXPECT_FALSE(error.empty());
    }
    // The refused texts came in with Replace, so clearing the table before looking at the header
    // would show here as a count of 0.
    EXPECT_EQ(source.TermCount(), 2u);
}

TEST(LanguageSourceDataTest, CategoryPrefixesTermsAndExportsOnlyItsOwn) {
    LanguageSourceData source;
    ASSERT_TRUE(source.ImportCSV("Lobby", "Key,English\nPlay,Play\n", CsvImportMode::Merge, ','));
    ASSERT_TRUE(source.ImportCSV("", "Key,English\nOther,Other\n", CsvImportMode::Merge, ','));
    EXPECT_TRUE(source.ContainsTerm("Lobby/Play"));
    // The category goes on as a prefix at import, Play becoming Lobby/Play, and comes off again at
    // export. Type and Desc are written although the imported text had neither, and Other is left
    // out because it has no Lobby prefix.
    EXPECT_EQ(source.ExportCSV("Lobby", ','), "Key,Type,Desc,English\nPlay,,,Play\n");
}

TEST(LanguageSourceDataTest, LanguageIndexByNameCodeAndRegion) {
    LanguageSourceData source;
    ASSERT_TRUE(source.ImportCSV("", kTable, CsvImportMode::Replace, ','));
    EXPECT_EQ(source.GetLanguageIndex("german"), 1);
    EXPECT_EQ(source.GetLanguageIndex("de"), 1);
    // No language has this full name, so the region is dropped and English matches; en-GB finds
    // the en column in the same way. Passing false as the second argument turns that fallback off
    // and gives -1.
    EXPECT_EQ(source.GetLanguageIndex("English (Canada)"), 0);
    EXPECT_EQ(source.GetLanguageIndex("en-GB"), 0);
    EXPECT_EQ(source.GetLanguageIndex("English (Canada)", false), -1);
    EXPECT_EQ(source.GetLanguageIndex("Hebrew"), -1);  // disabled
    // With the third argument false, disabled languages are searched too, and Hebrew is found at
    // its column index.
    EXPECT_EQ(source.GetLanguageIndex("Hebrew", true, false), 2);
}

TEST(LanguageSourceDataTest, DirectionComesFromTheCodeOrTheCataloguesCodeForTheName) {
    LanguageSourceData source;
    // English and Hebrew come without a code, so their direction has to be worked out from the
    // name. The other two bring a code, one of them with a region.
    ASSERT_TRUE(source.ImportCSV("", "Key,English,Hebrew,Arabic [ar-EG],Farsi [fa]\n",
                                 CsvImportMode::Replace, ','));
    EXPECT_FALSE(source.IsRightToLeft(0));
    EXPECT_TRUE(source.IsRightToLeft(1));
    EXPECT_TRUE(source.IsRightToLeft(2));
    EXPECT_TRUE(source.IsRightToLeft(3));
    // Index 4 is one past the last language and has to give false instead of reading out of range.
    EXPECT_FALSE(source.IsRightToLeft(4));
    // A language added by name alone gets its direction in the same way as one that came with an
    // import.
    EXPECT_TRUE(source.IsRightToLeft(source.AddLanguage("Urdu")));
}

// The text form follows the rule a component flagged right to left is drawn
// by (the render tests draw these same lines): characters reversed, runs of
// left-to-right letters and digits kept in order.
TEST(RightToLeftTextTest, OrdersByTheRuleTheTextComponentDrawsBy) {
    // Logical order stands on the left, display order on the right. In the second pair the letters
    // change ends while 12 does not become 21. In a12b3 letters and digits form a single run, so
    // nothing moves.
    const std::pair<const char*, const char*> cases[] = {
        {"\xD7\x90\xD7\x91\xD7\x92", "\xD7\x92\xD7\x91\xD7\x90"},
        {"\xD7\x90\xD7\x91 12 \xD7\x92", "\xD7\x92 12 \xD7\x91\xD7\x90"},
        {"\xD7\x90 ok go \xD7\x91", "\xD7\x91 ok go \xD7\x90"},
        // "שלום 120 x": a number and a word with a blank between are one run.
        {"\xD7\xA9\xD7\x9C\xD7\x95\xD7\x9D 120 x", "120 x \xD7\x9D\xD7\x95\xD7\x9C\xD7\xA9"},
        {"a12b3", "a12b3"},
        {"\xD7\x90 ok!", "!ok \xD7\x90"},  // a trailing sign is no part of the run
        {"", ""},
        {"\xD7z", "z\xD7"},  // a broken sequence stays byte for byte
    };
    for (const auto& [logical, visual] : cases)
        EXPECT_EQ(engine::RightToLeftText::ToDisplayOrder(logical), visual) << logical;
}

TEST(LanguageCatalogueTest, NamesAndDirectionByCode) {
    // The second argument decides whether the region is part of the name. The third allows the
    // answer to come from the plain language: with it de-AT gives German, without it an empty
    // string.
    EXPECT_EQ(engine::LanguageCatalogue::GetLanguageName("pt-BR", true, true),
              "Portuguese (Brazil)");
    EXPECT_EQ(engine::LanguageCatalogue::GetLanguageName("pt-BR", false, true), "Portuguese");
    EXPECT_EQ(engine::LanguageCatalogue::GetLanguageName("de-AT", false, true), "German");
    EXPECT_EQ(engine::LanguageCatalogue::GetLanguageName("de-AT", false, false), "");
    EXPECT_TRUE(engine::LanguageCatalogue::IsRightToLeftCode("he"));
    EXPECT_TRUE(engine::LanguageCatalogue::IsRightToLeftCode("ar-EG"));
    EXPECT_FALSE(engine::LanguageCatalogue::IsRightToLeftCode("en"));
}

class LocalizationManagerTest : public EngineFixture {
protected:
    // Two shipped sources in a catalogue of their own, beside the fixtures'.
    void SetUp() override {
        EngineFixture::SetUp();
        const auto dir = PersistentDir() / "shipped";
        ASSERT_TRUE(engine::Files::CreateDirectories(dir));
        ASSERT_TRUE(engine::Files::WriteText(dir / "a.csv", kTable));
        // Play has a different text here than in a.csv, and Hebrew is enabled here but disabled
        // there, so a test can tell which of the two tables answered.
        ASSERT_TRUE(engine::Files::WriteText(
            dir / "b.csv", "Key,English [en],Hebrew [he]\nOnlyB,B,\xD7\x91 12\nPlay,Shadowed,\n"));
        ASSERT_TRUE(engine::Files::WriteText(dir / "broken.csv", "no header here"));
        // Three of the four entries carry the label, and one of those has no header. NotASource
        // points at a good table but has no label, so just Source_A and Source_B can become
        // sources.
        ASSERT_TRUE(engine::Files::WriteText(dir / "catalog.json", R"({
            "format": "gondel-catalog/1",
            "entries": [
              { "key": "Source_A", "type": "TextAsset", "file": "a.csv", "labels": ["ShippedLanguageSource"] },
              { "key": "Source_B", "type": "TextAsset", "file": "b.csv", "labels": ["ShippedLanguageSource"] },
              { "key": "Source_Broken", "type": "TextAsset", "file": "broken.csv", "labels": ["ShippedLanguageSource"] },
              { "key": "NotASource", "type": "TextAsset", "file": "a.csv" }
            ], "scenes": [] })"));
        engine::Assets::AddCatalogFile(dir / "catalog.json");
    }
};

TEST_F(LocalizationManagerTest, ShippedSourcesAreTheLabelledTablesAndRefreshDropsRunTimeChanges) {
    // Announced in advance because broken.csv carries the label, is tried as a table and is
    // reported as an error. The other tests of this fixture do the same.
    ExpectErrors({"is not a language table"});
    auto& sources = LocalizationManager::Sources();
    ASSERT_EQ(sources.size(), 2u);
    EXPECT_EQ(sources[0]->OwnerName(), "Source_A");
    EXPECT_EQ(LocalizationManager::FindSourceByOwner("Source_B"), sources[1]);
    // The start of an owner's name is no match, even though two owners begin with it.
    EXPECT_EQ(LocalizationManager::FindSourceByOwner("Source_"), nullptr);

    // Makes two run-time changes, an altered text and an extra source. UpdateSources has to undo
    // both and bring back the shipped state.
    sources[0]->SetTranslation("Play", 0, "Changed");
    LocalizationManager::AddSource();
    LocalizationManager::UpdateSources();
    ASSERT_EQ(LocalizationManager::Sources().size(), 2u);
    EXPECT_EQ(LocalizationManager::GetTranslation("Play", "English"), "Play");
}

TEST_F(LocalizationManagerTest, TranslationSearchesSourcesInOrderAndFixesRightToLeft) {
    ExpectErrors({"is not a language table"});
    LocalizationManager::SetCurrentLanguage("German");
    EXPECT_EQ(LocalizationManager::GetTranslation("Play"), "Spielen");
    EXPECT_EQ(LocalizationManager::GetTranslation("Play", "English"), "Play");  // first source wins
    EXPECT_EQ(LocalizationManager::GetTranslation("OnlyB", "English"), "B");
    // Source_A has no such term and Source_B has no German column, so no source can answer, and
    // the result is nullopt rather than the key or the English text.
    EXPECT_EQ(LocalizationManager::GetTranslation("OnlyB"), std::nullopt);
    EXPECT_FALSE(LocalizationManager::IsRight2Left());

    LocalizationManager::SetCurrentLanguage("Hebrew");
    EXPECT_TRUE(LocalizationManager::IsRight2Left());
    // The table holds a letter, a blank and 12. For display the letter moves behind the number,
    // whose digits keep their order.
    EXPECT_EQ(LocalizationManager::GetTranslation("OnlyB"), "12 \xD7\x91");
    // The empty name stands for the current language, and false asks for the text in its stored
    // order.
    EXPECT_EQ(LocalizationManager::GetTranslation("OnlyB", "", false), "\xD7\x91 12");
}

TEST_F(LocalizationManagerTest, HasLanguageSkipsDisabledAndDropsRegions) {
    ExpectErrors({"is not a language table"});
    EXPECT_TRUE(LocalizationManager::HasLanguage("German"));
    EXPECT_TRUE(LocalizationManager::HasLanguage("German (Austria)"));
    EXPECT_FALSE(LocalizationManager::HasLanguage("German (Austria)", false));
    EXPECT_TRUE(LocalizationManager::HasLanguage("Hebrew"));  // enabled in the second source
    EXPECT_FALSE(LocalizationManager::HasLanguage("Klingon"));
    // English is in both sources but listed once. Hebrew comes last because just the second source
    // enables it.
    EXPECT_EQ(LocalizationManager::GetAllLanguages(),
              (std::vector<std::string>{"English", "German", "Hebrew"}));
}

TEST_F(LocalizationManagerTest, LocalizeAllRaisesTheEvent) {
    ExpectErrors({"is not a language table"});
    int raised = 0;
    LocalizationManager::OnLocalizeEvent().Add([&] { ++raised; });
    LocalizationManager::LocalizeAll(true);
    // The count is read straight after the call, so the event has to be raised before LocalizeAll
    // returns, and once for all sources together.
    EXPECT_EQ(raised, 1);
}
