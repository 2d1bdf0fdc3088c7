#pragma once

#include <QList>
#include <QObject>
#include <QVector>

class QAbstractSpinBox;

// Spin boxes whose ranges follow other values. Each box keeps the value it
// was last given, by the user or through set(), and shows it within its
// range: a range that narrows and widens again gives the value back.
class CBoundedValues : public QObject
{
    Q_OBJECT
public:
    using QObject::QObject;

    // A QSpinBox or a QDoubleSpinBox.
    void add(QAbstractSpinBox* box);
    // Gives a box a value, shown within the box's range.
    void set(QAbstractSpinBox* box, double value);
    void setRange(QAbstractSpinBox* box, double minimum, double maximum);
    double given(const QAbstractSpinBox* box) const;
    // The boxes that show another value than the one given, in the order added.
    QList<QAbstractSpinBox*> bounded() const;

signals:
    // The user gave a box a value.
    void valueGiven();

private:
    struct Entry
    {
        QAbstractSpinBox* box;
        double given;
    };
    int indexOf(const QAbstractSpinBox* box) const;
    void show(const Entry& entry);
    void take(QAbstractSpinBox* box, double value);

    QVector<Entry> m_entries;
    bool m_bShowing = false;
};
