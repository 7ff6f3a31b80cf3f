#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "app/MainMenu.h"
#include "data/Park.h"
#include "data/RecordChecks.h"
#include "data/RecordCodec.h"
#include "data/Startup.h"
#include "gamescreen/GameScreen.h"
#include "platform/files/SaveUnit.h"
#include "platform/input/InputSource.h"
#include "setup/ParkEditorScreen.h"
#include "tests/app/BitmapFile.h"
#include "tests/season/SeasonFixture.h"
#include "tests/support/FolderBytes.h"
#include "tests/support/CallerSave.h"

namespace {

CPark ParkRecord(int n) {
    CPark park;
    park.Load(n);
    return park;
}

std::vector<unsigned char> Bytes(CPark& park) { return EncodeRecord(park, CPark::kSize); }

// The centre of a field button of the editor.
struct CSpot {
    int x, y;
};
constexpr CSpot kName{60, 75}, kType{60, 115}, kSurface{350, 115}, kCapacity{600, 115}, kDoubles{60, 289},
    kTriples{60, 309}, kAvgVsRight{60, 349}, kHrVsRight{60, 369}, kAvgVsLeft{60, 389}, kHrVsLeft{60, 409},
    kPicture{70, 465}, kGamePicture{480, 465}, kOk{420, 515};
constexpr CSpot Fence(int k) { return {385, 249 + 20 * k}; }
constexpr CSpot Wall(int k) { return {635, 249 + 20 * k}; }

class ParkEditor : public SeasonTest {
protected:
    void SetUp() override {
        SeasonTest::SetUp();
        LoadSmallLeague();
        std::filesystem::create_directories("graphics");
    }
    void Click(CSpot s) { backend.Click(s.x, s.y); }
    void Answer(CSpot s, const char* text) {
        Click(s);
        backend.Type(text).Key(VK_RETURN);
    }
    void Escape(CSpot s) { backend.Click(s.x, s.y).Key(VK_ESCAPE); }
    // A small solid picture in the graphics folder.
    static void WritePicture(const char* name, unsigned colour) {
        const std::string path = std::string("graphics/") + name;
        WriteBitmapFile(path.c_str(), 8, 6, [colour](int, int) { return colour; });
    }
};

// The whole way from the main menu: League Setup, Edit Park, the second park
// chosen, a few fields changed, OK; Park.dat holds exactly those changes and
// every other byte of the record as it was.
TEST_F(ParkEditor, EditedFromTheMainMenuAndSaved) {
    CPark expected = ParkRecord(2);
    const CPark neighbour = ParkRecord(3);
    backend.Key(VK_DOWN).Key(VK_DOWN).Key(VK_DOWN).Key(VK_RETURN);  // League Setup
    backend.Click(300, 590);                                          // Edit Park
    backend.Click(135, 140);                                          // the second park
    Answer(kName, "Trebane Field");
    Click(kType);
    Answer(kAvgVsRight, "110");
    Answer(kAvgVsLeft, "90");
    Escape(kDoubles);
    Answer(Fence(3), "410");
    Answer(Wall(0), "37");
    Click(kOk);
    backend.Click(700, 590);  // Back
    backend.Key(VK_ESCAPE);   // Quit
    RunMainMenu();

    CopyToField("Trebane Field", expected.m_name, sizeof expected.m_name);
    expected.m_type = expected.m_type == 0 || expected.m_type == 1 ? expected.m_type + 1 : 0;
    expected.m_avgVsRightFactor = 110;
    expected.m_avgVsLeftFactor = 90;
    expected.m_avgFactor = 103;
    expected.m_fenceDistance[3] = 410;
    expected.m_wallHeight[0] = 37;
    CPark saved = ParkRecord(2);
    EXPECT_EQ(Bytes(saved), Bytes(expected));
    CPark after = ParkRecord(3);
    CPark before = neighbour;
    EXPECT_EQ(Bytes(after), Bytes(before)) << "no other park is touched";
}

// The overall factors from the splits, with the worked examples' figures.
TEST(ParkFactors, OverallFactorWeighsTheSplitsTwoToOne) {
    const struct {
        int vsRight, vsLeft, overall;
    } cases[] = {{100, 100, 100}, {110, 90, 103}, {120, 80, 107}, {90, 110, 97}, {1, 1, 1}, {0, 1, 0}};
    for (const auto& c : cases) EXPECT_EQ(OverallParkFactor(c.vsRight, c.vsLeft), c.overall) << c.vsRight << "/" << c.vsLeft;
}

// What the prompts store: atoi's reading of a number within the field's
// range (the factors 1-200, fences up to 999 feet, walls up to 99 feet,
// capacity up to 250000); a number outside it is refused with a message and
// the field keeps its value, so that every record the editor writes passes
// the league's checks. Esc keeps the old value; the type and surface cycle;
// the doubles factor leaves the overall ones alone.
TEST_F(ParkEditor, PromptsStoreWhatIsTypedWithinRangeAndEscKeepsTheOldValue) {
    {
        CPark park = ParkRecord(4);
        park.m_type = 0;
        park.m_surface = 0;
        park.m_avgFactor = 55;
        park.m_hrFactor = 66;
        park.m_capacity = 41000;
        park.m_doublesFactor = 104;
        park.m_triplesFactor = 96;
        park.m_fenceDistance[0] = 330;
        park.m_fenceDistance[1] = 360;
        park.m_wallHeight[1] = 8;
        park.m_hrVsRightFactor = 102;
        InCallerSave([&] { park.Save(4); });
    }
    const CPark old = ParkRecord(4);
    CParkEditorScreen editor(4);
    EXPECT_EQ(editor.m_buttons[0]->CommandId(), ID_BACK);
    EXPECT_TRUE(editor.m_buttons[0]->IsFocused());
    const struct {
        CSpot spot;
        const char* typed;  // null: Esc
        bool refused;
    } prompts[] = {
        {kDoubles, "250", true},     {kTriples, "abc", true},  {kHrVsRight, "0", true}, {Fence(0), "70000", true},
        {Fence(1), "-5", true},      {Wall(1), "100", true},   {kCapacity, "250001", true},
        {kAvgVsRight, "200", false}, {kAvgVsLeft, "1", false}, {Fence(6), "999", false}, {Wall(6), " 12ft", false},
        {Wall(5), "0", false},       {kCapacity, nullptr, false}, {kName, nullptr, false}, {kHrVsLeft, nullptr, false},
    };
    for (const auto& p : prompts) {
        if (p.typed) Answer(p.spot, p.typed);
        else Escape(p.spot);
        if (p.refused) backend.Key(VK_RETURN);  // "Out of range !"
    }
    for (int i = 0; i < 3; ++i) Click(kType);
    Click(kSurface);
    Click(kOk);
    editor.Run();
    EXPECT_TRUE(backend.ScriptDone()) << "each refusal was said";
    const CPark& park = *editor.m_park;
    EXPECT_EQ(park.m_doublesFactor, 104);
    EXPECT_EQ(park.m_triplesFactor, 96);
    EXPECT_EQ(park.m_hrVsRightFactor, 102);
    EXPECT_EQ(park.m_fenceDistance[0], 330);
    EXPECT_EQ(park.m_fenceDistance[1], 360);
    EXPECT_EQ(park.m_wallHeight[1], 8);
    EXPECT_EQ(park.m_avgVsRightFactor, 200);
    EXPECT_EQ(park.m_avgVsLeftFactor, 1);
    EXPECT_EQ(park.m_avgFactor, 134);
    EXPECT_EQ(park.m_fenceDistance[6], 999);
    EXPECT_EQ(park.m_wallHeight[6], 12);
    EXPECT_EQ(park.m_wallHeight[5], 0);
    EXPECT_EQ(park.m_capacity, 41000);
    EXPECT_EQ(FieldString(park.m_name, 40), FieldString(old.m_name, 40));
    EXPECT_EQ(park.m_hrVsLeftFactor, old.m_hrVsLeftFactor);
    EXPECT_EQ(park.m_hrFactor, 66);
    EXPECT_EQ(park.m_type, 0) << "three presses go round";
    EXPECT_EQ(park.m_surface, 1);
    EXPECT_EQ(editor.m_focusIndex, 0);
}

// A picture name must be one plain name of at most 20 characters naming a
// readable picture in the graphics folder.
TEST_F(ParkEditor, PictureNamesOutsideTheGraphicsFolderOrUnreadableAreRefused) {
    WritePicture("park2.bmp", 0xFF0000);
    WritePicture("abcdefghijklmnop.bmp", 0x00FF00);
    WritePicture("abcdefghijklmnopq.bmp", 0x00FF00);
    std::ofstream("graphics/notapic.bmp") << "not a picture\n";
    WritePicture("../outside.bmp", 0x0000FF);
    const struct {
        const char* name;
        const char* refusal;  // null: accepted
    } cases[] = {
        {"park2.bmp", nullptr},
        {"PARK2.BMP", nullptr},
        {"abcdefghijklmnop.bmp", nullptr},
        {"abcdefghijklmnopq.bmp", "FILE NAME TOO LONG !"},
        {"..\\outside.bmp", "INVALID FILE NAME !"},
        {"../outside.bmp", "INVALID FILE NAME !"},
        {"..", "INVALID FILE NAME !"},
        {"/etc/passwd", "INVALID FILE NAME !"},
        {"missing.bmp", "FILE NOT FOUND !"},
        {"notapic.bmp", "NOT A PICTURE !"},
    };
    for (const auto& c : cases) {
        CString first, second;
        const bool accepted = CheckParkPictureName(c.name, first, second);
        EXPECT_EQ(accepted, c.refusal == nullptr) << c.name;
        if (c.refusal) {
            EXPECT_EQ(first, CString(c.refusal)) << c.name;
        }
    }
}

// In the editor: a refused name changes nothing; an accepted one is stored as
// typed, shown upper-cased, written at once and, for the park's own picture,
// put behind the editor.
TEST_F(ParkEditor, AcceptedPictureIsWrittenAtOnceAndShownBehindTheEditor) {
    WritePicture("park2.bmp", 0xFF0000);
    const CPark old = ParkRecord(5);
    CParkEditorScreen editor(5);
    Answer(kPicture, "../setup.dat");
    backend.Key(VK_RETURN);  // the refusal
    Answer(kGamePicture, "missing.bmp");
    backend.Key(VK_RETURN);
    Escape(kPicture);
    Click(kOk);
    editor.Run();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(FieldString(editor.m_park->m_picture, 20), FieldString(old.m_picture, 20));
    EXPECT_EQ(FieldString(editor.m_park->m_gamePicture, 20), FieldString(old.m_gamePicture, 20));

    Answer(kName, "Red Park");
    Answer(kPicture, "park2.bmp");
    Answer(kGamePicture, "Park2.bmp");
    Click(kOk);
    editor.Run();
    EXPECT_TRUE(backend.ScriptDone());
    Screenshot("park_editor");
    const CPark written = ParkRecord(5);
    EXPECT_EQ(FieldString(written.m_picture, 20), CString("park2.bmp"));
    EXPECT_EQ(FieldString(written.m_gamePicture, 20), CString("Park2.bmp"));
    EXPECT_EQ(FieldString(written.m_name, 40), CString("Red Park")) << "the whole record goes with the picture";
    EXPECT_EQ(g_backgroundSurface->GetPixel(400, 300), 0xF800) << "the new picture behind the editor";
}

// Without Park.dat the record starts as an average park (every factor 100,
// nothing else set) and the editor creates the file with a park the league's
// checks take: the places before the park are empty places.
TEST_F(ParkEditor, MissingParkFileIsCreatedOnClose) {
    std::filesystem::remove(m_league->PathOf("Park.dat"));
    {
        CParkEditorScreen editor(7);
        EXPECT_EQ(editor.m_park->m_capacity, 0);
        for (int16_t factor : editor.m_park->m_factors) EXPECT_EQ(factor, 100);
        Answer(kCapacity, "30000");
        backend.Key(VK_ESCAPE);
        editor.Run();
    }
    EXPECT_TRUE(std::filesystem::exists(m_league->PathOf("Park.dat")));
    EXPECT_EQ(ParkRecord(7).m_capacity, 30000);
    EXPECT_EQ(ParkRecord(7).m_hrVsLeftFactor, 100);
    EXPECT_TRUE(ParkRecord(6).IsEmptyPlace());
    EXPECT_TRUE(IsSoundParkRecord(ParkRecord(7)));
}

}  // namespace

