// Fleet search and list fill over an archive of 100 000 cards, side by side with a plain
// sequential read of the same file; the ratios to that read are printed at the end.
#include "fleet/FleetList.h"
#include "forms/ListWindow.h"
#include "runtime/RecordFile.h"

#include <QApplication>
#include <QFile>
#include <QListView>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <string>

namespace {

// Cards written to the archive; SetItemsProcessed multiplies by it, so rates read as cards per
// second.
constexpr int kCards = 100000;
// Archive path inside main's temporary folder, set before any benchmark runs.
QString g_path;

// Writes the archive in large blocks: the records are what the card would save.
bool WriteArchive(const QString &path)
{
    // One make in eight is empty, so the matching also meets blank fields.
    static const char *makes[] = {"FIAT", "Fiat", "Iveco", "Alfa Romeo", "Opel", "Renault", "", "Mercedes-Benz"};
    static const char *models[] = {"Punto", "Ducato", "Daily", "Giulia", "Corsa", "Master", "Doblo", "Sprinter"};
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    fleet::TSchedaAutomezzo rec;
    QByteArray block;
    // Blocks of 1000 records: the buffer is reserved once, written out when full and cleared, and
    // the remainder is written after the loop.
    block.reserve(1000 * fleet::kSchedaAutomezzoSize);
    for (int i = 0; i < kCards; ++i) {
        rec.clear();
        rec.setText(fleet::Veicolo, i % 3 ? QStringLiteral("Autovettura") : QStringLiteral("Furgone"));
        rec.setText(fleet::Marca, QString::fromLatin1(makes[i % 8]));
        rec.setText(fleet::Modello, QString::fromLatin1(models[(i / 8) % 8]));
        rec.setText(fleet::Alimentazione, QStringLiteral("Gasolio"));
        // The plate is two letters from i % 26 and (i / 26) % 26, then i padded to six digits;
        // card 1 gets "BA000001".
        rec.setText(fleet::Targa, QStringLiteral("%1%2%3")
                                      .arg(QChar(u'A' + i % 26))
                                      .arg(QChar(u'A' + (i / 26) % 26))
                                      .arg(i, 6, 10, QLatin1Char('0')));
        rec.setText(fleet::Telaio, QStringLiteral("ZFA%1").arg(i * 7919, 14, 10, QLatin1Char('0')));
        rec.setText(fleet::Conducente, QStringLiteral("Conducente numero %1").arg(i % 977));
        rec.setText(fleet::CodFisc, QStringLiteral("RSSMRA80A01H501U"));
        rec.setText(fleet::Recapito, QStringLiteral("011 %1").arg(i, 7, 10, QLatin1Char('0')));
        rec.setText(fleet::Incidenti, i % 10 ? QString() : QStringLiteral("Urto al paraurti posteriore"));
        rec.setText(fleet::Note, QStringLiteral("Scheda di prova per la misura dei tempi di ricerca, numero %1").arg(i));
        rec.setFlag(fleet::Disponibile, i % 2 == 0);
        block.append(rec.bytes());
        if (block.size() >= 1000 * fleet::kSchedaAutomezzoSize) {
            if (f.write(block) != block.size())
                return false;
            block.clear();
        }
    }
    // True only when the last partial block is written in full and flushed; any earlier short
    // write has already returned false.
    return f.write(block) == block.size() && f.flush();
}

QList<forms::KeyCriterion> Criteria(const QString &make, const QString &plate)
{
    // Always ten criteria in the same order; only the make and plate texts vary, and the rest stay
    // blank.
    return {{QString(), fleet::Veicolo},   {QString(), fleet::Alimentazione}, {make, fleet::Marca},
            {QString(), fleet::Modello},   {plate, fleet::Targa},             {QString(), fleet::Telaio},
            {QString(), fleet::Conducente}, {QString(), fleet::CodFisc},      {QString(), fleet::Incidenti},
            {QString(), fleet::Note}};
}

std::vector<forms::ListLine> Search(const QList<forms::KeyCriterion> &criteria)
{
    // The number of non-blank criteria is counted once per search and handed to every MatchesAll
    // call, rather than recounted for each card.
    const int count = forms::CountCriteria(criteria);
    std::vector<forms::ListLine> lines;
    fleet::ReadFleetLines(
        g_path, [&](const fleet::TSchedaAutomezzo &rec) { return forms::MatchesAll(rec, criteria, count); }, lines);
    return lines;
}

// The baseline: every record read once, in file order, as the archive rule reads them.
void BM_SequentialRead(benchmark::State &state)
{
    for (auto _ : state) {
        // The archive is opened, read record by record until atEnd and closed inside each
        // iteration, so opening and closing count in every iteration.
        rt::RecordFile file(g_path, fleet::kSchedaAutomezzoSize);
        file.open(rt::RecordFile::ReadAction);
        fleet::TSchedaAutomezzo rec;
        int n = 0;
        while (!file.atEnd()) {
            file.read(rec);
            ++n;
        }
        file.close();
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}

// All criteria blank: every card matches and gets its line.
void BM_SearchAllBlank(benchmark::State &state)
{
    const auto criteria = Criteria(QString(), QString());
    for (auto _ : state)
        benchmark::DoNotOptimize(Search(criteria).size());
    state.SetItemsProcessed(state.iterations() * kCards);
}

// Two criteria, few hits: the cost of the match itself.
void BM_SearchTwoKeys(benchmark::State &state)
{
    const auto criteria = Criteria(QStringLiteral("fiat"), QStringLiteral("ba0"));
    // hits keeps the count from the last iteration and is reported as a counter.
    size_t hits = 0;
    for (auto _ : state) {
        hits = Search(criteria).size();
        benchmark::DoNotOptimize(hits);
    }
    state.counters["hits"] = double(hits);
    state.SetItemsProcessed(state.iterations() * kCards);
}

// Search with all criteria blank, then the list filled: sorted once and shown.
void BM_SearchAndListFill(benchmark::State &state)
{
    QListView view;
    view.resize(801, 273);
    forms::RecordList list(&view);
    const auto criteria = Criteria(QString(), QString());
    for (auto _ : state) {
        // Cleared before each fill, so every iteration starts from an empty list.
        list.clear();
        list.fill(Search(criteria));
        benchmark::DoNotOptimize(list.count());
    }
    state.SetItemsProcessed(state.iterations() * kCards);
}

// Find-next over the full list for a key that only the last line holds.
void BM_FindNextWholeList(benchmark::State &state)
{
    std::vector<forms::ListLine> lines = Search(Criteria(QString(), QString()));
    forms::SortLines(lines);
    // The key is the 12 characters from offset 39 of the last sorted line, padded to 12, trimmed
    // and lower-cased. The search starts at index 0, so it walks every line before the last.
    const QString key = forms::Pad(lines.back().text.mid(39, 12), 12).trimmed().toLower();
    for (auto _ : state)
        benchmark::DoNotOptimize(forms::FindNextIndex(lines, 0, key, QString()));
    state.SetItemsProcessed(state.iterations() * kCards);
}

// Each benchmark runs exactly three iterations, which adds "/iterations:3" to its reported name.
BENCHMARK(BM_SequentialRead)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SearchAllBlank)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SearchTwoKeys)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_SearchAndListFill)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_FindNextWholeList)->Unit(benchmark::kMillisecond)->Iterations(3);

