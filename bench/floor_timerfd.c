/* The floor for anything that wakes up 1,000 times a second: a periodic 1 ms timerfd read in a
 * loop, nothing else (no Qt, no X). bench_process measures its CPU beside the program's. */

#include <stdint.h>
#include <sys/timerfd.h>
#include <unistd.h>

int main(void)
{
    const int fd = timerfd_create(CLOCK_MONOTONIC, TFD_CLOEXEC);
    if (fd < 0)
        return 1;
    const struct itimerspec period = {{0, 1000000L}, {0, 1000000L}};
    if (timerfd_settime(fd, 0, &period, 0) != 0)
        return 1;
    uint64_t expirations;
    for (;;)
        if (read(fd, &expirations, sizeof expirations) < 0)
            return 1;
}
