// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "page.h"

#include "form_window.h"

#include <algorithm>
#include <string>
#include <vector>

namespace toolkit::page {
namespace {

using dom::val;

constexpr int CascadeStep = 32; // pixels, a title bar's height and a little more
constexpr int CascadeSteps = 6;

struct State
{
    std::vector<FormWindow *> open;
    int level = 0;
    int placed = 0;
    bool ended = false;
    val liveRegion = val::undefined();
    dom::Listeners listeners;
};

State &state()
{
    static State *shared = new State; // the page outlives every window
    return *shared;
}

void ensureLiveRegion()
{
    // In the page before anything is said in it, or the first words go unheard.
    State &page = state();
    if (!page.liveRegion.isUndefined())
        return;
    page.liveRegion = dom::create("div", "visually-hidden");
    dom::setAttribute(page.liveRegion, "aria-live", "polite");
    dom::append(dom::document()["body"], page.liveRegion);
}

void followViewport()
{
    for (FormWindow *window : state().open)
        window->followViewport();
}

} // namespace

val desktop()
{
    val found = dom::document().call<val>("getElementById", dom::text("desktop"));
    return found.isNull() ? dom::document()["body"] : found;
}

void opened(FormWindow *window, const val &section)
{
    State &page = state();
    if (page.open.empty() && page.placed == 0)
        page.listeners.listen(val::global("window"), "resize", [](const val &) { followViewport(); });
    const int step = page.placed++ % CascadeSteps;
    section["style"].set("left", dom::text(std::to_string(step * CascadeStep) + "px"));
    section["style"].set("top", dom::text(std::to_string(step * CascadeStep) + "px"));
    page.open.push_back(window);
    ensureLiveRegion();
}

void closed(FormWindow *window)
{
    State &page = state();
    std::erase(page.open, window);
    if (!page.open.empty() || page.ended)
        return;
    // Nothing is left to take the focus: the notice has it, so that a
    // screen reader says it and the keyboard is not lost on an empty page.
    page.ended = true;
    val notice = dom::create("p", "program-ended");
    dom::setAttribute(notice, "role", "status");
    notice.set("tabIndex", -1);
    notice.set("textContent", dom::text("The program has ended. Reload the page to start it again."));
    dom::append(desktop(), notice);
    notice.call<void>("focus");
}

int frontLevel()
{
    return ++state().level;
}

void announce(std::string_view message)
{
    ensureLiveRegion();
    // A new element each time, so that the same words twice are said twice.
    val words = dom::create("p");
    words.set("textContent", dom::text(message));
    state().liveRegion.call<void>("replaceChildren", words);
}

} // namespace toolkit::page
