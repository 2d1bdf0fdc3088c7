#pragma once

#include "gl/CVertexBuffer.h"

#include <QtTest>

#include <limits>

// A mesh's background storage made by a worker context or made and mapped on
// the GUI thread: the rows, and the path taken from the current row.
inline void addFillPathRows()
{
    QTest::addColumn<bool>("worker");
    QTest::newRow("worker context") << true;
    QTest::newRow("mapped here") << false;
}

inline void useFillPathOfRow()
{
    QFETCH(bool, worker);
    CVertexBuffer::setWorkerStorageFrom(worker ? 0 : std::numeric_limits<qint64>::max());
}
