// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "text_box.h"

#include "dom.h"

namespace toolkit {

void setBoxText(TextBox *box, std::string_view text)
{
    dom::setProperty(box->element, "value", text);
    if (box->element.strictlyEquals(dom::document()["activeElement"]))
        selectAll(box->element);
    else
        box->element.call<void>("setSelectionRange", 0, 0);
    box->element.set("scrollLeft", 0);
}

void selectAll(const emscripten::val &input)
{
    input.call<void>("setSelectionRange", 0, input["value"]["length"], dom::text("backward"));
    emscripten::val(input).set("scrollLeft", 0);
}

} // namespace toolkit
