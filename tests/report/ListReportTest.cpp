// The list report template: a long body splits across landscape pages without losing a line.
#include "TestEnv.h"
#include "report/ListReport.h"
#include "runtime/Dates.h"

#include <QDate>
#include <QSet>

using namespace report;

namespace {

// What the list windows' print routine does with the template.
void FillList(Report &rep, const QString &title, const QStringList &lines)
{
    rep.memo(QStringLiteral("txtTitolo"))->setText(title);
    Memo *body = rep.memo(QStringLiteral("txtRiepilogo"));
    body->clearLines();
    for (const QString &l : lines)
        body->addLine(l);
    body->setHeight(UnitsToMm(lines.size() * 12.822));
    rep.band(QStringLiteral("MasterData"))->setHeight(body->height() + UnitsToMm(10));
    rep.prepare();
}

QStringList NumberedLines(int n)
{
    QStringList lines;
    for (int i = 1; i <= n; ++i)
        lines.append(QStringLiteral("Riga %1 ").arg(i, 3, 10, QLatin1Char('0')) + QString(150, QLatin1Char('x')));
    return lines;
}

} // namespace

TEST(ListReport, TemplateHasTheNamedObjectsOnLandscapeA4)
{
    auto rep = MakeListReport();
    EXPECT_EQ(rep->page.sheetMm(), QSizeF(297, 210));
    EXPECT_EQ(rep->page.printableMm(), QRectF(10, 10, 277, 190));
    ASSERT_NE(rep->memo("txtTitolo"), nullptr);
    ASSERT_NE(rep->memo("txtRiepilogo"), nullptr);
    ASSERT_NE(rep->memo("txtPagina"), nullptr);
    ASSERT_NE(rep->band("ReportTitle"), nullptr);
    ASSERT_NE(rep->band("MasterData"), nullptr);
    ASSERT_NE(rep->band("Footer"), nullptr);
    // Found by name and by kind: a memo is not a band.
    EXPECT_EQ(rep->band("txtTitolo"), nullptr);
    EXPECT_EQ(rep->memo("nessuno"), nullptr);
}

TEST(ListReport, TwoHundredLinesSplitAcrossPagesWithoutLossOrRepeat)
{
    auto rep = MakeListReport();
    const QStringList lines = NumberedLines(200);
    FillList(*rep, QStringLiteral("Riepilogo parco automezzi"), lines);
    const QList<PreparedPage> &pages = rep->pages();
    ASSERT_GE(pages.size(), 4); // about 55 lines to a landscape page

    QStringList printed;
    int titles = 0, footers = 0;
    double lastBodyBottom = 0;
    for (int p = 0; p < pages.size(); ++p) {
        const PreparedPage &page = pages[p];
        EXPECT_EQ(page.sheetMm, QSizeF(297, 210));
        const QList<PlacedItem> t = page.textsOf("txtTitolo");
        titles += int(t.size());
        if (p == 0) {
            ASSERT_EQ(t.size(), 1);
            EXPECT_EQ(t[0].text, "Riepilogo parco automezzi");
            EXPECT_NEAR(t[0].clip.top(), 11, 1e-6); // 1 mm into the band at the top margin
        }
        const QList<PlacedItem> body = page.textsOf("txtRiepilogo");
        double previousTop = -1;
        for (const PlacedItem &it : body) {
            printed.append(it.text);
            // Inside the margins, one under the other, cut at the memo's right edge.
            EXPECT_GE(it.rect.top(), 10 - 1e-6);
            EXPECT_LE(it.rect.bottom(), 200 + 1e-6);
            EXPECT_GT(it.rect.top(), previousTop);
            EXPECT_NEAR(it.clip.left(), 13, 1e-6);
            EXPECT_NEAR(it.clip.width(), 273, 1e-6);
            previousTop = it.rect.top();
            lastBodyBottom = it.rect.bottom();
        }
        if (p > 0) {
            ASSERT_FALSE(body.isEmpty()) << "page " << p;
        }
        const QList<PlacedItem> f = page.textsOf("txtPagina");
        footers += int(f.size());
        if (!f.isEmpty()) {
            EXPECT_EQ(p, pages.size() - 1);
            EXPECT_GE(f[0].rect.top(), lastBodyBottom);
            EXPECT_EQ(f[0].text, "Stampa eseguita in data " + rt::DateToStr(QDate::currentDate()));
        }
    }
    EXPECT_EQ(titles, 1);
    EXPECT_EQ(footers, 1);
    EXPECT_EQ(printed, lines);
}

