/*
 * Exposes the running game to the page's scripts as a bound class. Input calls pass through
 * `guarded` into the runtime's `Input`, while the page's loop calls `update`, which says how long
 * to wait, and `render`, which paints only if the stage needs it. Text goes both ways: `edit`
 * brings the page's text and caret into the focused field, and `editedField` hands back what the
 * game has made of them.
 */
#include "hosts/web/WebHost.hpp"

#include "platform/core/Trace.hpp"

#include <emscripten/bind.h>

namespace rampiro::web {

namespace {

// Makes a free function out of an `Input` method, which can be bound as a method because its first
// parameter is the host. The bindings spell out the argument types, since taking a function's
// address gives nothing to deduce them from.
template <auto Method, typename... Arguments>
void tellInput(WebHost& host, Arguments... arguments) {
    guarded([&] { (host.runtime().input().*Method)(arguments...); });
}

/// The page types into an element of its own, and hands over all its text and the caret's place.
void edit(WebHost& host, const std::string& text, int caret) {
    const Stage& stage = host.runtime().stage();
    // Equal text is not replaced, so a mere move of the caret does not reach the game as an edit.
    if (stage.focus() != nullptr && stage.focus()->text() != text) {
        tellInput<&Input::replaceText>(host, text);
    }
    // The caret is placed by keys alone: a caret of 3 sends Home and then Right three times, and a
    // caret of 0 sends only Home.
    tellInput<&Input::editKey>(host, EditKey::Home);
    for (int index = 0; index < caret; ++index) {
        tellInput<&Input::editKey>(host, EditKey::Right);
    }
}

/// The text and the caret's place as the game has them, or null.
Script editedField(WebHost& host) {
    const TextField* focus = host.runtime().stage().focus();
    if (focus == nullptr) {
        return Script::null();
    }
    Script field = Script::object();
    field.set("text", focus->text());
    field.set("caret", focus->caretIndex());
    return field;
}

void endEditing(WebHost& host) {
    guarded([&] { host.runtime().stage().setFocus(nullptr); });
}

Size stageSize(WebHost& host) {
    return host.runtime().stage().size();
}

void requestRender(WebHost& host) {
    host.runtime().stage().requestRender();
}

} // namespace

// The canvas fills two places of the runtime's host and the services fill five. `_runtime` is
// declared last, so it is built after the objects it is given and destroyed before them.
WebHost::WebHost(const Script& page, Size stageSize)
    : _system(page["system"]), _canvas(page["painter"]), _services(page),
      _runtime({_system, _canvas, _canvas, _services, _services, _services, _services, _services},
               stageSize) {}

double WebHost::update() {
    guarded([this] { _runtime.update(); });
    // The deadline is read after the update, so it takes in whatever the update has scheduled.
    // With the next deadline at 1016 and the time at 1010 the answer is 6; it is zero or less when
    // something is already due.
    return _runtime.nextDeadline() - _runtime.now();
}

void WebHost::render() {
    if (_runtime.stage().needsRender()) {
        guarded([this] { _canvas.render(_runtime.stage()); });
    }
}

EMSCRIPTEN_BINDINGS(host) {
    using namespace emscripten;
    using Throttle = Input::ThrottleKey;

    value_object<Point>("Point").field("x", &Point::x).field("y", &Point::y);
    value_object<Size>("Size").field("width", &Size::width).field("height", &Size::height);
    enum_<Throttle>("ThrottleKey")
        .value("TopLeft", Throttle::TopLeft)
        .value("TopRight", Throttle::TopRight)
        .value("BottomLeft", Throttle::BottomLeft)
        .value("BottomRight", Throttle::BottomRight)
        .value("Lone", Throttle::Lone);
    enum_<HardwareKey>("HardwareKey")
        .value("Back", HardwareKey::Back)
        .value("Menu", HardwareKey::Menu)
        .value("Search", HardwareKey::Search);

    // No constructor is bound, so a script gets its host from `startGame` and cannot make one
    // itself.
    class_<WebHost>("WebHost")
        .function("stageSize", &stageSize)
        .function("update", &WebHost::update)
        .function("render", &WebHost::render)
        .function("requestRender", &requestRender)
        .function("fingerDown", &tellInput<&Input::fingerDown, int, Point>)
        .function("fingerMove", &tellInput<&Input::fingerMove, int, Point>)
        .function("fingerUp", &tellInput<&Input::fingerUp, int, Point>)
        .function("fingerCancel", &tellInput<&Input::fingerCancel, int>)
        .function("mouseDown", &tellInput<&Input::mouseDown, Point>)
        .function("mouseMove", &tellInput<&Input::mouseMove, Point>)
        .function("mouseUp", &tellInput<&Input::mouseUp, Point>)
        .function("mouseLeave", &tellInput<&Input::mouseLeave>)
        .function("throttleKeyDown", &tellInput<&Input::throttleKeyDown, Throttle>)
        .function("throttleKeyUp", &tellInput<&Input::throttleKeyUp, Throttle>)
        .function("hardwareKey", &tellInput<&Input::hardwareKey, HardwareKey>)
        .function("setActive", &tellInput<&Input::setActive, bool>)
        .function("edit", &edit)
        .function("editedField", &editedField)
        .function("endEditing", &endEditing);
}

} // namespace rampiro::web
