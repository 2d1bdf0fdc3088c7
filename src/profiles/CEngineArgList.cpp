/*
 * Builds the slicing engine's arguments in m_list in call order. The typed setters turn their
 * value into text and pass through text() to literal(), which adds "-s" and the pair as two
 * separate items; bareItem and append add to the list directly.
 */
#include "profiles/CEngineArgList.h"

// Large values switch to an exponent: 1234567 becomes "1.23457e+06".
QString CEngineArgList::decimalText(double value)
{
    // QString::arg without the "L" flag formats in the C locale.
    return QStringLiteral("%1").arg(value, 0, 'g', -1);
}

void CEngineArgList::literal(const QString& pair)
{
    m_list << QStringLiteral("-s") << pair;
}

void CEngineArgList::text(const QString& key, const QString& value)
{
    literal(key + QLatin1Char('=') + value);
}

void CEngineArgList::option(const QString& key, const QString& value)
{
    if (!value.isEmpty())
        text(key, value);
}

void CEngineArgList::decimal(const QString& key, double value)
{
    text(key, decimalText(value));
}

void CEngineArgList::integer(const QString& key, qint64 value)
{
    text(key, QString::number(value));
}

void CEngineArgList::flag(const QString& key, bool value)
{
    text(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void CEngineArgList::bareItem(const QString& item)
{
    m_list << item;
}

void CEngineArgList::append(const CEngineArgList& other)
{
    m_list << other.m_list;
}
