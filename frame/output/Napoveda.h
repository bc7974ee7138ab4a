#pragma once

#include <QString>

// Opens the program's help: "velor.pdf" beside the program, else
// "velor.doc", in the desktop's program; ERR4674 when neither can be
// opened. The topic does not change what is opened.
void ZobrazNapovedu(const QString &tema = {});
