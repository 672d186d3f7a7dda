#pragma once
// The frames of a read and a write as the radio lays them out, for the
// tests of the transfer sessions.

#include <QByteArray>
#include <QList>

namespace vqtest {

// The request for the 64-byte block at an address: 52 AH AL 40.
inline QByteArray readBlockRequest(int address)
{
    return QByteArray().append(char(0x52)).append(char(address >> 8)).append(char(address & 0xFF)).append(char(0x40));
}

// Every frame of a read that succeeds: the handshake, blocks 1 to 16 and the
// identity block again (0x3C0), each acknowledged, and the end frame.
inline QList<QByteArray> readFrames()
{
    QList<QByteArray> f{"PROGRAM", QByteArray::fromHex("02"), QByteArray::fromHex("06")};
    for (int k = 1; k <= 17; ++k)
        f << readBlockRequest(k <= 16 ? 0x40 * (k - 1) : 0x3C0) << QByteArray::fromHex("06");
    f << QByteArray::fromHex("45");
    return f;
}

// The radio addresses of the 49 write packets, in their order.
inline QList<int> writePacketAddresses()
{
    QList<int> a{0x000};
    for (int x = 0x010; x <= 0x170; x += 0x10)
        a << x;
    a << 0x1B8 << 0x1C8 << 0x1D8 << 0x1E8 << 0x1F8;
    for (int x = 0x200; x <= 0x330; x += 0x10)
        a << x;
    return a;
}

}  // namespace vqtest
