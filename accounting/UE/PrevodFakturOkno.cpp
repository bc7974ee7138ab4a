/*
 * Adds the invoice transfer to the common dialog. Zobrazeni proposes the number, dates and file
 * name, continuing from the last stored transfer where there is one. The run calculates once and
 * uses the same result for both the text file and the protocol. After the file is written, the
 * transfer number and the newest date are stored for the next opening. The file format, variant,
 * name prefix and suffix are obtained through separate calls, so this code does not depend on a
 * particular accounting format.
 */
#include "accounting/UE/PrevodFakturOkno.h"

#include "core/NumberMask.h"
#include "core/VelorError.h"
#include "db/Parametry.h"
#include "frame/controls/TWqCurrencyEdit.h"
#include "frame/controls/TWqDateEdit.h"
#include "frame/controls/TWqEdit.h"
#include "frame/messages/ProgressScope.h"
#include "frame/messages/Zpravy.h"
#include "frame/pattern/ReportCriteria.h"
#include "frame/pattern/ReportWindowOutput.h"
#include "output/AdresarDokumentu.h"
#include "output/ReportRows.h"
#include "records/RecordStore.h"

#include <QCheckBox>
#include <QDir>
#include <QFormLayout>
#include <QGroupBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <optional>

namespace
{
QString protocolAmount(Money castka)
{
    return NumberMask::format(castka, QStringLiteral("### ### ##0.00"));
}
} // namespace

PrevodFakturOkno::PrevodFakturOkno(const QString &titulek, QWidget *parent, Hodiny hodiny)
    : PrevodDoUcetnictviOkno(titulek, parent), m_hodiny(std::move(hodiny))
{
    CB_Chyby = new QCheckBox(QStringLiteral("Jen sestavu chyb"), this);
    GB_Popis = new QGroupBox(this);
    E_Verze = TWqEdit::Textove(GB_Popis, 5);
    E_Mandant = TWqEdit::Textove(GB_Popis, 10);
    E_Klient = TWqEdit::Textove(GB_Popis, 10);
    E_CisPrevodu = TWqCurrencyEdit::CeleCislo(GB_Popis, 9);
    E_Datum = new TWqDateEdit(GB_Popis);
    E_DoDatum = new TWqDateEdit(GB_Popis);
    const QString napovedaDatumu = QStringLiteral("Datum vystavení faktury, od kterého se uskutečňuje převod");
    E_Datum->setToolTip(napovedaDatumu);
    E_DoDatum->setToolTip(napovedaDatumu);
    auto *popis = new QFormLayout(GB_Popis);
    popis->setFieldGrowthPolicy(QFormLayout::FieldsStayAtSizeHint);
    popis->addRow(QStringLiteral("Verze:"), E_Verze);
    popis->addRow(QStringLiteral("Mandant:"), E_Mandant);
    popis->addRow(QStringLiteral("Klient:"), E_Klient);
    popis->addRow(QStringLiteral("Číslo převodu:"), E_CisPrevodu);
    popis->addRow(QStringLiteral("Převádět OD data vystavení faktur:"), E_Datum);
    popis->addRow(QStringLiteral("Převádět DO data vystavení faktur:"), E_DoDatum);
    // The base constructor has already created Volby and put it in the window, so adding to it is
    // enough to place these controls.
    Volby->addWidget(CB_Chyby);
    Volby->addWidget(GB_Popis);
}

void PrevodFakturOkno::Zobrazeni()
{
    // Must come first: it sets the period that obdobi() reads below.
    PrevodDoUcetnictviOkno::Zobrazeni();
    IcoUzivatele = HodnotaParametru(QStringLiteral("ICO")).trimmed();
    m_klient = klientPrevoduPodleIco(IcoUzivatele);
    // The period is cut into year and month by position, so 202403 gives the first day of March
    // 2024. It serves as the starting date when no earlier transfer supplies one.
    const QString obdobi = this->obdobi();

    qint64 davka = 1;
    // The first day of the period.
    QDate datPrevodu(obdobi.left(4).toInt(), obdobi.mid(4, 2).toInt(), 1);
    QString posledniCislo;
    QString posledniDatum;
    if (NactiPosledniPrevod(posledniCislo, posledniDatum)) {
        // The pattern takes days and months with one or two digits. A last transfer number 41
        // dated the last day of March leads to number 42 and the first of April. If the stored
        // date cannot be read, the first day of the period stays, but the number still moves on.
        const QDate posledni = QDate::fromString(posledniDatum.trimmed(), QStringLiteral("d.M.yyyy"));
        if (posledni.isValid())
            datPrevodu = posledni.addDays(1);
        davka = posledniCislo.toLongLong() + 1;
    } else {
        // Told once the window is on the screen.
        QTimer::singleShot(0, this, [] {
            Upozorneni(QStringLiteral("Pozor, v databázi nebylo nalezeno minulé číslo převodu a datum!"));
        });
    }

    CB_Chyby->setChecked(false);
    E_Verze->setText(QStringLiteral("3"));
    E_Mandant->setText(m_klient.mandant);
    E_Klient->setText(m_klient.klient);
    E_CisPrevodu->setAsInteger(davka);
    E_Datum->setDate(datPrevodu);
    E_DoDatum->setDate(QDate::currentDate());
    // Built last, since the proposed name depends on both the client found above and the period.
    E_Soubor->setText(QDir::toNativeSeparators(vychoziSouborPrevodu(NactiAdresarDokumentu(), prefixSouboru(),
                                                                 m_klient.mandant, obdobi, priponaSouboru())));
}

