/*
 * Tests the summary's pure rules, with no window open: the fixed-column line for one trip, the day
 * and month lists and how range dates are put together, which texts count as a year, the query
 * checks in the order they run, the print trailer, and the field conversions. The fixture's
 * MakeTrip and MakeRecord build the trips. The conversion test changes the global date format and
 * decimal separator for two passes, then puts the saved values back so later tests run under the
 * settings they started with.
 */
#include "SummaryTrips.h"
#include "runtime/Dates.h"
#include "runtime/FormatSettings.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "summary/rules/SummaryRules.h"

#include <cstring>
#include <gtest/gtest.h>

using namespace fixture;
using namespace summary;

TEST(SummaryLine, ByteForByte)
{
    // Each case pairs a trip with the exact line expected. In the third case the departure's outer
    // blanks are dropped, since that line starts "Dal: 10/01/2026".
    struct Case {
        const char *what;
        Trip trip;
        QString line;
    };
    const QList<Case> cases = {
        {"full trip",
         MakeTrip("03/02/2026", "04/02/2026", "Torino", "FIAT Ducato", "AB123CD", "45,5", "350", "80,25"),
         "Dal: 03/02/2026  Al: 04/02/2026  Torino                     FIAT Ducato              "
         "  Targa: AB123CD     Litri: 45,5   Km: 350         Costo: € 80,25"},
        {"empty trip: every column kept, nothing after the euro sign",
         Trip{},
         QStringLiteral("Dal: ") + QString(10, u' ') + QStringLiteral("  Al: ") + QString(10 + 2 + 25 + 2 + 25, u' ')
             + QStringLiteral("  Targa: ") + QString(10, u' ') + QStringLiteral("  Litri: ") + QString(5, u' ')
             + QStringLiteral("  Km: ") + QString(10, u' ') + QStringLiteral("  Costo: € ")},
        {"over-long values are cut to their columns, the cost is not",
         MakeTrip(" 10/01/2026 ", "11/01/2026", "Aeroporto internazionale di Milano Malpensa",
                  "Mercedes-Benz Sprinter 316 CDI Furgone", "ZA000AA-LUNGA", "12345", "1234567890123",
                  "1234567,1234"),
         "Dal: 10/01/2026  Al: 11/01/2026  Aeroporto internazionale   Mercedes-Benz Sprinter 31"
         "  Targa: ZA000AA-LU  Litri: 12345  Km: 1234567890  Costo: € 1234567,1234"},
    };
    for (const Case &c : cases) {
        const QString line = SummaryLine(MakeRecord(c.trip));
        EXPECT_EQ(line, c.line) << c.what;
        // The euro sign is at index 143 in every case because each column before it has a fixed
        // width, padded or cut: 5+10+6+10+2+25+2+25+9+10+9+5+6+10+9 = 143. The cost column alone
        // is never cut.
        EXPECT_EQ(line.indexOf(QStringLiteral("€")), 143) << "the cost starts at character 146: " << c.what;
    }
}

