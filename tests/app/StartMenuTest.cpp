/*
 * Drives the start menu the way a user does, by clicking its pictures and checking what opens,
 * closes or ends. The fixture hides the password window and shows frmAvvio, and Click finds a
 * child by object name before left-clicking it. Shared recorders carry the results: `dialogs`
 * lists each modal window's class and runs onModal inside it, `opened` collects the targets handed
 * to the desktop, and `terminated` counts how often the program ended. The tests also check the
 * windows' formats, the help text, the fresh modal instances, the links' colours, the PDF manual
 * and the centring of each window's panel.
 */
#include "AppWindows.h"
#include "trips/MenuServizi.h"
#include "trips/Servizi.h"
#include "shared/Guida.h"
#include "app/Info.h"
#include "shared/Maker.h"
#include "app/Manual.h"
#include "shared/Picture.h"
#include "app/Splash.h"
#include "fleet/Flotta.h"
#include "runtime/FormatSettings.h"
#include "runtime/ProgramDir.h"
#include "summary/MenuRiepCosti.h"

#include <QLabel>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QTextBlock>
#include <array>

namespace {
// The colours of the lnkWeb labels: dark blue at rest and orange while the mouse is held down, as
// LinksHandTheirTargetsToTheDesktop checks.
const QColor kDarkBlue = QColor::fromRgba(0xFF00008B);
const QColor kOrange = QColor::fromRgba(0xFFFFA500);
} // namespace

class StartMenuTest : public AppWindowsTest {
protected:
    void SetUp() override
    {
        AppWindowsTest::SetUp();
        // The password window is hidden so that only the start menu is on screen at the start of
        // each test.
        frmPassword->hide();
        frmAvvio->show();
    }
    void Click(const char *name) { QTest::mouseClick(child(frmAvvio, name), Qt::LeftButton); }
};

TEST_F(StartMenuTest, IsCreatedWithTheFormatsAndOpensMaximised)
{
    EXPECT_EQ(rt::ShortDateFormat(), QStringLiteral("dd/mm/yyyy"));
    EXPECT_EQ(rt::DecimalSeparator(), u',');
    EXPECT_EQ(frmAvvio->windowTitle(), QStringLiteral(" Tragora"));
    EXPECT_TRUE(frmAvvio->windowState() & Qt::WindowMaximized);
    // Every picture of the window is drawn.
    for (TImage *pic : frmAvvio->findChildren<TImage *>())
        EXPECT_TRUE(pic->isLoaded()) << pic->objectName().toStdString();
    // Besides all being loaded, there must be exactly 17 pictures, so a picture dropped from the
    // window fails here too.
    EXPECT_EQ(frmAvvio->findChildren<TImage *>().size(), 17);
}

