// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "message_box.h"

#include "dom.h"
#include "form_window.h"
#include "icons.h"
#include "page.h"

#include <emscripten.h>

#include <string>

namespace toolkit {
namespace {

using dom::val;

// Waits for OK. The page has no nested event loop: Asyncify puts the
// program's stack away here and brings it back when the promise is kept, so
// showMessage returns only then. Meanwhile the gate (dom.cpp) keeps every
// other event out of the program, and the box itself is wired up here, in
// script alone, since the program cannot be called until it returns. A
// cancel (Esc, or the browser's close request) is refused; should the
// browser close the box all the same, it is shown again.
// clang-format off
EM_ASYNC_JS(void, waitForOk, (emscripten::EM_VAL dialogHandle, emscripten::EM_VAL okHandle), {
    const dialog = Emval.toValue(dialogHandle);
    const ok = Emval.toValue(okHandle);
    Module['slopometerWaiting'] = true;
    // The box itself takes the focus first, and OK a moment later: Orca
    // says the box's title and text as the box gets it, and then OK. With
    // the focus straight on OK, Orca says nothing in Chromium (the control
    // it had as the focus is gone from the tree under the box). Orca
    // skips a focus that a later one has overtaken in its queue: Firefox
    // reports both at once, and is heard as "OK push button." either way.
    dialog.focus();
    setTimeout(function() {
        if (dialog.open && document.activeElement === dialog)
            ok.focus();
    }, 0);
    await new Promise(function(resolve) {
        let dismissed = false;
        dialog.addEventListener('cancel', function(event) { event.preventDefault(); });
        // A click beside the box (on its backdrop) leaves the focus on OK.
        dialog.addEventListener('mousedown', function(event) {
            if (event.target === dialog)
                event.preventDefault();
        });
        dialog.addEventListener('keydown', function(event) {
            // Nothing else to go to, and no way out but OK; F6 too, which
            // Firefox would take the focus out of the page with.
            if (event.key === 'Escape' || event.key === 'Tab' || event.key === 'F6')
                event.preventDefault();
        });
        dialog.addEventListener('close', function() {
            if (!dismissed)
                dialog.showModal();
        });
        ok.addEventListener('click', function() {
            dismissed = true;
            dialog.close();
            resolve();
        });
    });
    Module['slopometerWaiting'] = false;
});
// clang-format on

int boxCount = 0;

} // namespace

void showMessageBox(FormWindow *window, const Message &message)
{
    const val returnTo = dom::document()["activeElement"];
    const std::string id = "message-" + std::to_string(++boxCount);

    val dialog = dom::create("dialog", "message-box");
    // Named by its title; not described by its text: Orca reads the text
    // of a dialog that has the focus, and says a description once more.
    dom::setAttribute(dialog, "aria-labelledby", id + "-title");
    dom::setAttribute(dialog, "tabindex", "-1");
    val title = dom::create("h2", "title-bar message-title");
    dom::setProperty(title, "id", id + "-title");
    dom::setProperty(title, "textContent", message.title);
    val body = dom::create("div", "message-body");
    val icon = dom::create("span", "message-icon");
    const bool warning = message.icon == MessageIcon::Warning;
    dom::setMarkup(icon, warning ? icons::Warning : icons::Information);
    dom::setAttribute(icon, "role", "img");
    dom::setAttribute(icon, "aria-label", warning ? "Warning" : "Information");
    val prompt = dom::create("p", "message-text");
    dom::setProperty(prompt, "id", id + "-text");
    dom::setProperty(prompt, "textContent", message.prompt);
    dom::append(body, icon);
    dom::append(body, prompt);
    val buttons = dom::create("div", "message-buttons");
    val ok = dom::create("button", "push-button default");
    dom::setProperty(ok, "type", "button");
    dom::setProperty(ok, "textContent", "OK");
    dom::append(buttons, ok);
    dom::append(dialog, title);
    dom::append(dialog, body);
    dom::append(dialog, buttons);
    dom::append(dom::document()["body"], dialog);

    if (window != nullptr)
        window->raise();
    page::forgetAnnouncement();
    dialog.call<void>("showModal");
    waitForOk(dialog.as_handle(), ok.as_handle());
    dialog.call<void>("remove");
    if (window != nullptr && !window->isClosed())
        window->restoreFocus(returnTo);
}

} // namespace toolkit