TEST(SummaryRules, DaysMonthsAndRangeDates)
{
    // IsDayItem takes exactly two digits from 01 to 31 once outer blanks are trimmed: " 15 "
    // passes, while "1", "00", "32" and "O1" fail.
    EXPECT_EQ(DayItems().size(), 31);
    EXPECT_EQ(MonthItems().first(), QStringLiteral("Gennaio"));
    EXPECT_EQ(MonthItems().last(), QStringLiteral("Dicembre"));
    for (const char *ok : {"01", "07", "31", " 15 "})
        EXPECT_TRUE(IsDayItem(QString::fromUtf8(ok))) << ok;
    for (const char *bad : {"1", "00", "32", "", "7 1", "O1"})
        EXPECT_FALSE(IsDayItem(QString::fromUtf8(bad))) << bad;

    // MonthPart matches a whole Italian month name, ignoring case and outer blanks, and returns
    // "/MM/". A partial name, an inner blank, an extra leading letter or an empty text returns an
    // empty part.
    const struct {
        QString text, part;
    } months[] = {{"Gennaio", "/01/"},  {"marzo", "/03/"},     {" SETTEMBRE ", "/09/"}, {"Dicembre", "/12/"},
                  {"Marz", ""},         {"mar zo", ""},        {"", ""},                {"Èmarzo", ""}};
    for (const auto &m : months)
        EXPECT_EQ(MonthPart(m.text), m.part) << m.text.toStdString();

    // ComposeRangeDate trims each part and joins day, month part and year without checking that
    // the date exists, so 31 April comes back as "31/04/2026". An unknown month name gives an
    // empty text for the whole date.
    EXPECT_EQ(ComposeRangeDate(" 31 ", "Aprile", "2026"), QStringLiteral("31/04/2026"));
    EXPECT_EQ(ComposeRangeDate("15", "maggio ", " 2025 "), QStringLiteral("15/05/2025"));
    EXPECT_EQ(ComposeRangeDate("15", "Mai", "2025"), QString());
}

TEST(SummaryRules, YearNamesOnlyAFileOfTheProgramFolder)
{
    // Only exactly four ASCII digits pass, "0000" included. Blanks, signs, dots, path texts and
    // non-ASCII digits fail.
    for (const char *ok : {"2026", "0000", "1999"})
        EXPECT_TRUE(IsYearText(QString::fromUtf8(ok))) << ok;
    for (const char *bad : {"", "202", "20261", " 202", "202 ", "../a", "..\\a", "/tmp", "20.6", "-202", "٢٠٢٦"})
        EXPECT_FALSE(IsYearText(QString::fromUtf8(bad))) << bad;
}

