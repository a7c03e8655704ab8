// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "dom.h"

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/console.h>

#include <exception>
#include <string>
#include <unordered_map>
#include <utility>

namespace toolkit::dom {
namespace {

// The gate every event of the program passes: an event that comes while a
// message box waits (Asyncify has the program's stack put away) is dropped,
// never let into the program, which cannot take a second call meanwhile.
// clang-format off
EM_JS(void, addGatedListener, (emscripten::EM_VAL target, const char *type, int id), {
    Emval.toValue(target).addEventListener(UTF8ToString(type), function(event) {
        if (Module['slopometerWaiting'])
            return;
        Module['slopometerEvent'](id, event);
    });
});
// clang-format on

std::unordered_map<int, Handler> &handlers()
{
    static std::unordered_map<int, Handler> table;
    return table;
}

int nextId = 0;
int running = 0;
std::vector<std::function<void()>> pending;

void runPending()
{
    while (!pending.empty()) {
        auto tasks = std::exchange(pending, {});
        for (const auto &task : tasks)
            task();
    }
}

void onEvent(int id, const val &event)
{
    const auto found = handlers().find(id);
    if (found == handlers().end())
        return;                      // its window is gone
    Handler handler = found->second; // the window may go while it runs
    ++running;
    try {
        handler(event);
    } catch (const std::exception &failure) {
        // The dispatch reports a command's failures; this is the binding's own.
        // Straight to the console: stdio's printf would bring its formatting
        // of every type into the module for this one line.
        emscripten_console_error(("slopometer: " + std::string(failure.what())).c_str());
    }
    --running;
    if (running == 0)
        runPending();
}

} // namespace

val text(std::string_view utf8)
{
    return val(std::string(utf8));
}

std::string readText(const val &object, const char *property)
{
    static const val loneSurrogate = val::global("RegExp").new_(
        text(R"([\uD800-\uDBFF](?![\uDC00-\uDFFF])|(?<![\uD800-\uDBFF])[\uDC00-\uDFFF])"), text("g"));
    return object[property].call<val>("replace", loneSurrogate, text("\xEF\xBF\xBD")).as<std::string>();
}

val document()
{
    return val::global("document");
}

val create(const char *tag, const char *className)
{
    val element = document().call<val>("createElement", text(tag));
    if (className != nullptr)
        element.set("className", text(className));
    return element;
}

void setAttribute(const val &element, const char *name, std::string_view value)
{
    element.call<void>("setAttribute", text(name), text(value));
}

void append(const val &parent, const val &child)
{
    parent.call<void>("append", child);
}

Listeners::~Listeners()
{
    for (int id : m_ids)
        handlers().erase(id);
}

void Listeners::listen(const val &target, const char *type, Handler handler)
{
    const int id = ++nextId;
    handlers().emplace(id, std::move(handler));
    m_ids.push_back(id);
    addGatedListener(target.as_handle(), type, id);
}

void afterHandler(std::function<void()> task)
{
    pending.push_back(std::move(task));
    if (running == 0)
        runPending();
}

} // namespace toolkit::dom

EMSCRIPTEN_BINDINGS(slopometer_events)
{
    emscripten::function("slopometerEvent", &toolkit::dom::onEvent);
}
