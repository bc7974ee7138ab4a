/*
 * Joins code and words into UTF-8 once, so that what() can hand out a pointer that lasts as long
 * as the exception.
 */
#include "core/VelorError.h"

VelorError::VelorError(QString kod, QString zprava)
    : m_kod(std::move(kod)), m_zprava(std::move(zprava)),
      m_utf8((m_kod.isEmpty() ? m_zprava : m_kod + QStringLiteral(": ") + m_zprava).toUtf8())
{
}

VelorError::VelorError(QString zprava) : VelorError(QString(), std::move(zprava)) {}
