#pragma once
// A port name that names no device, and one of this test program's own: the
// serial port takes a lock file named after the port (in the system's lock
// folder) before it tries to open it, and two test programs that run side by
// side must not meet on it.

#include <QCoreApplication>
#include <QString>

namespace vqtest {

inline QString missingPort(int n = 1)
{
    return QStringLiteral("/nonexistent/ttyVQ%1-%2").arg(n).arg(QCoreApplication::applicationPid());
}

}  // namespace vqtest
