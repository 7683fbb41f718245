#pragma once

#include <memory>

namespace rampiro {

/// Base of whatever receives events or is the target of a tween: others can tell when it is gone. It works
/// from the first line of a constructor on and however the object is owned.
class Tracked {
public:
    Tracked() = default;
    Tracked(const Tracked&) = delete;
    Tracked& operator=(const Tracked&) = delete;
    virtual ~Tracked() = default;

    /// Expires with the object.
    std::weak_ptr<const void> life() const { return _life; }

private:
    std::shared_ptr<const void> _life = std::make_shared<char>();
};

/// A pointer to a Tracked object that turns null when the object is destroyed.
template <typename T>
class WeakRef {
public:
    WeakRef() = default;
    WeakRef(T* object) : _object(object), _life(object ? object->life() : std::weak_ptr<const void>()) {}

    T* get() const { return _life.expired() ? nullptr : _object; }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

private:
    T* _object = nullptr;
    std::weak_ptr<const void> _life;
};

} // namespace rampiro
