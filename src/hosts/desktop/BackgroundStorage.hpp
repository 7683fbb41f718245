#pragma once

#include "platform/host/Host.hpp"

#include <condition_variable>
#include <map>
#include <mutex>
#include <set>
#include <thread>

namespace rampiro::desktop {

/// Hands writes to a thread of its own, so that no frame waits for the disk. Of several writes to one store
/// that queue up, only the last is made. Destroying it waits for those that are left.
class BackgroundStorage : public Storage {
public:
    /// `disk` may be asked to read one store while it writes another.
    explicit BackgroundStorage(Storage& disk);

    std::optional<std::string> read(const std::string& name) override;
    void write(const std::string& name, const std::string& text) override;
    void setAside(const std::string& name) override;

private:
    void writeUntil(const std::stop_token& stop);

    Storage& _disk;
    std::mutex _mutex;
    std::condition_variable_any _changed;
    std::map<std::string, std::string> _written; ///< in this run, whether or not the disk took it
    std::set<std::string> _waiting;
    bool _writing = false;
    std::jthread _writer;
};

} // namespace rampiro::desktop
