/*
 * Prepares what the templates need as text: the totals of a stored header, the file name, and the
 * list of placeholders with their values. invoiceDocumentPlaceholders mixes three origins: the
 * invoice passed in, the parameters and code lists read from the database, and the session with
 * its current user and period. The last two are read at the time of the call, so building the same
 * invoice again later can give different texts.
 */
#include "invoicing/logic/InvoiceDocumentSource.h"

#include "core/Datumy.h"
#include "core/NumberMask.h"
#include "db/Parametry.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "db/Vyhledavani.h"

#include <QFileInfo>
#include <QSqlQuery>

namespace
{

const QString MaskaCastkyDokumentu = QStringLiteral("### ### ##0.00");
// Invoice 123 of period 202403 becomes "FAKTURA_2024_123".
const QString VychoziMaskaSouboruFaktury = QStringLiteral("FAKTURA_#RRRR#_#FAKTURA#");

// Code list 12's name and telephone of the current user.
struct OperatorDokumentu {
    QString vystavil;
    QString telefon;
};

OperatorDokumentu aktualniOperator()
{
    QSqlQuery dotaz = Sql::exec(TQZ_F_DATA::instance().Connection(),
                                QStringLiteral("select jmeno, prijmeni, telefon from ") + Tab_cis12 +
                                    QStringLiteral(" where kod = ?"),
                                {Relace().AktualniUzivatel});
    // A user without a row in the code list leaves both texts empty, and the document is still
    // made.
    if (!dotaz.next())
        return {};
    return {dotaz.value(0).toString().trimmed() + u' ' + dotaz.value(1).toString().trimmed(),
            dotaz.value(2).toString().trimmed()};
}

} // namespace

// The header fields used here give no split into goods and services, so vyrobky and vykony stay
// zero in the result.
rekapitulace totalsFromHeader(const TFakturaHlavicka &hlavicka)
{
    rekapitulace rekap;
    // The field sleva is a percentage only for typs "P"; for "S" invoiceItemBasePrice reads it as
    // a price group number, which must not be printed as a discount.
    rekap.proc_celkem = hlavicka.typs == QLatin1String("P") ? hlavicka.sleva : 0;
    rekap.proc_skontro = hlavicka.skontro;
    rekap.sleva_celkem = hlavicka.sleva_kc;
    rekap.sleva_skontro = hlavicka.skontro_kc;
    rekap.celkem = hlavicka.kc_zaokr;
    rekap.celkembd = hlavicka.kc_celk;
    rekap.zaokrouhleni = hlavicka.zaokr;
    return rekap;
}

QString invoiceDocumentFileName(const QString &maska, const TFakturaHlavicka &hlavicka,
                                const QString &zkratka, const QString &sablona)
{
    const QString nazev = invoiceDocumentName(
        maska.trimmed().isEmpty() ? VychoziMaskaSouboruFaktury : maska, hlavicka.cisfa, hlavicka.obdobi, zkratka);
    // QFileInfo::suffix gives the text after the last dot, so "a.b.docx" yields "docx". A template
    // without an extension adds no dot either.
    const QString pripona = QFileInfo(sablona).suffix();
    return nazev + (pripona.isEmpty() ? QString() : u'.' + pripona);
}

QString documentAmount(Money castka, bool prazdnaNula)
{
    // Zero prints as "0.00" unless the caller asks for a blank.
    return prazdnaNula && castka.isZero() ? QString() : NumberMask::format(castka, MaskaCastkyDokumentu);
}

