#pragma once
// The main program: application object, the long-lived windows in their fixed order, event loop.
class QApplication;

// Italian standard buttons and the look every window shares.
void SetupApplication(QApplication &app);
// Creates the long-lived windows in order; the first one is the main window, returned shown.
void CreateForms();
int RunApplication(int argc, char **argv);