TEST(ListReport, EmptyListPrintsTitleEmptyBodyAndFooter)
{
    auto rep = MakeListReport();
    FillList(*rep, QStringLiteral("Registro viaggi"), {});
    ASSERT_EQ(rep->pages().size(), 1);
    const PreparedPage &page = rep->pages()[0];
    EXPECT_EQ(page.texts(), QStringList({"Registro viaggi", "Stampa eseguita in data " + rt::DateToStr(QDate::currentDate())}));
    // Title band 8 mm, body band 10 report units, then the footer memo 2 mm into its band.
    EXPECT_NEAR(page.textsOf("txtPagina")[0].clip.top(), 10 + 8 + UnitsToMm(10) + 2, 1e-6);
}

TEST(ListReport, PreparingAgainDiscardsEarlierPages)
{
    auto rep = MakeListReport();
    FillList(*rep, QStringLiteral("A"), NumberedLines(200));
    ASSERT_GT(rep->pages().size(), 1);
    FillList(*rep, QStringLiteral("B"), NumberedLines(3));
    ASSERT_EQ(rep->pages().size(), 1);
    EXPECT_EQ(rep->pages()[0].textsOf("txtRiepilogo").size(), 3);
    EXPECT_EQ(rep->pages()[0].textsOf("txtTitolo")[0].text, "B");
}

// Every length from a few lines to several pages: page breaks fall between lines, and the footer
// (which never splits) follows the last line, on a new page when the last one is full.
TEST(ListReport, BreaksFallBetweenLinesForEveryLength)
{
    auto rep = MakeListReport();
    bool footerAlone = false;
    for (int n = 1; n <= 130; ++n) {
        SCOPED_TRACE(n);
        const QStringList lines = NumberedLines(n);
        FillList(*rep, QStringLiteral("T"), lines);
        QStringList printed;
        double lastBottom = 0;
        for (const PreparedPage &page : rep->pages())
            for (const PlacedItem &it : page.items) {
                EXPECT_GE(it.rect.top(), 10 - 1e-6);
                EXPECT_LE(it.rect.bottom(), 200 + 1e-6);
                if (it.kind == PlacedItem::Kind::Text && it.object == "txtRiepilogo") {
                    printed.append(it.text);
                    lastBottom = it.rect.bottom();
                }
            }
        EXPECT_EQ(printed, lines);
        const PreparedPage &last = rep->pages().last();
        ASSERT_EQ(last.textsOf("txtPagina").size(), 1);
        if (last.textsOf("txtRiepilogo").isEmpty())
            footerAlone = true;
        else
            EXPECT_GT(last.textsOf("txtPagina")[0].rect.top(), lastBottom);
    }
    EXPECT_TRUE(footerAlone); // some length leaves no room for the footer on the body's last page
}

TEST(Report, MemoClipsOrGrowsWithItsLines)
{
    Report rep;
    Band *band = rep.add<Band>(BandKind::MasterData, QStringLiteral("Dati"), 10);
    Memo *fixed = band->add<Memo>(QStringLiteral("fisso"), QRectF(0, 0, 50, 5));
    Memo *growing = band->add<Memo>(QStringLiteral("cresce"), QRectF(60, 0, 50, 5));
    growing->grow = true;
    const QStringList lines = {"uno", "due", "tre", "quattro", "cinque"};
    fixed->setLines(lines);
    growing->setLines(lines);
    rep.prepare();
    const PreparedPage &page = rep.pages()[0];
    // 10 pt lines are about 4.2 mm high: one fits in the fixed box, the rest is cut away.
    EXPECT_EQ(page.textsOf("fisso").size(), 2); // the second line starts inside the box and is clipped
    for (const PlacedItem &it : page.textsOf("fisso"))
        EXPECT_EQ(it.clip, QRectF(10, 10, 50, 5));
    const QList<PlacedItem> g = page.textsOf("cresce");
    ASSERT_EQ(g.size(), 5);
    EXPECT_NEAR(g[4].rect.bottom(), 10 + 5 * growing->lineHeightMm(), 1e-6);
    EXPECT_NEAR(g[0].clip.height(), 5 * growing->lineHeightMm(), 1e-6);
    // Texts are kept as given: markup, ampersands and brackets are plain characters.
    fixed->setText(QStringLiteral("<i>a</i> & [DATE] &amp;"));
    rep.prepare();
    EXPECT_EQ(rep.pages()[0].textsOf("fisso")[0].text, "<i>a</i> & [DATE] &amp;");
    EXPECT_EQ(rep.pages().size(), 1);
}
