#pragma once

#include "platform/core/Runtime.hpp"

namespace rampiro::headless {

/// A host whose loop is turned by a test or a tool, which also plays the fingers.
class DrivenHost {
public:
    using Condition = std::function<bool()>;

    virtual ~DrivenHost() = default;

    virtual Runtime& runtime() = 0;
    Stage& stage() { return runtime().stage(); }
    Input& input() { return runtime().input(); }
    Library& library() { return runtime().library(); }

    /// Builds the root of one of the game's modules on the stage.
    virtual void launch(const std::string& modulePath) = 0;

    /// Stops at the first deadline after which the condition holds. False when the limit comes first.
    virtual bool runUntil(const Condition& condition, double limitMilliseconds = 10'000) = 0;

    /// Like runUntil(), with the clock held to the pace of the real one while a real transfer is under way.
    virtual bool waitUntil(const Condition& condition, double limitMilliseconds = 10'000) = 0;

    /// Replies that are ready arrive first, so advance(0) delivers them and does no more.
    void advance(double milliseconds);
    void runFrames(long count);

    /// One finger down and up again, with no time between.
    void tap(Point point);

    /// Taps the middle of an object, whatever covers it. Throws std::logic_error when it is not showing.
    void tap(DisplayObject& object);
};

} // namespace rampiro::headless