// The checks of the query in their order: the first failure is the one told, with the field it
// sends the user back to and the range dates composed until then.
TEST(SummaryRules, RangeChecksInOrder)
{
    using F = RangeCheck::Failure;
    const QString ask = QStringLiteral(" selezionandolo dall'elenco a cascata.");
    const QString noDate =
        QStringLiteral("\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare una data valida.");
    const QString noRange = QStringLiteral(
        "\n\r\n\rPer poter visualizzare il riepilogo è necessario indicare un intervallo di tempo valido.");
    const QString fourDigits = QStringLiteral("Attenzione: indicare l'anno solare utilizzando quattro cifre.");
    struct Case {
        const char *what;
        RangeQuery query; // year; start day, month, year shown; end day, month, year shown
        F failure;
        QString message;
        bool warning;
        QueryField focus;
        QString start, end;
    };
    // The year is checked first: "202" with every other field empty still fails on the year.
    // Missing-field failures are warnings that focus the empty field. Date and order failures are
    // not warnings. The end date is composed only after the start passes: 31 April leaves end
    // empty, and "Mai" gives an empty start, which leaves two blanks in the message. The dates
    // take the years at positions 3 and 6, not the first field.
    const QList<Case> cases = {
        {"three-digit year, before the missing fields", {"202", "", "", "202", "", "", "202"}, F::Year, fourDigits,
         true, QueryField::Anno, "", ""},
        {"empty year", {"", "01", "Marzo", "", "02", "Marzo", ""}, F::Year, fourDigits, true, QueryField::Anno, "", ""},
        {"a blank inside the four characters", {" 202", "01", "Marzo", "202", "02", "Marzo", "202"}, F::Year,
         fourDigits, true, QueryField::Anno, "", ""},
        {"a path for a year", {"../x", "01", "Marzo", "../x", "02", "Marzo", "../x"}, F::Year, fourDigits, true,
         QueryField::Anno, "", ""},
        {"blank start day", {"2026", " ", "", "2026", "", "", "2026"}, F::StartDay,
         "Attenzione: indicare il giorno di inizio intervallo" + ask, true, QueryField::GiornoInizio, "", ""},
        {"no start month", {"2026", "01", "", "2026", "", "", "2026"}, F::StartMonth,
         "Attenzione: indicare il mese di inizio intervallo" + ask, true, QueryField::MeseInizio, "", ""},
        {"no end day", {"2026", "01", "Marzo", "2026", "", "", "2026"}, F::EndDay,
         "Attenzione: indicare il giorno di fine intervallo" + ask, true, QueryField::GiornoFine, "", ""},
        {"no end month", {"2026", "01", "Marzo", "2026", "02", " ", "2026"}, F::EndMonth,
         "Attenzione: indicare il mese di fine intervallo" + ask, true, QueryField::MeseFine, "", ""},
        {"31 April", {"2026", "31", "Aprile", "2026", "02", "Maggio", "2026"}, F::StartDate,
         "Attenzione: la data 31/04/2026 di inizio intervallo non esiste." + noDate, false, QueryField::GiornoInizio,
         "31/04/2026", ""},
        {"a start month that is no month", {"2026", "01", "Mai", "2026", "02", "Maggio", "2026"}, F::StartDate,
         "Attenzione: la data  di inizio intervallo non esiste." + noDate, false, QueryField::GiornoInizio, "", ""},
        {"29 February of a common year", {"2026", "01", "Febbraio", "2026", "29", "febbraio", "2026"}, F::EndDate,
         "Attenzione: la data 29/02/2026 di fine intervallo non esiste." + noDate, false, QueryField::GiornoFine,
         "01/02/2026", "29/02/2026"},
        {"start after end: the end date is named first",
         {"2026", "16", "Marzo", "2026", "15", "Marzo", "2026"}, F::Order,
         "Attenzione: la data di fine intervallo (15/03/2026) non può essere anteriore a quella di inizio "
         "intervallo (16/03/2026)." + noRange,
         false, QueryField::None, "16/03/2026", "15/03/2026"},
        {"a start in a later month", {"2026", "01", "Aprile", "2026", "31", "Marzo", "2026"}, F::Order,
         "Attenzione: la data di fine intervallo (31/03/2026) non può essere anteriore a quella di inizio "
         "intervallo (01/04/2026)." + noRange,
         false, QueryField::None, "01/04/2026", "31/03/2026"},
        {"equal dates", {"2026", "15", " marzo ", "2026", "15", "MARZO", "2026"}, F::Passed, "", false,
         QueryField::None, "15/03/2026", "15/03/2026"},
        {"29 February of a leap year", {"2024", "29", "Febbraio", "2024", "31", "Dicembre", "2024"}, F::Passed, "",
         false, QueryField::None, "29/02/2024", "31/12/2024"},
        {"the dates take the years shown beside the months", {"2026", " 01 ", "Gennaio", " 2025 ", "31", "Gennaio", "2027"},
         F::Passed, "", false, QueryField::None, "01/01/2025", "31/01/2027"},
    };
    // All six outputs are compared, so a failure must also carry the dates composed up to that
    // point.
    for (const Case &c : cases) {
        const RangeCheck check = CheckRange(c.query);
        EXPECT_EQ(check.failure, c.failure) << c.what;
        EXPECT_EQ(check.message, c.message) << c.what;
        EXPECT_EQ(check.warning, c.warning) << c.what;
        EXPECT_EQ(check.focus, c.focus) << c.what;
        EXPECT_EQ(check.start, c.start) << c.what;
        EXPECT_EQ(check.end, c.end) << c.what;
    }
}

TEST(SummaryRules, PrintTrailerLinesUpTheValues)
{
    // The interval text loses its outer blanks but keeps its inner ones. Each label is padded to
    // 35 characters: "INTERVALLO SELEZIONATO:" has 23 characters, so 12 blanks follow it. The cost
    // gets a "€ " prefix, and the separator line is 16 dashes joined by single blanks.
    const QStringList t = PrintTrailer(QStringLiteral(" Dal   01/01/2026   al   31/01/2026 "), QStringLiteral("30,5"),
                                       QStringLiteral("120"), QStringLiteral("12,30"));
    ASSERT_EQ(t.size(), 5);
    EXPECT_EQ(t[0], QStringLiteral("- - - - - - - - - - - - - - - -"));
    EXPECT_EQ(t[0].count(u'-'), 16);
    EXPECT_EQ(t[1], QStringLiteral("INTERVALLO SELEZIONATO:            Dal   01/01/2026   al   31/01/2026"));
    EXPECT_EQ(t[2], QStringLiteral("TOTALE LITRI CARBURANTE:           30,5"));
    EXPECT_EQ(t[3], QStringLiteral("KM PERCORSI:                       120"));
    EXPECT_EQ(t[4], QStringLiteral("TOTALE COSTI CARBURANTE:           € 12,30"));
}

