/*
 * Checks that FillListReport sets the title and sizes the summary memo and the master band to the
 * number of lines, and that preparing the report lays every line out across several pages. The
 * same report is filled twice, so the second fill must replace the first title and lines. Pages
 * are read back through their placed texts, looked up by memo name.
 */
#include "TestEnv.h"
#include "forms/ListPrint.h"
#include "report/ListReport.h"

#include <QDate>

TEST(ListReportPrint, HeightsFollowTheLines)
{
    auto rep = report::MakeListReport();
    forms::FillListReport(*rep, QStringLiteral("Riepilogo parco automezzi"), {});
    EXPECT_EQ(rep->memo(QStringLiteral("txtTitolo"))->text(), QStringLiteral("Riepilogo parco automezzi"));
    EXPECT_DOUBLE_EQ(rep->memo(QStringLiteral("txtRiepilogo"))->height(), 0.0);
    // With no lines the memo has no height and the band still has 10 units; with 200 lines they
    // are 2564.4 and 2574.4, so the band stays 10 units taller than the memo.
    EXPECT_DOUBLE_EQ(rep->band(QStringLiteral("MasterData"))->height(), report::UnitsToMm(10));

    QStringList lines;
    for (int i = 0; i < 200; ++i)
        lines.append(QStringLiteral("Riga %1").arg(i, 3, 10, QLatin1Char('0')));
    forms::FillListReport(*rep, QStringLiteral("Altro titolo"), lines);
    EXPECT_NEAR(rep->memo(QStringLiteral("txtRiepilogo"))->height(), report::UnitsToMm(2564.4), 1e-9);
    EXPECT_NEAR(rep->band(QStringLiteral("MasterData"))->height(), report::UnitsToMm(2574.4), 1e-9);
    EXPECT_EQ(rep->memo(QStringLiteral("txtRiepilogo"))->lines(), lines);

    // Printing again replaces the lines, and the pages hold every line once, in order.
    rep->prepare();
    ASSERT_GT(rep->pages().size(), 1);
    QStringList printed;
    for (const report::PreparedPage &p : rep->pages())
        for (const report::PlacedItem &it : p.textsOf(QStringLiteral("txtRiepilogo")))
            printed.append(it.text);
    EXPECT_EQ(printed, lines);
    EXPECT_EQ(rep->pages().first().textsOf(QStringLiteral("txtTitolo")).size(), 1);
    const QList<report::PlacedItem> footer = rep->pages().last().textsOf(QStringLiteral("txtPagina"));
    ASSERT_EQ(footer.size(), 1);
    EXPECT_EQ(footer.first().text,
              QStringLiteral("Stampa eseguita in data ") + QDate::currentDate().toString(QStringLiteral("dd/MM/yyyy")));
}