TEST_F(StartMenuTest, ExitPictureAndClosingTheWindowEndTheProgram)
{
    Click("imgEsci");
    // The exit picture ends the program once, and closing the window ends it a second time; both
    // go through the terminate hook.
    EXPECT_EQ(terminated, 1);
    frmAvvio->close();
    EXPECT_EQ(terminated, 2);
    // Ending the program this way brings up no message dialog.
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

// A tile of the start menu: the window it opens and its three pictures.
struct Tile {
    const char *name;
    // A function rather than a pointer to the window: the frm* globals only exist after SetUp
    // creates the forms, while the parameter values are built when the suite is set up.
    QWidget *(*window)();
    std::array<const char *, 3> pictures;
};
// Named by the window it opens, not by its bytes, in the test list.
void PrintTo(const Tile &tile, std::ostream *os) { *os << tile.name; }

class StartMenuTileTest : public StartMenuTest, public ::testing::WithParamInterface<Tile> {};

TEST_P(StartMenuTileTest, EachPictureOfTheTileOpensItsWindow)
{
    QWidget *window = GetParam().window();
    ASSERT_NE(window, nullptr);
    for (const char *pic : GetParam().pictures) {
        // Each picture starts from the same state (its window hidden, the menu shown), so each of
        // the three is checked on its own.
        window->hide();
        frmAvvio->show();
        Click(pic);
        EXPECT_TRUE(window->isVisible()) << pic;
        EXPECT_FALSE(frmAvvio->isVisible()) << pic;
    }
    // The menu is only hidden, so opening a window never ends the program.
    EXPECT_EQ(terminated, 0) << "hidden, not closed";
}

INSTANTIATE_TEST_SUITE_P(
    Tiles, StartMenuTileTest,
    ::testing::Values(Tile{"VehicleCard", []() -> QWidget * { return frmFlotta; }, {"imgAutomezzi", "btnAutomezzi", "infAutomezzi"}},
                      Tile{"YearChooser", []() -> QWidget * { return frmMenuServizi; }, {"imgRegistro", "btnRegistro", "infRegistro"}},
                      Tile{"SummaryQuery", []() -> QWidget * { return frmMenuRiepCosti; }, {"imgRiepilogo", "btnRiepilogo", "infRiepilogo"}}),
    [](const ::testing::TestParamInfo<Tile> &info) { return std::string(info.param.name); });

// The registers, the summary query and the year chooser closed without a year bring the start
// menu back.
TEST_F(StartMenuTest, ClosingARegisterTheSummaryQueryOrTheYearChooserShowsTheStartMenu)
{
    // Each window is shown over a hidden menu and then closed; the menu must come back.
    const auto closing = [this](QWidget *w, const char *what) {
        frmAvvio->hide();
        w->show();
        w->close();
        EXPECT_FALSE(w->isVisible()) << what;
        EXPECT_TRUE(frmAvvio->isVisible()) << what;
    };
    closing(frmFlotta, "vehicle card");
    closing(frmServizi, "trip card");
    closing(frmMenuRiepCosti, "summary query");
    closing(frmMenuServizi, "year chooser");
    frmAvvio->hide();
    frmMenuServizi->show();
    // With a year typed, the open button hides the chooser and shows the trip card instead of the
    // menu.
    frmMenuServizi->txtAnnoPreventivi->setText(QStringLiteral("2025"));
    QTest::mouseClick(frmMenuServizi->btnApriPreventivi, Qt::LeftButton);
    EXPECT_FALSE(frmMenuServizi->isVisible());
    EXPECT_FALSE(frmAvvio->isVisible()) << "a year was opened: the trip card comes instead";
    EXPECT_TRUE(frmServizi->isVisible());
    EXPECT_EQ(terminated, 0);
}

TEST_F(StartMenuTest, HelpShowsTheTitleAnd36Paragraphs)
{
    const QStringList paragraphs = AvvioHelpParagraphs();
    // 36 paragraphs, none of them blank or holding a line break of its own.
    ASSERT_EQ(paragraphs.size(), 36);
    for (const QString &p : paragraphs) {
        EXPECT_FALSE(p.trimmed().isEmpty());
        EXPECT_FALSE(p.contains(u'\r') || p.contains(u'\n'));
    }
    // Paragraph 34 quotes the default password in lower case.
    EXPECT_TRUE(paragraphs[34].contains(QStringLiteral("\"borgolampadiro\"")));
    const QString text = JoinHelpParagraphs(paragraphs);
    // The paragraphs are joined with an empty line, so 36 paragraphs give 35 separators.
    EXPECT_EQ(text.count(QStringLiteral("\r\n\r\n")), 35);
    EXPECT_TRUE(text.startsWith(paragraphs.first()) && text.endsWith(paragraphs.last()));

    QString title;
    int blocks = 0;
    QString firstLine;
    QWidget *owner = nullptr;
    // The handler runs while the help window is modal, so it reads the window before the menu
    // frees it; it returns 0 as the modal result.
    dialogs.onModal = [&](QWidget *w) {
        auto *g = qobject_cast<TfrmGuida *>(w);
        EXPECT_NE(g, nullptr);
        if (!g)
            return 0;
        owner = g->parentWidget();
        title = g->lblTitolo->text();
        blocks = g->txtGuida->document()->blockCount();
        firstLine = g->txtGuida->document()->firstBlock().text();
        EXPECT_TRUE(g->txtGuida->isReadOnly());
        EXPECT_EQ(g->windowTitle(), QStringLiteral(" Guida all'utilizzo del software"));
        return 0;
    };
    Click("imgGuida");
    EXPECT_EQ(dialogs.modalClasses, QStringList{QStringLiteral("TfrmGuida")});
    EXPECT_EQ(owner, frmAvvio);
    EXPECT_EQ(title, QStringLiteral("Uno sguardo ad Tragora."));
    // One text block for each paragraph and one for each empty line between them: 36 + 35 = 71.
    EXPECT_EQ(blocks, 36 + 35); // an empty line between two paragraphs
    EXPECT_EQ(firstLine, paragraphs.first());
}

TEST_F(StartMenuTest, EachModalWindowIsAFreshInstanceOwnedByTheStartMenu)
{
    struct Case { const char *icon; const char *cls; };
    // Each icon is clicked twice, so each window is opened twice.
    for (const Case &c : {Case{"imgInfo", "TfrmInfo"}, Case{"imgCopyright", "TfrmSplash"}, Case{"imgGuida", "TfrmGuida"}}) {
        QList<QPointer<QWidget>> seen;
        QList<QColor> colours;
        dialogs.onModal = [&](QWidget *w) {
            EXPECT_EQ(w->parentWidget(), frmAvvio);
            auto *link = w->findChild<TLinkLabel *>(QStringLiteral("lnkWeb"));
            colours.append(link->color());
            // Leave the first one marked: the next must not show it.
            link->setColor(kOrange);
            if (auto *g = qobject_cast<TfrmGuida *>(w))
                g->lblTitolo->setText(QStringLiteral("vecchio"));
            seen.append(w);
            return 0;
        };
        dialogs.modalClasses.clear();
        Click(c.icon);
        Click(c.icon);
        EXPECT_EQ(dialogs.modalClasses, QStringList(2, QString::fromLatin1(c.cls)));
        ASSERT_EQ(seen.size(), 2);
        // QPointer goes null when its widget is deleted, so two nulls show that each instance was
        // freed after use.
        EXPECT_TRUE(seen[0].isNull() && seen[1].isNull()) << c.cls << ": freed after use";
        // The second opening shows dark blue, not the orange left on the first, so it is a new
        // window and not the old one shown again.
        EXPECT_EQ(colours, QList<QColor>({kDarkBlue, kDarkBlue})) << c.cls;
    }
    EXPECT_TRUE(frmAvvio->isVisible());
}

TEST_F(StartMenuTest, LinksHandTheirTargetsToTheDesktop)
{
    const QString mail = QStringLiteral("mailto:") + maker::EMail()
        + QStringLiteral("?subject=Software%20Tragora&body=Salve%2C%20desidererei%20avere%20le%20seguenti%20"
                         "informazioni%20sul%20software%20in%20oggetto%3A");
    // The mail target handed over is the same mailto text wrapped in double quotes.
    EXPECT_EQ(InfoMailTarget(), u'"' + mail + u'"');

    Click("imgSito");
    EXPECT_EQ(opened, QList<QStringList>{{maker::WebSite()}});

    struct Case { const char *icon; const char *picture; QString target; };
    const QList<Case> cases = {
        {"imgInfo", "imgEmail", mail},
        {"imgCopyright", "imgWeb", maker::WebSite()},
        {"imgGuida", "imgPDF", rt::ProgramDir() + QStringLiteral("Guida.pdf")},
    };
    // In each modal window both the link label and the picture next to it are pressed and
    // released; each hands the same target to the desktop once.
    for (const Case &c : cases) {
        opened.clear();
        QList<QColor> pressed, released;
        dialogs.onModal = [&](QWidget *w) {
            w->show();
            auto *link = w->findChild<TLinkLabel *>(QStringLiteral("lnkWeb"));
            // The cast gives the initializer list one element type, QWidget *, for both the label
            // and the picture.
            for (QWidget *target : {static_cast<QWidget *>(link), w->findChild<QWidget *>(QString::fromLatin1(c.picture))}) {
                QTest::mousePress(target, Qt::LeftButton);
                pressed.append(link->color());
                QTest::mouseRelease(target, Qt::LeftButton);
                released.append(link->color());
            }
            EXPECT_TRUE(w->isVisible()) << "the window stays open";
            w->close();
            return 0;
        };
        Click(c.icon);
        EXPECT_EQ(opened, QList<QStringList>({{c.target}, {c.target}})) << c.icon;
        // The link turns orange on press and back to dark blue on release, for the label and for
        // the picture alike.
        EXPECT_EQ(pressed, QList<QColor>({kOrange, kOrange})) << c.icon;
        EXPECT_EQ(released, QList<QColor>({kDarkBlue, kDarkBlue})) << c.icon;
    }
    EXPECT_TRUE(dialogs.shown.isEmpty());
}

TEST_F(StartMenuTest, ChiudiClosesTheOneUseWindows)
{
    int closedByChiudi = 0;
    dialogs.onModal = [&](QWidget *w) {
        w->show();
        QTest::mouseClick(w->findChild<QPushButton *>(QStringLiteral("btnChiudi")), Qt::LeftButton);
        // The window counts only if btnChiudi left it hidden.
        closedByChiudi += !w->isVisible();
        return 0;
    };
    Click("imgInfo");
    Click("imgCopyright");
    Click("imgGuida");
    EXPECT_EQ(closedByChiudi, 3);
}

TEST(Manual, HoldsEveryHelpTextAndIsWrittenAsPdf)
{
    const QList<HelpEntry> entries = ManualEntries();
    // At least five entries, and the first one must be the start menu's own help.
    ASSERT_GE(entries.size(), 5); // one entry for each window with a help text
    EXPECT_EQ(entries.first().title, AvvioHelpTitle());
    for (const HelpEntry &e : entries)
        EXPECT_FALSE(e.title.isEmpty() || e.text.isEmpty() || e.text.startsWith(u'\r'));
    EXPECT_EQ(entries.first().text, JoinHelpParagraphs(AvvioHelpParagraphs()));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("Guida.pdf"));
    ASSERT_TRUE(WriteManual(path));
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The written file must start with the PDF header "%PDF-" and be over 10000 bytes.
    EXPECT_TRUE(f.read(5) == "%PDF-");
    EXPECT_GT(f.size(), 10000);
    // Writing into a folder that does not exist fails instead of creating the folder.
    EXPECT_FALSE(WriteManual(dir.filePath(QStringLiteral("manca/Guida.pdf"))));
}

