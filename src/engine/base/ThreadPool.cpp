/*
 * Runs queued jobs on a few threads and posts what each returns to the main thread. `Enqueue` and
 * `Work` share one mutex and one condition, which signals both new jobs and finished ones.
 */
#include "engine/base/ThreadPool.h"

#include <condition_variable>
#include <deque>
#include <mutex>
#include <thread>

#include "engine/base/ClassWide.h"
#include "engine/base/MainThread.h"

namespace Inkvale {
namespace {

class Workers {
public:
    void Enqueue(std::function<Callback<>()> job) {
        std::unique_lock lock(mutex);
        jobs.push_back(std::move(job));
        ++unfinished;
        // Threads start only when unfinished jobs outnumber them: a job queued after the first has
        // finished reuses its thread.
        if (threads.size() < std::min(unfinished, MaxThreads)) {
            threads.emplace_back([this](const std::stop_token& stop) { Work(stop); });
        }
        changed.notify_all();
        // Waiting releases the mutex, so the workers can get on. The count falls after the post,
        // so the completion is already posted when this returns.
        if (isLockstep) changed.wait(lock, [this] { return unfinished == 0; });
    }

    bool isLockstep = false;

private:
    static constexpr std::size_t MaxThreads = 3;

    void Work(const std::stop_token& stop) {
        std::unique_lock lock(mutex);
        // After a stop request this still returns true while jobs are queued, so they are run
        // before the thread ends.
        while (changed.wait(lock, stop, [this] { return !jobs.empty(); })) {
            auto job = std::move(jobs.front());
            jobs.pop_front();
            // Unlocked while the job runs, so that others can queue and take jobs.
            lock.unlock();
            // The job goes first, so that the main thread is the last to let go of its promise.
            Callback<> completion = job();
            job = nullptr;
            MainThread::Post(std::move(completion));
            lock.lock();
            --unfinished;
            changed.notify_all();
        }
    }

    std::mutex mutex;
    std::condition_variable_any changed;
    std::deque<std::function<Callback<>()>> jobs;
    std::size_t unfinished = 0;
    /// Last, so that they are joined while the rest still exists.
    std::vector<std::jthread> threads;
};

}  // namespace

void ThreadPool::SetLockstep(bool isLockstep) {
    ClassWide<Workers>().isLockstep = isLockstep;
}

void ThreadPool::Enqueue(std::function<Callback<>()> job) {
    ClassWide<Workers>().Enqueue(std::move(job));
}

}  // namespace Inkvale
