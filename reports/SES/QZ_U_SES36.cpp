/*
 * Shows sawn-timber stock by dimensions, with store, product and three ranges as filters. Store
 * and product can be typed or picked, by button or F1, through the same two picker methods. The
 * product field holds a code followed by a name, so the checks, the preselected row and the
 * criteria all get the code back through kodVyrobkuZVyberu. Both fields may stay empty.
 */
#include "reports/SES/QZ_U_SES36.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Session.h"
#include "db/Vyhledavani.h"
#include "frame/controls/TWqComboEdit.h"
#include "frame/controls/TWqStatusBar.h"
#include "frame/entry/PravoVstupu.h"
#include "frame/messages/Zpravy.h"
#include "frame/pickers/QZ_U_SYS20.h"
#include "frame/pickers/VyberStrediska.h"
#include "reports/SES/CriteriaListPicker.h"
#include "reports/logic/SawnStockByDimensions.h"

#include <QFormLayout>
#include <QKeyEvent>
#include <QRegularExpressionValidator>

TQZ_F_SES36::TQZ_F_SES36(QWidget *parent, Collaborators spolupracovnici)
    : ReportWindow(QStringLiteral("Řezivo na skladě podle rozměrů"), parent, std::move(spolupracovnici)),
      Tloustka(this, 5), Sirka(this, 5), Delka(this, 5)
{
    CB_Sklad = new TWqComboEdit(this);
    CB_Sklad->setMaxLength(8);
    // Up to eight digits are accepted, and also no digits at all, so the field can be cleared
    // again.
    CB_Sklad->setValidator(new QRegularExpressionValidator(QRegularExpression(QStringLiteral("\\d{0,8}")), CB_Sklad));
    CB_Vyrobek = new TWqComboEdit(this);
    CB_Vyrobek->setMaxLength(80);
    for (TWqComboEdit *pole : {CB_Sklad, CB_Vyrobek})
        pole->installEventFilter(this);
    connect(CB_Sklad, &TWqComboEdit::buttonClicked, this, &TQZ_F_SES36::vyberSklad);
    connect(CB_Vyrobek, &TWqComboEdit::buttonClicked, this, &TQZ_F_SES36::vyberVyrobek);
    Kriteria->addRow(QStringLiteral("Sklad"), CB_Sklad);
    Kriteria->addRow(QStringLiteral("Výrobek"), CB_Vyrobek);
    Kriteria->addRow(QStringLiteral("Tloušťka mm  od - do"), Tloustka.radek);
    Kriteria->addRow(QStringLiteral("Šířka mm od - do"), Sirka.radek);
    Kriteria->addRow(QStringLiteral("Délka m od - do"), Delka.radek);
    // An empty result is shown without a message.
    bezDat = BezDat::PrazdnaSestava;
    CB_Sklad->setFocus();
}

void TQZ_F_SES36::Sestava36pust()
{
    if (!KontrolaPravaProhlizeni(JmenoFormu))
        return;
    StatusBar->SkryjChybu();
    CB_Sklad->setFocus();
    exec();
}

bool TQZ_F_SES36::eventFilter(QObject *watched, QEvent *event)
{
    // F1 opens the same picker as the field's button and is consumed; on other widgets it goes on
    // to the base window.
    if (event->type() == QEvent::KeyPress && static_cast<QKeyEvent *>(event)->key() == Qt::Key_F1) {
        if (watched == CB_Sklad) {
            vyberSklad();
            return true;
        }
        if (watched == CB_Vyrobek) {
            vyberVyrobek();
            return true;
        }
    }
    return ReportWindow::eventFilter(watched, event);
}

void TQZ_F_SES36::vyberSklad()
{
    try {
        const int sklad = VyberSkladu(Relace().AktualniStredisko, true);
        // A result of 0 means no store was picked and empties the field, even if it held one
        // before. When the picker throws, this line is skipped and the old text stays.
        CB_Sklad->setText(sklad == 0 ? QString() : QString::number(sklad));
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby, chyba);
    }
}

void TQZ_F_SES36::vyberVyrobek()
{
    SeznamKVyberu vyrobky;
    // The column names kod and obsah are the keys by which the chosen row is read back below.
    vyrobky.nastavPole({{QStringLiteral("kod"), QStringLiteral("Kód"), 60, 6},
                        {QStringLiteral("obsah"), QStringLiteral("Název"), 300, 50}});
    try {
        for (const QString &radek : SeznamCiselniku(20, QStringLiteral("KOD"), QStringLiteral("NAZEV"))) {
            const QString kod = kodRadkuSeznamu(radek);
            // The name is whatever follows the code in the line: with the code 12 in "12  Prkna",
            // the cut starts at position 2 and trimming leaves "Prkna".
            vyrobky.pridejRadek({kod, radek.mid(radek.indexOf(kod) + kod.size()).trimmed()});
        }
    } catch (const VelorError &chyba) {
        ukazChybu(kodChyby, chyba);
        return;
    }
    // The row matching the field's present code is preselected. The field changes only on a result
    // above 0, and then gets the code, two spaces and the name.
    if (VyberZeSeznamu(JmenoFormu, vyrobky, RadekSKodem(vyrobky, kodVyrobkuZVyberu(CB_Vyrobek->text())),
                       QStringLiteral("Seznam výrobků"), true, false)
        > 0)
        CB_Vyrobek->setText(vyrobky.aktualni(QStringLiteral("kod")) + QStringLiteral("  ") +
                            vyrobky.aktualni(QStringLiteral("obsah")));
}

void TQZ_F_SES36::kontroly(CriteriaCheck &kontrola)
{
    kontrola.field(CB_Sklad, [this] {
        const QString sklad = CB_Sklad->text().trimmed();
        // An empty store is accepted and skips centreError; a typed one has to pass it.
        return sklad.isEmpty() ? QString() : centreError(sklad);
    });
    kontrola.field(CB_Vyrobek, [this] {
        const QString vyrobek = CB_Vyrobek->text().trimmed();
        // Testing for empty first spares the code list lookup when no product is given.
        return vyrobek.isEmpty() || ExistujeKodCiselniku(20, kodVyrobkuZVyberu(vyrobek)) ? QString() : ChybaVyrobku;
    });
    Delka.pridejKontrolu(kontrola);
    Sirka.pridejKontrolu(kontrola);
    Tloustka.pridejKontrolu(kontrola);
}

std::optional<VystupSestavy> TQZ_F_SES36::sestava()
{
    SawnDimensionCriteria kriteria;
    kriteria.sklad = celeCislo(CB_Sklad);
    const QString vyrobek = CB_Vyrobek->text().trimmed();
    // Without a product, cisloVyrobku keeps the default value of the criteria and no number is
    // looked up.
    if (!vyrobek.isEmpty())
        kriteria.cisloVyrobku = cisloVyrobku(kodVyrobkuZVyberu(vyrobek));
    kriteria.tloustka = Tloustka.hodnota();
    kriteria.sirka = Sirka.hodnota();
    kriteria.delka = Delka.hodnota();
    return sawnStockByDimensions(TQZ_F_DATA::instance().Connection(), kriteria);
}
