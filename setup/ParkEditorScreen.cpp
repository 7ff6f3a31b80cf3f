#include "setup/ParkEditorScreen.h"

#include <memory>

#include "data/Globals.h"
#include "data/Park.h"
#include "gamescreen/GameScreen.h"
#include "platform/crt/Convert.h"
#include "platform/files/Path.h"
#include "platform/input/InputSource.h"
#include "platform/video/Bitmap.h"
#include "setup/ChooserScreens.h"
#include "ui/OneSave.h"
#include "ui/ParkBackground.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"
#include "ui/toolkit/Screen.h"

namespace {

constexpr int kPictureWidth = 20;  // CPark::m_picture and CPark::m_gamePicture
constexpr int16_t kNeutralFactor = 100;

const char* const kTypeNames[] = {"Open Ballpark", "Dome", "Retractable Roof"};
const char* const kSurfaceNames[] = {"Grass", "Astro Turf"};
const char* const kDirections[] = {"Leftfield Line :",     "Leftfield :",   "Left-Centerfield :", "Centerfield :",
                                   "Right-Centerfield :", "Rightfield :", "Rightfield Line :"};

// The factor buttons 5 to 10: caption, prompt, field and which overall
// factor follows it (0 none, 1 AVG, 2 HR).
struct CFactorRow {
    const char* caption;
    const char* prompt;
    int16_t CPark::*field;
    int top;
    int derives;
};
const CFactorRow kFactors[] = {
    {"Doubles :", "Enter 2B factor :", &CPark::m_doublesFactor, 280, 0},
    {"Triples :", "Enter 3B factor :", &CPark::m_triplesFactor, 300, 0},
    {"AVG vs R :", "Enter AVG vs R factor :", &CPark::m_avgVsRightFactor, 340, 1},
    {"HR vs R :", "Enter HR vs R factor :", &CPark::m_hrVsRightFactor, 360, 2},
    {"AVG vs L :", "Enter AVG vs L factor :", &CPark::m_avgVsLeftFactor, 380, 1},
    {"HR vs L :", "Enter HR vs L factor :", &CPark::m_hrVsLeftFactor, 400, 2},
};

void DrawPanel(int x, int y, int width, int height) { BlitSurface(g_bmpSchedb1, x, y, width, height, 0); }

void DrawBlack(int x, int y, int font, const CString& text) {
    SelectFontIndex(font);
    SetTextAlignment(0);
    SetTextColorIndex(0);
    DrawTextAt(x, y, text);
}

const char* NameOf(const char* const* names, int count, int value) {
    return value >= 0 && value < count ? names[value] : "";
}

CString Upper(const char* field, int width) {
    CString text = FieldString(field, width);
    text.MakeUpper();
    return text;
}

}  // namespace

int OverallParkFactor(int vsRight, int vsLeft) { return RoundHalfUp(vsRight * 0.6666 + vsLeft * 0.3333); }

bool CheckParkPictureName(const CString& name, CString& first, CString& second) {
    second = "";
    // The name is looked up in the graphics folder and nowhere else.
    if (!IsPlainName(name)) {
        first = "INVALID FILE NAME !";
        second = "(Must be in \\GRAPHICS folder)";
        return false;
    }
    if (name.GetLength() > kPictureWidth) {
        first = "FILE NAME TOO LONG !";
        second = "(Max. 20 characters)";
        return false;
    }
    const CString path = g_appFolder + "graphics\\" + name;
    if (!FileExists(path)) {
        first = "FILE NOT FOUND !";
        return false;
    }
    CSurface picture;
    if (!LoadImageA(path, 0, 0, picture)) {
        first = "NOT A PICTURE !";
        second = "(Windows bitmap needed)";
        return false;
    }
    return true;
}

CParkEditorScreen::CParkEditorScreen(int parkNumber) {
    m_park = new CPark();
    m_parkNumber = parkNumber;
    LoadRecord();
    LoadParkBackground(parkNumber);
    Draw();
}

CParkEditorScreen::~CParkEditorScreen() {
    SaveRecord();
    delete m_park;
    m_buttons.DeleteAll();
}

