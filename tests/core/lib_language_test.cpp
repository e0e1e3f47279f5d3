// Language files, translation, the name tables and key-name files.
#include "core/lib_language.h"

#include "core/common.h"
#include "core_test_util.h"
#include "platform/text.h"

namespace {

class Language : public core_test::in_temp_dir {
protected:
    void SetUp() override {
        in_temp_dir::SetUp();
        std::filesystem::create_directories("language");
        std::filesystem::create_directories("keycodes");
    }
    void TearDown() override {
        dictionary.reset();
        in_temp_dir::TearDown();
    }
    // Makes the dictionary from what the folder holds now.
    void open_dictionary() { dictionary = std::make_shared<t_dictionary>(); }
};

// UTF-16LE bytes of a text (all units below 0x10000).
std::string utf16le(const std::u16string& s) {
    std::string b;
    for (char16_t c : s) {
        b.push_back(static_cast<char>(c & 255));
        b.push_back(static_cast<char>(c >> 8));
    }
    return b;
}

// A key-name file: BOM, header, then one line per key code; line i names key i "KEY<i>" and
// marks every third key usable.
std::string keycode_file(int lines, const std::u16string& line_end = u"\r\n") {
    std::u16string text =
        u"\xFEFF"
        u"code name            usable" +
        line_end;
    for (int i = 1; i <= lines; ++i) {
        std::u16string n = u"KEY" + plat::latin1_to_u16(std::to_string(i));
        std::u16string num = plat::latin1_to_u16(std::to_string(i));
        while (num.size() < 5) num += u' ';
        while (n.size() < 15) n += u' ';
        text += num + n + u" " + (i % 3 == 0 ? u"1" : u"0") + line_end;
    }
    return utf16le(text);
}

}  // namespace

TEST_F(Language, ListHoldsSortedPoFilesOnly) {
    for (const char* name : {"deutsch.po", "English.po", "english.po.bak", "italiano.PO"})
        put(std::string("language/") + name, "");
    std::filesystem::create_directories("language/old.po");
    open_dictionary();
    EXPECT_EQ(dictionary->language_files, (std::vector<std::u16string>{u"English.po", u"deutsch.po"}));
}

TEST_F(Language, MissingFolderGivesNoLanguage) {
    std::filesystem::remove_all("language");
    open_dictionary();
    EXPECT_TRUE(dictionary->language_files.empty());
    EXPECT_EXIT(dictionary->fetch_language(0), ::testing::ExitedWithCode(255), "Cannot load language #0");
}

TEST_F(Language, LinePairsBecomeTranslations) {
    put("language/english.po",
        "msgid \"\"\r\n"
        "msgstr \"\"\r\n"
        "# a comment line\r\n"
        "msgid \"PLAY\"\r\n"
        "msgstr \"  SPIELEN \t\"\r\n"
        "msgid \"EXIT\"\n"
        "msgid \"SECOND\"\n"
        "msgid \"BLANKS\"\n"
        "msgstr \"   \"\n"
        "msgid \"SAY \\\"HI\\\"\"\n"
        "msgstr \"\\\"HALLO\\\"\"\n"
        "msgid_plural \"GOALS\"\n"
        "msgstr[0] \"TORE\"\n"
        "msgid \"CAF\xC3\x89\"\n"
        "msgstr \"\xE2\x82\xAC\"\n"
        "msgid \"NOQUOTE\n"
        "msgstr \"X\"\n"
        "msgid \"LAST\"");
    open_dictionary();
    dictionary->fetch_language(0);
    const std::pair<std::u16string, std::u16string> cases[] = {
        {u"", u"X"},                            // the header pair mapped it to "", a line with one quote replaced that
        {u"PLAY", u"SPIELEN"},                  // trimmed
        {u"EXIT", u"SECOND"},                   // the next line is taken whatever it is
        {u"BLANKS", u"BLANKS"},                 // blanks only: the key stands for itself
        {u"SAY \\\"HI\\\"", u"\\\"HALLO\\\""},  // only the outer quotes delimit; no escapes decoded
        {u"GOALS", u"TORE"},                    // a plural line starts with the same five letters
        {u"CAF\u00C9", u"\u20AC"},
        {u"LAST", u"LAST"},  // a key on the last line
    };
    for (auto& [key, text] : cases) EXPECT_EQ(gettext(key), text) << plat::u16_to_utf8(key);
    EXPECT_EQ(dictionary->map.count(u"SECOND"), 0u);  // consumed as a translation, never a key
    EXPECT_EQ(gettext(u"X"), u"");
    EXPECT_EQ(gettext(u"MISSING"), u"");
}

TEST_F(Language, SplitKeyMapsTheEmptyKeyToTheFirstContinuation) {
    put("language/a.po", "msgid \"\"\n\" First part \"\n\"second part\"\nmsgstr \"\"\n");
    open_dictionary();
    dictionary->fetch_language(0);
    EXPECT_EQ(gettext(u""), u"First part");
    EXPECT_EQ(gettext(u"second part"), u"");
}

