#pragma once

#include <QDialog>

class QLabel;
class QPushButton;
class TWqComboEdit;
class TWqStatusBar;

// The text of a typed file name with every double quote removed.
QString BezUvozovek(const QString &text);

// The file-name prompt: the name of a file to write or read, with a browse
// button. Made on first use and kept.
class TQZ_F_SYS24 : public QDialog
{
    Q_OBJECT
public:
    explicit TQZ_F_SYS24(QWidget *parent = nullptr);

    // Shows the prompt modally; true unless the user pressed "Přerušit",
    // and then nazevSouboru holds the name chosen. Closing the window by its
    // title bar confirms the name that was passed in.
    bool spust(const QString &caption, const QString &popisek, const QString &filtr, QString &nazevSouboru);

    TWqComboEdit *EditSOUBOR = nullptr;
    QLabel *LabelSOUBOR = nullptr;
    QPushButton *BtnPrevzit = nullptr;
    QPushButton *BtnPrerusit = nullptr;
    TWqStatusBar *StatusBar = nullptr;

protected:
    void keyPressEvent(QKeyEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void prochazet();
    void prevzit();
    void prerusit();

    QString m_filtr;
    bool vysledek = false;
    QString vystup;
};

// The file-name prompt; true and the chosen name unless the user cancelled.
bool ZadejNazevSouboru(const QString &caption, const QString &popisek, const QString &filtr,
                       QString &nazevSouboru);