// Console output as usual, and the real time per iteration of each run kept for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, double> seconds;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs)
            if (r.run_type == Run::RT_Iteration && r.iterations > 0)
                seconds[r.benchmark_name()] = r.real_accumulated_time / double(r.iterations);
        ConsoleReporter::ReportRuns(runs);
    }
};

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);

    QTemporaryDir dir;
    // The archive lives in a temporary folder that is removed when dir is destroyed at the end of
    // main.
    g_path = dir.filePath(QStringLiteral("Flotta_Automezzi.pro"));
    if (!dir.isValid() || !WriteArchive(g_path)) {
        std::fprintf(stderr, "cannot write the fleet archive in %s\n", qPrintable(dir.path()));
        return 1;
    }
    std::printf("Fleet archive: %d cards, %.1f MB\n", kCards, double(QFile(g_path).size()) / 1e6);

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    // The lookup uses the full reported name, so it must change with the Iterations setting. If
    // the baseline did not run or took no time, main ends without the ratio table.
    const auto base = reporter.seconds.find("BM_SequentialRead/iterations:3");
    if (base == reporter.seconds.end() || base->second <= 0)
        return 0;
    std::printf("\nRatio to the plain sequential read (%.1f ms):\n", base->second * 1e3);
    // Rows print in the map's name order, skipping the baseline itself; 300 ms against a 100 ms
    // read prints x 3.00.
    for (const auto &[name, s] : reporter.seconds)
        if (name != base->first)
            std::printf("  %-40s %8.1f ms  x %.2f\n", name.c_str(), s * 1e3, s / base->second);
    return 0;
}
