/*
 * Fits values to fixed widths and joins them into lines; both fitting rules share one padding
 * helper and differ in when they pad.
 */
#include "output/FixedWidth.h"

#include "core/Texty.h"

namespace
{
QString padded(const QString &value, int width, FieldAlignment alignment)
{
    return ZarovnejText(value, width, alignment == FieldAlignment::Right ? QStringLiteral("R") : QString());
}
} // namespace

QString fitToWidth(const QString &value, int width, FieldAlignment alignment)
{
    return padded(value.trimmed().left(width), width, alignment);
}

QString fitToWidthAsRead(const QString &value, int width, FieldAlignment alignment)
{
    // Length is tested before trimming: at width 5, "ab   " comes out as "ab", while "ab " is
    // padded to 5.
    if (value.size() < width)
        return padded(value.trimmed(), width, alignment);
    return value.trimmed().left(width);
}

QString fixedWidthLine(const QList<FixedWidthField> &fields, const QString &separatorAfterEach)
{
    QString line;
    for (const FixedWidthField &field : fields)
        line += fitToWidth(field.value, field.width, field.alignment) + separatorAfterEach;
    return line;
}
