#pragma once
// Where a window stands when it shows.
class QWidget;

namespace forms {

// Centres the window, frame included, on its screen's available area.
void CentreOnScreen(QWidget *window);

// Keeps panel in the middle of window (never past its top left corner) whenever window is resized.
void KeepInMiddle(QWidget *window, QWidget *panel);

} // namespace forms
