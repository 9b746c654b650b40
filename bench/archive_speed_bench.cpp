// The searches, lists, summary and exports over archives of 100 000 cards, each driven through its
// window as a user runs it, and each set against a plain sequential read of its own file with
// 1 MiB reads in the same run. Prints the median time of every operation, its ratio to that read,
// the peak memory of the process while it ran and how far that peak rose above what the process
// held before it.
#include "fleet/Disponibili.h"
#include "fleet/ExpFlotta.h"
#include "fleet/rules/SchedaAutomezzo.h"
#include "fleet/TrovaFlotta.h"
#include "dialogs/Dialogs.h"
#include "runtime/ProgramDir.h"
#include "summary/RiepCosti.h"
#include "trips/ExpServizi.h"
#include "trips/InCorso.h"
#include "trips/rules/SchedaViaggio.h"
#include "trips/TrovaServizi.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <fcntl.h>
#include <malloc.h>
#include <functional>
#include <map>
#include <string>
#include <unistd.h>
#include <vector>

namespace {

// Cards written to each archive, and the count that the kept-archive size check multiplies by the
// record size.
constexpr int kCards = 100000;
// Each benchmark runs this many repetitions of a single iteration; the report keeps the median
// time and the maximum of the memory counters over them.
constexpr int kRepetitions = 7;

// Paths of the fleet archive and of the 2025 trip archive. main sets them before any benchmark
// runs, and Hand and RawRead read them.
QString g_fleet, g_trips;

// --- Generated archives ------------------------------------------------------------------

template <class Rec>
class BlockWriter {
public:
    // m_ok starts as the result of opening the file for writing with truncation. After any failure
    // it stays false, and the short-circuit in flush then skips every later write.
    explicit BlockWriter(const QString &path) : m_file(path) { m_ok = m_file.open(QIODevice::WriteOnly | QIODevice::Truncate); }
    void add(const Rec &rec)
    {
        // Once the pending block reaches 8 << 20 = 8 388 608 bytes it is written out, so the 100
        // 000 cards go out in a few large writes rather than one per card.
        m_block.append(rec.bytes());
        if (m_block.size() >= (8 << 20))
            flush();
    }
    bool finish()
    {
        // Writes what is left in the block, then flushes Qt's buffer; the result is true only if
        // the open, every block write and this flush all succeeded.
        flush();
        return m_ok && m_file.flush();
    }

private:
    void flush()
    {
        // A short write counts as a failure, and once m_ok is false write() is no longer called.
        m_ok = m_ok && m_file.write(m_block) == m_block.size();
        m_block.clear();
    }
    QFile m_file;
    QByteArray m_block;
    bool m_ok = false;
};

// Builds the plate from two letters, three digits and a fixed suffix; Plate(123): 123 % 26 = 19
// gives 'T', 123 / 26 = 4 gives 'E', so "TE123XY". The letters repeat every 676 vehicles and the
// digits every 1000, so the whole pattern repeats only after 169 000 and the 100 000 fleet cards
// all get distinct plates.
QString Plate(int vehicle)
{
    return QStringLiteral("%1%2%3%4")
        .arg(QChar(u'A' + vehicle % 26))
        .arg(QChar(u'A' + (vehicle / 26) % 26))
        .arg(vehicle % 1000, 3, 10, QLatin1Char('0'))
        .arg(QStringLiteral("XY"));
}

// Makes cycle with i % 8 and models with (i / 8) % 8, so the 64 make-model pairs repeat every 64
// cards; two of the makes differ only in case.
const char *const kMakes[] = {"FIAT", "Fiat", "Iveco", "Alfa Romeo", "Opel", "Renault", "Volkswagen", "Mercedes-Benz"};
const char *const kModels[] = {"Punto", "Ducato", "Daily", "Giulia", "Corsa", "Master", "Doblò", "Sprinter"};

// Fills one card per vehicle with texts that vary with i in different cycles (every 2, 3, 4, 10 or
// 977 cards) and appends it through BlockWriter. The record is cleared each time, so no field
// carries over from the previous card.
bool WriteFleet(const QString &path)
{
    using namespace fleet;
    BlockWriter<TSchedaAutomezzo> out(path);
    TSchedaAutomezzo r;
    for (int i = 0; i < kCards; ++i) {
        r.clear();
        r.setText(Veicolo, i % 3 ? QStringLiteral("Autovettura") : QStringLiteral("Furgone"));
        r.setText(Marca, QString::fromUtf8(kMakes[i % 8]));
        r.setText(Modello, QString::fromUtf8(kModels[(i / 8) % 8]));
        r.setText(Colore, i % 2 ? QStringLiteral("Bianco") : QStringLiteral("Grigio metallizzato"));
        r.setText(Alimentazione, i % 4 ? QStringLiteral("Gasolio") : QStringLiteral("Benzina"));
        r.setText(Targa, Plate(i));
        r.setText(Impianti, QStringLiteral("Climatizzatore, navigatore, gancio traino"));
        // Chassis text is the prefix followed by i * 7919 zero-padded to 14 digits; i = 2 gives
        // 15838, written as 00000000015838.
        r.setText(Telaio, QStringLiteral("ZFA%1").arg(qint64(i) * 7919, 14, 10, QLatin1Char('0')));
        // Registration date with day 1..28, month 1..12 and year 2010..2024 from 10 + i % 15; card
        // 0 gets 01/01/2010.
        r.setText(Immatricolazione, QStringLiteral("%1/%2/20%3").arg(1 + i % 28, 2, 10, QLatin1Char('0')).arg(1 + i % 12, 2, 10, QLatin1Char('0')).arg(10 + i % 15));
        r.setText(Cilindrata, QStringLiteral("1598"));
        r.setText(Cavalli, QStringLiteral("88 kW"));
        r.setText(DataAcq, QStringLiteral("15/03/2019"));
        r.setText(PrezzoAcq, QStringLiteral("€ 18.500,00"));
        r.setText(Telepass, QStringLiteral("TP %1").arg(i, 8, 10, QLatin1Char('0')));
        r.setText(Posti, QStringLiteral("5"));
        r.setText(Viacard, QStringLiteral("VC %1").arg(i, 8, 10, QLatin1Char('0')));
        r.setText(Uso, QStringLiteral("Trasporto persone"));
        r.setText(Pneumatici, QStringLiteral("205/55 R16 91V"));
        r.setText(Ambientale, QStringLiteral("Euro 6"));
        r.setText(Officina, QStringLiteral("Libretto n. %1, certificato in sede").arg(i));
        r.setText(Compagnia, QStringLiteral("Assicurazioni Generali"));
        // Only every tenth card (i % 10 == 0) has an incident text; the others stay empty.
        r.setText(Incidenti, i % 10 ? QString() : QStringLiteral("Urto al paraurti posteriore"));
        r.setText(Stato, QStringLiteral("Buono"));
        r.setText(Conducente, QStringLiteral("Conducente numero %1").arg(i % 977));
        r.setText(CodFisc, QStringLiteral("RSSMRA80A01H501U"));
        r.setText(Recapito, QStringLiteral("0511 %1").arg(i, 6, 10, QLatin1Char('0')));
        // The available flag is set on the half of the cards with even i.
        r.setFlag(Disponibile, i % 2 == 0);
        r.setText(Note, QStringLiteral("Scheda di prova per la misura dei tempi, numero %1").arg(i));
        out.add(r);
    }
    return out.finish();
}

const char *const kPlaces[] = {"Roma", "Milano", "Bologna", "Via Roma, Torino", "Napoli", "Firenze", "Città di Castello", "Bari"};

// Writes one trip per card, all dated 2025 so that the whole-year summary spans every trip; the
// same record is cleared and refilled each time.
bool WriteTrips(const QString &path)
{
    using namespace trips;
    BlockWriter<TSchedaViaggio> out(path);
    TSchedaViaggio r;
    for (int i = 0; i < kCards; ++i) {
        r.clear();
        // The day stays within 1..28, so every day/month pair is a real date; i = 30 gives day 3
        // and month 2, that is "03/02/2025".
        const int day = 1 + i % 28, month = 1 + (i / 28) % 12;
        const QString date = QStringLiteral("%1/%2/2025").arg(day, 2, 10, QLatin1Char('0')).arg(month, 2, 10, QLatin1Char('0'));
        r.setText(DataPartenza, date);
        r.setText(OraPartenza, QStringLiteral("08:30"));
        r.setText(DataRientro, date);
        r.setText(OraRientro, QStringLiteral("18:15"));
        r.setText(Luogo, QString::fromUtf8(kPlaces[i % 8]));
        r.setText(Itinerario, QStringLiteral("Autostrada A1, uscita %1").arg(i % 40));
        r.setText(Scopo, QStringLiteral("Consegna materiale al cliente %1").arg(i % 313));
        r.setText(Veicolo, QString::fromUtf8(kMakes[i % 8]) + u' ' + QString::fromUtf8(kModels[(i / 8) % 8]));
        // Plates come from Plate(i % 500), so 500 plates carry 200 trips each, and they equal the
        // plates of fleet vehicles 0..499.
        r.setText(Targa, Plate(i % 500));
        r.setText(Conduttore, QStringLiteral("Conducente numero %1").arg(i % 977));
        r.setText(Persone, i % 5 ? QString() : QStringLiteral("Mario Rossi, Anna Bianchi"));
        r.setText(TotViaggiatori, QString::number(1 + i % 4));
        r.setText(Merce, QStringLiteral("Ricambi"));
        // Only the first refuelling slot is filled, and its litres and amount equal the trip
        // totals.
        r.setText(Rif(0, DataRif), date);
        r.setText(Rif(0, OraRif), QStringLiteral("12:00"));
        r.setText(Rif(0, Stazione), QStringLiteral("Area di servizio"));
        r.setText(Rif(0, Litri), QStringLiteral("%1,5").arg(20 + i % 40));
        r.setText(Rif(0, Importo), QStringLiteral("%1,75").arg(30 + i % 60));
        r.setText(LitriTot, QStringLiteral("%1,5").arg(20 + i % 40));
        r.setText(ImportoTot, QStringLiteral("%1,75").arg(30 + i % 60));
        r.setText(KmPartenza, QString::number(10000 + i));
        // The return reading is the departure reading plus the travelled km, which is 150 + i %
        // 300; i = 0 gives 10000, 10150 and 150.
        r.setText(KmRientro, QString::number(10000 + i + 150 + i % 300));
        r.setText(KmPercorsi, QString::number(150 + i % 300));
        // One trip in 20 (i % 20 == 0) carries the in-progress flag.
        r.setFlag(ViaggioInCorso, i % 20 == 0);
        out.add(r);
    }
    return out.finish();
}

// --- Memory ------------------------------------------------------------------------------

// A line of /proc/self/status in MB ("VmHWM:", the peak resident memory, or "VmRSS:").
double StatusMB(const char *key)
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (!f.open(QIODevice::ReadOnly))
        return 0;
    for (const QByteArray &line : f.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(int(std::strlen(key))).trimmed().split(' ').first().toDouble() / 1024.0;
    return 0;
}

// Hands freed memory back and sets the peak to the present size, so that the next peak is the
// operation's own; gives that size.
double ResetPeak()
{
    ::malloc_trim(0);
    // After malloc_trim has returned freed heap pages, writing 5 to clear_refs resets the
    // process's peak resident size to its present value (a Linux feature). If the file cannot be
    // opened, the peak stays where it was.
    QFile f(QStringLiteral("/proc/self/clear_refs"));
    if (f.open(QIODevice::WriteOnly))
        f.write("5");
    f.close();
    // The resident size read after the reset is the base that growth_MB is measured from.
    return StatusMB("VmRSS:");
}

// --- Windows -----------------------------------------------------------------------------

// Answers every box without showing it: Yes to the export question, No to opening the file.
class Answers : public dialogs::DialogService {
public:
    // Boxes without Yes and No get Ok. Among Yes/No boxes only the export question gets Yes, so
    // any other Yes/No box also gets No.
    dialogs::MsgResult messageDlg(const QString &text, dialogs::MsgType, dialogs::MsgButtons buttons) override
    {
        if (buttons != dialogs::MsgButtons::YesNo)
            return dialogs::MsgResult::Ok;
        return text.startsWith(QStringLiteral("L'esportazione")) ? dialogs::MsgResult::Yes : dialogs::MsgResult::No;
    }
    // Messages go to stderr instead of a window, so they appear in the run output without blocking
    // the run.
    void showMessage(const QString &text) override { std::fprintf(stderr, "message: %s\n", qPrintable(text)); }
    // Modal windows are never shown and report 0, a file choice returns an empty path, and
    // printing is refused.
    int showModal(QWidget *) override { return 0; }
    QString openFile(QWidget *, const QString &, const QString &) override { return {}; }
    bool printDialog(QPrinter *, QWidget *) override { return false; }
};

// Looks for a child with that object name, first as a line edit and then as a label. If neither
// exists the text is dropped silently, and that criterion stays blank.
void SetText(QWidget *w, const char *name, const QString &text)
{
    if (auto *e = w->findChild<QLineEdit *>(QString::fromLatin1(name)))
        e->setText(text);
    else if (auto *l = w->findChild<QLabel *>(QString::fromLatin1(name)))
        l->setText(text);
}

// Processes the events already queued once, so showing, painting and posted work finish before the
// next step.
void Settle() { QCoreApplication::processEvents(); }

// One timed operation: the window is made and shown outside the timing, act() is timed.
void Timed(benchmark::State &state, const std::function<void()> &act)
{
    // Each iteration resets the peak just before act() and reads it just after, so peak_MB is the
    // process peak during the operation and growth_MB is how far it rose above the resident size
    // before. With one iteration per repetition, each repetition reports its own values.
    for (auto _ : state) {
        const double before = ResetPeak();
        act();
        const double peak = StatusMB("VmHWM:");
        state.counters["peak_MB"] = peak;
        state.counters["growth_MB"] = peak - before;
    }
}

void RawRead(benchmark::State &state, const QString *path)
{
    // The 1 MiB buffer is allocated before the loop and reused, so allocating it is not part of
    // the timed read.
    std::vector<char> buf(1 << 20);
    for (auto _ : state) {
        const double before = ResetPeak();
        const int fd = ::open(path->toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
        long long total = 0;
        // Reads until read() returns 0 at end of file or -1 on error; the byte total exists only
        // so the loop cannot be optimized away.
        for (ssize_t n; (n = ::read(fd, buf.data(), buf.size())) > 0;)
            total += n;
        ::close(fd);
        benchmark::DoNotOptimize(total);
        const double peak = StatusMB("VmHWM:");
        state.counters["peak_MB"] = peak;
        state.counters["growth_MB"] = peak - before;
    }
}

// What the card hands a window before showing it: the trip windows read the year archive.
template <class Window>
void Hand(Window &w)
{
    // The requires-expression is checked at compile time. The call is compiled only for window
    // types that accept setArchive with the trip archive path; for any other type Hand does
    // nothing.
    if constexpr (requires { w.setArchive(g_trips); })
        w.setArchive(g_trips);
}

// A search window, two criteria typed into the fields named, "Cerca" pressed.
template <class Window>
void Search(benchmark::State &state, const char *field1, const QString &key1, const char *field2, const QString &key2)
{
    // The benchmark function runs once per repetition, so each repetition builds its own window;
    // the line count is read after the timed search.
    Window w;
    Hand(w);
    w.show();
    Settle();
    SetText(&w, field1, key1);
    SetText(&w, field2, key2);
    Timed(state, [&] {
        w.btnCercaClick();
        Settle();
    });
    state.counters["lines"] = w.list().count();
}

// A list window filled again, as when it is shown.
template <class Window>
void Listed(benchmark::State &state)
{
    // The timed part calls FormShow again on the window that was already shown, so the refill is
    // measured without the cost of building the window.
    Window w;
    Hand(w);
    w.show();
    Settle();
    Timed(state, [&] {
        w.FormShow();
        Settle();
    });
    state.counters["lines"] = w.list().count();
}

void Summary(benchmark::State &state, const QString &plate)
{
    // As the query hands it over: the plate, no destination, the whole year.
    TfrmRiepCosti w(nullptr, summary::SummaryQuery{plate, {}, QStringLiteral("01/01/2025"), QStringLiteral("31/12/2025"), g_trips});
    // The window is shown in the normal state, neither minimized, maximized nor full screen.
    w.setWindowState(Qt::WindowNoState);
    w.show();
    Settle();
    Timed(state, [&] {
        w.FormShow();
        Settle();
    });
    state.counters["lines"] = w.list().count();
    // The window is closed explicitly before the object is destroyed at the end of the function.
    w.close();
}

// The grid filled as the window shows, then the file written from it; each part is also kept.
template <class Window>
void Export(benchmark::State &state, const QString &fileName)
{
    // The grid and file times live outside the lambda; with one iteration per repetition they
    // describe that repetition's export.
    double gridMs = 0, fileMs = 0;
    Timed(state, [&] {
        QElapsedTimer clock;
        clock.start();
        // Unlike the searches, the window is built inside the timed part, because filling the grid
        // on show is part of the export.
        Window w;
        Hand(w);
        w.show();
        Settle();
        // Grid time covers construction, show and event processing. The file time is what
        // cmdEsportaClick takes after that, with its Yes/No questions answered by Answers.
        gridMs = double(clock.nsecsElapsed()) / 1e6;
        w.cmdEsportaClick();
        fileMs = double(clock.nsecsElapsed()) / 1e6 - gridMs;
    });
    state.counters["grid_ms"] = gridMs;
    state.counters["file_ms"] = fileMs;
    // The written file is looked up through rt::ProgramFile, and its size is reported in decimal
    // MB.
    state.counters["file_MB"] = double(QFileInfo(rt::ProgramFile(fileName)).size()) / 1e6;
}

// --- Ratios ------------------------------------------------------------------------------

struct Figure {
    // Median real time per iteration, in seconds.
    double seconds = 0;
    // Maximum over the repetitions of the peak and growth counters, in MB.
    double peakMB = 0, growthMB = 0;
    // -1 means the benchmark set no such counter, and the printout then leaves that column out.
    double lines = -1;
    // Export-only counters; they stay -1 for the other benchmarks, which hides the grid and file
    // column.
    double gridMs = -1, fileMs = -1, fileMB = -1;
};

class RatioReporter : public benchmark::ConsoleReporter {
public:
    std::map<std::string, Figure> figures;
    void ReportRuns(const std::vector<Run> &runs) override
    {
        for (const Run &r : runs) {
            // The entry is made for every run name before the type test, so each function gets a
            // Figure even when none of its runs is an aggregate.
            Figure &f = figures[r.run_name.function_name];
            if (r.run_type != Run::RT_Aggregate)
                continue;
            const auto counter = [&r](const char *name) {
                const auto it = r.counters.find(name);
                return it == r.counters.end() ? -1.0 : double(it->second);
            };
            if (r.aggregate_name == "median") {
                // Accumulated real time divided by the iteration count gives seconds per
                // iteration, taken from the median aggregate.
                f.seconds = r.real_accumulated_time / double(r.iterations);
                f.gridMs = counter("grid_ms");
                f.fileMs = counter("file_ms");
                f.fileMB = counter("file_MB");
            }
            // Peak, growth and line count come from the max statistic, so the highest memory seen
            // in any of the repetitions is the one printed.
            if (r.aggregate_name == "max") {
                f.peakMB = counter("peak_MB");
                f.growthMB = counter("growth_MB");
                f.lines = counter("lines");
            }
        }
        // Console output goes on as usual once the figures are taken.
        ConsoleReporter::ReportRuns(runs);
    }
};

// Pairs an operation with the raw read of the file it works on, and the operation's ratio is taken
// against that read's time.
struct Row {
    const char *name;
    const char *base;
};

} // namespace

int main(int argc, char **argv)
{
    // Set before the QApplication is built, so the offscreen platform is used and the windows need
    // no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // QApplication takes its own options out of argv first, and the benchmark library then parses
    // what is left.
    benchmark::Initialize(&argc, argv);

    // TRAGORA_BENCH_DIR names a folder that keeps the archives from one run to the next (a
    // profiler then sees the operations, not the writing of the archives); by default they are
    // written afresh in a temporary folder.
    QTemporaryDir tempDir;
    const QString keptDir = qEnvironmentVariable("TRAGORA_BENCH_DIR");
    // When that variable is set, the archives live in the kept folder and tempDir goes unused.
    const QString dirPath = keptDir.isEmpty() ? tempDir.path() : keptDir;
    // Set before the archive paths are asked for and before any export runs.
    rt::SetProgramDir(dirPath);
    Answers answers;
    // Every message box and modal call made through the dialog service goes to Answers, so no run
    // waits for a user.
    dialogs::SetDialogService(&answers);
    g_fleet = fleet::FleetArchivePath();
    g_trips = trips::YearArchivePath(QStringLiteral("2025"));
    const auto ready = [&](const QString &path, qint64 recordSize, bool (*write)(const QString &)) {
        // A kept archive is reused only when its size is exactly kCards records of the card size.
        // Any other size, or having no kept folder, rewrites the archive.
        if (!keptDir.isEmpty() && QFileInfo(path).size() == kCards * recordSize)
            return true;
        return write(path);
    };
    // Fails when the temporary folder could not be made, the kept folder cannot be created, or
    // either archive cannot be written; main then returns 1 before any benchmark runs.
    if ((keptDir.isEmpty() && !tempDir.isValid()) || !QDir().mkpath(dirPath)
        || !ready(g_fleet, fleet::kSchedaAutomezzoSize, WriteFleet) || !ready(g_trips, trips::kSchedaViaggioSize, WriteTrips)) {
        std::fprintf(stderr, "cannot write the archives in %s\n", qPrintable(dirPath));
        return 1;
    }
    std::printf("Fleet archive: %d cards, %.0f MB; trip archive: %d trips, %.0f MB\n", kCards,
                double(QFile(g_fleet).size()) / 1e6, kCards, double(QFile(g_trips).size()) / 1e6);

    // Each operation runs one iteration per repetition for kRepetitions repetitions and reports
    // only aggregates plus a max statistic. It uses wall-clock time, so disk waits and event
    // processing count.
    const auto reg = [](const char *name, auto fn) {
        benchmark::RegisterBenchmark(name, fn)
            ->Unit(benchmark::kMillisecond)
            ->Iterations(1)
            ->Repetitions(kRepetitions)
            ->ReportAggregatesOnly(true)
            ->ComputeStatistics("max", [](const std::vector<double> &v) { return *std::max_element(v.begin(), v.end()); })
            ->UseRealTime();
    };
    reg("RawReadFleet", [](benchmark::State &s) { RawRead(s, &g_fleet); });
    reg("FleetSearchAllBlank", [](benchmark::State &s) { Search<TfrmTrovaFlotta>(s, "txtMarca", {}, "txtTarga", {}); });
    reg("FleetSearchTwoKeys", [](benchmark::State &s) {
        Search<TfrmTrovaFlotta>(s, "txtMarca", QStringLiteral("fiat"), "txtTarga", QStringLiteral("b0"));
    });
    reg("AvailableVehicles", [](benchmark::State &s) { Listed<TfrmDisponibili>(s); });
    reg("FleetExport", [](benchmark::State &s) { Export<TfrmExpFlotta>(s, QStringLiteral("Flotta_Automezzi.xls")); });
    reg("RawReadTrips", [](benchmark::State &s) { RawRead(s, &g_trips); });
    reg("TripSearchAllBlank", [](benchmark::State &s) { Search<TfrmTrovaServizi>(s, "txtLuogo", {}, "txtTarga", {}); });
    reg("TripSearchTwoKeys", [](benchmark::State &s) {
        Search<TfrmTrovaServizi>(s, "txtLuogo", QStringLiteral("roma"), "txtTarga", QStringLiteral("a0"));
    });
    reg("TripsInProgress", [](benchmark::State &s) { Listed<TfrmInCorso>(s); });
    reg("SummaryOnePlate", [](benchmark::State &s) { Summary(s, Plate(123)); });
    reg("SummaryAllPlates", [](benchmark::State &s) { Summary(s, {}); });
    reg("TripExport", [](benchmark::State &s) { Export<TfrmExpServizi>(s, QStringLiteral("Viaggi.xls")); });

    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The dialog service is cleared once all runs are over, before answers goes out of scope.
    dialogs::SetDialogService(nullptr);

    const Row rows[] = {
        {"FleetSearchAllBlank", "RawReadFleet"}, {"FleetSearchTwoKeys", "RawReadFleet"},
        {"AvailableVehicles", "RawReadFleet"},   {"FleetExport", "RawReadFleet"},
        {"TripSearchAllBlank", "RawReadTrips"},  {"TripSearchTwoKeys", "RawReadTrips"},
        {"TripsInProgress", "RawReadTrips"},     {"SummaryOnePlate", "RawReadTrips"},
        {"SummaryAllPlates", "RawReadTrips"},    {"TripExport", "RawReadTrips"},
    };
    std::printf("\nMedian of %d, as a ratio to the raw read of the same file (1 MiB reads):\n", kRepetitions);
    // Baselines print first, with time and memory only and no ratio.
    for (const char *base : {"RawReadFleet", "RawReadTrips"}) {
        const Figure &b = reporter.figures[base];
        std::printf("  %-22s %9.1f ms          peak %5.0f MB (+%4.0f)\n", base, b.seconds * 1e3, b.peakMB, b.growthMB);
    }
    for (const Row &row : rows) {
        const auto it = reporter.figures.find(row.name);
        // figures[] inserts a zero Figure when the base did not run, for example under a benchmark
        // filter. base is then 0 and the row is skipped, as is any operation that did not run.
        const double base = reporter.figures[row.base].seconds;
        if (it == reporter.figures.end() || base <= 0)
            continue;
        const Figure &f = it->second;
        // The ratio is the operation's median time over its file's raw-read median; 450 ms against
        // 150 ms prints x 3.00.
        std::printf("  %-22s %9.1f ms  x %5.2f  peak %5.0f MB (+%4.0f)", row.name, f.seconds * 1e3, f.seconds / base,
                    f.peakMB, f.growthMB);
        // Lines print only for benchmarks that set that counter, and grid and file only for the
        // exports.
        if (f.lines >= 0)
            std::printf("  %6.0f lines", f.lines);
        if (f.gridMs >= 0)
            std::printf("  grid %.0f ms + file %.0f ms (%.0f MB)", f.gridMs, f.fileMs, f.fileMB);
        std::printf("\n");
    }
    return 0;
}
