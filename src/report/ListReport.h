#pragma once
// The list report of the search and list windows: landscape A4, a title memo, a body memo that
// receives the list lines and grows with them, and a footer with the print date after the body.
//
//   band ReportTitle (8 mm):  memo txtTitolo, slate grey, Verdana 9 pt bold, white, centred
//   band MasterData (28 mm):  memo txtRiepilogo, Courier New 8 pt, one list line per memo line,
//                             cut at its right edge; the band splits between lines across pages
//   band Footer (8 mm):       memo txtPagina "Stampa eseguita in data " + the date at preparing
//
// Each window holds its own report; the print routine sets the title, the body lines and the
// heights (report::UnitsToMm for the report units of its rules), then prepares and prints.
#include "report/Report.h"

#include <memory>

namespace report {

std::unique_ptr<Report> MakeListReport();

} // namespace report
