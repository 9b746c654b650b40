/*
 * Gives tests typed pointers to a card window's controls, found by object name. Each
 * FlottaControls or ServiziControls constructor binds every member through BIND, which passes the
 * member's own spelling as the object name, so a member and its control must share one name. A
 * control that is missing, or that has that name but another type, is recorded as a test failure
 * and leaves the member null. Controls builds each set once per card and keeps it until the card
 * is destroyed. FieldEdit and FieldWidget instead turn a field number into a control name through
 * the cards' own naming functions.
 */
#include "CardControls.h"

#include "fleet/FlottaControls.h"
#include "trips/ServiziControls.h"

#include <gtest/gtest.h>

#include <map>

namespace {

// Points member at the window's control of that name and type; a test failure when there is none.
template <class T>
void Bind(const QWidget *window, T *&member, const char *name)
{
    // findChild matches both the name and the type T, so a control that bears the name but is of
    // another class also gives nullptr here.
    member = window->findChild<T *>(QString::fromLatin1(name));
    if (!member)
        ADD_FAILURE() << "the card has no control " << name;
}

// One set of controls per live card.
template <class Set, class Card>
const Set &Cached(const Card *card)
{
    // One map for each pair of control set and card type, since each template instance has its own
    // static; keyed by the card's address.
    static std::map<const Card *, std::unique_ptr<Set>> cache;
    auto it = cache.find(card);
    if (it == cache.end()) {
        it = cache.emplace(card, std::make_unique<Set>(card)).first;
        // Dropping the entry when the card is destroyed keeps a later card, allocated at the same
        // address, from being handed the dead card's pointers.
        QObject::connect(card, &QObject::destroyed, [card] { cache.erase(card); });
    }
    return *it->second;
}

} // namespace

// The stringized argument is the object name looked up, so renaming a member without renaming the
// control on the window turns into a test failure.
#define BIND(name) Bind(card, name, #name)

FlottaControls::FlottaControls(const TfrmFlotta *card)
{
    BIND(txtVeicolo), BIND(txtAlimentazione), BIND(txtStato);
    BIND(txtMarca), BIND(txtModello), BIND(txtColore), BIND(txtTarga), BIND(txtImpianti), BIND(txtTelaio);
    BIND(txtImmatricolazione), BIND(txtCilindrata), BIND(txtCavalli), BIND(txtDataAcq), BIND(txtPrezzoAcq);
    BIND(txtTelepass), BIND(txtPosti), BIND(txtPeso), BIND(txtViacard), BIND(txtLitro), BIND(txtUso);
    BIND(txtPneumatici), BIND(txtAssi), BIND(txtAmbientale), BIND(txtOfficina), BIND(txtCompagnia);
    BIND(txtIncidenti), BIND(txtConducente), BIND(txtCodFisc), BIND(txtRecapito), BIND(txtNote);
    BIND(chkDisponibile);
    BIND(lblPosizione);
    BIND(lblFile01), BIND(lblFile02), BIND(lblFile03), BIND(lblDesc01), BIND(lblDesc02), BIND(lblDesc03);
    BIND(panInfo);
    BIND(cmdNuovo), BIND(cmdDuplica), BIND(cmdAllega), BIND(cmdSalva), BIND(cmdTrova), BIND(cmdAnteprima);
    BIND(cmdStampa), BIND(cmdPDF), BIND(cmdDisponibili), BIND(cmdEsporta), BIND(cmdGuida), BIND(cmdEsci);
    BIND(cmdPrimo), BIND(cmdIndietro), BIND(cmdAvanti), BIND(cmdUltimo), BIND(btnCodFisc);
}

ServiziControls::ServiziControls(const TfrmServizi *card)
{
    BIND(txtDataPartenza), BIND(txtOraPartenza), BIND(txtDataRientro), BIND(txtOraRientro), BIND(txtLuogo);
    BIND(txtItinerario), BIND(txtScopo), BIND(txtVeicolo), BIND(txtTarga), BIND(txtConduttore);
    BIND(txtSupplementare), BIND(txtPersone), BIND(txtTotViaggiatori), BIND(txtMerce);
    BIND(txtDataRif01), BIND(txtDataRif02), BIND(txtDataRif03), BIND(txtDataRif04), BIND(txtDataRif05);
    BIND(txtOraRif01), BIND(txtOraRif02), BIND(txtOraRif03), BIND(txtOraRif04), BIND(txtOraRif05);
    BIND(txtStazione01), BIND(txtStazione02), BIND(txtStazione03), BIND(txtStazione04), BIND(txtStazione05);
    BIND(txtLitri01), BIND(txtLitri02), BIND(txtLitri03), BIND(txtLitri04), BIND(txtLitri05);
    BIND(txtImporto01), BIND(txtImporto02), BIND(txtImporto03), BIND(txtImporto04), BIND(txtImporto05);
    BIND(txtLitriTot), BIND(txtImportoTot), BIND(txtKmPartenza), BIND(txtKmRientro), BIND(txtKmPercorsi);
    BIND(chkInCorso);
    BIND(lblPosizione), BIND(lblFile);
    BIND(lblFile01), BIND(lblFile02), BIND(lblFile03), BIND(lblDesc01), BIND(lblDesc02), BIND(lblDesc03);
    BIND(panInfo);
    BIND(cmdNuovo), BIND(cmdDuplica), BIND(cmdSalva), BIND(cmdTrova), BIND(cmdFile), BIND(cmdStampa);
    BIND(cmdPrimo), BIND(cmdIndietro), BIND(cmdAvanti), BIND(cmdUltimo), BIND(cmdEsporta), BIND(cmdInCorso);
    BIND(cmdGuida), BIND(cmdEsci), BIND(impVeicolo), BIND(icoInfo), BIND(titInfo);
    BIND(btnCalcolaRif), BIND(btnCalcolaKm);
}

#undef BIND

QLineEdit *FieldEdit(const TfrmServizi *card, int field)
{
    const QString name = trips::SchedaViaggioControlName(field);
    // An empty name from the card's naming function is the case with no edit, so nothing is looked
    // up.
    return name.isEmpty() ? nullptr : card->findChild<QLineEdit *>(name);
}

QWidget *FieldWidget(const TfrmFlotta *card, int field)
{
    const char *name = fleet::SchedaControlName(field);
    // A null or empty name yields no lookup at all.
    QWidget *w = name && *name ? card->findChild<QWidget *>(QString::fromLatin1(name)) : nullptr;
    // qobject_cast on a null pointer gives null, so this keeps only edits and combos; a found
    // check box or label also ends as nullptr.
    return qobject_cast<QLineEdit *>(w) || qobject_cast<QComboBox *>(w) ? w : nullptr;
}

const FlottaControls &Controls(const TfrmFlotta *card)
{
    return Cached<FlottaControls>(card);
}

const ServiziControls &Controls(const TfrmServizi *card)
{
    return Cached<ServiziControls>(card);
}
