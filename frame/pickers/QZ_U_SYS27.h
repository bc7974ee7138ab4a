#pragma once

#include <QDialog>

class QPushButton;
class TWqEdit;

// The search prompt "Hledání": the text to search for in a list. Made on
// first use (VytvorSYS27) and kept, so it offers the text searched for last.
class TQZ_F_SYS27 : public QDialog
{
    Q_OBJECT
public:
    explicit TQZ_F_SYS27(QWidget *parent = nullptr);

    // Shows the prompt modally; the caller then reads vol_text: the text to
    // search for, empty after "Přerušit", unchanged when the window was
    // closed by its title bar.
    void spustit();

    QString vol_text;
    const QString JmenoFormu = QStringLiteral("SYS27");

    TWqEdit *EditTEXT = nullptr;
    QPushButton *BtnHledat = nullptr;
    QPushButton *BtnPrerusit = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void hledat();
    void prerusit();
};

void VytvorSYS27();
