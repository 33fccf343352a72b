#pragma once

#include <csignal>

#include <sys/resource.h>

namespace Inkvale {

/// No file of this process grows past the size, as on a disk with that much room left. It binds root too.
class DiskLimit {
public:
    explicit DiskLimit(rlim_t bytes) : handler(std::signal(SIGXFSZ, SIG_IGN)) {
        getrlimit(RLIMIT_FSIZE, &original);
        const rlimit limit{bytes, original.rlim_max};
        setrlimit(RLIMIT_FSIZE, &limit);
    }
    ~DiskLimit() {
        setrlimit(RLIMIT_FSIZE, &original);
        std::signal(SIGXFSZ, handler);
    }
    DiskLimit(const DiskLimit&) = delete;
    DiskLimit& operator=(const DiskLimit&) = delete;

private:
    void (*handler)(int);
    rlimit original{};
};

}  // namespace Inkvale