namespace {

// A Park.dat that cannot be written is said in a message box when the
// editor closes; once the file can be written the held record reaches it.
TEST_F(ParkEditor, FailedWriteIsSaid) {
    const std::string file = m_league->PathOf("Park.dat");
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    {
        CParkEditorScreen editor(3);
        Answer(kCapacity, "12345");
        Click(kOk);
        editor.Run();
        backend.Key(VK_RETURN);  // the message
    }
    EXPECT_TRUE(backend.ScriptDone()) << "the failure was shown";
    EXPECT_TRUE(std::filesystem::is_directory(file));
    std::filesystem::remove(file);
    BeginSaveUnit(g_appFolder + g_leagueFolder);
    EXPECT_TRUE(EndSaveUnit());
    EXPECT_EQ(ParkRecord(3).m_capacity, 12345);
}

// A picture change whose save is undone (the journal cannot be made) takes
// the fields changed before it along: the editor shows the park as the files
// hold it, and once the cause is gone neither leaving the editor nor the quit
// writes the change it said was undone. The folder is byte for byte as before.
TEST_F(ParkEditor, AnUndoneChangeIsNotWrittenWhenTheEditorCloses) {
    WritePicture("park9.bmp", 0x00FF00);
    const std::string journal = m_league->PathOf(kJournalName);
    const std::string folder = std::filesystem::path(journal).parent_path().string();
    const CPark old = ParkRecord(2);
    const auto before = FolderBytes(folder);
    std::filesystem::create_directory(journal);
    {
        CParkEditorScreen editor(2);
        Answer(kName, "Undone Field");
        Answer(kCapacity, "12345");
        Answer(kPicture, "park9.bmp");
        backend.Key(VK_RETURN);  // "Could not save, so it is undone"
        Click(kOk);
        editor.Run();
        EXPECT_TRUE(backend.ScriptDone()) << "the failure was not said";
        EXPECT_NE(LastFailedSave().find(kJournalName), std::string::npos) << LastFailedSave();
        CPark held = *editor.m_park;
        CPark files = old;
        EXPECT_EQ(Bytes(held), Bytes(files)) << "the editor holds the undone change";
        std::filesystem::remove(journal);  // room made
    }
    EXPECT_TRUE(WriteLeague());
    EXPECT_TRUE(FolderBytes(folder) == before) << "the undone change was written later";
}

}  // namespace

namespace {

// Closed (the window, or a termination signal) on the editor, the program
// writes the park as OK would before it goes on to its quit path; a write
// that fails then is said like any other, and the close goes on.
TEST_F(ParkEditor, ClosingTheProgramOnTheEditorKeepsTheChanges) {
    backend.Click(135, 140);  // the second park
    Answer(kCapacity, "12345");
    backend.MoveTo(400, 300).CloseWindowStep();
    EXPECT_THROW(OpenParkEditor(), CQuitRequest);
    EXPECT_TRUE(QuitRequested());
    EndQuitRequest();
    EXPECT_TRUE(backend.ScriptDone());
    EXPECT_EQ(ParkRecord(2).m_capacity, 12345);

    const std::string file = m_league->PathOf("Park.dat");
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    backend.Click(135, 140);
    Answer(kCapacity, "23456");
    backend.MoveTo(400, 300).CloseWindowStep();
    backend.Key(VK_RETURN);  // the failed write
    EXPECT_THROW(OpenParkEditor(), CQuitRequest);
    EXPECT_TRUE(QuitRequested());
    EndQuitRequest();
    EXPECT_TRUE(backend.ScriptDone()) << "the failure was shown";
    std::filesystem::remove(file);
}

}  // namespace
