// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "dom.h"

#include <emscripten.h>
#include <emscripten/bind.h>
#include <emscripten/console.h>

#include <cstdlib>
#include <exception>
#include <memory>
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

// The calls the windows are built with, each one step into the page. Through
// embind's val each would be several, every name and text a value of its
// own, and without dynamic code its calls go by a generic path: a window's
// first paint waited on them.
EM_JS(emscripten::EM_VAL, createElement, (const char *tag, const char *className), {
    const element = document.createElement(UTF8ToString(tag));
    if (className)
        element.className = UTF8ToString(className);
    return Emval.toHandle(element);
});

EM_JS(void, setElementAttribute, (emscripten::EM_VAL element, const char *name, const char *value, int length), {
    Emval.toValue(element).setAttribute(UTF8ToString(name), UTF8ToString(value, length));
});

EM_JS(void, setStringProperty, (emscripten::EM_VAL object, const char *name, const char *value, int length), {
    Emval.toValue(object)[UTF8ToString(name)] = UTF8ToString(value, length);
});

EM_JS(void, setStyleProperty, (emscripten::EM_VAL element, const char *name, const char *value, int length), {
    Emval.toValue(element).style[UTF8ToString(name)] = UTF8ToString(value, length);
});

// Markup is parsed once, and each element given a copy: a title bar's and a
// message box's icons are the same few pieces of markup every time, and a
// copy is made much faster than the markup is parsed again.
EM_JS(void, setParsedMarkup, (emscripten::EM_VAL element, const char *markup), {
    const text = UTF8ToString(markup);
    const parsed = Module['slopometerMarkup'] || (Module['slopometerMarkup'] = new Map());
    let fragment = parsed.get(text);
    if (!fragment) {
        const template = document.createElement('template');
        template.innerHTML = text;
        fragment = template.content;
        parsed.set(text, fragment);
    }
    Emval.toValue(element).replaceChildren(fragment.cloneNode(true));
});

// A string property as UTF-8, in memory the program frees, its length in
// bytes at *length (a text may hold U+0000); each lone surrogate replaced.
EM_JS(char *, readStringProperty,
      (emscripten::EM_VAL object, const char *name, emscripten::EM_VAL loneSurrogate, int *length), {
    const text = Emval.toValue(object)[UTF8ToString(name)].replace(Emval.toValue(loneSurrogate),
                                                                   String.fromCharCode(0xFFFD));
    const size = lengthBytesUTF8(text) + 1;
    const copy = _malloc(size);
    stringToUTF8(text, copy, size);
    HEAP32[length >> 2] = size - 1;
    return copy;
});

EM_JS(int, hasClassName, (emscripten::EM_VAL element, const char *className), {
    return Emval.toValue(element).classList.contains(UTF8ToString(className));
});

EM_JS(void, toggleClassName, (emscripten::EM_VAL element, const char *className, int present), {
    Emval.toValue(element).classList.toggle(UTF8ToString(className), present !== 0);
});

// The box's width and height into size[0] and size[1].
EM_JS(void, measureBox, (emscripten::EM_VAL element, double *size), {
    const box = Emval.toValue(element).getBoundingClientRect();
    HEAPF64[size >> 3] = box.width;
    HEAPF64[(size >> 3) + 1] = box.height;
});

EM_JS(void, appendChild, (emscripten::EM_VAL parent, emscripten::EM_VAL child), {
    Emval.toValue(parent).append(Emval.toValue(child));
});
// clang-format on

int length(std::string_view text)
{
    return static_cast<int>(text.size());
}

std::unordered_map<int, Handler> &handlers()
{
    static std::unordered_map<int, Handler> table;
    return table;
}

int nextId = 0;
int running = 0;
std::vector<std::function<void()>> pending;

// Its tasks release windows, which throw nothing. Being noexcept, it is
// called outright rather than through an invoke (a call by pointer inside a
// try), so it has no table index that waiting_paths.py could take any call
// by pointer of its type to reach: through it, nearly every allocation would
// be on the waiting paths, and Asyncify's list too long for the linker to
// be given.
// NOLINTNEXTLINE(bugprone-exception-escape): a release throws nothing
void runPending() noexcept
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
    int length = 0;
    const std::unique_ptr<char, decltype(&std::free)> copy(
        readStringProperty(object.as_handle(), property, loneSurrogate.as_handle(), &length), &std::free);
    return {copy.get(), static_cast<std::size_t>(length)};
}

val document()
{
    return val::global("document");
}

val create(const char *tag, const char *className)
{
    return val::take_ownership(createElement(tag, className));
}

void setAttribute(const val &element, const char *name, std::string_view value)
{
    setElementAttribute(element.as_handle(), name, value.data(), length(value));
}

void setProperty(const val &object, const char *name, std::string_view value)
{
    setStringProperty(object.as_handle(), name, value.data(), length(value));
}

void setStyle(const val &element, const char *name, std::string_view value)
{
    setStyleProperty(element.as_handle(), name, value.data(), length(value));
}

void append(const val &parent, const val &child)
{
    appendChild(parent.as_handle(), child.as_handle());
}

void setMarkup(const val &element, const char *markup)
{
    setParsedMarkup(element.as_handle(), markup);
}

bool hasClass(const val &element, const char *className)
{
    return hasClassName(element.as_handle(), className) != 0;
}

void setClass(const val &element, const char *className, bool present)
{
    toggleClassName(element.as_handle(), className, present ? 1 : 0);
}

Size measure(const val &element)
{
    double size[2] = {0, 0};
    measureBox(element.as_handle(), size);
    return {size[0], size[1]};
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
