/*
 * Tests for the summary window TfrmRiepCosti as opened by the query for 2026. Each test writes the
 * year's archive with WriteYear from MakeTrip records, or plants a non-file object at its path. It
 * then calls run(), which fills the query and returns the Shown state read from the open summary.
 * An optional callback acts on the window while it is open, for printing, searching, help or
 * closing. The tests check trip selection and order, totals and their number formats, and stops on
 * records that do not convert or sums that overflow, each with its card number. They also check
 * unreadable archives, the print report and its refusal, the search key shared between summaries,
 * and closing.
 */
#include "PlantedName.h"
#include "SummaryFixture.h"
#include "shared/Guida.h"
#include "report/Report.h"
#include "summary/rules/SummaryRules.h"

#include <QFile>
#include <QListView>
#include <QPlainTextEdit>
#include <optional>
#include <string>

using namespace fixture;

namespace {

// Fixture that opens summaries for a chosen plate, destination and range of 2026.
class SummaryTest : public QueryTest {
protected:
    // The range of January 2026 unless given.
    Shown run(const QString &plate = QString(), const QString &dest = QString(), const QString &d1 = "01",
              const QString &m1 = "Gennaio", const QString &d2 = "31", const QString &m2 = "Gennaio",
              const std::function<void(TfrmRiepCosti *)> &act = {})
    {
        fill(QStringLiteral("2026"), d1, m1, d2, m2, plate, dest);
        return summary(act);
    }
    // Takes ten characters from position 94 of each line, trimmed. The tests compare these with
    // plates, so each line keeps its plate in that column.
    static QStringList plates(const QStringList &lines)
    {
        QStringList out;
        for (const QString &l : lines)
            out.append(l.mid(94, 10).trimmed());
        return out;
    }
};

// The range is checked on the departure date. With January 2026, the trips leaving 31/12/2025 and
// 05/02/2026 fall outside even though the first one arrives in January. Four trips are listed:
// CD456EF (01/01), ab777 (03/01), XAB123 (10/01) and AB999 (31/01). The lower-case plate ab777 is
// there to test matching regardless of case.
const QList<Trip> kYear = {
    MakeTrip("10/01/2026", "11/01/2026", "Torino", "Fiat Ducato", "XAB123", "40", "300", "70,5"),
    MakeTrip("31/12/2025", "02/01/2026", "Torino", "Fiat Ducato", "XAB123", "1", "1", "1"), // departs before
    MakeTrip("01/01/2026", "01/01/2026", "Milano centro", "Iveco Daily", "CD456EF", "20,5", "120", "30"),
    MakeTrip("31/01/2026", "02/02/2026", "Roma", "Fiat Panda", "AB999", "10", "50,5", "15,25"),
    MakeTrip("05/02/2026", "06/02/2026", "Torino", "Fiat Ducato", "XAB123", "9", "9", "9"),          // after
    MakeTrip("03/01/2026", "04/01/2026", "Genova porto", "Fiat Ducato", "ab777", "5", "10", "7"),
};

} // namespace

