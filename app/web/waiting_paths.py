#!/usr/bin/env python3
# Copyright (c) 2026 The Slopometer developers
# SPDX-License-Identifier: MIT

"""Names every function of the module from which the message box's wait
can be reached, one a line, for Asyncify's only-list.

  waiting_paths.py MODULE.wat IMPORT OUT.txt

MODULE.wat is the linked module before Asyncify (wasm-dis of a link
without it, its functions named); IMPORT the awaiting import's name there.
Asyncify has to instrument every function that may be on the stack when the
import is called; by default it takes every call by pointer to reach it,
and so instruments nearly every function. Here an emscripten invoke_* (a
call inside a try, made through script) whose pointer is a constant reaches
that function alone, and any other call by pointer each function of its
type whose table index the module holds, in its code or in its data: a
function is called by pointer only from a pointer taken somewhere, and
never through one of another type. So nothing that can be on the stack is
left out, and what Asyncify instruments beyond that costs size alone."""

import re
import sys

FUNC = re.compile(r"^ \(func \$(\S+)(.*)$")
IMPORT = re.compile(r'^ \(import "[^"]*" "([^"]*)" \(func \$(\S+)(.*)\)\)$')
TYPE = re.compile(r"^ \(type \$(\S+) \(func(.*)\)\)$")
# Binaryen 120 (Debian 13) names the segments, (elem $0 ...), and writes a
# carriage return in data as \r; binaryen 108 (Debian 12) does neither.
ELEM = re.compile(r"^ \(elem (?:\$\S+ )?\(i32\.const \d+\)(.*)\)$")
DATA = re.compile(r'^ \(data (?:\$\S+ )?\(i32\.const (\d+)\) "(.*)"\)$')
CALL = re.compile(r"\(call \$(\S+)")
CONSTANT = re.compile(r"^\s*\(i32\.const (\d+)\)$")
CALL_INDIRECT = re.compile(r"\(call_indirect (?:\$\S+ )?\(type \$(\S+)\)")


def unescape(name):
    return re.sub(r"\\([0-9a-f]{2})", lambda m: chr(int(m.group(1), 16)), name)


def signature(text):
    params = re.findall(r"\(param (?:\$\S+ )?([^()]*)\)", text)
    results = re.findall(r"\(result ([^()]*)\)", text)
    return " ".join(" ".join(params).split()), " ".join(" ".join(results).split())


def invoke_signature(name):
    # invoke_vii: returns nothing, takes two i32s (the pointer comes first).
    letters = {"v": "", "i": "i32", "j": "i64", "f": "f32", "d": "f64"}
    code = name[len("invoke_"):]
    return " ".join(letters[c] for c in code[1:]), letters[code[0]]


def target_is_invoke(imports, target):
    return target in imports and target.startswith("invoke_")


def decode(text):
    escapes = {"n": 10, "t": 9, "r": 13, "\\": 92, '"': 34, "'": 39}
    out, i = bytearray(), 0
    while i < len(text):
        if text[i] != "\\":
            out += text[i].encode()
            i += 1
        elif text[i + 1] in escapes:
            out.append(escapes[text[i + 1]])
            i += 2
        else:
            out.append(int(text[i + 1:i + 3], 16))
            i += 3
    return bytes(out)


def taken_words(address, data, addressed):
    start = (4 - address % 4) % 4
    for offset in range(start, len(data) - 3, 4):
        addressed.add(int.from_bytes(data[offset:offset + 4], "little"))


def listable(name):
    if name.count("(") == name.count(")") and name.count("<") == name.count(">"):
        return name
    return re.split(r"[(<]", name)[0] + "*"


# emscripten 3.1.69 (Debian 13) hands the list to wasm-opt as one argument,
# which Linux takes up to 128 KiB (MAX_ARG_STRLEN); its module's list, of
# long C++ names, is longer. Past this, the longest names are cut to a
# prefix that matches them and maybe more: more instrumented, never less.
LIST_LIMIT = 100_000


