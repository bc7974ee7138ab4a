/*
 * Lets the user pick a calculation from a list and returns its code. EditKALKULACE is the starting
 * text, the search position and the result in one: Vyber fills it, showing the window runs Nastav,
 * which loads the list and finds the row, and each move through poPosunu writes that row's code
 * back. Prevezmi confirms the code and reject empties the field, so the caller has to read an
 * empty text as no choice.
 */
#include "masterdata/CEN/QZ_U_CEN20P.h"

#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"
#include "db/Sql.h"
#include "db/Tabulky.h"
#include "frame/controls/EditRoutines.h"
#include "frame/controls/GridRoutines.h"
#include "frame/controls/TWqDBGrid.h"
#include "frame/controls/TWqEdit.h"
#include "frame/entry/UschovaneOkno.h"
#include "frame/messages/Zpravy.h"
#include "core/NumberMask.h"
#include "masterdata/logic/CalculationRules.h"

#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>

namespace
{
const QString KodChyby = QStringLiteral("ERR4669");
} // namespace

TQZ_F_CEN20P::TQZ_F_CEN20P(QWidget *parent) : VyberOkno(parent)
{
    setWindowTitle(QStringLiteral("Přehled kalkulačního ceníku"));
    EditKALKULACE = TWqEdit::Textove(this, 13, true);
    // The filter catches Enter in the field before the dialog can handle it.
    EditKALKULACE->installEventFilter(this);
    ButtonNastav = new QPushButton(QStringLiteral("Nastav"), this);
    // Push buttons in a dialog are auto-default, so without this an Enter could press Nastav.
    ButtonNastav->setAutoDefault(false);
    auto *popis = new QLabel(QStringLiteral("Kalkulace:"), this);
    popis->setBuddy(EditKALKULACE);
    layoutVYBER()->addWidget(popis);
    layoutVYBER()->addWidget(EditKALKULACE);
    layoutVYBER()->addWidget(ButtonNastav);
    layoutVYBER()->addStretch(1);
    connect(ButtonNastav, &QPushButton::clicked, this, &TQZ_F_CEN20P::Nastav);
}

QString TQZ_F_CEN20P::Vyber(const QString &text)
{
    // Set before exec, because Nastav reads the field as soon as the window is shown. The result
    // of exec is not needed: the field itself tells whether something was chosen.
    EditKALKULACE->setText(text);
    exec();
    return EditKALKULACE->text();
}

void TQZ_F_CEN20P::showEvent(QShowEvent *event)
{
    VyberOkno::showEvent(event);
    // The window is kept between picks, so the list is loaded at each showing and not in the
    // constructor.
    Nastav();
}

void TQZ_F_CEN20P::Nastav()
{
    const QString kod = calculationCode(EditKALKULACE->text());
    EditKALKULACE->setText(kod);
    const QSqlDatabase db = TQZ_F_DATA::instance().Connection();
    DotazSeznamu dotaz;
    dotaz.tabulka = Tab_kalkulace;
    dotaz.sloupce = {
        {QStringLiteral("kalkulace"), QStringLiteral("Kalkulace"), {}, {}},
        {QStringLiteral("nazev"), QStringLiteral("Název"), {}, {}},
        {QStringLiteral("kc_vyrobni"), QStringLiteral("Výrobní cena"), {}, [](const QVariant &hodnota) {
             return hodnota.isNull()
                        ? QString()
                        : NumberMask::format(Money::fromSql(hodnota), QStringLiteral("### ### ##0.00"));
         }}};
    dotaz.razeni = {QStringLiteral("kalkulace")};
    // Set before the try and cleared after the catch, so that a failed load does not leave it on.
    m_ovladaniVypnuto = true;
    try {
        // The first calculation at or after the code, or the first of all.
        QVariant id = Sql::value(db,
                                 QStringLiteral("select id from ") + Tab_kalkulace +
                                     QStringLiteral(" where kalkulace >= ? order by kalkulace, id limit 1"),
                                 {kod});
        if (!id.isValid())
            id = Sql::value(db, QStringLiteral("select id from ") + Tab_kalkulace +
                                    QStringLiteral(" order by kalkulace, id limit 1"));
        model().nastavDotaz(db, dotaz);
        // A negative row number, for an id not among the loaded rows, is raised to 0, the first
        // row.
        if (model().rowCount() > 0)
            prejdiNaRadek(std::max(model().radekId(id.toLongLong()), 0));
    } catch (const VelorError &chyba) {
        // Emptying the model makes the row count 0, which disables both buttons below.
        model().vyprazdni();
        ukazChybu(KodChyby, chyba);
    }
    m_ovladaniVypnuto = false;
    const bool radky = model().rowCount() > 0;
    ButtonNastav->setEnabled(radky);
    ButtonPrevzeti->setEnabled(radky);
    // Widths go by position here: code, name, price. Reordering the columns above means reordering
    // these too.
    DBGridSeznam->setColumnWidth(0, 105);
    DBGridSeznam->setColumnWidth(1, 250);
    DBGridSeznam->setColumnWidth(2, 80);
    if (radky) {
        DBGridSeznam->setFocus();
        // The field takes the code of the row found: 00000125 may become 00000130. Without rows it
        // keeps the padded text.
        poPosunu();
    }
}

QString TQZ_F_CEN20P::klicRadku(int radek) const
{
    return model().hodnota(radek, QStringLiteral("kalkulace")).toString();
}

void TQZ_F_CEN20P::poPosunu()
{
    const int radek = aktualniRadek();
    if (radek >= 0)
        EditKALKULACE->setText(klicRadku(radek));
}

void TQZ_F_CEN20P::Prevezmi()
{
    // The field may have been typed over since the last move; reading the row again makes the
    // result the current row's code.
    poPosunu();
    VyberOkno::Prevezmi();
}

void TQZ_F_CEN20P::reject()
{
    // Vyber returns this field after exec, so clearing it is what reports the cancelled choice.
    EditKALKULACE->clear();
    VyberOkno::reject();
}

void TQZ_F_CEN20P::znakDoHledani(QChar znak)
{
    ZnakDoEditu(*EditKALKULACE, znak);
}

bool TQZ_F_CEN20P::eventFilter(QObject *watched, QEvent *event)
{
    if (watched == EditKALKULACE && event->type() == QEvent::KeyPress) {
        const int klavesa = static_cast<QKeyEvent *>(event)->key();
        // Qt::Key_Enter is the one on the numeric keypad. Returning true stops the key here, so it
        // starts the search and does not close the dialog through a default button.
        if (klavesa == Qt::Key_Return || klavesa == Qt::Key_Enter) {
            Nastav();
            return true;
        }
    }
    return VyberOkno::eventFilter(watched, event);
}

TQZ_F_CEN20P &VytvorCEN20P()
{
    return UschovaneOkno<TQZ_F_CEN20P>::vytvor();
}
