#pragma once

#include <QDialog>
#include <QList>

class QProgressBar;
class QPushButton;
class QVBoxLayout;

// The window of a one-off repair of the report menu: its labelled progress
// bars, its own fields above them, and "Spustit", which runs the repair and
// closes the window. Made for one call; the repair's right is checked
// before the window shows.
class OknoOpravy : public QDialog
{
    Q_OBJECT

public:
    OknoOpravy(const QString &titulek, const QStringList &pruhy, QWidget *parent);

    // Shows the window modally when the user may view jmenoFormu.
    void spust(const QString &jmenoFormu);

    QList<QProgressBar *> Pruhy;
    QPushButton *B_Spustit = nullptr;

protected:
    // The repair; shows its own boxes. The window closes afterwards.
    virtual void proved() = 0;
    // The fields of the repair, above the bars.
    QVBoxLayout *Pole = nullptr;
    // The bar's maximum (1 for none), and a step that repaints now and then.
    static void zacni(QProgressBar *pruh, int pocet);
    static void posun(QProgressBar *pruh);
};
