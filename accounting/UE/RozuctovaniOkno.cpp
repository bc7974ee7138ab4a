/*
 * Runs the invoice allocation and keeps its two results apart: the account rows go into the
 * report, and the file's lines wait in m_radky for the transfer button. The button is enabled only
 * after a run that made lines, and both are reset whenever the window opens or a new run begins.
 * Derived windows supply the criteria and the title.
 */
#include "accounting/UE/RozuctovaniOkno.h"

#include "core/VelorError.h"
#include "db/Parametry.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/PrintServices.h"
#include "output/AdresarDokumentu.h"
#include "output/TransferFile.h"
#include "records/RecordStore.h"

#include <QHBoxLayout>
#include <QPushButton>

RozuctovaniOkno::RozuctovaniOkno(TvarRozuctovani tvar, QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Rozúčtování faktur"), parent, std::move(spolupracovnici)), m_tvar(tvar)
{
    bezDat = BezDat::PrazdnaSestava;
    kodChyby = QStringLiteral("ERR4671");
    ButtonPREVOD = new QPushButton(QStringLiteral("Převod do souboru"), this);
    // In a dialog a push button is auto-default, so Enter could otherwise start the transfer.
    ButtonPREVOD->setAutoDefault(false);
    ButtonPREVOD->setEnabled(false);
    Tlacitka->insertWidget(Tlacitka->indexOf(ButtonZpet), ButtonPREVOD);
    // After the run that ReportWindow connected first.
    connect(ButtonSestava, &QPushButton::clicked, this, [this] { ButtonPREVOD->setEnabled(!m_radky.isEmpty()); });
    connect(ButtonPREVOD, &QPushButton::clicked, this, &RozuctovaniOkno::PrevodDoSouboru);
}

void RozuctovaniOkno::spust(const QString &jmenoFormu)
{
    // Lines of an earlier opening must not be offered for saving again.
    m_radky.clear();
    ButtonPREVOD->setEnabled(false);
    if (!KontrolaPravaProhlizeni(jmenoFormu))
        return;
    exec();
}

std::optional<VystupSestavy> RozuctovaniOkno::sestava()
{
    // Cleared before the allocation, which may throw: after a failed run no lines of the previous
    // selection are left to save.
    m_radky.clear();
    ButtonPREVOD->setEnabled(false);
    const VysledekRozuctovani vysledek = Rozuctovani(RecordStore::spojeni(), m_tvar, kriteriaRozuctovani());
    m_radky = vysledek.radky;
    ReportTable tabulka({QStringLiteral("stredisko"), QStringLiteral("prijemce"), QStringLiteral("cisfa"),
                         QStringLiteral("SU"), QStringLiteral("AU"), QStringLiteral("MD"), QStringLiteral("DAL")});
    for (const UcetRozuctovani &u : vysledek.ucty)
        tabulka.appendRow({u.stredisko, u.prijemce, u.cisfa, u.su, u.au, QVariant::fromValue(u.md),
                           QVariant::fromValue(u.dal)});
    VystupSestavy vystup;
    vystup.JmSest = QStringLiteral("R_Ses15");
    vystup.Zahlsest = Zahlsest(HodnotaParametru(QStringLiteral("ICO")), HodnotaParametru(QStringLiteral("NAZEV1")));
    vystup.NazSest = nazevSestavy();
    vystup.tabulky.insert(QStringLiteral("MD_Rozuct"), std::move(tabulka));
    return vystup;
}

void RozuctovaniOkno::PrevodDoSouboru()
{
    const QString navrh = vychoziSouborRozuctovani(NactiAdresarDokumentu(), m_tvar, kriteriaRozuctovani().obdobi);
    const QString soubor = printServices().askSaveFile(this, navrh, QString(), QString());
    // An empty name means that the dialog was cancelled.
    if (soubor.isEmpty() || m_radky.isEmpty())
        return;
    try {
        writeTransferFile(soubor, m_radky);
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        return;
    }
    // Reached only when the writing did not throw. The lines are kept, so the same run can be
    // saved again under another name.
    Upozorneni(QStringLiteral("Soubor byl uložen!"));
}