TEST_F(Language, NameTablesFollowTheLanguageLoadedLast) {
    put("language/a.po",
        "msgid \"SWEEP\"\nmsgstr \"LIBERO\"\n"
        "msgid \"USER\"\nmsgstr \"EIGENE\"\n"
        "msgid \"G // code for: GOALKEEPER\"\nmsgstr \"TW // Torwart\"\n"
        "msgid \"RB // code for: RIGHT BACK\"\nmsgstr \"\"\n"
        "msgid \"MUDDY\"\nmsgstr \"SCHLAMMIG\"\n"
        "msgid \"MAY\"\nmsgstr \"MAI\"\n");
    put("language/b.po", "msgid \"USER\"\nmsgstr \"UTENTE\"\nmsgid \"MAY\"\nmsgstr \"MAGGIO\"\n");
    open_dictionary();
    dictionary->fetch_language(0);
    set_tactics_names();
    set_player_types();
    set_pitch_types();
    set_months_names();
    EXPECT_EQ(tactics_name[0], u"4-4-2");
    EXPECT_EQ(tactics_name[8], u"LIBERO");
    EXPECT_EQ(tactics_name[9], u"5-2-3");
    EXPECT_EQ(tactics_name[10], u"");
    EXPECT_EQ(tactics_name[12], u"EIGENE 1");
    EXPECT_EQ(tactics_name[17], u"EIGENE 6");
    EXPECT_EQ(player_type[0], u"TW");  // the translator's note is cut off
    EXPECT_EQ(player_type[1], u"RB");  // no translation: the key's own code
    EXPECT_EQ(player_type[7], u"");    // a key no file has
    EXPECT_EQ(pitch_types[1], u"SCHLAMMIG");
    EXPECT_EQ(month_name[4], u"MAI");

    dictionary->fetch_language(1);
    set_tactics_names();
    set_months_names();
    EXPECT_EQ(tactics_name[8], u"LIBERO");  // the new file lacks it: the earlier word stays
    EXPECT_EQ(tactics_name[12], u"UTENTE 1");
    EXPECT_EQ(month_name[4], u"MAGGIO");
}

TEST_F(Language, HeaderPairAndUntranslatedUserSlots) {
    put("language/a.po", "msgid \"\"\nmsgstr \"\"\n");
    open_dictionary();
    dictionary->fetch_language(0);
    EXPECT_EQ(dictionary->map.count(u""), 1u);
    EXPECT_EQ(gettext(u""), u"");
    set_tactics_names();
    EXPECT_EQ(tactics_name[12], u" 1");
    EXPECT_EQ(tactics_name[17], u" 6");
}

TEST_F(Language, BadLanguageNumbersStopTheProgram) {
    put("language/a.po", "");
    put("language/b.po", "");
    open_dictionary();
    EXPECT_EXIT(dictionary->fetch_language(2), ::testing::ExitedWithCode(255), "Cannot load language #2");
    EXPECT_EXIT(dictionary->fetch_language(-1), ::testing::ExitedWithCode(255), "List index out of range");
    std::filesystem::remove("language/b.po");
    EXPECT_EXIT(dictionary->fetch_language(1), ::testing::ExitedWithCode(255), "Cannot load: b.po");
}

TEST_F(Language, KeyNameFileGivesNamesAndUsableFlags) {
    put("language/english.po", "");
    put("keycodes/english.qzk", keycode_file(256));
    open_dictionary();
    keycode[0].name = u"OLD";
    load_keycodes(0);
    EXPECT_EQ(keycode[0].name, u"KEY1");
    EXPECT_EQ(keycode[0].active, 0);
    EXPECT_EQ(keycode[2].name, u"KEY3");
    EXPECT_EQ(keycode[2].active, 1);
    EXPECT_EQ(keycode[254].name, u"KEY255");
    EXPECT_EQ(keycode[254].active, 1);
    EXPECT_EQ(keycode[255].name, u"KEY256");
}

TEST_F(Language, KeyLineColumns) {
    // Column 1-5 and 21 are ignored, 6-20 is the name (trimmed), 22 the flag; LF alone ends lines.
    std::u16string text = u"??header\n";
    text += u"xxxxxFULL NAME FIFTEEN!1\n";  // name fills all 15 columns; column 21 '!' ignored
    text += u"12345  \u00C4 KEY        x0\n";
    text += u"12345SHORT\n";
    text += u"12345ABC            2\n";
    for (int i = 5; i <= 255; ++i) text += u"\n";
    text += u"12345LAST";  // the last line may end without LF
    put("language/a.pol.po", "");
    put("keycodes/a.qzkl.qzk", utf16le(text));
    open_dictionary();
    load_keycodes(0);
    EXPECT_EQ(keycode[0].name, u"FULL NAME FIFTE");
    EXPECT_EQ(keycode[0].active, 0);  // column 22 is 'N'
    EXPECT_EQ(keycode[1].name, u"\u00C4 KEY");
    EXPECT_EQ(keycode[1].active, 0);
    EXPECT_EQ(keycode[2].name, u"SHORT");
    EXPECT_EQ(keycode[3].active, 0);
    EXPECT_EQ(keycode[254].name, u"");
    EXPECT_EQ(keycode[255].name, u"LAST");
}

TEST_F(Language, KeyNameFileFailures) {
    put("language/english.po", "");
    open_dictionary();
    EXPECT_EXIT(load_keycodes(0), ::testing::ExitedWithCode(255), "Cannot load: keycodes/english.qzk");
    put("keycodes/english.qzk", keycode_file(255));
    EXPECT_EXIT(load_keycodes(0), ::testing::ExitedWithCode(255), "Error reading from stream");
    put("keycodes/english.qzk", keycode_file(256).substr(0, keycode_file(256).size() - 1));  // half a unit
    EXPECT_EXIT(load_keycodes(0), ::testing::ExitedWithCode(255), "Error reading from stream");
}

TEST(ReadUline, ReadsSixteenBitLinesUpToLf) {
    auto b = std::make_shared<plat::bank>(std::vector<uint8_t>{0x41, 0, 0x0d, 0, 0x0a, 0, 0x42, 0});
    auto s = plat::stream::over_bank(b);
    EXPECT_EQ(read_uline(*s), u"A\r\n");
    EXPECT_EQ(read_uline(*s), u"B");
    EXPECT_EXIT(read_uline(*s), ::testing::ExitedWithCode(255), "Error reading from stream");
}
