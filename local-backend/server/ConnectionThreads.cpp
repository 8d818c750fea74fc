#include "local-backend/server/ConnectionThreads.h"

namespace tindrel::localbackend {

void ConnectionThreads::enqueue(std::function<void()> job) {
    bool full = false;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _jobs.push_back(std::move(job));
        if (_jobs.size() > _waiting) {
            if (_threads.size() < _maxThreads) {
                _threads.emplace_back([this] { Work(); });
            } else {
                full = true;
            }
        }
    }
    _ready.notify_one();
    if (full && _makeRoom) _makeRoom();
}

void ConnectionThreads::shutdown() {
    std::vector<std::thread> threads;
    {
        std::lock_guard<std::mutex> lock(_mutex);
        _stopping = true;
        threads.swap(_threads);
    }
    _ready.notify_all();
    for (std::thread& thread : threads) thread.join();
}

void ConnectionThreads::Work() {
    std::unique_lock<std::mutex> lock(_mutex);
    for (;;) {
        ++_waiting;
        _ready.wait(lock, [this] { return !_jobs.empty() || _stopping; });
        --_waiting;
        if (_jobs.empty()) return;
        std::function<void()> job = std::move(_jobs.front());
        _jobs.pop_front();
        lock.unlock();
        job();
        lock.lock();
    }
}

}  // namespace tindrel::localbackend