TPoleSoubNahrady invoiceDocumentPlaceholders(const InvoiceDocumentSource &zdroj)
{
    const TFakturaHlavicka &h = zdroj.hlavicka;
    TPoleSoubNahrady hodnoty;
    // The order of these calls is the order in which vyplnDokument fills the document.
    const auto pridej = [&hodnoty](const QString &nazev, const QString &hodnota) {
        hodnoty.append({documentPlaceholder(nazev), hodnota});
    };

    hodnoty.append(supplierPlaceholders(bankOfCode(h.d_b_kod.trimmed())));

    // The recipient, or the customer's name and address without one.
    const bool prijemce = !h.p_nazev1.trimmed().isEmpty();
    // The customer stands in for a missing recipient in name and address only; the identification
    // and tax numbers stay blank rather than being taken from elsewhere.
    pridej(QStringLiteral("ICO"), prijemce ? CisloNaOsmMist(h.p_ico) : QString());
    pridej(QStringLiteral("DRC"), prijemce ? h.p_drc : QString());
    pridej(QStringLiteral("NAZEV1"), prijemce ? h.p_nazev1 : h.o_nazev1);
    pridej(QStringLiteral("NAZEV2"), prijemce ? h.p_nazev2 : h.o_nazev2);
    pridej(QStringLiteral("ULICE"), prijemce ? h.p_ulice : h.o_ulice);
    pridej(QStringLiteral("PSC"), prijemce ? h.p_psc : h.o_psc);
    pridej(QStringLiteral("MESTO"), prijemce ? h.p_mesto : h.o_mesto);

    // These always show the customer, also when the block above has already fallen back to the
    // same values.
    pridej(QStringLiteral("ODB_NAZEV1"), h.o_nazev1);
    pridej(QStringLiteral("ODB_NAZEV2"), h.o_nazev2);
    pridej(QStringLiteral("ODB_ULICE"), h.o_ulice);
    pridej(QStringLiteral("ODB_PSC"), h.o_psc);
    pridej(QStringLiteral("ODB_MESTO"), h.o_mesto);

    pridej(QStringLiteral("DATVYS"), DatumText(h.dat_vys.date()));
    pridej(QStringLiteral("DATSPLA"), DatumText(h.dat_spla.date()));
    pridej(QStringLiteral("DATDAN"), DatumText(h.dat_dph.date()));
    pridej(QStringLiteral("FORMA_UHRADY"), h.fuhrady);
    pridej(QStringLiteral("CELKEM_BD"), documentAmount(zdroj.rekap.celkembd, false));
    pridej(QStringLiteral("CELKEM"), documentAmount(zdroj.rekap.celkem, false));
    pridej(QStringLiteral("OBJEDNAVKA"), h.objednavka);
    pridej(QStringLiteral("POHYB"), QString::number(h.pohyb));
    pridej(QStringLiteral("POHYB_N"), h.pohyb_n);
    // The period comes from the session, while the file name uses the header's own obdobi; the two
    // can differ for an older invoice.
    pridej(QStringLiteral("OBDOBI"), Relace().AktualniObdobi);
    pridej(QStringLiteral("STREDISKO"), QString::number(h.stredisko));
    pridej(QStringLiteral("STREDISKO_N"),
           HodnotaCiselniku(1, QString::number(h.stredisko), QStringLiteral("obsah"), true).trimmed());
    // The day of building, not a date of the invoice, so a rebuilt document carries the day of the
    // rebuild.
    pridej(QStringLiteral("DATUM"), DatumText(QDate::currentDate()));
    pridej(QStringLiteral("ZAK_PRIJEMCE"),
           PoleZakazkyText(h.zakazka, QStringLiteral("p_nazev1"), true).trimmed());
    pridej(QStringLiteral("PUVKC"), documentAmount(h.puvkc, false));
    pridej(QStringLiteral("KPLACENI"), documentAmount(h.kc_kplaceni, false));
    // The current user, so a rebuilt document names whoever rebuilds it.
    const OperatorDokumentu uzivatel = aktualniOperator();
    pridej(QStringLiteral("VYSTAVIL"), uzivatel.vystavil);
    pridej(QStringLiteral("OPER_TELEFON"), uzivatel.telefon);
    pridej(QStringLiteral("DOD_DRC_SKUP"), HodnotaParametru(QStringLiteral("DRC_S")));
    pridej(QStringLiteral("DRC_SKUP"), prijemce ? h.p_drc_s : QString());
    return hodnoty;
}
