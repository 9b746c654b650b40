#pragma once
// The main program: application object, the long-lived windows in their fixed order, event loop.
#include <functional>

class QApplication;

// Italian standard buttons and the look every window shares.
void SetupApplication(QApplication &app);
// Creates the long-lived windows in order; the first one is the main window, returned shown.
void CreateForms();
// Shows the start menu again when a register, the year chooser without a year, or the summary
// query closes; CreateForms does it for the windows it makes.
void ReturnToStartMenu();
int RunApplication(int argc, char **argv);
// Frees the long-lived windows (after the event loop, or at the end of a test).
void DestroyForms();

// Ends the event loop: the login window's "Esci", the start menu's exit picture and its closing.
void TerminateApplication();
// Tests replace the ending to record it; an empty function restores it.
void SetTerminateHook(std::function<void()> hook);
