#include "app/InitApp.h"

#include "app/MainMenu.h"
#include "data/Globals.h"
#include "data/League.h"
#include "data/Startup.h"
#include "platform/backend/Backend.h"
#include "platform/backend/WindowsApi.h"
#include "platform/files/Folder.h"
#include "platform/input/InputSource.h"
#include "platform/video/MessageBox.h"
#include "setup/LeagueFolders.h"
#include "ui/ParkBackground.h"
#include "ui/SaveFailure.h"
#include "ui/helpers/Helpers.h"
#include "ui/toolkit/Display.h"
#include "ui/toolkit/Drawing.h"
#include "ui/toolkit/MessageBox.h"
#include "ui/toolkit/Mouse.h"

namespace {
// The window slot handed to InitApp's steps; the program keeps no handle of
// its window beyond this.
CWindow g_window;
constexpr int kCursorPathField = 200;
}  // namespace

HWND CreateAppWindow(void*, int) {
    CBackend* backend = CurrentBackend();
    if (!backend) return nullptr;
    if (!backend->OpenWindow("TREBANE V2", 800, 600)) return nullptr;
    g_window.backend = backend;
    return &g_window;
}

int InitApp(void* instance, int showCommand) {
    HWND window = CreateAppWindow(instance, showCommand);
    if (!window) {
        MessageBoxA(nullptr, "Error  Init Windows", "InitApp", MB_OK);
        return -1;
    }
    if (!InitDirectDraw(window)) {
        MessageBoxA(nullptr, "Error InitDirectDraw", "InitApp", MB_OK);
        return -2;
    }
    if (!InitMouse(instance, window)) {
        MessageBoxA(nullptr, "Error InitMouse", "InitApp", MB_OK);
        return -3;
    }
    SetCursor(nullptr);
    ShowCursor(0);

    // The path goes through a fixed field of 200 characters; one more byte
    // keeps it terminated when the path fills the field.
    char path[kCursorPathField + 1] = {};
    CopyToField(g_appFolder + "graphics\\Mouse.bmp", path, kCursorPathField);
    if (!g_mouseCursor.LoadCursorBitmap(path)) return -6;
    g_mouseCursor.Show();
    return 0;
}

void ShutdownGraphics() {
    ReleaseMouse();
    ReleaseBitmapSurfaces();
    g_mouseCursor.ReleaseSurfaces();
    ReleaseScreenSurfaces();
}

int WinMain(void* instance, void*, char*, int showCommand) {
    SeedRandomFromClock();
    SetProgramFolder();
    // Two copies on one program folder would write the same league files.
    if (!TakeFolderLock(g_appFolder + "trebane.lck")) {
        MessageBoxA(nullptr, "TREBANE is already running in this folder.", "TREBANE", MB_OK);
        return -7;
    }
    const CString refusedSetup = ChooseLeagueFolder();
    // No other copy runs in this folder: what a make of a league folder cut
    // short left aside is nobody's.
    RemoveUnfinishedLeagueFolders();

    const int result = InitApp(instance, showCommand);
    if (result != 0) {
        ShutdownGraphics();
        return result;
    }

    GetPrimaryDC();
    SetParkBackgroundLoader(&LoadParkBackground);
    LoadGraphics();
    InitGdiObjects();
    SetTransparentText();
    ResetColorIndex();
    ShowPleaseWait("READING LEAGUE");
    if (!refusedSetup.IsEmpty()) ShowMessage("The league is damaged :", refusedSetup);
    // A refused league has said which file is damaged; it is neither played
    // nor written. The main menu still opens: Load League and Create League
    // reach the other leagues, and the rest says again why none is open.
    ReadLeague();
    try {
        RunMainMenu();
    } catch (const CQuitRequest&) {
        // The window was closed or the program told to end, on some screen:
        // it ends as the main menu's Quit ends it.
        EndQuitRequest();
    }

    ResetColorIndex();
    // Only a league that was read (at start-up or loaded since) is written.
    if (g_league) {
        ShowPleaseWait("SAVING LEAGUE");
        if (!WriteLeague()) SayFailedSaveOnce();
    }
    ResetColorIndex();
    BeginOffscreen();
    ResetColorIndex();
    PresentBackBuffer();
    RemovePrivateFonts();
    ReleasePrimaryDC();
    DeleteGdiObjects();
    ShutdownGraphics();
    SaveSetup();
    return 0;
}
