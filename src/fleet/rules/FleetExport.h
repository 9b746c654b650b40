#pragma once
// The fleet export's columns and rows: the whole fleet archive in a grid, written to
// "Flotta_Automezzi.xls". On QtCore alone.
#include "fleet/rules/SchedaAutomezzo.h"
#include "forms/rules/ExportTable.h"

namespace fleet {

constexpr int kExpFlottaColumns = 26; // "N." and the 25 exported columns

// The 25 cells after "N." of a card's grid row, each field trimmed: make and model joined by a
// blank, the purchase as "Data: " date "  Prezzo: " price. Weight, litre, axles, availability and
// the attachments are left out.
void ExpFlottaRow(const rt::RecordView &card, forms::ExportCells &row);

// colNum to colNote, "Flotta_Automezzi.xls" with its sheet "Flotta Automezzi", read from vehicle
// cards by ExpFlottaRow.
const forms::ExportTable &ExpFlottaTable();

} // namespace fleet
