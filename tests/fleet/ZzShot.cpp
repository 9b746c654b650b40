/*
 * Fills every field of the vehicle card with sample texts, ticks the availability box and sets the
 * position. It then prints the text of the info panel and saves an image of the card. No
 * expectation is checked; the test only produces the printout and the picture.
 */
#include "FlottaFixture.h"
#include <QCheckBox>
#include <QLabel>
#include <QLineEdit>
TEST_F(FlottaTest, Shot)
{
    card->SetFieldText(fleet::Veicolo, "Autovettura");
    card->SetFieldText(fleet::Marca, "Fiat");
    card->SetFieldText(fleet::Modello, "Panda 1.2 Easy");
    card->SetFieldText(fleet::Colore, "Bianco");
    card->SetFieldText(fleet::Alimentazione, "Benzina");
    card->SetFieldText(fleet::Targa, "FG123HK");
    card->SetFieldText(fleet::Impianti, "Climatizzatore, autoradio, navigatore satellitare");
    card->SetFieldText(fleet::Telaio, "ZFA31200000123456");
    card->SetFieldText(fleet::Immatricolazione, "12/03/2019");
    card->SetFieldText(fleet::Cilindrata, "1242");
    card->SetFieldText(fleet::Cavalli, "51 kW");
    card->SetFieldText(fleet::DataAcq, "10/03/2019");
    card->SetFieldText(fleet::PrezzoAcq, "11.500,00");
    card->SetFieldText(fleet::Telepass, "TP 0012345");
    card->SetFieldText(fleet::Posti, "5");
    card->SetFieldText(fleet::Peso, "1,4");
    card->SetFieldText(fleet::Viacard, "VC 98765");
    card->SetFieldText(fleet::Litro, "18");
    card->SetFieldText(fleet::Uso, "Trasporto personale");
    card->SetFieldText(fleet::Pneumatici, "175/65 R14 82T, invernali in dotazione");
    card->SetFieldText(fleet::Assi, "2");
    card->SetFieldText(fleet::Ambientale, "Euro 6");
    card->SetFieldText(fleet::Officina, "Libretto n. AB1234567, certificato di proprietà n. 0099887766");
    card->SetFieldText(fleet::Compagnia, "Assicurazioni Generali");
    card->SetFieldText(fleet::Incidenti, "Nessuno");
    card->SetFieldText(fleet::Stato, "Buono");
    card->SetFieldText(fleet::Conducente, "Mario Rossi");
    card->SetFieldText(fleet::CodFisc, "RSSMRA80A01H501U");
    card->SetFieldText(fleet::Recapito, "333 1234567");
    card->SetFieldText(fleet::Note, "Tagliando ogni 15.000 km");
    // The availability box and the position label are set directly on their controls, not through
    // field texts.
    card->chkDisponibile->setChecked(true);
    card->lblPosizione->setText("12");
    card->txtMarca->setFocus();
    // Lets the focus change and pending paints take effect before the panel is read and the card
    // is grabbed.
    QApplication::processEvents();
    printf("panInfo=[%s]\n", qPrintable(card->panInfo->text()));
    // The image goes to a fixed folder under /tmp; QPixmap::save writes nothing if that folder
    // does not exist.
    card->grab().save("/tmp/cardgen/card.png");
}
