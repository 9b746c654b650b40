#include "fleet/ExpFlotta.h"
#include "ui_ExpFlotta.h"

#include "app/Guida.h"
#include "app/Picture.h"
#include "fleet/SchedaAutomezzo.h"
#include "forms/Dialogs.h"
#include "forms/FieldRules.h"
#include "runtime/RecordFile.h"
#include "runtime/Text.h"

#include <QAbstractItemDelegate>
#include <QApplication>
#include <QHeaderView>
#include <QShowEvent>

namespace fleet {
namespace {

struct GridColumn {
    const char *header; // the grid's own header, also the file's title
    int gridWidth;
    bool readOnly;
    int fileWidth;
};

// colNum, colVeicolo, ..., colNote
const GridColumn kColumns[kExpFlottaColumns] = {
    {"N.", 60, true, 0},
    {"Tipo veicolo", 250, true, 250},
    {"Marca e modello", 250, true, 250},
    {"Colore", 250, true, 250},
    {"Alimentazione", 250, true, 250},
    {"Targa", 250, true, 250},
    {"Impianti e accessori", 300, true, 300},
    {"Telaio", 250, true, 250},
    {"Data immatricolazione", 200, true, 200},
    {"Cilindrata", 200, true, 200},
    {"Cavalli fiscali / kW", 250, true, 250},
    {"Acquisto", 250, true, 250},
    {"Apparato Telepass", 250, true, 250},
    {"Numero posti", 150, true, 150},
    {"Tessera Viacard", 250, true, 250},
    {"Destinazione ed uso", 250, true, 250},
    {"Pneumatici", 250, true, 250},
    {"Compatibilità ambientale", 200, true, 200},
    {"Libretto circolazione e Certificato proprietà", 250, true, 300},
    {"Compagnia assicurazione", 250, true, 250},
    {"Incidenti subiti", 300, true, 300},
    {"Stato veicolo", 250, true, 250},
    {"Proprietario o conduttore", 250, true, 250},
    {"Codice fiscale", 200, false, 200},
    {"Recapito preferenziale", 250, false, 250},
    {"Note", 350, true, 350},
};

} // namespace

QStringList ExpFlottaCells(const TSchedaAutomezzo &c)
{
    return {
        c.text(Veicolo),
        c.text(Marca) + u' ' + c.text(Modello),
        c.text(Colore),
        c.text(Alimentazione),
        c.text(Targa),
        c.text(Impianti),
        c.text(Telaio),
        c.text(Immatricolazione),
        c.text(Cilindrata),
        c.text(Cavalli),
        QStringLiteral("Data: ") + c.text(DataAcq) + QStringLiteral("  Prezzo: ") + c.text(PrezzoAcq),
        c.text(Telepass),
        c.text(Posti),
        c.text(Viacard),
        c.text(Uso),
        c.text(Pneumatici),
        c.text(Ambientale),
        c.text(Officina),
        c.text(Compagnia),
        c.text(Incidenti),
        c.text(Stato),
        c.text(Conducente),
        c.text(CodFisc),
        c.text(Recapito),
        c.text(Note),
    };
}

const forms::SpreadsheetLayout &ExpFlottaLayout()
{
    static const forms::SpreadsheetLayout layout = [] {
        forms::SpreadsheetLayout l;
        l.fileName = QStringLiteral("Flotta_Automezzi.xls");
        l.sheetName = QStringLiteral("Flotta Automezzi");
        for (int col = 1; col < kExpFlottaColumns; ++col) {
            l.header.append({QString::fromUtf8(kColumns[col].header), kColumns[col].fileWidth});
            l.gridColumns.append(col);
        }
        return l;
    }();
    return layout;
}

QString ExpFlottaHelpTitle()
{
    return QStringLiteral("Esportazione archivio parco automezzi in Microsoft Excel.");
}

QString ExpFlottaHelpText()
{
    return QStringLiteral("Il pulsante di esportazione trasferisce tutte le schede dell'archivio parco automezzi "
                          "in un foglio di lavoro di Microsoft Excel, che si può aprire con qualsiasi programma in "
                          "grado di leggere i file in formato .XLS (ad esempio Microsoft Office, LibreOffice o "
                          "OpenOffice).")
         + QStringLiteral("\r\n\r\n")
         + QStringLiteral("Nella finestra con la griglia dei dati, facendo clic sull'icona di Excel viene creato "
                          "subito un file in formato .XLS con le schede archiviate, che si apre immediatamente "
                          "rispondendo Sì alla domanda che segue.")
         + QStringLiteral("\r\n\r\n")
         + QStringLiteral("A questo punto basterà salvare sul disco il file aperto, con un nome a piacere.");
}

} // namespace fleet

