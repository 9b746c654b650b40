#pragma once
// The colours the windows share, named once: the style sheets and the window gradients take
// them from here. A colour only one control wears stays with that control.
#include <QColor>
#include <QLatin1String>

namespace forms::colours {

// Style sheet colours.
inline constexpr QLatin1String kSectionBorder("#9FB3D9"); // the white sections over a gradient
inline constexpr QLatin1String kDarkBlue("#1F3A68");      // titles, numbers and figures
inline constexpr QLatin1String kStatusBlue("#1F5FA8");    // the trip register's status line
inline constexpr QLatin1String kPaleBlue("#E3ECF8");      // panels inside a section
inline constexpr QLatin1String kSkyBlue("#87CEEB");       // the frame of the trip register's fields
inline constexpr QLatin1String kYellow("#FFFF00");        // behind the field being edited
inline constexpr QLatin1String kRed("#C8102E");           // the summary's headings and totals
inline constexpr QLatin1String kDarkRed("#B71C1C");       // the trip register's title and "in corso"

// The tops of the window gradients, which end in white.
inline constexpr QColor kMenuBlue(0x46, 0x82, 0xB4); // the start menu, the trip menu and the summary
inline constexpr QColor kCardBlue(0x43, 0x6C, 0xCA); // the two cards
inline constexpr QColor kAccessRose(0xC4, 0xA4, 0xAB); // the password windows

} // namespace forms::colours
