#pragma once

#include <QObject>
#include <QStringList>
#include <functional>
#include <optional>
#include <vector>

class QPushButton;
class QWidget;
class TWqComboEdit;
class TWqListBox;

// The hidden pick list of a report window's code fields: F1 in a field or
// its button shows the field's rows ("code  text") under it; Enter or a
// double click takes the chosen row's code (the text up to its first blank)
// into the field, replacing its text or appended to its list as
// PridejDoVyctu does; Esc or leaving the list hides it. While the list is
// shown, the window's "Zpět" is off.
class CriteriaListPicker : public QObject
{
    Q_OBJECT

public:
    enum class Prevzeti { Nahradit, Pripojit };

    CriteriaListPicker(QWidget *okno, QPushButton *zpet);

    // A field and where its rows come from (read each time the list opens;
    // may throw VelorError).
    void pridej(TWqComboEdit *pole, std::function<QStringList()> radky, Prevzeti prevzeti);
    // The field's rows; none, after the error box, when they cannot be read.
    std::optional<QStringList> radky(const TWqComboEdit *pole) const;
    // Shows the field's list; a failed read shows the error box.
    void ukaz(TWqComboEdit *pole);
    void skryj();
    TWqListBox *seznam() const { return m_seznam; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Pole {
        TWqComboEdit *pole;
        std::function<QStringList()> radky;
        Prevzeti prevzeti;
    };
    void prevezmi();
    const Pole *najdi(const TWqComboEdit *pole) const;

    QWidget *m_okno;
    QPushButton *m_zpet;
    TWqListBox *m_seznam;
    std::vector<Pole> m_pole;
    const Pole *m_obsluhovane = nullptr;
};

// The first word of a list row: its code.
QString kodRadkuSeznamu(const QString &radek);
