/*
 * Collects the rows of a semicolon separated file in Texty and formats each value on the way in.
 * The constructor writes the header row; after that an invoice header has to be set before its
 * items, since every item row copies it from Rec_UEDat_FV. Vysledek hands the rows over and leaves
 * the list without a header row, so init() must come before another file.
 */
#include "accounting/logic/HeliosTransferFile.h"

#include "core/Rounding.h"

#include <utility>

namespace
{
// A text column: a ";" would split the row for the reader and a line break
// the file, so they become "," and a blank.
QString textColumn(QString text)
{
    // Each character is replaced on its own, so a "\r\n" becomes two blanks.
    return text.replace(u';', u',').replace(u'\r', u' ').replace(u'\n', u' ');
}
} // namespace

// The rounding has to come before the cut, which alone would turn 1.2390 into 1.23 instead of
// 1.24.
QString heliosMoney(Money value)
{
    // Four decimals as the amount holds them, the last two rounded away.
    return value.rounded(DesetinyCastky).toDecimalText().chopped(2);
}

QString heliosQuantity(double value)
{
    return QString::number(static_cast<double>(RoundTo(value, DesetinyMnozstvi)), 'f', DesetinyMnozstvi);
}

QString heliosDate(const QDate &value)
{
    return value.isValid() ? value.toString(QStringLiteral("dd.MM.yyyy")) : QString();
}

void TXY_F_HELIOS::init()
{
    // Rows not yet collected are dropped, and the old invoice header with them, before the header
    // row goes in as the first one.
    Texty.clear();
    Rec_UEDat_FV = {};
    ZpracujVetuPol_Zahlavi();
}

void TXY_F_HELIOS::ZpracujVetuPol_Zahlavi()
{
    // An empty name holds the place of a column that has no Helios name. The 27 entries stand in
    // the same order as the values in ZpracujVetuPol, so a column is added or moved in both.
    const QString faktura = QStringLiteral("lcs.faktura_vydana_hlavicka.");
    const QString polozka = QStringLiteral("lcs.faktura_vydana_polozka.");
    pridej({{QString(),
             faktura + QStringLiteral("reference_subjektu"),
             faktura + QStringLiteral("organizace_refer"),
             faktura + QStringLiteral("datum_porizeni"),
             faktura + QStringLiteral("datum_duzp"),
             faktura + QStringLiteral("datum_splatnosti"),
             faktura + QStringLiteral("datum_pripadu"),
             QString(),
             faktura + QStringLiteral("variabilni_symbol"),
             QString(),
             QString(),
             QString(),
             QString(),
             polozka + QStringLiteral("cislo_radky"),
             polozka + QStringLiteral("zdroj_refer"),
             polozka + QStringLiteral("nazev"),
             polozka + QStringLiteral("pocet"),
             QString(),
             QString(),
             polozka + QStringLiteral("cena_jedn"),
             polozka + QStringLiteral("cena_zaklad"),
             polozka + QStringLiteral("dph_celkem"),
             QString(),
             QString(),
             polozka + QStringLiteral("utvar_refer"),
             QString(),
             QString()}});
}

void TXY_F_HELIOS::ZpracujVetuFV(const TRec_UEDat_FV &fv)
{
    Rec_UEDat_FV = fv;
}

void TXY_F_HELIOS::ZpracujVetuPol(const TRec_UEDat_POL &pol)
{
    const TRec_UEDat_FV &fv = Rec_UEDat_FV;
    // An invoice total of zero leaves its column empty, while item amounts of zero are written as
    // "0.00".
    pridej({{textColumn(fv.InterniCislo),
             textColumn(fv.CisloFaktury),
             textColumn(fv.Odberatel),
             heliosDate(fv.DatumVystaveni),
             heliosDate(fv.DatumDUZP),
             heliosDate(fv.DatumSplatnosti),
             heliosDate(fv.DatumPripadu),
             fv.CenaCelkem.isZero() ? QString() : heliosMoney(fv.CenaCelkem),
             textColumn(fv.VariabilniSymbol),
             textColumn(fv.TypUhrady),
             textColumn(fv.Kontace),
             textColumn(fv.UcetOrganizace),
             textColumn(fv.Utvar),
             QString::number(pol.CisloRadky),
             textColumn(pol.CisloZbozi),
             textColumn(pol.NazevPolozky),
             heliosQuantity(pol.Pocet),
             textColumn(pol.MJ),
             textColumn(pol.KodDPH),
             heliosMoney(pol.JednotkovaCena),
             heliosMoney(pol.CenaZaklad),
             heliosMoney(pol.DPHCelkem),
             heliosMoney(pol.CenaCelkemPolozka),
             textColumn(pol.KontaceUcet),
             textColumn(pol.Stredisko),
             textColumn(pol.Zakazka),
             textColumn(pol.OkruhCinnosti)}});
}

void TXY_F_HELIOS::Vysledek(QStringList &list)
{
    list = std::exchange(Texty, {});
}

void TXY_F_HELIOS::pridej(const TRec_UETxt &radek)
{
    // Nothing is quoted here, so free text must have passed through textColumn() before.
    Texty << radek.sloupce.join(u';');
}
