#pragma once
// Where a window stands when it shows.
class QWidget;

namespace forms {

// Centres the window, frame included, on its screen's available area.
void CentreOnScreen(QWidget *window);

} // namespace forms