TEST(SummaryRules, FieldConversionsAgreeWithTheGeneralOnes)
{
    // The texts read straight from their bytes and those handed on give what the general
    // conversions give: the same value to the last bit, or the same failure.
    const char *const numbers[] = {
        "0", "7", "-0", "+3", "45,5", "-350", "0,1", "0,2", "0,3", "1,1", "12,34567", "999999999999999",
        "99999999999999,9", "6,4708321257442331", "5794642821905,5114",
        "9007199254740993", "1234567890123456", "0,000000000000001", "1,", ",5", "-", "+", "", "1,2,3", "1.000",
        "1E3", "9E307", "12a", " 5", "5 ", "٣", "1,5e2", "00000000000000000000001",
    };
    const char *const dates[] = {
        "03/02/2026", "29/02/2024", "29/02/2025", "31/04/2026", "00/01/2026", "01/13/2026", "01/01/0000",
        "1/2/2026",   "01/02/26",   "01/02",      "01-02-2026", "0a/02/2026", "01/02/20265", "",
    };
    // The current format settings are saved here so they can be restored after both passes.
    const QString dateFormat = rt::ShortDateFormat();
    const QChar separator = rt::DecimalSeparator();
    // The first pass uses the Italian formats. The second uses mm/dd/yyyy with a dot separator, so
    // "45,5" and "03/02/2026" read differently or fail, and the conversions must follow the
    // settings in force. A FieldConversions object is built after the settings of each pass are
    // applied.
    for (const bool italian : {true, false}) {
        if (italian)
            rt::SetItalianFormats();
        else {
            rt::SetShortDateFormat(QStringLiteral("mm/dd/yyyy"));
            rt::SetDecimalSeparator(u'.');
        }
        const FieldConversions convert;
        for (const char *text : numbers) {
            const QString general = QString::fromUtf8(text);
            double expected = 0;
            const bool ok = rt::TryStrToFloat(general, expected);
            SCOPED_TRACE(std::string(text) + (italian ? " italian" : " neutral"));
            // number receives the CP1252 bytes of the text, not the QString, as a text read
            // straight from a record would arrive.
            const std::string bytes = rt::ToCp1252(general).toStdString();
            // When the general parser refuses a text, the field conversion must throw ConvertError
            // rather than return any value.
            if (!ok) {
                EXPECT_THROW(convert.number(bytes), rt::ConvertError);
                continue;
            }
            const double got = convert.number(bytes);
            // memcmp compares bit patterns, so any difference in the last bit or in the sign of
            // zero fails, even where the two doubles would compare equal with ==.
            EXPECT_EQ(std::memcmp(&got, &expected, sizeof got), 0) << got << " " << expected;
        }
        for (const char *text : dates) {
            QDate expected;
            const bool ok = rt::TryStrToDate(QString::fromLatin1(text), expected);
            SCOPED_TRACE(std::string(text) + (italian ? " italian" : " neutral"));
            if (ok)
                EXPECT_EQ(convert.dateKey(text), expected.year() * 10000 + expected.month() * 100 + expected.day());
            else
                EXPECT_THROW(convert.dateKey(text), rt::ConvertError);
        }
    }
    // The settings are restored so tests that run later see the formats that were in force before
    // this one.
    rt::SetShortDateFormat(dateFormat);
    rt::SetDecimalSeparator(separator);
}
