#pragma once
// The trip export's columns and rows: every trip card of a year's archive in a grid, written to
// "Viaggi.xls". On QtCore alone.
#include "forms/rules/ExportTable.h"
#include "trips/rules/SchedaViaggio.h"

namespace trips {

constexpr int kExpServiziColumns = 21; // "N." and the 20 exported columns

// The 20 cells after "N." of a card's grid row, each field trimmed as stored, from the departure
// date to the in-progress flag. The refuellings and the attachments are left out.
void ExpServiziRow(const rt::RecordView &card, forms::ExportCells &row);

// colNum to colInCorso, "Viaggi.xls" with its sheet "Registro Viaggi", read from trip cards by
// ExpServiziRow.
const forms::ExportTable &ExpServiziTable();

} // namespace trips
