// The number, date and text rules give the same texts on every desktop language: the process
// locale is set as QApplication sets it from the environment, after the application exists.
#include "ProcessLocale.h"
#include "TestEnv.h"

#include "fleet/RepScheda.h"
#include "forms/rules/ListLines.h"
#include "runtime/Dates.h"
#include "runtime/Numbers.h"
#include "runtime/RecordFile.h"
#include "runtime/Text.h"
#include "summary/rules/SummaryRules.h"
#include "trips/RepViaggio.h"
#include "trips/rules/SchedaViaggio.h"
#include "trips/rules/ServiziCalcoli.h"

#include <functional>
#include <ostream>
#include <vector>

// Readable QString values in failure reports.
QT_BEGIN_NAMESPACE
inline void PrintTo(const QString &s, std::ostream *os) { *os << '"' << s.toStdString() << '"'; }
QT_END_NAMESPACE

namespace {

QString Parsed(const char *text)
{
    double v = 0;
    return rt::TryStrToFloat(QString::fromUtf8(text), v) ? QString::number(v, 'g', 17) : QStringLiteral("no number");
}

QString Amount(const char *text)
{
    try {
        return rt::AmountText(QString::fromUtf8(text));
    } catch (const rt::ConvertError &) {
        return QStringLiteral("no number");
    }
}

trips::RifTexts Refuelling(const std::array<const char *, 5> &litri, const std::array<const char *, 5> &importi)
{
    trips::RifTexts in;
    for (size_t i = 0; i < 5; ++i) {
        in.litri[i] = QString::fromUtf8(litri[i]);
        in.importi[i] = QString::fromUtf8(importi[i]);
    }
    return trips::CalcolaRifornimenti(in);
}

QString Sorted(const QStringList &texts)
{
    forms::ListLines lines;
    for (const QString &t : texts)
        lines.add(t, 0);
    lines.sort();
    return lines.texts().join(u'|');
}

QString ParsedDate(const char *text)
{
    QDate d;
    return rt::TryStrToDate(QString::fromLatin1(text), d) ? d.toString(Qt::ISODate) : QStringLiteral("no date");
}

class LocaleTest : public AppTest {
protected:
    // A year of two trips in the program folder; returns the summary's three totals as shown.
    QString summaryTotals()
    {
        const QString path = trips::YearArchivePath(QStringLiteral("2026"));
        QFile::remove(path);
        rt::RecordFile f(path, trips::kSchedaViaggioSize);
        f.open(rt::RecordFile::WriteAction);
        const char *const trips[2][3] = {{"20,5", "100", "10,5"}, {"10", "250,5", "20,25"}};
        for (const auto &t : trips) {
            trips::TSchedaViaggio rec;
            rec.setText(trips::DataPartenza, QStringLiteral("15/01/2026"));
            rec.setText(trips::LitriTot, QString::fromLatin1(t[0]));
            rec.setText(trips::KmPercorsi, QString::fromLatin1(t[1]));
            rec.setText(trips::ImportoTot, QString::fromLatin1(t[2]));
            f.write(rec);
        }
        f.close();
        forms::ListLines lines;
        summary::SummaryTotals totals;
        summary::ReadSummary(path, {}, 0, QStringLiteral("01/01/2026"), QStringLiteral("31/01/2026"), lines, totals);
        return rt::FloatToStr(totals.litri) + u' ' + rt::FloatToStr(totals.km) + u' '
             + rt::AmountText(rt::FloatToStr(totals.costi));
    }
};

} // namespace

