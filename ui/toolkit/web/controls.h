// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#pragma once

#include "ui/toolkit/controls.h"

#include <emscripten/val.h>

#include <functional>
#include <utility>
#include <vector>

namespace toolkit {

class FormWindow;

// The controls a window's commands hold: each is the page element that shows
// it, and what the binding needs of it beside.

class Label
{
public:
    explicit Label(emscripten::val element)
        : element(std::move(element))
    {
    }
    emscripten::val element; // <label for=buddy>, or a caption of its own
};

class TextBox
{
public:
    explicit TextBox(emscripten::val element)
        : element(std::move(element))
    {
    }
    emscripten::val element; // <input type=text>
};

class PushButton
{
public:
    PushButton(emscripten::val element, FormWindow *form)
        : element(std::move(element))
        , form(form)
    {
    }
    emscripten::val element; // <button type=button>
    FormWindow *form;
    std::function<void()> command;
};

class MenuItem
{
public:
    MenuItem(emscripten::val element, MenuAnswer answer, std::function<void()> command)
        : element(std::move(element))
        , answer(answer)
        , command(std::move(command))
    {
    }
    emscripten::val element; // role=menuitem
    MenuAnswer answer;
    std::function<void()> command;
};

class Menu
{
public:
    Menu(emscripten::val opener, emscripten::val list)
        : opener(std::move(opener))
        , list(std::move(list))
    {
    }
    emscripten::val opener; // its item on the bar, role=menuitem with a pop-up
    emscripten::val list;   // role=menu
    std::vector<MenuItem *> items;
};

} // namespace toolkit
