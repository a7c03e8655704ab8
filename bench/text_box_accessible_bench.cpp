// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// What a magnifier or a screen reader's mouse review asks of a text box,
// on values as long as a paste makes them: the character at a point near
// the end of the value, and where a character is drawn. Both are to grow
// no faster than the value: 100,000 characters are to be answered in well
// under a second.
#include "ui/toolkit/qt/text_box.h"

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

// A shown text box without a limit, holding a value of the benchmark's length,
// and what assistive technology asks it through.
struct LongBox
{
    explicit LongBox(int length)
    {
        box.setMaxLength(std::numeric_limits<int>::max()); // as a text box without a limit has it
        box.resize(600, 30);
        box.show();
        box.setText(longValue(length));
        text = QAccessible::queryAccessibleInterface(&box)->textInterface();
    }

    toolkit::TextBox box;
    QAccessibleTextInterface *text = nullptr;
};

void characterAtPoint(benchmark::State &state)
{
    const auto length = static_cast<int>(state.range(0));
    LongBox longBox(length);
    // The value is shown from its end, the cursor there: the last character is in view.
    const QPoint point = longBox.text->characterRect(length - 1).center();
    for (auto _ : state)
        benchmark::DoNotOptimize(longBox.text->offsetAtPoint(point));
    state.SetComplexityN(length);
}

void characterRectangle(benchmark::State &state)
{
    const auto length = static_cast<int>(state.range(0));
    LongBox longBox(length);
    for (auto _ : state)
        benchmark::DoNotOptimize(longBox.text->characterRect(length - 1));
    state.SetComplexityN(length);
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