// Plate and destination are each matched as a substring, regardless of case. A blank or blank-only
// criterion takes no part. conta counts the criteria in use, and tipologia shows the plate as
// typed or "- - -". For example, "ab" with "o" keeps ab777 (Genova porto), XAB123 (Torino) and
// AB999 (Roma). CD456EF drops out because its plate lacks "ab".
TEST_F(SummaryTest, MatchByPlateDestinationAndRangeOnAFixtureYear)
{
    WriteYear(QStringLiteral("2026"), kYear);
    struct Case {
        const char *what;
        QString plate, dest;
        QStringList plates; // in list order
        QString conta, tipologia;
    };
    const QList<Case> cases = {
        {"both blank: every trip of the range, both bounds included", "", "", {"CD456EF", "ab777", "XAB123", "AB999"},
         "0", "- - -"},
        {"ab in any case, anywhere in the plate", "AB", "", {"ab777", "XAB123", "AB999"}, "1", "AB"},
        {"destination alone", "", "TORINO", {"XAB123"}, "1", "- - -"},
        {"both must occur", "ab", "o", {"ab777", "XAB123", "AB999"}, "2", "ab"},
        {"both must occur, one missing", "CD4", "roma", {}, "2", "CD4"},
        {"a blank-only plate takes no part", "   ", "porto", {"ab777"}, "1", "- - -"},
        {"the key is taken as typed, inner blank included", "", "o c", {"CD456EF"}, "1", "- - -"},
    };
    for (const Case &c : cases) {
        const Shown s = run(c.plate, c.dest);
        ASSERT_TRUE(s.opened) << c.what;
        EXPECT_EQ(plates(s.lines), c.plates) << c.what;
        EXPECT_EQ(s.conta, c.conta) << c.what;
        EXPECT_EQ(s.tipologia, c.tipologia) << c.what;
        EXPECT_EQ(s.intervallo, QStringLiteral("Dal   01/01/2026   al   31/01/2026")) << c.what;
        // A fresh summary has no line selected, and its search field has the focus.
        EXPECT_EQ(s.selected, -1) << c.what;
        EXPECT_EQ(s.focus, QStringLiteral("txtTrova")) << c.what;
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
    // The lines are the summary lines of their records.
    const Shown s = run(QStringLiteral("CD456"));
    ASSERT_EQ(s.lines.size(), 1);
    // Each listed line is exactly what summary::SummaryLine builds from the matching record.
    EXPECT_EQ(s.lines[0], summary::SummaryLine(MakeRecord(kYear[2])));
}

// Both trips are in range. "05/02/2026" is listed before "10/01/2026" because the day 05 comes
// before 10, whatever the month.
TEST_F(SummaryTest, LinesAreOrderedByTheDayOfTheMonthFirst)
{
    WriteYear(QStringLiteral("2026"),
              {MakeTrip("10/01/2026", "", "A", "", "P1", "1", "1", "1"), MakeTrip("05/02/2026", "", "B", "", "P2", "1", "1", "1")});
    const Shown s = run({}, {}, "01", "Gennaio", "28", "Febbraio");
    EXPECT_EQ(plates(s.lines), (QStringList{"P2", "P1"}));
}

// Litres and km are shown as plain numbers with only the decimals they need. The cost is shown as
// an amount with at least two decimals. Worked cases: 10,5 + 20 litres gives "30,5", and 10,1 +
// 2,2 cost gives "12,30". A cost of 12,34567 shows as "12,3457". 0,1 + 0,2 shows as "0,3", without
// the binary remainder. Km of -350 + 400 give "50".
TEST_F(SummaryTest, TotalsLitresAndKmAsNumbersCostAsAmount)
{
    struct Case {
        const char *what;
        QList<QStringList> trips; // litres, km, cost
        QString litri, km, costi;
    };
    const QList<Case> cases = {
        {"decimals", {{"10,5", "100", "10,1"}, {"20", "20", "2,2"}}, "30,5", "120", "12,30"},
        {"a whole cost", {{"1", "1", "5"}, {"2", "2", "7"}}, "3", "3", "12,00"},
        {"four decimals stay", {{"0", "0", "12,34567"}}, "0", "0", "12,3457"},
        {"a tiny floating sum", {{"0,1", "0,1", "0,1"}, {"0,2", "0,2", "0,2"}}, "0,3", "0,3", "0,30"},
        {"negative kilometres are added as they are", {{"5", "-350", "1"}, {"5", "400", "1"}}, "10", "50", "2,00"},
    };
    for (const Case &c : cases) {
        // The archive is removed first so that no earlier case's trips remain.
        QFile::remove(trips::YearArchivePath(QStringLiteral("2026")));
        QList<Trip> list;
        for (const QStringList &t : c.trips)
            list.append(MakeTrip("15/01/2026", "16/01/2026", "Luogo", "Veicolo", "TG1", t[0], t[1], t[2]));
        WriteYear(QStringLiteral("2026"), list);
        const Shown s = run();
        EXPECT_EQ(s.lines.size(), c.trips.size()) << c.what;
        EXPECT_EQ(s.litri, c.litri) << c.what;
        EXPECT_EQ(s.km, c.km) << c.what;
        EXPECT_EQ(s.costi, c.costi) << c.what;
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// A plate that matches nothing gives an empty list and zero totals, but the interval is still
// filled in.
TEST_F(SummaryTest, NoMatchingTripGivesZeroTotals)
{
    WriteYear(QStringLiteral("2026"), kYear);
    const Shown s = run(QStringLiteral("NESSUNA"));
    EXPECT_TRUE(s.lines.isEmpty());
    EXPECT_EQ(s.litri, QStringLiteral("0"));
    EXPECT_EQ(s.km, QStringLiteral("0"));
    EXPECT_EQ(s.costi, QStringLiteral("0,00"));
    EXPECT_EQ(s.intervallo, QStringLiteral("Dal   01/01/2026   al   31/01/2026"));
}

namespace {
// The warning of a trip the summary cannot read: its card and field.
QString Unreadable(int card, const char *field)
{
    // The card number counts records from 1 in archive order, and the field names the value that
    // did not convert.
    return QString::fromUtf8("Attenzione: nella scheda n. %1 dell'archivio non è possibile leggere %2, quindi il "
                             "riepilogo si ferma a questa scheda.\n\r\n\rCorreggere la scheda nel Registro Viaggi "
                             "per ottenere il riepilogo completo.")
        .arg(card)
        .arg(QString::fromUtf8(field));
}
} // namespace

// A trip whose date or figure does not convert stops the summary, and the warning names it: the
// archive itself is fine, so the archive error would send the user the wrong way.
TEST_F(SummaryTest, ARecordThatDoesNotConvertStopsTheSummaryAndSaysSo)
{
    // The archive holds MARCH (card 1, out of range), OK1 (card 2), the bad trip (card 3) and OK2
    // (card 4), so the bad trip is always card 3 and OK2 is never reached. Fields are read in this
    // order: date, litres, km, cost. A bad date stops before the bad trip's line, with OK1's sums
    // of litres 2 and km 3. A bad number stops after the line is listed, with the earlier fields
    // of the bad trip already added. Bad km gives litres 2+7 = 9 and km 3. Bad cost gives litres 9
    // and km 3+7 = 10.
    struct Case {
        const char *what;
        Trip bad;
        int lines;          // listed before the stop (the bad record's own line when its number fails)
        QString litri, km; // the sums reached
        QString warning;
    };
    const QList<Case> cases = {
        {"a departure that is no date", MakeTrip("32/01/2026", "", "X", "", "BAD", "7", "7", "7"), 1, "2", "3",
         Unreadable(3, "la data di partenza")},
        {"a departure on a day the month lacks", MakeTrip("31/02/2026", "", "X", "", "BAD", "7", "7", "7"), 1, "2", "3",
         Unreadable(3, "la data di partenza")},
        {"empty litres", MakeTrip("20/01/2026", "", "X", "", "BAD", "", "7", "7"), 2, "2", "3",
         Unreadable(3, "il totale dei litri")},
        {"kilometres with a dot", MakeTrip("20/01/2026", "", "X", "", "BAD", "7", "1.000", "7"), 2, "9", "3",
         Unreadable(3, "il numero dei km percorsi")},
        {"a cost with a dot", MakeTrip("20/01/2026", "", "X", "", "BAD", "7", "7", "12.5"), 2, "9", "10",
         Unreadable(3, "il totale degli importi")},
        {"a cost with two commas", MakeTrip("20/01/2026", "", "X", "", "BAD", "7", "7", "1,2,3"), 2, "9", "10",
         Unreadable(3, "il totale degli importi")},
    };
    for (const Case &c : cases) {
        QFile::remove(trips::YearArchivePath(QStringLiteral("2026")));
        // The card number counts every record of the archive, the one outside the range too.
        WriteYear(QStringLiteral("2026"),
                  {MakeTrip("15/03/2026", "", "A", "", "MARCH", "1", "1", "1"),
                   MakeTrip("02/01/2026", "", "A", "", "OK1", "2", "3", "4"), c.bad,
                   MakeTrip("03/01/2026", "", "A", "", "OK2", "2", "3", "4")});
        dialogs.shown.clear();
        const Shown s = run();
        EXPECT_EQ(s.lines.size(), c.lines) << c.what;
        EXPECT_EQ(s.litri, c.litri) << c.what;
        EXPECT_EQ(s.km, c.km) << c.what;
        // After a stop, the cost total and the interval stay at their placeholders whatever was
        // summed.
        EXPECT_EQ(s.costi, QStringLiteral("0,00")) << c.what;
        EXPECT_EQ(s.intervallo, QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa")) << c.what;
        ASSERT_EQ(dialogs.shown.size(), 1) << c.what;
        EXPECT_EQ(dialogs.lastKind(), QStringLiteral("plain")) << c.what;
        EXPECT_EQ(dialogs.lastText(), c.warning) << c.what;
    }
}

namespace {
// Sixteen costs whose sum is a double, but whose 15-digit text reads back beyond the range.
QList<QStringList> CostsNearTheTop()
{
    QList<QStringList> trips; // litres, km, cost
    // Each trip has litres and km of 1, so those sums reach 16 while only the cost total is in
    // question.
    for (const char *cost : {"9E307", "8E307", "9E306", "7E305", "6E304", "9E303", "3E302", "1E301", "3E300", "4E299",
                             "8E298", "6E297", "2E296", "3E295", "1E294", "54E292"})
        trips.append({"1", "1", QString::fromLatin1(cost)});
    return trips;
}
} // namespace

// Sums are checked after each addition, in the order litres, km, cost. Two costs of 9E307 make
// 1.8E308, beyond the largest double (about 1.797E308), so card 2 stops after its litres and km
// are added: 4 and 6. Two litres of 9E307 stop at card 2 before its km, leaving litres 9E307 and
// km 3. Two km of 9E307 leave litres 4 and km 9E307. The last case sums without overflow, so all
// 16 lines are listed, but the total cannot be shown as an amount and the message names no card.
TEST_F(SummaryTest, SumsBeyondADoublesRangeStopTheSummaryInItsOwnHandler)
{
    // Builds the expected overflow message for a card and the sum that overflowed.
    const auto tooLarge = [](int card, const char *sum) {
        return QString::fromUtf8("Attenzione: con la scheda n. %1 dell'archivio %2 diventa troppo grande per essere "
                                 "calcolata, quindi il riepilogo si ferma a questa scheda.\n\r\n\rControllare la "
                                 "scheda nel Registro Viaggi.")
            .arg(card)
            .arg(QString::fromUtf8(sum));
    };
    struct Case {
        const char *what;
        QList<QStringList> trips; // litres, km, cost
        int lines;
        QString litri, km; // the sums reached
        QString warning;
    };
    const QList<Case> cases = {
        {"two costs of 9E307", {{"2", "3", "9E307"}, {"2", "3", "9E307"}}, 2, "4", "6",
         tooLarge(2, "la somma degli importi")},
        {"two litres of 9E307", {{"9E307", "3", "1"}, {"9E307", "3", "1"}}, 2, "9E307", "3",
         tooLarge(2, "la somma dei litri")},
        {"two km of 9E307", {{"2", "9E307", "1"}, {"2", "9E307", "1"}}, 2, "4", "9E307",
         tooLarge(2, "la somma dei km percorsi")},
        {"a cost total that rounds past the range", CostsNearTheTop(), 16, "16", "16",
         QString::fromUtf8("Attenzione: il totale dei costi carburante è troppo grande per essere mostrato come importo.")},
    };
    for (const Case &c : cases) {
        QFile::remove(trips::YearArchivePath(QStringLiteral("2026")));
        QList<Trip> list;
        for (const QStringList &t : c.trips)
            list.append(MakeTrip("15/01/2026", "16/01/2026", "Luogo", "Veicolo", "TG1", t[0], t[1], t[2]));
        WriteYear(QStringLiteral("2026"), list);
        dialogs.shown.clear();
        const Shown s = run();
        ASSERT_TRUE(s.opened) << c.what;
        EXPECT_EQ(s.lines.size(), c.lines) << c.what;
        EXPECT_EQ(s.litri, c.litri) << c.what;
        EXPECT_EQ(s.km, c.km) << c.what;
        // In every overflow case, as with a stop, the cost total stays at "0,00".
        EXPECT_EQ(s.costi, QStringLiteral("0,00")) << c.what;
        // The summary's own handler speaks, not the query's.
        ASSERT_EQ(dialogs.shown.size(), 1) << c.what;
        EXPECT_EQ(dialogs.lastText(), c.warning) << c.what;
    }
}

// A FIFO, a socket or a folder where the year's archive should be: the archive error, never an
// empty summary.
TEST_F(SummaryTest, AnUnreadableArchiveGivesTheArchiveErrorAndNoCost)
{
    // Each planted kind stands at the year's archive path in place of a regular file.
    const QString archive = trips::YearArchivePath(QStringLiteral("2026"));
    QList<bool> onScreen;
    // When the message appears, this notes whether each summary window is on screen. The single
    // true expected below means the window was already showing.
    dialogs.onMessage = [&](const ScriptedDialogs::Shown &) {
        for (QWidget *w : QApplication::topLevelWidgets())
            if (qobject_cast<TfrmRiepCosti *>(w))
                onScreen.append(OnScreen(w));
    };
    for (const PlantedCase &c : kPlantedNoFile) {
        SCOPED_TRACE(c.what);
        dialogs.shown.clear();
        onScreen.clear();
        {
            // Kept in its own block so the planted object ends before the cleanup below. The
            // cleanup then removes whatever is left at the path, as a folder or as a file.
            const PlantedName planted(archive, c.kind);
            ASSERT_TRUE(planted.valid());
            const Shown s = run();
            ASSERT_TRUE(s.opened);
            EXPECT_TRUE(s.lines.isEmpty());
            EXPECT_EQ(s.costi, QStringLiteral("0,00"));
            EXPECT_EQ(s.intervallo, QStringLiteral("Dal gg/mm/aaaa al gg/mm/aaaa"));
            ASSERT_EQ(dialogs.shown.size(), 1);
            EXPECT_EQ(dialogs.lastText(), rt::ArchiveErrorMessage());
            EXPECT_EQ(onScreen, QList<bool>{true}) << "the summary is shown first, its message over it";
            // changes() empty means the planted object at the path was left as it was.
            EXPECT_EQ(planted.changes(), "") << "nothing was replaced";
        }
        QDir(archive).removeRecursively();
        QFile::remove(archive);
    }
}

// Printing asks for confirmation and builds the report from the list plus a trailer. A cancelled
// print dialog means no printer is needed.
TEST_F(SummaryTest, PrintingTheListReportWithItsTrailer)
{
    WriteYear(QStringLiteral("2026"), kYear);
    // An empty summary prints nothing.
    run(QStringLiteral("NESSUNA"), {}, "01", "Gennaio", "31", "Gennaio", [](TfrmRiepCosti *r) { r->btnStampaClick(); });
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("warning"));
    EXPECT_EQ(dialogs.lastText(),
              QStringLiteral("Operazione di stampa non applicabile: il riepilogo non contiene nessuna voce."));
    EXPECT_EQ(dialogs.printDialogs, 0);

    // "No" prints nothing.
    dialogs.shown.clear();
    // The scripted answer to the confirmation is No.
    dialogs.answers = {dialogs::MsgResult::No};
    QStringList before, after;
    run({}, {}, "01", "Gennaio", "31", "Gennaio", [&](TfrmRiepCosti *r) {
        before = r->list().texts();
        r->btnStampaClick();
        after = r->list().texts();
    });
    ASSERT_EQ(dialogs.shown.size(), 1);
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("confirmation"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Si vuole stampare il presente riepilogo?"));
    EXPECT_EQ(dialogs.shown.last().buttons, dialogs::MsgButtons::YesNo);
    EXPECT_EQ(dialogs.printDialogs, 0);
    // Answering No leaves the listed lines unchanged.
    EXPECT_EQ(before, after);

    // "Yes": the report is prepared, then the print dialog is cancelled: no printer needed.
    dialogs.shown.clear();
    // The one scripted print dialog is cancelled, after the report has already been prepared.
    dialogs.printAnswers = {false};
    QStringList lines, body, pageTexts;
    QString title;
    double memoHeight = 0, bandHeight = 0;
    // With the plate "ab", the lines are ab777 (5 l, 10 km, 7), XAB123 (40, 300, 70,5) and AB999
    // (10, 50,5, 15,25). The trailer totals are litres 55, km 360,5 and cost € 92,75.
    run(QStringLiteral("ab"), {}, "01", "Gennaio", "31", "Gennaio", [&](TfrmRiepCosti *r) {
        r->btnStampaClick();
        lines = r->list().texts();
        report::Report *rep = r->frxReport();
        title = rep->memo(QStringLiteral("txtTitolo"))->text();
        body = rep->memo(QStringLiteral("txtRiepilogo"))->lines();
        memoHeight = rep->memo(QStringLiteral("txtRiepilogo"))->height();
        bandHeight = rep->band(QStringLiteral("MasterData"))->height();
        for (const report::PreparedPage &p : rep->pages())
            pageTexts += p.texts();
    });
    EXPECT_EQ(dialogs.printDialogs, 1);
    EXPECT_EQ(title, QStringLiteral("Riepilogo consumi carburante e km percorsi   -   Targa veicolo:  ab"));
    ASSERT_EQ(lines.size(), 3);
    const QStringList expected = lines + QStringList{
        QStringLiteral("- - - - - - - - - - - - - - - -"),
        QStringLiteral("INTERVALLO SELEZIONATO:            Dal   01/01/2026   al   31/01/2026"),
        QStringLiteral("TOTALE LITRI CARBURANTE:           55"),
        QStringLiteral("KM PERCORSI:                       360,5"),
        QStringLiteral("TOTALE COSTI CARBURANTE:           € 92,75"),
    };
    EXPECT_EQ(body, expected);
    // The body has eight lines, the three listed plus the five trailer lines, which matches the
    // factor 8 here. The band is 10 units taller than the memo.
    EXPECT_DOUBLE_EQ(memoHeight, report::UnitsToMm(8 * 12.822));
    EXPECT_DOUBLE_EQ(bandHeight, memoHeight + report::UnitsToMm(10));
    // Each body line and the title also reach the prepared pages.
    for (const QString &l : expected)
        EXPECT_TRUE(pageTexts.contains(l)) << l.toStdString();
    EXPECT_TRUE(pageTexts.contains(title));

    // With no plate the title ends with the placeholder shown beside "Targa veicolo:".
    dialogs.printAnswers = {false};
    run({}, QStringLiteral("torino"), "01", "Gennaio", "31", "Gennaio", [&](TfrmRiepCosti *r) {
        r->btnStampaClick();
        title = r->frxReport()->memo(QStringLiteral("txtTitolo"))->text();
    });
    EXPECT_EQ(title, QStringLiteral("Riepilogo consumi carburante e km percorsi   -   Targa veicolo:  - - -"));
}

// A summary that stopped is incomplete: "Stampa riepilogo" says so, naming the card as the warning
// did, and prints nothing, whether lines were listed before the stop or not.
TEST_F(SummaryTest, AStoppedSummaryIsNotPrinted)
{
    const QString refused = QString::fromUtf8("Operazione di stampa non applicabile: il riepilogo è incompleto, perché ");
    struct Case {
        std::string what;
        QList<Trip> trips;
        QString message;
        std::optional<Planted> instead = {}; // what stands where the archive should be, in place of trips
    };
    // The same sixteen costs as in the overflow test, written as trips on one day of January.
    QList<Trip> nearTop;
    for (const QStringList &t : CostsNearTheTop())
        nearTop.append(MakeTrip("15/01/2026", "16/01/2026", "Luogo", "Veicolo", "TG1", t[0], t[1], t[2]));
    QList<Case> cases = {
        {"a departure on a day the month lacks, after a listed trip",
         {MakeTrip("02/01/2026", "", "A", "", "OK1", "2", "3", "4"), MakeTrip("31/02/2026", "", "X", "", "BAD", "7", "7", "7"),
          MakeTrip("03/01/2026", "", "A", "", "OK2", "2", "3", "4")},
         refused + QString::fromUtf8("nella scheda n. 2 dell'archivio non è possibile leggere la data di partenza.\n\r\n\r"
                                     "Correggere la scheda nel Registro Viaggi per ottenere il riepilogo completo.")},
        {"a stop before any line: incomplete, not empty",
         {MakeTrip("31/02/2026", "", "X", "", "BAD", "7", "7", "7"), MakeTrip("03/01/2026", "", "A", "", "OK2", "2", "3", "4")},
         refused + QString::fromUtf8("nella scheda n. 1 dell'archivio non è possibile leggere la data di partenza.\n\r\n\r"
                                     "Correggere la scheda nel Registro Viaggi per ottenere il riepilogo completo.")},
        {"litres that are no number",
         {MakeTrip("20/01/2026", "", "X", "", "BAD", "", "7", "7")},
         refused + QString::fromUtf8("nella scheda n. 1 dell'archivio non è possibile leggere il totale dei litri.\n\r\n\r"
                                     "Correggere la scheda nel Registro Viaggi per ottenere il riepilogo completo.")},
        {"a cost sum beyond a double's range",
         {MakeTrip("15/01/2026", "", "A", "", "T1", "1", "1", "9E307"), MakeTrip("16/01/2026", "", "A", "", "T2", "1", "1", "9E307")},
         refused + QString::fromUtf8("con la scheda n. 2 dell'archivio la somma degli importi diventa troppo grande per "
                                     "essere calcolata.\n\r\n\rControllare la scheda nel Registro Viaggi.")},
        {"a cost total that is no amount", nearTop,
         QString::fromUtf8("Operazione di stampa non applicabile: il totale dei costi carburante è troppo grande per "
                           "essere mostrato come importo.")},
    };
    // One more case per planted kind, with no trips written.
    for (const PlantedCase &p : kPlantedNoFile)
        cases.append({std::string("an archive that cannot be read: ") + p.what, {},
                      refused + QString::fromUtf8("il sistema non permette di accedere all'archivio."), p.kind});
    const QString archive = trips::YearArchivePath(QStringLiteral("2026"));
    for (const Case &c : cases) {
        SCOPED_TRACE(c.what);
        // Both a file and an empty folder are removed, so whatever the last case left at the path
        // is gone.
        QFile::remove(archive);
        QDir().rmdir(archive);
        std::optional<PlantedName> planted;
        if (c.instead) {
            // Kept for the rest of the iteration, so the object stays in place while the summary
            // runs and its changes can be checked.
            planted.emplace(archive, *c.instead);
            ASSERT_TRUE(planted->valid());
        } else {
            WriteYear(QStringLiteral("2026"), c.trips);
        }
        dialogs.shown.clear();
        dialogs.printDialogs = 0;
        dialogs.printAnswers = {false}; // were it asked, nothing would reach a printer
        QStringList body;
        int pages = -1;
        const Shown s = run({}, {}, "01", "Gennaio", "31", "Gennaio", [&](TfrmRiepCosti *r) {
            // The click goes through the button itself rather than calling its handler.
            QTest::mouseClick(r->findChild<QPushButton *>(QStringLiteral("btnStampa")), Qt::LeftButton);
            body = r->frxReport()->memo(QStringLiteral("txtRiepilogo"))->lines();
            pages = int(r->frxReport()->pages().size());
        });
        ASSERT_TRUE(s.opened);
        ASSERT_EQ(dialogs.shown.size(), 2) << "the stop's own warning, then the refusal";
        EXPECT_EQ(dialogs.shown[0].kind, QStringLiteral("plain"));
        EXPECT_EQ(dialogs.lastKind(), QStringLiteral("warning"));
        EXPECT_EQ(dialogs.shown.last().buttons, dialogs::MsgButtons::OkCancel);
        EXPECT_EQ(dialogs.lastText(), c.message);
        EXPECT_EQ(dialogs.printDialogs, 0);
        EXPECT_TRUE(body.isEmpty());
        EXPECT_EQ(pages, 0);
        if (planted) {
            EXPECT_EQ(planted->changes(), "");
        }
    }
}

TEST_F(SummaryTest, FindNextKeepsTheLastKeyAcrossSummaries)
{
    WriteYear(QStringLiteral("2026"), kYear);
    QList<int> hits;
    QString notice;
    const auto find = [&](TfrmRiepCosti *r, const char *key) {
        r->findChild<QLineEdit *>(QStringLiteral("txtTrova"))->setText(QString::fromLatin1(key));
        QTest::mouseClick(r->findChild<QPushButton *>(QStringLiteral("btnTrova")), Qt::LeftButton);
        hits.append(r->list().itemIndex());
    };
    // Lines: CD456EF (01/01), ab777 (03/01), XAB123 (10/01), AB999 (31/01); "fiat" is in the last three.
    run({}, {}, "01", "Gennaio", "31", "Gennaio", [&](TfrmRiepCosti *r) {
        // Return in the search field neither selects nor moves anything.
        QTest::keyClick(r->findChild<QLineEdit *>(QStringLiteral("txtTrova")), Qt::Key_Return);
        EXPECT_EQ(r->list().itemIndex(), -1) << "Return in the key field does nothing";
        find(r, "FIAT");
        find(r, "fiat");
        find(r, "fiat");
        find(r, "fiat");
    });
    EXPECT_EQ(hits, (QList<int>{1, 2, 3, 1}));
    EXPECT_EQ(TfrmRiepCosti::LastSearchKey(), QStringLiteral("fiat"));

    // A new summary with the same key goes on as a repeated search: the first line is examined last.
    hits.clear();
    run({}, {}, "01", "Gennaio", "31", "Gennaio", [&](TfrmRiepCosti *r) { find(r, "iveco"); find(r, "iveco"); });
    EXPECT_EQ(hits, (QList<int>{0, 0}));
    TfrmRiepCosti::LastSearchKey() = QStringLiteral("d");
    hits.clear();
    run({}, {}, "01", "Gennaio", "31", "Gennaio", [&](TfrmRiepCosti *r) { find(r, "d"); });
    EXPECT_EQ(hits, (QList<int>{1})) << "line 0 holds d too, but is examined last";

    // An empty summary gives the notice.
    run(QStringLiteral("NESSUNA"), {}, "01", "Gennaio", "31", "Gennaio", [&](TfrmRiepCosti *r) { find(r, "x"); });
    EXPECT_EQ(dialogs.lastKind(), QStringLiteral("plain"));
    EXPECT_EQ(dialogs.lastText(), QStringLiteral("Ricerca non applicabile: la lista non contiene nessuna voce."));
}

// The help image opens the help window modally, with the summary as its parent. Esci empties the
// list and hides the summary, and the wait notice is gone once the summary has returned.
TEST_F(SummaryTest, HelpAndClosing)
{
    QString title, text;
    bool listEmptied = false;
    run({}, {}, "01", "Gennaio", "31", "Gennaio", [&](TfrmRiepCosti *r) {
        dialogs.onModal = [&](QWidget *w) {
            auto *g = qobject_cast<TfrmGuida *>(w);
            EXPECT_EQ(w->parentWidget(), r);
            title = g->lblTitolo->text();
            text = g->txtGuida->toPlainText();
            w->close();
            return 0;
        };
        QTest::mouseClick(r->findChild<QWidget *>(QStringLiteral("imgGuida")), Qt::LeftButton);
        QTest::mouseClick(r->findChild<QPushButton *>(QStringLiteral("btnEsci")), Qt::LeftButton);
        listEmptied = r->list().count() == 0 && !r->isVisible();
    });
    EXPECT_EQ(title, QStringLiteral("Applicazione Riepilogo Consumi."));
    // The help text splits into seven parts.
    EXPECT_EQ(SplitHelpText(TfrmRiepCosti::helpText()).size(), 7);
    EXPECT_FALSE(text.isEmpty());
    EXPECT_TRUE(listEmptied);
    EXPECT_FALSE(query->lblAttendere->isVisible());
}