def prefix(name, length):
    """The name cut to at most length characters where its brackets pair up
    (binaryen's list pairs [ ] too: libc++'s [abi:...] tags), as a wildcard;
    the name itself where it is that short."""
    if len(name) <= length:
        return name
    depth, cut = 0, 0
    for i, c in enumerate(name[:length]):
        depth += (c in "(<[") - (c in ")>]")
        if depth == 0 and c in ":)>]":
            cut = i + 1
    return name[:cut] + "*" if cut else listable(name)


def fitting(names):
    for length in (None, 400, 200, 120, 80, 40):
        listed = sorted({prefix(name, length) for name in names}) if length else sorted(names)
        if len(",".join(listed)) <= LIST_LIMIT:
            return listed
    sys.exit("waiting_paths.py: the list does not fit into one argument")


def main():
    wat, awaited, out = sys.argv[1:]
    types, signatures, table, calls = {}, {}, [], {}
    imports, addressed = {}, set()
    current = None
    with open(wat) as text:
        lines = text.read().splitlines()
    for number, line in enumerate(lines):
        if m := TYPE.match(line):
            types[m.group(1)] = signature(m.group(2))
        elif m := IMPORT.match(line):
            imports[m.group(2)] = m.group(1)
            signatures[m.group(2)] = signature(m.group(3))
        elif m := FUNC.match(line):
            current = m.group(1)
            signatures[current] = signature(m.group(2))
            calls[current] = set()
        elif m := ELEM.match(line):
            base = int(re.search(r"i32\.const (\d+)", line).group(1))
            table = [None] * base + re.findall(r"\$(\S+)", m.group(1))
        elif m := DATA.match(line):
            taken_words(int(m.group(1)), decode(m.group(2)), addressed)
            continue
        if not any(target_is_invoke(imports, t) for t in CALL.findall(lines[number - 1])):
            addressed.update(int(n) for n in re.findall(r"\(i32\.const (\d+)\)", line))
        if current is not None and not line.startswith(" (elem"):
            for target in CALL.findall(line):
                pointer = CONSTANT.match(lines[number + 1]) if target_is_invoke(imports, target) else None
                # Most invokes name their function outright: the pointer
                # is a constant, the first operand.
                calls[current].add(("pointer", int(pointer.group(1))) if pointer else target)
            for type_name in CALL_INDIRECT.findall(line):
                calls[current].add(("indirect", types[type_name]))
    # A call by pointer reaches only a function whose table index the module
    # holds somewhere: a constant in its code (but for an invoke's own first
    # operand, followed exactly above) or a word of its data (a vtable).
    by_type = {}
    for index, name in enumerate(table):
        if name is not None and index in addressed:
            by_type.setdefault(signatures[name], set()).add(name)
    # Each caller with the callees it may reach, a pointer's call widened to
    # every function of its type so held.
    callees = {}
    for caller, targets in calls.items():
        reached = set()
        for target in targets:
            if isinstance(target, tuple) and target[0] == "pointer":
                reached.add(table[target[1]])
            elif isinstance(target, tuple):
                reached |= by_type.get(target[1], set())
            elif target_is_invoke(imports, target):
                reached |= by_type.get(invoke_signature(target), set())
            else:
                reached.add(target)
        callees[caller] = reached
    callers = {}
    for caller, reached in callees.items():
        for callee in reached:
            callers.setdefault(callee, set()).add(caller)
    start = [name for name in imports if name == awaited]
    if not start:
        sys.exit(f"waiting_paths.py: no import {awaited}")
    waiting, todo = {}, list(start)
    while todo:
        callee = todo.pop(0)
        for caller in callers.get(callee, ()):
            if caller not in waiting:
                waiting[caller] = callee
                todo.append(caller)
    with open(out, "w") as listing:
        # Asyncify's list reads "." as a space: a name that the linker made
        # unique with a number matches by its stem. The entry points from
        # script (dynCall_*) and the functions the optimiser makes of several
        # alike (byn$...) come after this reading: they are all taken.
        # A name the list cannot take apart (brackets that do not pair up,
        # as in some decltype names) is taken by its stem too.
        names = {listable(re.sub(r"\.\d+$", "*", unescape(name))) for name in waiting}
        for name in fitting(names) + ["dynCall_*", "byn$*"]:
            listing.write(name + "\n")


if __name__ == "__main__":
    main()
