// Writing the fleet spreadsheet: time per export for archives of growing size.
#include "fleet/ExpFlotta.h"
#include "forms/SpreadsheetExport.h"

#include <QTemporaryDir>
#include <benchmark/benchmark.h>

// Each iteration exports rows lines of the fleet layout to the same file, and every cell holds one
// text mixing markup characters with non-ASCII letters.
static void BM_WriteFleetSpreadsheet(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Flotta_Automezzi.xls"));
    const QString text = QStringLiteral("Autovettura FIAT Punto <nota> & città €");
    const int rows = int(state.range(0));
    for (auto _ : state) {
        const bool ok = forms::WriteSpreadsheet(path, fleet::ExpFlottaLayout(), rows, [&](int, int) { return text; });
        benchmark::DoNotOptimize(ok);
    }
    // Items are rows, so the reported rate reads as rows written per second.
    state.SetItemsProcessed(state.iterations() * rows);
}
BENCHMARK(BM_WriteFleetSpreadsheet)->Arg(10)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
