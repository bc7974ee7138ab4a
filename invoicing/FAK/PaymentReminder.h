#pragma once

#include "core/Texty.h"
#include "frame/pickers/SeznamKVyberu.h"
#include "invoicing/logic/ReminderSource.h"
#include "output/ReportRows.h"

#include <QDate>
#include <QString>
#include <optional>
#include <vector>

// The payment reminder of a booked delivery note from the register: the
// refusals in a box, the choice of the document and the print.

// The document that prints the reminder: "standard" without documents, the
// one document without a question, else the pick list "Vyberte druh
// dokumentu" with the documents and "Tisk bez použití formuláře"; nullopt
// when the pick list is left without a choice.
std::optional<QString> chooseReminderDocument(const std::vector<ReminderTemplate> &dokumenty,
                                              const UkazSeznam &ukaz);

// The standard payment reminder "R_Fak01" with the title "U P O M Í N K A"
// and the parameters of reminderReportParameters. Throws VelorError.
VystupSestavy reminderReport(const ReminderSource &zdroj, const QDate &dnes);

// The whole print of template kod behind the progress window "Probíhá tisk
// upomínky ...": a copy of the template in the temporary folder, filled,
// printed on the current printer and removed. A failure to make the copy
// shows ERR4629, any later one ERR4663; false then.
bool TiskUpominkyDoDokumentu(const TPoleSoubNahrady &hodnoty, const QString &kod);

// "Upomínka" of the register on delivery note dodlist: the refusals in a
// box, the choice of the document, then the standard reminder previewed or
// the document printed on the current printer.
void Upominka(int dodlist);
void Upominka(int dodlist, const UkazSeznam &ukaz);