TEST_F(StartMenuTest, HelpTextScrollsInsideTheWindowAndCannotBeTyped)
{
    QSize size, box;
    int scrollRange = -1;
    QString before, after;
    dialogs.onModal = [&](QWidget *w) {
        auto *g = static_cast<TfrmGuida *>(w);
        w->show();
        size = w->size();
        box = g->txtGuida->size();
        scrollRange = g->txtGuida->verticalScrollBar()->maximum();
        before = g->txtGuida->toPlainText();
        g->txtGuida->setFocus();
        // Typing and a backspace leave the text as it was, so the help box is read-only; a
        // positive scroll range shows that the text is longer than the box.
        QTest::keyClicks(g->txtGuida, QStringLiteral("abc"));
        QTest::keyClick(g->txtGuida, Qt::Key_Backspace);
        after = g->txtGuida->toPlainText();
        w->close();
        return 0;
    };
    Click("imgGuida");
    // The window is 670×572 and its text box 625×350.
    EXPECT_EQ(size, QSize(670, 572));
    EXPECT_EQ(box, QSize(625, 350));
    EXPECT_GT(scrollRange, 0);
    EXPECT_EQ(after, before);
}

// The long-lived windows keep their panel in the middle whatever size the desktop gives them.
TEST_F(StartMenuTest, TheWindowsKeepTheirPanelInTheMiddle)
{
    const struct {
        QWidget *window;
        const char *panel;
    } windows[] = {
        {frmAvvio, "panContenuto"}, {frmFlotta, "panel"},  {frmMenuServizi, "panContenuto"},
        {frmServizi, "panContainer"}, {frmMenuRiepCosti, "panel"},
    };
    for (const auto &w : windows) {
        QWidget *panel = child(w.window, w.panel);
        ASSERT_NE(panel, nullptr) << w.panel;
        w.window->show();
        // The window leaves the maximised state first, so that the resize below takes effect.
        w.window->setWindowState(Qt::WindowNoState);
        // The window is made 200 wider and 100 taller than its panel, so a centred panel sits at
        // (100, 50).
        w.window->resize(panel->width() + 200, panel->height() + 100);
        EXPECT_EQ(panel->pos(), QPoint(100, 50)) << w.window->objectName().toStdString();
        w.window->hide();
    }
}
