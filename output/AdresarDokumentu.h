#pragma once

#include <QString>

// The user's documents folder: the default folder of the files the program
// writes for the user and for other systems; the home folder when the
// desktop's documents folder does not exist, the program's folder when the
// desktop names none.
QString NactiAdresarDokumentu();
