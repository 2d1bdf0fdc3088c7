#pragma once

#include <QList>
#include <QStringList>

#include <QString>
#include <QVariantMap>
#include <functional>

// Faults armed by the test: each is one kind for one service, with its
// parameters, used a counted number of times (or always, count -1).
// A fault whose parameters name a "method" applies to that method only.
struct Fault
{
    QString service;
    QString kind;
    QVariantMap params;
    int remaining = 1;

    int intParam(const QString& key, int fallback = 0) const { return params.value(key, fallback).toInt(); }
    QByteArray hexParam(const QString& key) const { return QByteArray::fromHex(params.value(key).toByteArray()); }
};

class FaultTable
{
public:
    void arm(const Fault& fault) { m_faults.append(fault); }
    void clear() { m_faults.clear(); }

    // Uses up one of the first armed fault of service whose kind is among kinds
    // and that applies to method; false when none is armed.
    bool take(const QString& service, const QStringList& kinds, Fault* found, const QString& method = {});
    // The same, for the first such fault that also meets ready.
    bool takeIf(const QString& service, const QStringList& kinds, Fault* found,
                const std::function<bool(const Fault&)>& ready);

private:
    QList<Fault> m_faults;
};
