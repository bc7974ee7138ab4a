/*
 * Shows and edits one row of the cubing tables. Zobrazeni fills Veta by idCis, NactiVetu spreads
 * it into the edits, KontrolaVety tidies and checks them, and zapisVetu collects them into a
 * record to store. The calling list reads idCis afterwards to learn which row to stand on, so the
 * save and the deletion both set it.
 */
#include "sawmill/CIS/QZ_U_CIS25D.h"

#include "core/Cisla.h"
#include "core/VelorError.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/messages/Zpravy.h"
#include "sawmill/logic/CubingTableRows.h"

#include <QAction>

namespace cis25Detail
{
constexpr int DelkaKodu = 10;
} // namespace cis25Detail

TQZ_F_CIS25D::TQZ_F_CIS25D(QWidget *parent) : DetailOkno(parent)
{
    E_Drevina = TWqEdit::Textove(this, cis25Detail::DelkaKodu);
    E_Druh = TWqEdit::Textove(this, cis25Detail::DelkaKodu);
    E_Tabu = TWqEdit::Textove(this, cis25Detail::DelkaKodu);
    E_Kura = TWqEdit::Textove(this, 1, true);
    E_Prumer = TWqCurrencyEdit::CeleCislo(this, 5);
    E_Delka = new TWqCurrencyEdit(this);
    // Two decimals, as the list shows it: a change keeps a length such as 2,25.
    E_Delka->setDecimals(2);
    E_Kubiky = new TWqCurrencyEdit(this);
    E_Kubiky->setDecimals(4);
    pridejRadek(QStringLiteral("Dřevina"), E_Drevina);
    pridejRadek(QStringLiteral("Druh"), E_Druh);
    pridejRadek(QStringLiteral("Tabulka"), E_Tabu);
    pridejRadek(QStringLiteral("Kůra"), E_Kura);
    pridejRadek(QStringLiteral("Průměr"), E_Prumer);
    pridejRadek(QStringLiteral("Délka"), E_Delka);
    pridejRadek(QStringLiteral("Kubíky"), E_Kubiky);
    // A change edits the length and the volume only.
    for (TWqEdit *editor : {E_Drevina, E_Druh, E_Tabu, E_Kura, static_cast<TWqEdit *>(E_Prumer)})
        pridejKlicovyEditor(editor);
    pridejEditor(E_Delka);
    pridejEditor(E_Kubiky);
}

bool TQZ_F_CIS25D::Zobrazeni()
{
    // A row that is not found, or a new one, then starts from an empty record and not from the row
    // shown before.
    Veta = TRec_Cis25();
    return zobrazVetuCiselniku([this] {
        const std::optional<TRec_Cis25> radek = readCubingRow(idCis);
        if (radek)
            Veta = *radek;
        return radek.has_value();
    });
}

void TQZ_F_CIS25D::NactiVetu()
{
    // The codes are numbers in the record but text in the edits; a code of 0 shows as "0", not as
    // an empty edit.
    E_Drevina->setText(QString::number(Veta.drevina));
    E_Druh->setText(QString::number(Veta.druh));
    E_Tabu->setText(QString::number(Veta.tabu));
    E_Kura->setText(Veta.kura);
    E_Prumer->setNumber(Veta.prumer);
    E_Delka->setNumber(Veta.delka);
    E_Kubiky->setNumber(Veta.kubiky);
}

QString TQZ_F_CIS25D::titulekDetailu() const
{
    QString slovo;
    switch (Akce) {
    case AkceNew:
        slovo = QStringLiteral("nové");
        break;
    case AkceUpdate:
        slovo = QStringLiteral("oprava");
        break;
    case AkceDelete:
        slovo = QStringLiteral("zrušení");
        break;
    default:
        slovo = QStringLiteral("detail");
        break;
    }
    return QStringLiteral("Číselník 25 - ") + slovo;
}

void TQZ_F_CIS25D::NastavRezim()
{
    DetailOkno::NastavRezim();
    // A deletion runs by its question alone.
    AUloz->setEnabled(Akce != AkceDetail && Akce != AkceDelete);
    AZpet->setEnabled(Akce != AkceDelete);
}

bool TQZ_F_CIS25D::KontrolaVety()
{
    // Hides the message of the previous attempt, so it does not outlast a corrected entry.
    StatusBar->SkryjChybu();
    // Written back into the edit because zapisVetu takes its text unchanged: "k" is stored as "K",
    // a lone space as an empty text.
    E_Kura->setText(E_Kura->text().trimmed().toUpper());
    if (E_Drevina->text().trimmed().isEmpty())
        return chyba(QStringLiteral("Chybí dřevina!"), E_Drevina);
    return true;
}

bool TQZ_F_CIS25D::zapisVetu()
{
    // The copy keeps the id of the row read, which has no edit.
    TRec_Cis25 veta = Veta;
    veta.drevina = TextNaCele(E_Drevina->text());
    veta.druh = TextNaCele(E_Druh->text());
    veta.tabu = TextNaCele(E_Tabu->text());
    veta.kura = E_Kura->text();
    veta.prumer = E_Prumer->number();
    veta.delka = E_Delka->number();
    veta.kubiky = E_Kubiky->number();
    saveCubingRow(veta, Akce == AkceNew);
    Veta = veta;
    idCis = veta.id;
    return true;
}

QString TQZ_F_CIS25D::radkaVymazani() const
{
    return E_Drevina->text() + u' ' + E_Druh->text();
}

void TQZ_F_CIS25D::vymazVetu()
{
    deleteCubingRow(idCis);
    // Set after the deletion has returned; if that throws, idCis still names the row.
    idCis = idPoVymazani;
}
