#include "trips/ExpServizi.h"
#include "ui_ExpServizi.h"

#include "app/Guida.h"
#include "app/Picture.h"
#include "forms/Dialogs.h"
#include "forms/FieldRules.h"
#include "runtime/RecordFile.h"
#include "runtime/Text.h"
#include "trips/SchedaViaggio.h"
#include "trips/TripList.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QHeaderView>
#include <QShowEvent>

namespace trips {
namespace {

struct GridColumn {
    const char *header; // the grid's own header, also the file's title
    int gridWidth;
    bool readOnly;
    int fileWidth;
};

// colNum, colDataPartenza, ..., colInCorso
const GridColumn kColumns[kExpServiziColumns] = {
    {"N.", 60, true, 0},
    {"Data partenza", 120, false, 200},
    {"Ora partenza", 120, false, 200},
    {"Data rientro", 120, true, 200},
    {"Ora rientro", 120, true, 200},
    {"Luogo destinazione", 250, true, 250},
    {"Itinerario", 300, true, 350},
    {"Scopo del viaggio", 300, false, 250},
    {"Marca e modello veicolo", 250, false, 250},
    {"Targa", 150, false, 200},
    {"Conduttore", 250, false, 250},
    {"Conduttore supplementare", 250, false, 250},
    {"Altre persone a bordo", 300, false, 350},
    {"Tot. viaggiatori", 150, false, 200},
    {"Merce trasportata", 300, false, 300},
    {"Tot. litri", 150, false, 200},
    {"Importo totale", 150, false, 200},
    {"Km alla partenza", 150, false, 200},
    {"Km al rientro", 150, false, 200},
    {"Km percorsi", 150, false, 200},
    {"Viaggio in corso", 150, false, 180},
};

// The record fields of grid columns 1 to 20.
const int kFields[kExpServiziColumns - 1] = {
    DataPartenza, OraPartenza, DataRientro, OraRientro, Luogo, Itinerario, Scopo, Veicolo, Targa, Conduttore,
    Supplementare, Persone, TotViaggiatori, Merce, LitriTot, ImportoTot, KmPartenza, KmRientro, KmPercorsi,
    ViaggioInCorso,
};

} // namespace

QStringList ExpServiziCells(const TSchedaViaggio &card)
{
    QStringList cells;
    for (int field : kFields)
        cells << card.text(field);
    return cells;
}

const forms::SpreadsheetLayout &ExpServiziLayout()
{
    static const forms::SpreadsheetLayout layout = [] {
        forms::SpreadsheetLayout l;
        l.fileName = QStringLiteral("Viaggi.xls");
        l.sheetName = QStringLiteral("Registro Viaggi");
        for (int col = 1; col < kExpServiziColumns; ++col) {
            l.header.append({QString::fromUtf8(kColumns[col].header), kColumns[col].fileWidth});
            l.gridColumns.append(col);
        }
        return l;
    }();
    return layout;
}

QString ExpServiziHelpTitle()
{
    return QStringLiteral("Esportazione registro viaggi in Microsoft Excel.");
}

QString ExpServiziHelpText()
{
    return QStringLiteral("Il pulsante di esportazione trasferisce il registro viaggi dell'anno in un foglio di "
                          "lavoro di Microsoft Excel, che si può aprire con qualsiasi programma in grado di gestire "
                          "i file in formato .XLS (ad esempio Microsoft Office, LibreOffice o OpenOffice).")
         + QStringLiteral("\r\n\r\n")
         + QStringLiteral("Nella finestra con la griglia dei dati, facendo clic sull'icona di Excel viene creato "
                          "subito il file .XLS con le schede archiviate, che si apre immediatamente rispondendo Sì "
                          "alla domanda che segue.")
         + QStringLiteral("\r\n\r\n")
         + QStringLiteral("A questo punto basterà salvare sul disco il file aperto, con un nome a piacere.");
}

} // namespace trips

