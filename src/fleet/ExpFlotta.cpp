/*
 * The title and text of the fleet export help, and the fleet export window. The window does no
 * work of its own. Its constructor hands forms::ExportWindow the form's grid, status panel,
 * command buttons and decorative widgets. It also passes the fleet export table, the archive path
 * function, the centring function and a callback that opens the help. The base window fills the
 * grid from the archive and writes the spreadsheet.
 */
#include "fleet/ExpFlotta.h"
#include "ui_ExpFlotta.h"

#include "fleet/rules/FleetExport.h"
#include "shared/Guida.h"
#include "shared/Picture.h"

namespace fleet {

QString ExpFlottaHelpTitle()
{
    return QStringLiteral("Esportazione archivio parco automezzi in Microsoft Excel.");
}

QString ExpFlottaHelpText()
{
    // The three paragraphs stay separate strings, and JoinHelpParagraphs puts the separators
    // between them.
    return JoinHelpParagraphs({
        QStringLiteral("Il pulsante di esportazione trasferisce tutte le schede dell'archivio parco automezzi "
                       "in un foglio di lavoro di Microsoft Excel, che si può aprire con qualsiasi programma in "
                       "grado di leggere i file in formato .XLS (ad esempio Microsoft Office, LibreOffice o "
                       "OpenOffice)."),
        QStringLiteral("Nella finestra con la griglia dei dati, facendo clic sull'icona di Excel viene creato "
                       "subito un file in formato .XLS con le schede archiviate, che si apre immediatamente "
                       "rispondendo Sì alla domanda che segue."),
        QStringLiteral("A questo punto basterà salvare sul disco il file aperto, con un nome a piacere."),
    });
}

} // namespace fleet

TfrmExpFlotta::TfrmExpFlotta(QWidget *owner) : forms::ExportWindow(owner), ui(std::make_unique<Ui::TfrmExpFlotta>())
{
    ui->setupUi(this);
    using namespace fleet;
    // The first brace list gives the widgets: grid, info panel, export, help and exit buttons,
    // then the panels and images to lay out. The second gives the behaviour. FleetArchivePath is
    // passed uncalled, so the base asks for the path when it reads. The help callback receives the
    // window it should be shown over.
    setUpExportWindow({ui->grdRecords, ui->panInfo, ui->cmdEsporta, ui->cmdGuida, ui->cmdEsci,
                       {ui->panContainer, ui->panTop, ui->panBar, ui->panInfo, ui->imgLogo, ui->imgMano}},
                      {&ExpFlottaTable(), FleetArchivePath, shared::CentreOnScreen,
                       [](QWidget *window) { ShowGuida(window, ExpFlottaHelpTitle(), ExpFlottaHelpText()); }});
}

TfrmExpFlotta::~TfrmExpFlotta() = default;
