#pragma once

#include <QString>
#include <QVariantMap>

// The one printer behind the command link and the serial link: its fields,
// typed as the replies carry them, and what each remote method does to them.
class PrinterModel
{
public:
    explicit PrinterModel(const QString& password = {});

    void reset();
    // Sets fields by name, each value converted to the field's type; refuses
    // an unknown name or a value that does not convert.
    bool set(const QVariantMap& fields, QString* error);

    bool acceptsLogin(const QVariantMap& params) const;
    // Applies one method and returns its result; *known is false for a method
    // the printer does not have.
    QVariantMap apply(const QString& method, const QVariantMap& params, bool* known);
    void heatFor(int seconds);

private:
    static constexpr double kRampPerSecond = 100.0;

    void advance();
    QVariantMap temperatures() const;
    QVariantMap preheatTargets(bool ok) const;
    QVariantMap listing(const QString& kind, const QVariantMap& params) const;
    QVariantMap printing(const QVariantMap& params);

    QString m_password;
    QVariantMap m_fields;
    qint64 m_rampStartMs = -1;
    QVariantMap m_rampFrom;
    qint64 m_delayEndMs = -1;
    qint64 m_heatUntilMs = -1;
};
