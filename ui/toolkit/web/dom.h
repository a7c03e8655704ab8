// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include <emscripten/val.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace toolkit::dom {

using emscripten::val;

// A JavaScript string from UTF-8. val(const char *) reads its bytes as
// Latin-1, so every text the program shows comes through here.
[[nodiscard]] val text(std::string_view utf8);

// A string property (an input's value) as UTF-8. Embind's own conversion
// pairs a lone surrogate with whatever code unit follows it, swallowing that
// character; a lone surrogate is U+FFFD here instead, which is no part of a
// number.
[[nodiscard]] std::string readText(const val &object, const char *property);

[[nodiscard]] val document();
// Each of these is one call into the page, the text given as UTF-8.
[[nodiscard]] val create(const char *tag, const char *className = nullptr);
void setAttribute(const val &element, const char *name, std::string_view value);
// A string property (textContent, id, type, ...).
void setProperty(const val &object, const char *name, std::string_view value);
// One property of an element's inline style (left, width, ...).
void setStyle(const val &element, const char *name, std::string_view value);
void append(const val &parent, const val &child);
// An element's content from the program's own markup (an icon's SVG).
void setMarkup(const val &element, const char *markup);
[[nodiscard]] bool hasClass(const val &element, const char *className);
void setClass(const val &element, const char *className, bool present);

// An element's border box as laid out, in CSS pixels.
struct Size
{
    double width;
    double height;
};
[[nodiscard]] Size measure(const val &element);

// An event handler. It reads what it needs of the event before it runs a
// command: a command may wait on a message box, and the event is over by then.
using Handler = std::function<void(const val &event)>;

// The handlers a window listens with; they go with it. While a message box
// is up, no handler runs: the page's events are dropped before they reach
// the program, which is waiting inside the command that showed the box.
class Listeners
{
public:
    Listeners() = default;
    Listeners(const Listeners &) = delete;
    Listeners &operator=(const Listeners &) = delete;
    ~Listeners();

    void listen(const val &target, const char *type, Handler handler);

private:
    std::vector<int> m_ids;
};

// Runs once the event handler now running has returned, message boxes
// included; at once when none is running.
void afterHandler(std::function<void()> task);

} // namespace toolkit::dom
