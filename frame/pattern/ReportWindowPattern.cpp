/*
 * Builds the firm line, decides whether an empty report goes on, and runs a filled VystupSestavy
 * into the preview. ZobrazSestavu selects the report, sets the common parameters, then the
 * report's own ones and the tables, and creates the output last.
 */
#include "frame/pattern/ReportWindowPattern.h"

#include "core/VelorError.h"
#include "frame/messages/Zpravy.h"
#include "frame/output/QZ_U_Rep01.h"

QString Zahlsest(const QString &ico, const QString &nazev1)
{
    // Counted from 0, "IČO " starts at 19 and the number at 23; an eight-character ico puts nazev1
    // at 44.
    return QStringLiteral("VELOR") + QString(14, u' ') + QStringLiteral("IČO ") + ico + QString(13, u' ') + nazev1;
}

bool MaBytVystup(qsizetype pocetRadku, BezDat chovani)
{
    if (pocetRadku > 0 || chovani == BezDat::PrazdnaSestava)
        return true;
    if (chovani == BezDat::Upozorneni)
        Upozorneni(QStringLiteral("Nenašla se žádná data k zadaným podmínkám"));
    return false;
}

void ZobrazSestavu(const VystupSestavy &vystup, QWidget *parent)
{
    try {
        TQZ_F_Rep01 output(parent);
        if (!output.SelectReport(vystup.JmSest))
            return;
        output.SetParam(QStringLiteral("Zahlsest"), vystup.Zahlsest);
        if (vystup.takeJakoFirma)
            output.SetParam(QStringLiteral("Firma"), vystup.Zahlsest);
        output.SetParam(QStringLiteral("NazSest"), vystup.NazSest);
        // An empty PopisSest or mena is not passed at all, rather than passed as an empty value.
        if (!vystup.PopisSest.isEmpty())
            output.SetParam(QStringLiteral("PopisSest"), vystup.PopisSest);
        if (!vystup.mena.isEmpty())
            output.SetParam(QStringLiteral("mena"), vystup.mena);
        // QHash keeps no fixed order, so these parameters must not depend on one another.
        for (auto it = vystup.parametry.begin(); it != vystup.parametry.end(); ++it)
            output.SetParam(it.key(), it.value());
        for (auto it = vystup.tabulky.begin(); it != vystup.tabulky.end(); ++it)
            output.SetTable(it.key(), it.value());
        output.VytvorSestavu(TAkceSestava::AkceSestavaProhlizeni, false, false);
    } catch (const VelorError &chyba) {
        ukazChybu(QStringLiteral("ERR4633"), chyba);
    }
}
