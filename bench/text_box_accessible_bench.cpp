// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// What a magnifier or a screen reader's mouse review asks of a text box,
// on values as long as a paste makes them: the character at a point near
// the end of the value, and where a character is drawn. Both are to grow
// no faster than the value: 100,000 characters are to be answered in well
// under a second.
#include "ui/toolkit/text_box.h"

#include <benchmark/benchmark.h>

#include <QAccessible>
#include <QAccessibleTextInterface>
#include <QApplication>

#include <limits>

namespace {

QString longValue(int length)
{
    QString value = QStringLiteral("3.");
    while (value.size() < length)
        value += QStringLiteral("1415926535");
    return value.left(length);
}

void characterAtPoint(benchmark::State &state)
{
    toolkit::TextBox box;
    box.setMaxLength(std::numeric_limits<int>::max()); // as a box without a limit has it
    box.resize(600, 30);
    box.show();
    box.setText(longValue(static_cast<int>(state.range(0))));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&box)->textInterface();
    // The value is shown from its end, the cursor there: the last character is in view.
    const QPoint point = text->characterRect(static_cast<int>(state.range(0)) - 1).center();
    for (auto _ : state)
        benchmark::DoNotOptimize(text->offsetAtPoint(point));
    state.SetComplexityN(state.range(0));
}

void characterRectangle(benchmark::State &state)
{
    toolkit::TextBox box;
    box.setMaxLength(std::numeric_limits<int>::max()); // as a box without a limit has it
    box.resize(600, 30);
    box.show();
    box.setText(longValue(static_cast<int>(state.range(0))));
    QAccessibleTextInterface *text = QAccessible::queryAccessibleInterface(&box)->textInterface();
    for (auto _ : state)
        benchmark::DoNotOptimize(text->characterRect(static_cast<int>(state.range(0)) - 1));
    state.SetComplexityN(state.range(0));
}

} // namespace

BENCHMARK(characterAtPoint)->RangeMultiplier(10)->Range(100, 100'000)->Unit(benchmark::kMillisecond)->Complexity();
BENCHMARK(characterRectangle)->RangeMultiplier(10)->Range(100, 100'000)->Unit(benchmark::kMillisecond)->Complexity();

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
