/*
 * Builds the trip export window by handing forms::ExportWindow its controls, the trip export's
 * table and two help strings for its guide command. The constructor wires everything once. The
 * archive path is read through a lambda only when the base window asks for it, so a setArchive
 * call made after construction is the one that takes effect.
 */
#include "trips/ExpServizi.h"
#include "ui_ExpServizi.h"

#include "shared/Guida.h"
#include "shared/Picture.h"
#include "trips/rules/TripExport.h"

namespace trips {

QString ExpServiziHelpTitle()
{
    return QStringLiteral("Esportazione registro viaggi in Microsoft Excel.");
}

QString ExpServiziHelpText()
{
    return JoinHelpParagraphs({
        QStringLiteral("Il pulsante di esportazione trasferisce il registro viaggi dell'anno in un foglio di "
                       "lavoro di Microsoft Excel, che si può aprire con qualsiasi programma in grado di gestire "
                       "i file in formato .XLS (ad esempio Microsoft Office, LibreOffice o OpenOffice)."),
        QStringLiteral("Nella finestra con la griglia dei dati, facendo clic sull'icona di Excel viene creato "
                       "subito il file .XLS con le schede archiviate, che si apre immediatamente rispondendo Sì "
                       "alla domanda che segue."),
        QStringLiteral("A questo punto basterà salvare sul disco il file aperto, con un nome a piacere."),
    });
}

} // namespace trips

TfrmExpServizi::TfrmExpServizi(QWidget *owner) : forms::ExportWindow(owner), ui(std::make_unique<Ui::TfrmExpServizi>())
{
    ui->setupUi(this);
    using namespace trips;
    // The second brace group is what the base window needs: the columns and rows of the export,
    // the archive path read at call time, how to place the window and how to open the guide.
    setUpExportWindow({ui->grdRecords, ui->panInfo, ui->cmdEsporta, ui->cmdGuida, ui->cmdEsci,
                       {ui->panContainer, ui->panTop, ui->panBar, ui->panInfo, ui->imgLogo, ui->imgMano}},
                      {&ExpServiziTable(), [this] { return m_archive; }, shared::CentreOnScreen,
                       [](QWidget *window) { ShowGuida(window, ExpServiziHelpTitle(), ExpServiziHelpText()); }});
}

TfrmExpServizi::~TfrmExpServizi() = default;
