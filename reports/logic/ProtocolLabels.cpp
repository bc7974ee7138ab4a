#include "reports/logic/ProtocolLabels.h"

#include "core/VelorError.h"
#include "output/OmezeneCteniXml.h"

#include <QFile>
#include <vector>

namespace
{
const QString KontrolaSouboru = QStringLiteral("Zkontrolujte správnost souboru PROTOKOL.XML!");

// Reads to the end of the current element through the checking reader.
void skipElement(OmezeneCteniXml &cteni)
{
    while (cteni.dalsiPotomek())
        skipElement(cteni);
}

// One form element of the file: its "typ" (when it has one), its name and
// the captions of its children.
struct FormElement {
    std::optional<QString> typ;
    QString nazev;
    QHash<QString, QString> popisky;
};

// Every form element under the root PROTOKOL; the whole file is read, so
// that a malformed file is refused as a whole.
std::vector<FormElement> readForms(const QString &text, const QString &soubor)
{
    OmezeneCteniXml cteni(text, soubor, 3, QStringLiteral("protokolu"));
    std::vector<FormElement> formulare;
    while (cteni.dalsiPotomek()) {
        const bool koren = cteni.xml().name() == QLatin1String("PROTOKOL");
        while (cteni.dalsiPotomek()) {
            if (!koren) {
                skipElement(cteni);
                continue;
            }
            FormElement form;
            const QXmlStreamAttributes atributy = cteni.xml().attributes();
            if (atributy.hasAttribute(QStringLiteral("typ")))
                form.typ = atributy.value(QStringLiteral("typ")).toString();
            form.nazev = cteni.xml().name().toString();
            while (cteni.dalsiPotomek()) {
                const QXmlStreamAttributes pole = cteni.xml().attributes();
                if (pole.hasAttribute(QStringLiteral("caption")))
                    form.popisky.insert(cteni.xml().name().toString(), pole.value(QStringLiteral("caption")).toString());
                skipElement(cteni);
            }
            formulare.push_back(std::move(form));
        }
    }
    if (cteni.xml().hasError())
        cteni.chyba(cteni.xml().errorString());
    return formulare;
}

// The captions of the type's element, else of FORMULAR; nothing when neither is there.
std::optional<QHash<QString, QString>> readLabels(const QString &text, const QString &soubor, const QString &typ)
{
    const std::vector<FormElement> formulare = readForms(text, soubor);
    for (const FormElement &f : formulare)
        if (f.typ == typ)
            return f.popisky;
    for (const FormElement &f : formulare)
        if (f.nazev == QLatin1String("FORMULAR"))
            return f.popisky;
    return std::nullopt;
}
} // namespace

std::optional<QHash<QString, QString>> protocolLabels(const QString &soubor, const QString &typProtokolu)
{
    QFile file(soubor);
    if (!file.exists())
        return std::nullopt;
    std::optional<QHash<QString, QString>> popisky;
    try {
        if (!file.open(QIODevice::ReadOnly))
            throw VelorError(file.errorString());
        popisky = readLabels(QString::fromUtf8(file.readAll()), soubor, typProtokolu);
    } catch (const VelorError &chyba) {
        throw VelorError(QStringLiteral("Během zpracování vzhledu formuláře protokolu došlo k chybě!\n") +
                         chyba.zprava() + QStringLiteral("\n\n") + KontrolaSouboru);
    }
    if (!popisky)
        throw VelorError(QStringLiteral("Během zpracování vzhledu formuláře protokolu došlo k chybě, uzel FORMULAR "
                                        "nebyl nalezen. ") +
                         KontrolaSouboru);
    return popisky;
}