TfrmExpServizi::TfrmExpServizi(QWidget *owner) : QDialog(owner), ui(std::make_unique<Ui::TfrmExpServizi>())
{
    ui->setupUi(this);
    grdRecords = ui->grdRecords;
    panInfo = ui->panInfo;
    cmdEsporta = ui->cmdEsporta;
    cmdGuida = ui->cmdGuida;
    cmdEsci = ui->cmdEsci;
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(size());

    QTableWidget *grid = ui->grdRecords;
    grid->setColumnCount(trips::kExpServiziColumns);
    QStringList headers;
    for (const auto &c : trips::kColumns)
        headers << QString::fromUtf8(c.header);
    grid->setHorizontalHeaderLabels(headers);
    for (int col = 0; col < trips::kExpServiziColumns; ++col)
        grid->setColumnWidth(col, trips::kColumns[col].gridWidth);
    grid->verticalHeader()->setVisible(false);
    grid->verticalHeader()->setSectionResizeMode(QHeaderView::Fixed);
    grid->verticalHeader()->setDefaultSectionSize(21);
    grid->setAlternatingRowColors(true);
    grid->setRowCount(10);
    for (int row = 0; row < 10; ++row)
        setRow(row, {});

    forms::SetHint(ui->cmdEsporta, ui->panInfo, QStringLiteral("Esporta l'archivio in formato Microsoft Excel."));
    forms::SetHint(ui->cmdGuida, ui->panInfo, QStringLiteral("Visualizza la pagina della guida sensibile al contesto."));
    forms::SetHint(ui->cmdEsci, ui->panInfo, QStringLiteral("Esci da questo ambiente di lavoro."));
    for (QWidget *bg : {static_cast<QWidget *>(this), static_cast<QWidget *>(ui->panContainer),
                        static_cast<QWidget *>(grid), grid->viewport(), static_cast<QWidget *>(ui->panTop),
                        static_cast<QWidget *>(ui->panBar), static_cast<QWidget *>(ui->panInfo),
                        static_cast<QWidget *>(ui->imgLogo), static_cast<QWidget *>(ui->imgMano)})
        forms::ClearHintOn(bg, ui->panInfo);

    connect(ui->cmdEsporta, &QToolButton::clicked, this, &TfrmExpServizi::cmdEsportaClick);
    connect(ui->cmdGuida, &QToolButton::clicked, this, &TfrmExpServizi::cmdGuidaClick);
    connect(ui->cmdEsci, &QToolButton::clicked, this, &TfrmExpServizi::cmdEsciClick);
}

TfrmExpServizi::~TfrmExpServizi() = default;

void TfrmExpServizi::setRow(int row, const QStringList &cells)
{
    QTableWidget *grid = ui->grdRecords;
    for (int col = 0; col < trips::kExpServiziColumns; ++col) {
        QString text;
        if (col == 0 && !cells.isEmpty())
            text = QString::number(row + 1);
        else if (col > 0 && col - 1 < cells.size())
            text = cells.at(col - 1);
        auto *item = new QTableWidgetItem(text);
        if (trips::kColumns[col].readOnly)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        grid->setItem(row, col, item);
    }
}

void TfrmExpServizi::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) {
        app::CentreOnScreen(this);
        FormShow();
    }
}

void TfrmExpServizi::FormShow()
{
    try {
        rt::RecordFile archive(trips::TripCardArchivePath(), trips::kSchedaViaggioSize);
        archive.open(rt::RecordFile::ReadAction);
        const int n = archive.count();
        if (n == 0) {
            archive.close();
            return;
        }
        ui->grdRecords->setRowCount(n);
        for (int row = 0; row < n; ++row)
            setRow(row, {});
        trips::TSchedaViaggio card;
        for (int row = 0; row < n; ++row) {
            archive.read(card);
            setRow(row, trips::ExpServiziCells(card));
        }
        archive.close();
    } catch (const std::exception &) {
        // The rows read so far stay; the user learns that the grid is not the whole year.
        forms::ShowMessage(rt::ArchiveErrorMessage());
    }
}

void TfrmExpServizi::cmdEsportaClick()
{
    // The command takes no focus, so a cell still being typed into is committed first.
    QWidget *focus = QApplication::focusWidget();
    if (focus && ui->grdRecords->viewport()->isAncestorOf(focus))
        emit ui->grdRecords->itemDelegate()->commitData(focus);
    forms::ExportGridToSpreadsheet(ui->grdRecords, trips::ExpServiziLayout());
}

void TfrmExpServizi::cmdGuidaClick()
{
    ShowGuida(this, trips::ExpServiziHelpTitle(), trips::ExpServiziHelpText());
}

void TfrmExpServizi::cmdEsciClick()
{
    close();
}
