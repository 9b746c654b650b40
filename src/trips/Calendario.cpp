#include "trips/Calendario.h"
#include "ui_Calendario.h"

#include "forms/EventHook.h"
#include "forms/Colours.h"
#include "forms/FieldRules.h"
#include "runtime/Dates.h"
#include "runtime/FormatSettings.h"

#include <QAbstractItemView>
#include <QCalendarWidget>
#include <QFont>
#include <QKeyEvent>
#include <QLabel>

TfrmCalendario::TfrmCalendario(QWidget *owner)
    : QDialog(owner), ui(std::make_unique<Ui::TfrmCalendario>())
{
    ui->setupUi(this);
    calAppuntamenti = ui->calAppuntamenti;
    // Fixed size, no title-bar buttons: it is closed by its own buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(253, 294);
    forms::SetVerticalGradient(this, QColor(255, 255, 255), QColor(0x35, 0x25, 0x25));
    connect(ui->btnImportaData, &QPushButton::clicked, this, &TfrmCalendario::btnImportaDataClick);
    connect(ui->btnAnnulla, &QPushButton::clicked, this, &TfrmCalendario::btnAnnullaClick);
    forms::ClickOnReturn(ui->btnImportaData);
    forms::ClickOnReturn(ui->btnAnnulla);
    // It closes through "Importa" or "Annulla" only.
    forms::IgnoreEscape(this);

    // Every date the calendar can show is written with a four-digit year, its year box included.
    calAppuntamenti->setDateRange(QDate(1, 1, 1), QDate(9999, 12, 31));
    // The calendar's own keyboard date editor lets its boxes take any digits and shows dates
    // such as "00/-2147483648/2050": ours takes the keys instead.
    calAppuntamenti->setDateEditEnabled(false);
    QWidget *view = calAppuntamenti->focusProxy() ? calAppuntamenti->focusProxy() : calAppuntamenti;
    hookTyping(view);
    if (auto *items = qobject_cast<QAbstractItemView *>(view))
        hookTyping(items->viewport());
    m_typingLabel = new QLabel(calAppuntamenti);
    m_typingLabel->setObjectName(QStringLiteral("lblDataDigitata"));
    m_typingLabel->setTextFormat(Qt::RichText);
    m_typingLabel->setFont(QFont(QStringLiteral("Verdana"), 10));
    m_typingLabel->setStyleSheet(
        QStringLiteral("#lblDataDigitata { background-color: white; border: 1px solid %1; padding: 4px 8px; }")
            .arg(forms::colours::kStatusBlue));
    m_typingLabel->hide();
    // The header's month and year, its arrows and the wheel turn the page only: the day goes
    // with the page, so that the date shown as picked is the one "Importa" writes.
    connect(calAppuntamenti, &QCalendarWidget::currentPageChanged, this, [this](int year, int month) {
        const QDate picked = calAppuntamenti->selectedDate();
        if (picked.year() == year && picked.month() == month)
            return;
        // A date being typed ends there: the page's day is the date picked now.
        endTyping();
        const QDate first(year, month, 1);
        calAppuntamenti->setSelectedDate(first.addDays(qMin(picked.day(), first.daysInMonth()) - 1));
    });
    FormCreate();
}

TfrmCalendario::~TfrmCalendario()
{
    // A picker destroyed while shown loses the focus on the way: its typing is gone by then.
    qDeleteAll(m_typingHooks);
}

void TfrmCalendario::FormCreate()
{
    rt::SetItalianFormats();
    // Every use opens on today's date, whatever the field holds.
    ui->calAppuntamenti->setSelectedDate(QDate::currentDate());
}

void TfrmCalendario::btnImportaDataClick()
{
    if (!m_destination)
        return;
    m_destination(rt::DateToStr(ui->calAppuntamenti->selectedDate()));
    accept();
}

void TfrmCalendario::btnAnnullaClick()
{
    reject();
}

// --- Typing a date ----------------------------------------------------------------------------

namespace {
bool IsDigitKey(const QKeyEvent *key)
{
    const QString text = key->text();
    return text.size() == 1 && text[0] >= u'0' && text[0] <= u'9';
}
} // namespace

void TfrmCalendario::openingKey(QKeyEvent *key)
{
    if (IsDigitKey(key))
        typingKey(key);
}

void TfrmCalendario::hookTyping(QWidget *w)
{
    const auto typing = [this](QEvent *event) {
        if (event->type() == QEvent::KeyPress)
            return typingKey(static_cast<QKeyEvent *>(event));
        // The date typed so far is already the calendar's; a click picks another one.
        endTyping();
        return false;
    };
    m_typingHooks.append(forms::OnEvents(w, {QEvent::KeyPress, QEvent::FocusOut, QEvent::MouseButtonPress}, typing));
}

bool TfrmCalendario::typingKey(QKeyEvent *key)
{
    const QString text = key->text();
    const bool digit = IsDigitKey(key);
    if (!m_typing) {
        if (!digit)
            // Letters and signs are no way through a calendar; its navigation keys stay its own.
            return text.size() == 1 && text[0].isPrint() && text[0] != u' ';
        m_typingStart = calAppuntamenti->selectedDate();
        m_typing.emplace(m_typingStart, calAppuntamenti->minimumDate(), calAppuntamenti->maximumDate());
    }
    switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        endTyping();
        return true;
    case Qt::Key_Escape:
        calAppuntamenti->setSelectedDate(m_typingStart);
        endTyping();
        return true;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        endTyping();
        return false;
    case Qt::Key_Left:
        m_typing->previous();
        break;
    case Qt::Key_Right:
        m_typing->next();
        break;
    case Qt::Key_Backspace:
        m_typing->backspace();
        break;
    case Qt::Key_Up:
        m_typing->step(1);
        break;
    case Qt::Key_Down:
        m_typing->step(-1);
        break;
    default:
        if (digit)
            m_typing->digit(text[0].unicode() - u'0');
        // Any other key is swallowed while a date is being typed.
        break;
    }
    showTyping();
    return true;
}

void TfrmCalendario::showTyping()
{
    calAppuntamenti->setSelectedDate(m_typing->date());
    m_typingLabel->setText(m_typing->richText());
    m_typingLabel->adjustSize();
    m_typingLabel->move((calAppuntamenti->width() - m_typingLabel->width()) / 2,
                        (calAppuntamenti->height() - m_typingLabel->height()) / 2);
    m_typingLabel->show();
    m_typingLabel->raise();
}

void TfrmCalendario::endTyping()
{
    m_typing.reset();
    if (m_typingLabel)
        m_typingLabel->hide();
}
