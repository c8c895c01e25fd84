// The second floor: a Qt event loop (QCoreApplication, no windows, no X) woken by the same
// periodic 1 ms timerfd through a QSocketNotifier, and doing nothing else. Every GUI program on
// Qt pays at least this for 1,000 wake-ups a second.

#include <QCoreApplication>
#include <QSocketNotifier>

#include <cstdint>
#include <sys/timerfd.h>
#include <unistd.h>

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_NONBLOCK | TFD_CLOEXEC);
    const itimerspec period{{0, 1000000L}, {0, 1000000L}};
    if (fd < 0 || timerfd_settime(fd, 0, &period, nullptr) != 0)
        return 1;
    QSocketNotifier notifier(fd, QSocketNotifier::Read);
    QObject::connect(&notifier, &QSocketNotifier::activated, [fd] {
        std::uint64_t expirations;
        (void)read(fd, &expirations, sizeof expirations);
    });
    return application.exec();
}
