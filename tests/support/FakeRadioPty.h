#pragma once
// A FakeRadio on a pseudo-terminal: the program opens devicePath() as its
// serial port and talks to the radio through the real serial code. The radio
// runs on a thread of its own, by default at a real-time priority where the
// system allows it: like a radio, it answers on its own clock however busy
// the computer is. With pacing on, the radio takes every byte the
// host sent at the line time of 9600 baud, 8N2, before it answers, and sends
// its answer one byte per line time.

#include <atomic>
#include <functional>
#include <mutex>
#include <thread>
#include <QString>

#include "support/FakeRadio.h"

namespace vqtest {

class FakeRadioPty {
public:
    enum class Priority {
        RealTimeWhereAllowed,
        // The normal one: a benchmark on an idle machine measures the
        // program, and a real-time radio thread that takes the program's
        // processor for a moment would count as the program's own stall.
        Normal,
    };
    explicit FakeRadioPty(bool paced = false, Priority priority = Priority::RealTimeWhereAllowed);
    ~FakeRadioPty();
    FakeRadioPty(const FakeRadioPty &) = delete;
    FakeRadioPty &operator=(const FakeRadioPty &) = delete;

    // False when no pseudo-terminal could be made.
    bool isOpen() const { return master_ >= 0; }
    QString devicePath() const { return path_; }

    // Runs f on the radio while its thread keeps off it.
    template <typename F>
    auto withRadio(F f)
    {
        std::lock_guard<std::mutex> lock(mutex_);
        return f(radio_);
    }

    // The line goes dead at once, as when the cable or adaptor is pulled:
    // the device disappears, and its name is given to no other
    // pseudo-terminal while this radio lives.
    void dropLine();
    // The radio sends bytes of its own accord now (a late answer, say).
    void radioSends(const QByteArray &bytes);

private:
    void run();
    void answer(const QByteArray &reply, std::chrono::steady_clock::time_point start);
    void closeLine();

    FakeRadio radio_;
    std::mutex mutex_;
    std::thread thread_;
    std::atomic<bool> stop_{false};
    std::atomic<bool> dropRequested_{false};
    std::atomic<bool> lineClosed_{false};
    int master_ = -1;
    int slave_ = -1;
    int wake_[2] = {-1, -1};
    QString path_;
    bool paced_;
    Priority priority_;
};

}  // namespace vqtest
