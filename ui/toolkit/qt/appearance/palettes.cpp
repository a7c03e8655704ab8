// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

#include "palettes.h"

#include <QColor>

namespace toolkit {
namespace {

// Turns small sets of named colours into full Qt palettes for the dark and high-contrast looks,
// and tells a dark palette from a light one. Each palette function fills a Colours and passes it
// to paletteOf(), which spreads those few colours over Qt's many roles. Nothing is kept between
// calls.
struct Colours
{
    QColor ground;       // windows and buttons
    QColor field;        // text boxes
    QColor text;         // on both
    QColor dimmedText;   // a disabled control's, and a placeholder's
    QColor selection;    // a selection, and the focus frame
    QColor selectedText; // on the selection
    QColor edge;         // frames and shadows
    QColor link;
};

QPalette paletteOf(const Colours &colours)
{
    // The constructor takes its colours by position: window text, button, light, dark, mid, text,
    // bright text, base, window. The light shade is 1.3 times as bright as the ground, so 0x30
    // gives about 0x3e, while black stays black.
    QPalette palette(colours.text, colours.ground, colours.ground.lighter(130), colours.edge, colours.edge,
                     colours.text, colours.text, colours.field, colours.ground);
    palette.setColor(QPalette::ButtonText, colours.text);
    palette.setColor(QPalette::AlternateBase, colours.field);
    palette.setColor(QPalette::Highlight, colours.selection);
    palette.setColor(QPalette::HighlightedText, colours.selectedText);
    palette.setColor(QPalette::ToolTipBase, colours.field);
    palette.setColor(QPalette::ToolTipText, colours.text);
    palette.setColor(QPalette::PlaceholderText, colours.dimmedText);
    palette.setColor(QPalette::Link, colours.link);
    palette.setColor(QPalette::LinkVisited, colours.link);
    palette.setColor(QPalette::Shadow, colours.edge);
    // Must follow the calls above: setColor() without a group writes every group, so a later
    // ButtonText would undo the dimmed one.
    for (const QPalette::ColorRole role : {QPalette::Text, QPalette::WindowText, QPalette::ButtonText})
        palette.setColor(QPalette::Disabled, role, colours.dimmedText);
    return palette;
}

} // namespace

QPalette darkPalette()
{
    return paletteOf({
        .ground = QColor(0x30, 0x30, 0x30),
        .field = QColor(0x1e, 0x1e, 0x1e),
        .text = QColor(0xf2, 0xf2, 0xf2),
        .dimmedText = QColor(0x9a, 0x9a, 0x9a),
        .selection = QColor(0x35, 0x84, 0xe4),
        .selectedText = QColor(0xff, 0xff, 0xff),
        .edge = QColor(0x12, 0x12, 0x12),
        .link = QColor(0x99, 0xc1, 0xf1),
    });
}

// AppearanceFollower also passes true when the platform's own palette is dark, so a dark desktop
// isn't turned white.
QPalette highContrastPalette(bool dark)
{
    if (dark) {
        return paletteOf({
            .ground = Qt::black,
            .field = Qt::black,
            .text = Qt::white,
            .dimmedText = QColor(0xc0, 0xc0, 0xc0),
            .selection = QColor(0xff, 0xff, 0x00),
            .selectedText = Qt::black,
            .edge = Qt::white,
            .link = QColor(0x00, 0xff, 0xff),
        });
    }
    return paletteOf({
        .ground = Qt::white,
        .field = Qt::white,
        .text = Qt::black,
        .dimmedText = QColor(0x4a, 0x4a, 0x4a),
        .selection = QColor(0x00, 0x00, 0x80),
        .selectedText = Qt::white,
        .edge = Qt::black,
        .link = QColor(0x00, 0x00, 0xc0),
    });
}

bool isDark(const QPalette &palette)
{
    // Compares the two rather than testing a fixed threshold: darkPalette() gives 48 < 242, hence
    // dark. Equal lightness counts as light.
    return palette.color(QPalette::Window).lightness() < palette.color(QPalette::WindowText).lightness();
}

} // namespace toolkit
