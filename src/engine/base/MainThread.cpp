#include "engine/base/MainThread.h"

#include <mutex>

namespace Inkvale::MainThread {
namespace {

/// Not class-wide state, since a worker thread may be the first to use it.
struct Mailbox {
    std::mutex mutex;
    std::vector<Callback<>> posted;
};

Mailbox& State() {
    static Mailbox mailbox;
    return mailbox;
}

std::vector<Callback<>> TakePosted() {
    const std::scoped_lock lock(State().mutex);
    return std::exchange(State().posted, {});
}

}  // namespace

void Post(Callback<> callback) {
    const std::scoped_lock lock(State().mutex);
    State().posted.push_back(std::move(callback));
}

void RunPosted() {
    for (const Callback<>& callback : TakePosted()) callback();
}

void DropPosted() {
    TakePosted();
}

}  // namespace Inkvale::MainThread