void CParkEditorScreen::Draw() {
    CPark& park = *m_park;
    DrawSetupFrame("Park Editor", 10);
    m_buttons.DeleteAll();
    auto add = [this](int l, int t, int r, int b, int id, const CString& caption) {
        m_buttons.Add(new CButton(l, t, r, b, id, 0, caption));
    };
    add(300, 500, 540, 530, ID_BACK, "OK");

    DrawPanel(10, 60, 350, 30);
    add(20, 65, 100, 85, 1, "Name :");
    DrawBlack(110, 65, 1, FieldString(park.m_name, sizeof park.m_name));
    DrawPanel(10, 100, 250, 30);
    add(20, 105, 100, 125, 2, "Type :");
    DrawBlack(110, 105, 1, NameOf(kTypeNames, 3, park.m_type));
    DrawPanel(300, 100, 240, 30);
    add(310, 105, 390, 125, 3, "Surface :");
    DrawBlack(400, 105, 1, NameOf(kSurfaceNames, 2, park.m_surface));
    DrawPanel(550, 100, 240, 30);
    add(560, 105, 640, 125, 4, "Capacity :");
    DrawBlack(650, 105, 1, IntToText(park.m_capacity));

    DrawPanel(10, 220, 250, 200);
    DrawBlack(20, 220, 6, "Ballpark Factors :");
    DrawBlack(25, 235, 1, "(100 = Average)");
    DrawBlack(20, 260, 6, "AVG :");
    DrawBlack(110, 260, 1, IntToText(park.m_avgFactor));
    DrawBlack(20, 320, 6, "Homeruns:");
    DrawBlack(110, 320, 1, IntToText(park.m_hrFactor));
    for (int k = 0; k < 6; ++k) {
        const CFactorRow& row = kFactors[k];
        add(20, row.top, 100, row.top + 18, 5 + k, row.caption);
        DrawBlack(110, row.top, 1, IntToText(park.*row.field));
    }

    DrawPanel(300, 220, 240, 200);
    DrawBlack(310, 220, 6, "Outfield Dimensions :");
    for (int k = 0; k < 7; ++k) {
        add(310, 240 + 20 * k, 460, 258 + 20 * k, 11 + k, kDirections[k]);
        DrawBlack(470, 240 + 20 * k, 1, IntToText(park.m_fenceDistance[k]) + " ft");
    }
    DrawPanel(550, 220, 240, 200);
    DrawBlack(560, 220, 6, "Wall Heights :");
    for (int k = 0; k < 7; ++k) {
        add(560, 240 + 20 * k, 710, 258 + 20 * k, 21 + k, kDirections[k]);
        DrawBlack(720, 240 + 20 * k, 1, IntToText(park.m_wallHeight[k]) + " ft");
    }

    DrawPanel(10, 450, 350, 30);
    add(20, 455, 120, 475, 50, "Picture File :");
    DrawBlack(130, 455, 1, Upper(park.m_picture, kPictureWidth));
    DrawPanel(410, 450, 350, 30);
    add(420, 455, 540, 475, 51, "In-Game Picture :");
    DrawBlack(550, 455, 1, Upper(park.m_gamePicture, kPictureWidth));

    PresentBackBuffer();
    m_buttons[0]->ShowFocus();
    m_focusIndex = 0;
    ShowMouse();
}

void CParkEditorScreen::Run() {
    while (MouseButtonDown()) PollMouse();
    for (;;) {
        const int command = PollButtonCommand(m_buttons, m_focusIndex);
        if (command == ID_BACK) return;
        if (command == 0) continue;
        // Every command ends with the screen drawn anew from the record.
        RunCommand(command);
        Draw();
        g_pressedCommand = 0;
    }
}

