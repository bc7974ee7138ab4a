#pragma once

#include <QDialog>
#include <array>
#include <functional>

class ChybaImportuCeniku;
class QLabel;
class QPushButton;
class QRadioButton;
class TWqCurrencyEdit;
class TWqEdit;
class TWqStatusBar;
struct NastaveniImportu;

// "Import ceníku - " and the supplier kind: replaces a supplier's items in
// the price list by those of the supplier's file, or deletes them. Made on
// first use and kept; every showing starts empty.
class TQZ_F_SYS04 : public QDialog
{
    Q_OBJECT

public:
    explicit TQZ_F_SYS04(QWidget *parent = nullptr);

    // When the user may view "SYS04": takes the kind ("ASPERA" or "HAGARD";
    // another keeps the previous one) and shows the window modally.
    void ImportCenikuSpust(const QString &druh);
    // "Provést": the supplier check, the question, then the import or the
    // deletion; the buttons are usable again afterwards.
    void Provest();
    // The short name typed must be a partner's; otherwise the error line.
    bool KontrolaDodavatele();
    // The file dialog, then the import under the progress window; the
    // window closes after success.
    void ImportCeniku();
    void ZruseniCeniku();

    // The open-file dialog: the file chosen, empty when cancelled (tests
    // put their own choice here).
    std::function<QString()> VolbaSouboru;

    const QString JmenoFormu = QStringLiteral("SYS04");
    QString DruhCeniku = QStringLiteral("ASPERA");

    TWqEdit *EditZKRATKA = nullptr;
    TWqEdit *EditNAZEV = nullptr;
    std::array<TWqCurrencyEdit *, 5> EditCENA{};
    TWqCurrencyEdit *EditNAKUP = nullptr;
    QRadioButton *RBImport = nullptr;
    QRadioButton *RBDelete = nullptr;
    QLabel *LabelOtazka = nullptr;
    QPushButton *ButtonProvest = nullptr;
    QPushButton *ButtonZpet = nullptr;
    TWqStatusBar *StatusBar = nullptr;

protected:
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void vyberDodavatele();
    void obnovNazev();
    NastaveniImportu nastaveni() const;
    void chybaImportu(const ChybaImportuCeniku &chyba);
};

// Makes the window on first use.
TQZ_F_SYS04 &VytvorSYS04();

// The question before an import and before a deletion, as the box shows them.
extern const QString OtazkaImportu;
extern const QString OtazkaZruseni;
