/*
 * Asks for the path of a data archive through a file dialog, or through a replacement function
 * when one has been set.
 */
#include "admin/SYS/VolbaArchivu.h"

#include <QFileDialog>

namespace
{

std::function<QString(const DotazNaArchiv &)> &nahrada()
{
    // Returning a reference to the static lets the setter assign to the very object that
    // ZvolArchiv tests.
    static std::function<QString(const DotazNaArchiv &)> volba;
    return volba;
}

} // namespace

QString ZvolArchiv(QWidget *okno, const DotazNaArchiv &dotaz)
{
    if (nahrada())
        return nahrada()(dotaz);
    QFileDialog dialog(okno, dotaz.titulek, dotaz.slozka, QStringLiteral("*.arh"));
    dialog.setAcceptMode(dotaz.ulozit ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    // Saving must accept a name that does not exist yet, while opening requires an existing file.
    dialog.setFileMode(dotaz.ulozit ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setDefaultSuffix(QStringLiteral("arh"));
    dialog.selectFile(dotaz.nazev);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return {};
    return dialog.selectedFiles().constFirst();
}

void NastavVolbuArchivu(std::function<QString(const DotazNaArchiv &)> volba)
{
    nahrada() = std::move(volba);
}
