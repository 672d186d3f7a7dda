#pragma once
// COM1 to COM20 on this system: COMn is the device named by the key COMn of
// the settings file's [Ports] group when it is there (any path, a USB adaptor
// or a pseudo-terminal), otherwise the n-th serial port the system lists,
// USB and ACM adaptors first, then by name.

#include <QString>
#include <QStringList>

namespace vq {

// Orders port names (ttyUSB0, ttyS1, ...): USB and ACM adaptors first, then
// by name with numbers compared as numbers.
QStringList OrderSerialPortNames(QStringList names);

// The device path of COMn; empty when there is none.
QString ComPortDevice(int comNumber);
// The devices of COM1 to COM20 (element n - 1 for COMn), from one listing.
QStringList ComPortDevices();

}  // namespace vq
