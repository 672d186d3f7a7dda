#include "support/FakeRadioPty.h"

#include <cerrno>
#include <fcntl.h>
#include <poll.h>
#include <pthread.h>
#include <pty.h>
#include <sched.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace vqtest {

namespace {

using Clock = std::chrono::steady_clock;
const auto kByteTime = std::chrono::nanoseconds(qint64(11.0 * 1e9 / 9600.0));

void sleepUntil(Clock::time_point when)
{
    // steady_clock is CLOCK_MONOTONIC on Linux.
    const auto ns = std::chrono::duration_cast<std::chrono::nanoseconds>(when.time_since_epoch()).count();
    timespec ts{static_cast<time_t>(ns / 1000000000), static_cast<long>(ns % 1000000000)};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
    }
}

// A radio answers on its own clock, however busy the computer is: its
// thread runs at a real-time priority where the system allows it, and at
// the normal one where not. It sleeps in poll() and clock_nanosleep()
// between bytes, so it never keeps a processor from the program.
void answerOnTheRadiosOwnClock()
{
    sched_param param{};
    param.sched_priority = sched_get_priority_min(SCHED_FIFO);
    pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
}

qint64 msSinceEpoch(Clock::time_point t)
{
    return std::chrono::duration_cast<std::chrono::milliseconds>(t.time_since_epoch()).count();
}

}  // namespace

FakeRadioPty::FakeRadioPty(bool paced, Priority priority) : paced_(paced), priority_(priority)
{
    char name[128] = {};
    if (openpty(&master_, &slave_, name, nullptr, nullptr) != 0) {
        master_ = slave_ = -1;
        return;
    }
    path_ = QString::fromLocal8Bit(name);
    // Raw from the start; the radio keeps the slave side open itself, so the
    // line stays up while the program closes and reopens its port.
    termios tio{};
    tcgetattr(slave_, &tio);
    cfmakeraw(&tio);
    tcsetattr(slave_, TCSANOW, &tio);
    if (pipe(wake_) != 0)
        wake_[0] = wake_[1] = -1;
    thread_ = std::thread([this] { run(); });
}

FakeRadioPty::~FakeRadioPty()
{
    stop_ = true;
    if (wake_[1] >= 0) {
        const char c = 0;
        [[maybe_unused]] auto n = ::write(wake_[1], &c, 1);
    }
    if (thread_.joinable())
        thread_.join();
    closeLine();
    if (slave_ >= 0)
        ::close(slave_);
    slave_ = -1;
    for (int fd : wake_)
        if (fd >= 0)
            ::close(fd);
}

void FakeRadioPty::closeLine()
{
    // As a pulled adaptor: the device node goes with the master side, and
    // the program's port sees the line hung up. The radio's own handle on
    // the slave side keeps the number taken until the radio is destroyed,
    // so no other pseudo-terminal gets the name meanwhile, and a program
    // that opens it again finds nothing.
    if (master_ >= 0)
        ::close(master_);
    master_ = -1;
    lineClosed_ = true;
}

void FakeRadioPty::dropLine()
{
    {
        std::lock_guard<std::mutex> lock(mutex_);
        radio_.dropLine();
    }
    dropRequested_ = true;
    const char c = 0;
    [[maybe_unused]] auto n = ::write(wake_[1], &c, 1);
    // Wait until the radio's thread has closed the line.
    while (!lineClosed_ && !stop_)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
}

void FakeRadioPty::radioSends(const QByteArray &bytes)
{
    // On an unpaced line a write of a few bytes lands whole, before or after
    // an answer of the radio's thread.
    std::lock_guard<std::mutex> lock(mutex_);
    if (master_ >= 0 && !bytes.isEmpty())
        [[maybe_unused]] auto n = ::write(master_, bytes.constData(), size_t(bytes.size()));
}

void FakeRadioPty::run()
{
    if (priority_ == Priority::RealTimeWhereAllowed)
        answerOnTheRadiosOwnClock();
    Clock::time_point hostLineFreeAt = Clock::now();
    char buffer[4096];
    while (!stop_) {
        pollfd fds[2] = {{master_, POLLIN, 0}, {wake_[0], POLLIN, 0}};
        const int ready = poll(fds, 2, 100);
        if (stop_)
            break;
        if (dropRequested_) {
            closeLine();
            return;
        }
        if (ready <= 0)
            continue;
        if (fds[1].revents & POLLIN) {
            char c;
            [[maybe_unused]] auto n = ::read(wake_[0], &c, 1);
            continue;
        }
        if (!(fds[0].revents & POLLIN)) {
            // No one holds the other side open at the moment.
            if (fds[0].revents)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        const ssize_t n = ::read(master_, buffer, sizeof buffer);
        if (n <= 0) {
            // Never a busy loop, at a real-time priority least of all.
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
            continue;
        }
        const Clock::time_point readAt = Clock::now();
        // The host's bytes take their line time before the radio has them all.
        Clock::time_point heardAt = readAt;
        if (paced_) {
            hostLineFreeAt = std::max(readAt, hostLineFreeAt) + kByteTime * n;
            heardAt = hostLineFreeAt;
            sleepUntil(heardAt);
        }
        QByteArray reply;
        bool dropped = false;
        {
            std::lock_guard<std::mutex> lock(mutex_);
            reply = radio_.receive(QByteArray(buffer, int(n)), msSinceEpoch(heardAt));
            dropped = radio_.lineDropped();
        }
        if (dropped) {
            closeLine();
            return;
        }
        answer(reply, heardAt);
    }
}

void FakeRadioPty::answer(const QByteArray &reply, Clock::time_point start)
{
    if (!paced_) {
        if (!reply.isEmpty())
            [[maybe_unused]] auto n = ::write(master_, reply.constData(), size_t(reply.size()));
        return;
    }
    // One byte per line time: each is in the host's buffer once its stop
    // bits are over.
    Clock::time_point at = start;
    for (char b : reply) {
        at += kByteTime;
        sleepUntil(at);
        [[maybe_unused]] auto n = ::write(master_, &b, 1);
    }
}

}  // namespace vqtest
