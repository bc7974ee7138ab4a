/*
 * Gives sawmill details their caption and a deletion that runs without buttons. For a deletion
 * NastavRezim disables them, showEvent starts zruseni and reject ignores closing, so the answer to
 * the question ends the window. Navrat tells the caller whether the row was deleted.
 */
#include "sawmill/CIS/SawmillDetail.h"

#include <QAction>
#include <QTimer>

void SawmillDetail::NastavRezim()
{
    DetailCiselniku::NastavRezim();
    const bool zruseni = Akce == AkceDelete;
    AUloz->setEnabled(Akce != AkceDetail && !zruseni);
    AZpet->setEnabled(!zruseni);
}

QString SawmillDetail::titulekDetailu() const
{
    switch (Akce) {
    case AkceNew:
        return titulekCiselniku() + QStringLiteral("nové");
    case AkceUpdate:
        return titulekCiselniku() + QStringLiteral("oprava");
    case AkceDelete:
        return titulekCiselniku() + QStringLiteral("zrušení");
    default:
        return titulekCiselniku() + QStringLiteral("detail");
    }
}

void SawmillDetail::showEvent(QShowEvent *event)
{
    DetailCiselniku::showEvent(event);
    // The delay lets showEvent finish, so the question opens over a window already shown.
    if (Akce == AkceDelete)
        QTimer::singleShot(10, this, &SawmillDetail::zruseni);
}

void SawmillDetail::reject()
{
    // A deletion ends through its question only.
    if (Akce == AkceDelete)
        return;
    DetailCiselniku::reject();
}

void SawmillDetail::zruseni()
{
    const ZpravaOkna otazka{QStringLiteral("Vymazání řádky ze seznamu"), otazkaZruseni(), QMessageBox::Question,
                            QMessageBox::Yes | QMessageBox::No, QMessageBox::No};
    if (ukazZpravu(otazka) == QMessageBox::Yes) {
        try {
            zrusVetu();
            // Reached only when zrusVetu did not throw; after No or an error Navrat stays as it
            // was.
            Navrat = 1;
        } catch (const VelorError &chyba) {
            ukazChybu(kodChybyZapisu(), chyba);
        }
    }
    zmena = 0;
    // Closes by accept even after No, because reject does nothing during a deletion.
    QDialog::accept();
}
