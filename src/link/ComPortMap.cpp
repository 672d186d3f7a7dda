/*
 * Maps COM numbers to device paths: a [Ports] override from the settings wins; otherwise the
 * system's serial ports, ordered with USB and ACM adaptors first and then by prefix and number,
 * are indexed by COM number.
 */
#include "link/ComPortMap.h"

#include <algorithm>
#include <QHash>
#include <QSerialPortInfo>

#include "shell/Settings.h"

namespace vq {

namespace {

bool isAdaptor(const QString &name)
{
    // A case-sensitive substring test, so ttyUSB0 and ttyACM1 both count as adaptors.
    return name.contains(QLatin1String("USB")) || name.contains(QLatin1String("ACM"));
}

// "ttyS10" -> ("ttyS", 10); a name without trailing digits has number -1.
std::pair<QString, long long> splitNumber(const QString &name)
{
    qsizetype i = name.size();
    // Walks back over trailing digits: "ttyS10" stops at i = 4; a name with no trailing digits
    // leaves i at its size and gets -1, so "ttyS" sorts before "ttyS0".
    while (i > 0 && name.at(i - 1).isDigit())
        --i;
    if (i == name.size())
        return {name, -1};
    return {name.left(i), name.mid(i).toLongLong()};
}

}  // namespace

QStringList OrderSerialPortNames(QStringList names)
{
    // Numbers are compared as numbers, so ttyS2 comes before ttyS10; stable_sort keeps the
    // system's order for names that compare equal.
    std::stable_sort(names.begin(), names.end(), [](const QString &a, const QString &b) {
        if (isAdaptor(a) != isAdaptor(b))
            return isAdaptor(a);
        const auto [pa, na] = splitNumber(a);
        const auto [pb, nb] = splitNumber(b);
        if (pa != pb)
            return pa < pb;
        return na < nb;
    });
    return names;
}

namespace {

QStringList listedPorts()
{
    QHash<QString, QString> locations;
    QStringList names;
    for (const QSerialPortInfo &info : QSerialPortInfo::availablePorts()) {
        names << info.portName();
        locations.insert(info.portName(), info.systemLocation());
    }
    QStringList devices;
    for (const QString &name : OrderSerialPortNames(names))
        devices << locations.value(name);
    return devices;
}

QString deviceOf(int comNumber, const QStringList &listed)
{
    const QString configured = SettingsStore::portOverride(comNumber);
    if (!configured.isEmpty())
        return configured;
    // A COM number beyond the listing, with no override, has no device and gives an empty string.
    return comNumber >= 1 && comNumber <= listed.size() ? listed.at(comNumber - 1) : QString();
}

}  // namespace

QString ComPortDevice(int comNumber)
{
    const QString configured = SettingsStore::portOverride(comNumber);
    return configured.isEmpty() ? deviceOf(comNumber, listedPorts()) : configured;
}

QStringList ComPortDevices()
{
    const QStringList listed = listedPorts();
    QStringList devices;
    // The list always holds twenty entries, empty where a COM number has no device.
    for (int n = 1; n <= 20; ++n)
        devices << deviceOf(n, listed);
    return devices;
}

}  // namespace vq