bool PrevodFakturOkno::jeZvolenaFunkce() const
{
    // The base check calls this virtual method, so a run with only the error report ticked is
    // accepted.
    return PrevodDoUcetnictviOkno::jeZvolenaFunkce() || CB_Chyby->isChecked();
}

void PrevodFakturOkno::dalsiKontroly(CriteriaCheck &kontrola)
{
    // Each date is checked on its own before the two are compared. Equal dates pass, which allows
    // a transfer of a single day.
    kontrola.date(E_Datum).date(E_DoDatum).field(E_DoDatum, [this] {
        return E_DoDatum->date() < E_Datum->date() ? QStringLiteral("Chybné datum") : QString();
    });
}

void PrevodFakturOkno::proved()
{
    const KriteriaPrevodu kriteria{obdobi(), E_Datum->date(), E_DoDatum->date(), CB_Chyby->isChecked()};
    // Declared outside the try block because the output below needs it; it is filled only when the
    // calculation succeeds, and a failure returns before it is used.
    std::optional<VysledekPrevodu> vysledek;
    try {
        // The progress display lives only inside this block, so it is gone before an error box or
        // any output appears. It is created once the count is known and greater than zero; the
        // step callback tests it because with zero invoices it never exists.
        std::optional<ProgressScope> prubeh;
        const std::unique_ptr<InvoiceTransferFormat> format = novyFormat(RecordStore::spojeni());
        vysledek = VypocetPrevoduFaktur(RecordStore::spojeni(), kriteria, *format,
                                        {[&prubeh](int pocet) {
                                             if (pocet > 0)
                                                 prubeh.emplace(QStringLiteral("Probíhá převod ..."), pocet, 10);
                                         },
                                         [&prubeh] {
                                             if (prubeh)
                                                 PrubehPosun();
                                         }});
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        return;
    }
    // A failed write does not stop the protocol below, which needs only the calculated result.
    // After a successful one the focus goes to the Back button, so Enter does not start the same
    // transfer again.
    if (CB_txt->isChecked() && zapisAUlozPrevod(*vysledek))
        B_Zpet->setFocus();
    // The errors-only choice brings up the protocol even when the report box is not ticked.
    if (CB_Sest->isChecked() || CB_Chyby->isChecked())
        protokol(*vysledek);
}

bool PrevodFakturOkno::zapisAUlozPrevod(const VysledekPrevodu &vysledek)
{
    try {
        // The file comes before the stored number: if it cannot be written, the old number and
        // date remain and the next opening proposes the same transfer again.
        zapisSoubor(cestaSouboru(), vysledek.radky);
        // The number is taken from the field, so one changed by the user is the one stored. The
        // date is the highest one from the calculation, not the end date entered in the window.
        UlozPrevodFaktur(RecordStore::spojeni(), varianta(), E_CisPrevodu->asInteger(), vysledek.datNejvyssi);
    } catch (const VelorError &chyba) {
        ukazChybu(QString(), chyba);
        return false;
    }
    Upozorneni(QStringLiteral("Byl zapsán textový soubor převodu.\n\n"
                              "Bylo uloženo počáteční datum a číslo převodu pro příští spuštění."));
    return true;
}

void PrevodFakturOkno::protokol(const VysledekPrevodu &vysledek)
{
    // The values in appendRow are matched to these names by position, so both lists must be
    // changed together. The amount is wrapped with fromValue because Money is not a type QVariant
    // knows by itself.
    ReportTable tisk({QStringLiteral("cisfa"), QStringLiteral("ico"), QStringLiteral("zakaznik"),
                      QStringLiteral("nazev"), QStringLiteral("den"), QStringLiteral("nakl"), QStringLiteral("kc"),
                      QStringLiteral("nahrat")});
    for (const RadekProtokolu &r : vysledek.protokol)
        tisk.appendRow({r.cisfa, r.ico, r.zakaznik, r.nazev, r.den, r.nakl, QVariant::fromValue(r.kc), r.nahrat});
    VystupSestavy vystup;
    vystup.JmSest = QStringLiteral("R_UEKor");
    // IcoUzivatele is filled in Zobrazeni, so the protocol relies on the window having been opened
    // through it.
    vystup.Zahlsest = Zahlsest(IcoUzivatele, HodnotaParametru(QStringLiteral("NAZEV1")));
    vystup.NazSest = QStringLiteral("Protokol o převodu do účetnictví za období:  ") + obdobi();
    // The three totals go to the report as finished text, while the row amounts stay Money values.
    vystup.parametry.insert(QStringLiteral("KcCelk"), protocolAmount(vysledek.sumCelk));
    vystup.parametry.insert(QStringLiteral("KcPrev"), protocolAmount(vysledek.sumPrev));
    vystup.parametry.insert(QStringLiteral("KcNePrev"), protocolAmount(vysledek.sumNeprev));
    // The table is moved into the output, so tisk must not be used after this line.
    vystup.tabulky.insert(QStringLiteral("MD_Tisk"), std::move(tisk));
    ZobrazSestavu(vystup, this);
}
