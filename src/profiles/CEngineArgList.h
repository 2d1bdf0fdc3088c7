#pragma once

#include <QString>
#include <QStringList>

// An engine argument list under construction: each setting is the item
// "-s" followed by one "key=value" item. Numbers never follow the locale.
class CEngineArgList
{
public:
    // Six significant digits, "." as decimal mark, no trailing zeros.
    static QString decimalText(double value);

    void literal(const QString& pair);
    void text(const QString& key, const QString& value);
    // An option list's engine value; nothing when the look-up gave "".
    void option(const QString& key, const QString& value);
    void decimal(const QString& key, double value);
    void integer(const QString& key, qint64 value);
    // "1" or "0".
    void flag(const QString& key, bool value);
    // An item of its own, without "-s".
    void bareItem(const QString& item);
    void append(const CEngineArgList& other);

    const QStringList& list() const { return m_list; }

private:
    QStringList m_list;
};
