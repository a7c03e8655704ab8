// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "text_box.h"

#include "dom.h"

#include <emscripten.h>

namespace toolkit {
namespace {

// clang-format off
EM_JS(void, selectWhole, (emscripten::EM_VAL handle), {
    const input = Emval.toValue(handle);
    input.setSelectionRange(0, input.value.length, 'backward');
    input.scrollLeft = 0;
});

EM_JS(void, showFromStart, (emscripten::EM_VAL handle), {
    const input = Emval.toValue(handle);
    if (input === document.activeElement)
        input.setSelectionRange(0, input.value.length, 'backward');
    else
        input.setSelectionRange(0, 0);
    input.scrollLeft = 0;
});
// clang-format on

} // namespace

void setBoxText(TextBox *box, std::string_view text)
{
    dom::setProperty(box->element, "value", text);
    showFromStart(box->element.as_handle());
}

void selectAll(const emscripten::val &input)
{
    selectWhole(input.as_handle());
}

} // namespace toolkit
