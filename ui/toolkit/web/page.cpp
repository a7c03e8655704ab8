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

constexpr int Gap = 16; // pixels between windows side by side

struct OpenWindow
{
    FormWindow *window;
    val section;
};

struct State
{
    std::vector<OpenWindow> open;
    int level = 0;
    int placed = 0;
    bool ended = false;
    val liveRegion = val::undefined();
    dom::Listeners listeners;
};

State &state()
{
    static auto *shared = new State; // the page outlives every window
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
    for (const OpenWindow &open : state().open)
        open.window->followViewport();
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
    // Beside the windows already open where the page has room for it, so
    // that each can be seen and clicked; else a step below and to the right
    // of the last one placed.
    int right = 0;
    for (const OpenWindow &open : page.open)
        right = std::max(right, open.section["offsetLeft"].as<int>() + open.section["offsetWidth"].as<int>() + Gap);
    const int room = desktop()["clientWidth"].as<int>();
    int left = right;
    int top = 0;
    if (page.open.empty() || left + section["offsetWidth"].as<int>() > room) {
        const int step = page.placed % CascadeSteps;
        left = step * CascadeStep;
        top = step * CascadeStep;
    }
    ++page.placed;
    dom::setStyle(section, "left", std::to_string(left) + "px");
    dom::setStyle(section, "top", std::to_string(top) + "px");
    page.open.push_back({window, section});
    ensureLiveRegion();
}

void closed(FormWindow *window)
{
    State &page = state();
    std::erase_if(page.open, [window](const OpenWindow &open) { return open.window == window; });
    if (!page.open.empty()) {
        // The focus went with the window: the one in front takes it, as a
        // desktop's window manager gives it, or the keys reach nothing.
        const val active = dom::document()["activeElement"];
        if (active.isNull() || active.strictlyEquals(dom::document()["body"])) {
            const auto level = [](const OpenWindow &open) {
                return val::global("Number")(open.section["style"]["zIndex"]).as<double>();
            };
            std::max_element(page.open.begin(), page.open.end(), [&](const OpenWindow &a, const OpenWindow &b) {
                return level(a) < level(b);
            })->window->present();
        }
        return;
    }
    if (page.ended)
        return;
    // Nothing is left to take the focus: the notice has it, so that a
    // screen reader says it and the keyboard is not lost on an empty page.
    page.ended = true;
    val notice = dom::create("p", "program-ended");
    dom::setAttribute(notice, "role", "status");
    notice.set("tabIndex", -1);
    dom::setProperty(notice, "textContent", "The program has ended. Reload the page to start it again.");
    dom::append(desktop(), notice);
    notice.call<void>("focus");
}

void cycle(FormWindow *from, int step)
{
    const std::vector<OpenWindow> &open = state().open;
    const auto found = std::find_if(open.begin(), open.end(), [from](const OpenWindow &o) { return o.window == from; });
    if (found == open.end())
        return;
    const auto count = static_cast<long>(open.size());
    const long next = ((found - open.begin()) + step + count) % count;
    open[static_cast<std::size_t>(next)].window->present();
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
    dom::setProperty(words, "textContent", message);
    state().liveRegion.call<void>("replaceChildren", words);
}

void forgetAnnouncement()
{
    // Chromium reads a live region out again as the modal box that made it
    // inert goes, as if its words were new.
    if (!state().liveRegion.isUndefined())
        state().liveRegion.call<void>("replaceChildren");
}

} // namespace toolkit::page
