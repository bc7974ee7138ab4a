/*
 * Reads a dotted text into four numbers that start at zero, so "2.5" gives 2, 5, 0, 0.
 */
#include "core/Verze.h"

#include "core/VelorError.h"

#include <QRegularExpression>
#include <QStringList>
#include <array>

Verze VerzeZTextu(const QString &text)
{
    static const QRegularExpression wholeNumber(QStringLiteral("^[+-]?[0-9]+$"));
    const QStringList pieces = text.split(u'.', Qt::SkipEmptyParts);
    std::array<int, 4> numbers{};
    for (qsizetype i = 0; i < pieces.size() && i < 4; ++i) {
        bool ok = false;
        // A piece that fails the pattern skips toInt() and leaves ok false; a number too large for
        // int also ends with ok false. Both are refused below.
        numbers[static_cast<size_t>(i)] = wholeNumber.match(pieces.at(i)).hasMatch() ? pieces.at(i).toInt(&ok) : 0;
        if (!ok)
            throw VelorError(QStringLiteral("Verze „%1“ nemá tvar čísel oddělených tečkou.").arg(text));
    }
    return {numbers[0], numbers[1], numbers[2], numbers[3]};
}
