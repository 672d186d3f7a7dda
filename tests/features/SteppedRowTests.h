#pragma once
// The table tests of the stepped entry field rows, shared by the feature and
// the signalling field tests: each row of data names its field row, which
// the test's own lookup finds.

#include <initializer_list>
#include <QtTest>

#include "features/FieldTable.h"
#include "shell/RadioImage.h"

namespace vqtest {

// More digits than any field holds, as a paste may bring them.
inline const QString k30Digits = QStringLiteral("123456789012345678901234567890");

// The row of a field by the field's name.
template <class Row>
const Row &rowNamed(std::initializer_list<const Row *> rows, const QString &name)
{
    for (const Row *row : rows)
        if (name == QLatin1String(row->name))
            return *row;
    qFatal("no row %s", qPrintable(name));
}

using SteppedRowLookup = const vq::SteppedFieldRow &(*)(const QString &name);

// A stored value as the row's bytes in address order ("2C 01").
inline QString storedHex(const vq::SteppedFieldRow &row, unsigned value)
{
    vq::RadioImage image;
    vq::StoreStepped(row, image, value);
    return QString::fromLatin1(image.bytes(row.address, row.width).toHex(' ').toUpper());
}

// Acceptance of a typed text.
inline void addAcceptColumns()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("shown");  // "keep": text, position and image stay
    QTest::addColumn<int>("position");
    QTest::addColumn<QString>("stored");  // hex bytes
}
inline void checkAccept(SteppedRowLookup rowOf)
{
    QFETCH(QString, row);
    QFETCH(QString, typed);
    QFETCH(QString, shown);
    QFETCH(int, position);
    QFETCH(QString, stored);
    const vq::SteppedFieldRow &r = rowOf(row);
    const vq::AcceptedValue v = vq::AcceptStepped(r, typed, false);
    if (shown == QLatin1String("keep")) {
        QVERIFY(v.keep);
        return;
    }
    QVERIFY(!v.keep);
    QCOMPARE(v.text, shown);
    QCOMPARE(v.position, position);
    QVERIFY(v.stored.has_value());
    QCOMPARE(storedHex(r, *v.stored), stored);
}

// What a field shows for the bytes at its address.
inline void addLoadColumns()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("bytes");  // hex, at the row's address
    QTest::addColumn<bool>("chinese");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("position");
}
inline void checkLoad(SteppedRowLookup rowOf)
{
    QFETCH(QString, row);
    QFETCH(QString, bytes);
    QFETCH(bool, chinese);
    QFETCH(QString, shown);
    QFETCH(int, position);
    const vq::SteppedFieldRow &r = rowOf(row);
    vq::RadioImage image;
    image.setBytes(r.address, QByteArray::fromHex(bytes.toLatin1()));
    QCOMPARE(vq::LoadStepped(r, image, chinese), (vq::FieldState{shown, position}));
}

// A step by an arrow key or an up-down button from the shown text and the
// up-down's position.
inline void addStepColumns()
{
    QTest::addColumn<QString>("row");
    QTest::addColumn<QString>("how");  // "key" or "button"
    QTest::addColumn<QString>("shown");
    QTest::addColumn<int>("position");
    QTest::addColumn<int>("direction");  // +1 up, -1 down
    QTest::addColumn<QString>("newShown");
    QTest::addColumn<int>("newPosition");
}
inline void checkSteps(SteppedRowLookup rowOf)
{
    QFETCH(QString, row);
    QFETCH(QString, how);
    QFETCH(QString, shown);
    QFETCH(int, position);
    QFETCH(int, direction);
    QFETCH(QString, newShown);
    QFETCH(int, newPosition);
    const vq::SteppedFieldRow &r = rowOf(row);
    const vq::FieldState state = how == QLatin1String("key") ? vq::StepByKey(r, shown, position, direction, false)
                                                             : vq::StepByButton(r, shown, position, direction, false);
    QCOMPARE(state, (vq::FieldState{newShown, newPosition}));
}

}  // namespace vqtest
