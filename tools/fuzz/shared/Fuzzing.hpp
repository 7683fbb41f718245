#pragma once

#include "hosts/headless/HeadlessHost.hpp"

namespace rampiro::fuzz {

/// Each target defines it. An error that escapes, here or from a listener, is a finding.
void take(std::string_view input);

void require(bool holds, std::string_view otherwise);

/// Takes the first line off an input that begins by saying what it is.
std::string_view takeLine(std::string_view& input);

/// Runs one frame, as late as that.
void skip(headless::HeadlessHost& host, double seconds);

/// Drops the traces and sounds that a host has noted, which would fill the memory over a long run.
void forgetNotes(headless::HeadlessHost& host);

} // namespace rampiro::fuzz
