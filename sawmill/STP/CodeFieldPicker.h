#pragma once

#include <QObject>
#include <QString>
#include <vector>

class QLabel;
class QWidget;
class TWqComboEdit;
class TWqListBox;

// A code field of a window with its code list: the column its pick list and
// its name show, the name beside it (or none), the words that start its
// error, and the pick list's width as a multiple of the field's (from F1 and
// from the field's button).
struct KodovePole {
    TWqComboEdit *pole;
    int ciselnik;
    QString sloupec;
    QLabel *nazev;
    QString textChyby;
    int sirkaF1;
    int sirkaTlacitko;
};

// The one pick list that serves every code field of a window: rows "code,
// two blanks, text" of the field's code list under the field, the first row
// current. Enter or a double click takes the code into the field and the
// text into its name; Esc closes it.
class CodeFieldPicker : public QObject
{
    Q_OBJECT

public:
    explicit CodeFieldPicker(QWidget *okno);

    void pridej(const KodovePole &pole) { m_pole.push_back(pole); }
    // The code field of that widget, or null.
    const KodovePole *pole(const QWidget *widget) const;
    const std::vector<KodovePole> &vsechnaPole() const { return m_pole; }

    // Opens the list under the field; nothing for a widget that is no code
    // field. Throws VelorError when the code list cannot be read.
    void ukaz(QWidget *pole, bool zTlacitka);
    // Closes the list; the field it served takes the focus again.
    void skryj();
    bool otevreny() const;
    TWqListBox *seznam() const { return m_seznam; }

signals:
    // A row was taken into its field.
    void prevzato();

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void prevezmi();

    QWidget *m_okno;
    TWqListBox *m_seznam;
    std::vector<KodovePole> m_pole;
    QWidget *m_obsluhovane = nullptr;
};