TEST_F(LocaleTest, TheRulesGiveTheSameTextsOnEveryDesktop)
{
    const QDateTime printed(QDate(2026, 3, 5), QTime(9, 7, 30));
    struct Probe {
        const char *what;
        std::function<QString()> result;
        const char *expected;
    };
    const std::vector<Probe> probes = {
        {"parse 12,5", [] { return Parsed("12,5"); }, "12.5"},
        {"parse -0,25", [] { return Parsed("-0,25"); }, "-0.25"},
        {"parse 1E3", [] { return Parsed("1E3"); }, "1000"},
        {"12.000 is no number", [] { return Parsed("12.000"); }, "no number"},
        {"1,2,3 is no number", [] { return Parsed("1,2,3"); }, "no number"},
        {"1E400 is no number", [] { return Parsed("1E400"); }, "no number"},
        {"general text 350", [] { return rt::FloatToStr(350); }, "350"},
        {"general text 30,75", [] { return rt::FloatToStr(30.75); }, "30,75"},
        {"general text 0,1 + 0,2", [] { return rt::FloatToStr(0.1 + 0.2); }, "0,3"},
        {"general text 1,5E16", [] { return rt::FloatToStr(1.5e16); }, "1,5E16"},
        {"general text 1E-6", [] { return rt::FloatToStr(0.000001); }, "1E-6"},
        {"Rounder", [] { double x = -1.23456; return rt::FloatToStr(rt::Rounder(x, 4)); }, "-1,2345"},
        {"amount 12", [] { return Amount("12"); }, "12,00"},
        {"amount 12,5", [] { return Amount("12,5"); }, "12,50"},
        {"amount 12,34567", [] { return Amount("12,34567"); }, "12,3457"},
        {"amount empty", [] { return Amount(""); }, "0,00"},
        {"amount 12.000", [] { return Amount("12.000"); }, "no number"},
        {"amount field exit 12", [] { return trips::AmountExitText(QStringLiteral("12")); }, "12,00"},
        {"amount field exit 12,5", [] { return trips::AmountExitText(QStringLiteral("12,5")); }, "12,50"},
        {"km 12000 to 12350",
         [] { return trips::CalcolaKm(QStringLiteral("12000"), QStringLiteral("12350")).percorsi; }, "350"},
        {"amounts 10,5 + 20,25",
         [] { return Refuelling({"20", "15", "0", "0", "0"}, {"10,5", "20,25", "0,00", "0,00", "0,00"}).importoTot; },
         "30,75"},
        {"litres 20,5 + 15",
         [] { return Refuelling({"20,5", "15", "0", "0", "0"}, {"0,00", "0,00", "0,00", "0,00", "0,00"}).litriTot; },
         "35,5"},
        {"amounts 0,1 + 0,2",
         [] { return Refuelling({"0", "0", "0", "0", "0"}, {"0,1", "0,2", "", "", ""}).importoTot; }, "0,30"},
        {"summary litres, km and cost", [this] { return summaryTotals(); }, "30,5 350,5 30,75"},
        {"date text", [] { return rt::DateToStr(QDate(2026, 3, 5)); }, "05/03/2026"},
        {"date 31/12/2025", [] { return ParsedDate("31/12/2025"); }, "2025-12-31"},
        {"date 1/2/2024", [] { return ParsedDate("1/2/2024"); }, "2024-02-01"},
        {"date 01.02.2025", [] { return ParsedDate("01.02.2025"); }, "no date"},
        {"long time", [] { return rt::LongTimeToStr(QTime(9, 7, 30)); }, "09:07:30"},
        {"vehicle card footer", [&] { return fleet::SchedaFooter(printed); },
         "Stampa eseguita in data 05/03/2026 alle ore 09:07:30"},
        {"trip card footer", [&] { return trips::RepViaggioFooter(printed); },
         "Stampa eseguita in data 05/03/2026 alle ore 09:07:30"},
        {"upper case a-z only", [] { return rt::UpperAZ(QStringLiteral("abzè i")); }, "ABZè I"},
        {"lower case A-Z only", [] { return rt::LowerAZ(QStringLiteral("ÀBZ I")); }, "Àbz i"},
        {"contains, a-z folded", [] { return rt::ContainsAZ(QStringLiteral("Città di Torino"), QStringLiteral("DI TO"))
                                                ? QStringLiteral("yes") : QStringLiteral("no"); }, "yes"},
        {"sorted list lines", [] { return Sorted({QStringLiteral("b"), QStringLiteral("A"), QStringLiteral("_x"), QStringLiteral("é"), QStringLiteral("Z"), QStringLiteral("a"), QStringLiteral("e")}); }, "A|a|b|e|Z|_x|é"},
        {"Windows-1252 out", [] { return QString::fromLatin1(rt::ToCp1252(QStringLiteral("€àè")).toHex()); }, "80e0e8"},
        {"Windows-1252 in", [] { return rt::FromCp1252(QByteArray("\x80\xe8\x99")); }, "€è™"},
    };

    for (const char *name : kDesktopLocales) {
        const ProcessLocale locale(name);
        ASSERT_TRUE(locale.set()) << name << " is missing: run scripts/install-deps.sh";
        // The trap is armed: the C library itself now writes the desktop's separator.
        const bool comma = QByteArray(name).startsWith("it") || QByteArray(name).startsWith("de")
                        || QByteArray(name).startsWith("fr");
        ASSERT_EQ(ProcessLocale::DecimalPoint(), comma ? "," : ".") << name;
        for (const Probe &p : probes)
            EXPECT_EQ(p.result(), QString::fromUtf8(p.expected)) << name << ": " << p.what;
    }
}