TfrmExpFlotta::TfrmExpFlotta(QWidget *owner) : QDialog(owner), ui(std::make_unique<Ui::TfrmExpFlotta>())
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
    grid->setColumnCount(fleet::kExpFlottaColumns);
    QStringList headers;
    for (const auto &c : fleet::kColumns)
        headers << QString::fromUtf8(c.header);
    grid->setHorizontalHeaderLabels(headers);
    for (int col = 0; col < fleet::kExpFlottaColumns; ++col)
        grid->setColumnWidth(col, fleet::kColumns[col].gridWidth);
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
                        static_cast<QWidget *>(ui->panBar), static_cast<QWidget *>(ui->panInfo), static_cast<QWidget *>(ui->imgLogo),
                        static_cast<QWidget *>(ui->imgMano)})
        forms::ClearHintOn(bg, ui->panInfo);

    connect(ui->cmdEsporta, &QToolButton::clicked, this, &TfrmExpFlotta::cmdEsportaClick);
    connect(ui->cmdGuida, &QToolButton::clicked, this, &TfrmExpFlotta::cmdGuidaClick);
    connect(ui->cmdEsci, &QToolButton::clicked, this, &TfrmExpFlotta::cmdEsciClick);
}

TfrmExpFlotta::~TfrmExpFlotta() = default;

void TfrmExpFlotta::setRow(int row, const QStringList &cells)
{
    QTableWidget *grid = ui->grdRecords;
    for (int col = 0; col < fleet::kExpFlottaColumns; ++col) {
        QString text;
        if (col == 0 && !cells.isEmpty())
            text = QString::number(row + 1);
        else if (col > 0 && col - 1 < cells.size())
            text = cells.at(col - 1);
        auto *item = new QTableWidgetItem(text);
        if (fleet::kColumns[col].readOnly)
            item->setFlags(item->flags() & ~Qt::ItemIsEditable);
        grid->setItem(row, col, item);
    }
}

void TfrmExpFlotta::showEvent(QShowEvent *e)
{
    QDialog::showEvent(e);
    if (!e->spontaneous()) {
        app::CentreOnScreen(this);
        FormShow();
    }
}

void TfrmExpFlotta::FormShow()
{
    try {
        rt::RecordFile archive(fleet::FleetArchivePath(), fleet::kSchedaAutomezzoSize);
        archive.open(rt::RecordFile::ReadAction);
        const int n = archive.count();
        if (n == 0) {
            archive.close();
            return;
        }
        ui->grdRecords->setRowCount(n);
        for (int row = 0; row < n; ++row)
            setRow(row, {});
        fleet::TSchedaAutomezzo card;
        for (int row = 0; row < n; ++row) {
            archive.read(card);
            setRow(row, fleet::ExpFlottaCells(card));
        }
        archive.close();
    } catch (const std::exception &) {
        // The rows read so far stay; the user learns that the grid is not the whole fleet.
        forms::ShowMessage(rt::ArchiveErrorMessage());
    }
}

void TfrmExpFlotta::cmdEsportaClick()
{
    // The command takes no focus, so a cell still being typed into is committed first.
    QWidget *focus = QApplication::focusWidget();
    if (focus && ui->grdRecords->viewport()->isAncestorOf(focus))
        emit ui->grdRecords->itemDelegate()->commitData(focus);
    forms::ExportGridToSpreadsheet(ui->grdRecords, fleet::ExpFlottaLayout());
}

void TfrmExpFlotta::cmdGuidaClick()
{
    ShowGuida(this, fleet::ExpFlottaHelpTitle(), fleet::ExpFlottaHelpText());
}

void TfrmExpFlotta::cmdEsciClick()
{
    close();
}