void CParkEditorScreen::RunCommand(int command) {
    CPark& park = *m_park;
    switch (command) {
    case 1: {
        CString answer;
        if (InputAnswer("Enter new name :", "", answer)) CopyToField(answer, park.m_name, sizeof park.m_name);
        return;
    }
    // A value out of its cycle (a damaged record) starts it again.
    case 2: park.m_type = park.m_type == 0 || park.m_type == 1 ? park.m_type + 1 : 0; return;
    case 3: park.m_surface = park.m_surface == 0 ? 1 : 0; return;
    case 4: {
        int value = park.m_capacity;
        if (InputWholeWithin("Enter seating capacity :", "", 0, CPark::kMaxCapacity, value)) park.m_capacity = value;
        return;
    }
    case 50: AskPicture(park.m_picture, true); return;
    case 51: AskPicture(park.m_gamePicture, false); return;
    default: AskNumber(command); return;
    }
}

// A number outside its range keeps what the field held, and is said: the
// league's checks refuse a park record with such a value.
void CParkEditorScreen::AskNumber(int command) {
    CPark& park = *m_park;
    int16_t* field = nullptr;
    CString first;
    CString second = "(In feet)";
    int lo = 0;
    int hi = 0;
    int derives = 0;
    if (command >= 5 && command <= 10) {
        const CFactorRow& row = kFactors[command - 5];
        field = &(park.*row.field);
        first = row.prompt;
        second = "(1-200)";
        lo = CPark::kMinFactor;
        hi = CPark::kMaxFactor;
        derives = row.derives;
    } else if (command >= 11 && command <= 17) {
        field = &park.m_fenceDistance[command - 11];
        first = "Enter distance :";
        hi = CPark::kMaxFence;
    } else if (command >= 21 && command <= 27) {
        field = &park.m_wallHeight[command - 21];
        first = "Enter height :";
        hi = CPark::kMaxWall;
    } else {
        return;
    }
    int value = *field;
    if (!InputWholeWithin(first, second, lo, hi, value)) return;
    *field = static_cast<int16_t>(value);
    if (derives == 1) park.m_avgFactor = static_cast<int16_t>(OverallParkFactor(park.m_avgVsRightFactor, park.m_avgVsLeftFactor));
    if (derives == 2) park.m_hrFactor = static_cast<int16_t>(OverallParkFactor(park.m_hrVsRightFactor, park.m_hrVsLeftFactor));
}

void CParkEditorScreen::AskPicture(char* field, bool background) {
    CString answer;
    if (!InputAnswer("Enter File Name : ", "(Must be in \\GRAPHICS folder)", answer)) return;
    CString first;
    CString second;
    if (!CheckParkPictureName(answer, first, second)) {
        ShowMessage(first, second);
        return;
    }
    CopyToField(answer, field, kPictureWidth);
    SaveRecord();
    // The background is read from the record just written.
    if (background) LoadParkBackground(m_parkNumber);
}

void CParkEditorScreen::LoadRecord() {
    m_park->Load(m_parkNumber);
    // A place that holds no park yet starts as an average park, so that
    // whatever the editor writes there is a park the league's checks take.
    if (m_park->IsEmptyPlace())
        for (int16_t& factor : m_park->m_factors) factor = kNeutralFactor;
}

void CParkEditorScreen::SaveRecord() {
    // A write that fails is said, and Park.dat keeps its last whole record.
    // The editor then holds what the files hold now: an undone change is
    // gone from its copy too, or leaving the editor would write it after all;
    // a change kept for later is read back with the rest of that save.
    if (!RunAsOneSave([&] { m_park->Save(m_parkNumber); })) LoadRecord();
}

void CParkEditorScreen::FocusNext() { FocusNextButton(m_buttons, m_focusIndex); }
void CParkEditorScreen::FocusPrev() { FocusPrevButton(m_buttons, m_focusIndex); }
void CParkEditorScreen::PressFocused() { PressFocusedButton(m_buttons, m_focusIndex); }
void CParkEditorScreen::CheckClick() { CheckClickButtons(m_buttons); }

void OpenParkEditor() {
    const int park = ChoosePark();
    if (park == 0) return;
    auto editor = std::make_unique<CParkEditorScreen>(park);
    // The record is written when the editor is deleted, also when the program
    // is closed on it (and a failed write can then still be said).
    RunLeavingOnQuit([&] { editor->Run(); }, [&] { editor.reset(); });
}
