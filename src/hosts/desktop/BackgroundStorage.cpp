/*
 * Keeps the last text written to each store in memory while one thread carries it to the disk. A
 * write records text and name under the mutex and wakes that thread. Reads look in memory first,
 * so they see a text that the disk has yet to get.
 */
#include "hosts/desktop/BackgroundStorage.hpp"

namespace rampiro::desktop {

BackgroundStorage::BackgroundStorage(Storage& disk)
    : _disk(disk), _writer([this](const std::stop_token& stop) { writeUntil(stop); }) {}

std::optional<std::string> BackgroundStorage::read(const std::string& name) {
    if (const std::scoped_lock lock(_mutex); _written.contains(name)) {
        return _written[name];
    }
    return _disk.read(name);
}

void BackgroundStorage::write(const std::string& name, const std::string& text) {
    const std::scoped_lock lock(_mutex);
    _written[name] = text;
    _waiting.insert(name);
    _changed.notify_all();
}

void BackgroundStorage::setAside(const std::string& name) {
    std::unique_lock lock(_mutex);
    // Waits for the queue and for the write under way, then keeps the lock, so that no earlier
    // write can bring the store back afterwards.
    _changed.wait(lock, [&] { return _waiting.empty() && !_writing; });
    _written.erase(name);
    _disk.setAside(name);
}

void BackgroundStorage::writeUntil(const std::stop_token& stop) {
    std::unique_lock lock(_mutex);
    // After a stop request the wait still answers true while names are left, so the queue is
    // emptied before the thread ends.
    while (_changed.wait(lock, stop, [&] { return !_waiting.empty(); })) {
        const std::string name = std::move(_waiting.extract(_waiting.begin()).value());
        const std::string text = _written[name];
        _writing = true;
        // Other threads can read and queue during the slow write; name and text are copies of its
        // own.
        lock.unlock();
        _disk.write(name, text);
        lock.lock();
        _writing = false;
        _changed.notify_all();
    }
}

} // namespace rampiro::desktop
