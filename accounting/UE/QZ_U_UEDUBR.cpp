/*
 * Sums the stock movements of a period by accounts and hands the same sums to two outputs, each
 * under its own check box: the text file and the protocol. The sums are read once in proved(), so
 * both outputs show the same figures. A failure to read them ends the run, while a failed file is
 * reported and the protocol still follows.
 */
#include "accounting/UE/QZ_U_UEDUBR.h"

#include "core/VelorError.h"
#include "db/Parametry.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqEdit.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/ReportWindowOutput.h"
#include "output/AdresarDokumentu.h"
#include "output/ReportRows.h"
#include "records/RecordStore.h"
#include "services/Meny.h"

#include <QCheckBox>
#include <QDir>

TQZ_F_UEDUBR::TQZ_F_UEDUBR(QWidget *parent)
    : PrevodDoUcetnictviOkno(QStringLiteral("Převod do účetní evidence - Dubrovec"), parent)
{
}

void TQZ_F_UEDUBR::Zobrazeni()
{
    PrevodDoUcetnictviOkno::Zobrazeni();
    // Set after the base call, so that this proposal is the one that stays in the field.
    E_Soubor->setText(QDir::toNativeSeparators(QDir(NactiAdresarDokumentu()).filePath(QStringLiteral("QZ_UEPrevod.txt"))));
}

void TQZ_F_UEDUBR::proved()
{
    QList<SoucetNaUctech> soucty;
    try {
        soucty = SoucetPohybuNaUcty(RecordStore::spojeni(), obdobi());
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        return;
    }
    if (CB_txt->isChecked()) {
        // The period is text with four digits of the year and two of the month. The lines are made
        // with the last day of that month: 202402 gives 1 February 2024, a month later is 1 March,
        // and a day back is 29 February.
        const QDate prvni(obdobi().left(4).toInt(), obdobi().mid(4, 2).toInt(), 1);
        try {
            ZapisPrevodPohybu(cestaSouboru(), stockTransferLines(soucty, prvni.addMonths(1).addDays(-1)));
        } catch (const VelorError &chyba) {
            ukazChybu(QString(), chyba);
        }
    }
    if (CB_Sest->isChecked())
        protokol(soucty);
}

void TQZ_F_UEDUBR::protokol(const QList<SoucetNaUctech> &soucty)
{
    try {
        ZobrazSestavu(sestava(soucty), this);
    } catch (const VelorError &chyba) {
        ukazChybuOperace(QStringLiteral("ERR4633"), chyba);
    }
}

VystupSestavy TQZ_F_UEDUBR::sestava(const QList<SoucetNaUctech> &soucty) const
{
    ReportTable ucty({QStringLiteral("MD"), QStringLiteral("DAL"), QStringLiteral("Stredisko"), QStringLiteral("Vykon"),
                      QStringLiteral("Pohyb"), QStringLiteral("kc_md"), QStringLiteral("kc_dal"),
                      QStringLiteral("StrediskoN"), QStringLiteral("PohybN"), QStringLiteral("VykonN")});
    const QString mezera(2, u' ');
    for (const SoucetNaUctech &s : soucty) {
        const QString stredisko = QString::number(s.stredisko);
        const QString pohyb = QString::number(s.pohyb);
        // The order is looked up by the performance without its last three digits: 12345 reads the
        // name of order 12.
        ucty.appendRow({s.md, s.dal, s.stredisko, s.vykon, s.pohyb, QVariant::fromValue(s.kcMd),
                        QVariant::fromValue(s.kcDal),
                        stredisko + mezera + HodnotaCiselniku(1, stredisko, QString(), true),
                        pohyb + mezera + HodnotaCiselniku(9, pohyb, QString(), true),
                        QString::number(s.vykon) + mezera +
                            PoleZakazkyText(static_cast<int>(s.vykon / 1000), QStringLiteral("NAZEV"), true)});
    }
    VystupSestavy vystup;
    vystup.JmSest = QStringLiteral("R_UEDubr");
    vystup.Zahlsest = Zahlsest(HodnotaParametru(QStringLiteral("ICO")), HodnotaParametru(QStringLiteral("NAZEV1")));
    vystup.NazSest = QStringLiteral("Protokol o převodu do účetnictví za období:  ") + obdobi();
    vystup.mena = ZnackaAktualniMeny();
    vystup.tabulky.insert(QStringLiteral("MD_Ucty"), std::move(ucty));
    return vystup;
}
