#include "core/VelorError.h"
#include "db/QZ_U_DATA.h"

#include <QApplication>
#include <QDir>
#include <QMainWindow>
#include <QMessageBox>
#include <QStandardPaths>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    QApplication::setOrganizationName(QStringLiteral("Tavrix"));
    QApplication::setApplicationName(QStringLiteral("Velor"));

    const QString folder = QStandardPaths::writableLocation(QStandardPaths::AppDataLocation);
    QDir().mkpath(folder);
    ConnectionSettings settings;
    settings.file = QDir(folder).filePath(QStringLiteral("velor.db"));
    try {
        TQZ_F_DATA::instance().Pripoj(settings);
    } catch (const VelorError &error) {
        QMessageBox::critical(nullptr, QStringLiteral("Velor"), error.zprava());
        return 1;
    }

    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Velor"));
    window.resize(1024, 700);
    window.show();
    const int result = QApplication::exec();
    TQZ_F_DATA::instance().Odpoj();
    return result;
}
