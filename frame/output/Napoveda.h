#pragma once

#include <QDesktopServices>
#include <QString>
#include <QUrl>
#include <functional>

// Opens a file in the desktop's program for its kind; false when none is set.
using OtevreniSouboru = std::function<bool(const QUrl &)>;

// Opens the program's help: "velor.pdf" beside the program, else
// "velor.doc", in the desktop's program. When no program opens it, ERR4674
// says where the file is, so that the user can open it himself; ERR4674
// alone when neither file is there. The topic does not change what is opened.
void ZobrazNapovedu(const QString &tema = {}, const OtevreniSouboru &otevri = &QDesktopServices::openUrl);
