// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// How each window looks against its design, and for a student who sees
// poorly: dark, more contrast, forced colours, 200 % zoom, a narrow phone.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFileSync } from 'node:fs';
import path from 'node:path';
import {
    finish, focusSettles, launch, mediaSettings, openByKeyboard, openProgram, openWithMedia, ParallelCaption,
    PerpendCaption, SelectCaption, patience,
} from './page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// The design tables, read as data from the rows of the windows' sources;
// the client sizes written out from the same designs.
const here = path.dirname(new URL(import.meta.url).pathname);
function designRows(file) {
    const source = readFileSync(path.resolve(here, '../../ui/windows', file), 'utf8');
    const row = /^\s*\{"(\w+)",\s*(\w+),\s*"[^"]*",\s*(\d+),\s*(\d+),\s*(\d+),\s*(\d+),\s*(NoLimit|\d+),\s*(\d+),/gm;
    return [...source.matchAll(row)].map((m) => ({
        name: m[1], kind: m[2], left: +m[3], top: +m[4], width: +m[5], height: +m[6],
    }));
}
const designs = [
    { caption: SelectCaption, client: [4995, 2565], rows: designRows('select.cpp') },
    { caption: ParallelCaption, client: [7365, 4485], rows: designRows('parallel.cpp') },
    { caption: PerpendCaption, client: [7155, 4350], rows: designRows('perpend.cpp') },
];

async function openAll(page) {
    await openByKeyboard(page, PerpendCaption);
    await page.keyboard.press('F6'); // to the selection window, where the focus was
    await focusSettles(page, SelectCaption, 'Command1');
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await focusSettles(page, ParallelCaption, 'Text1');
}

// Every control of every open window whose caption or text does not fit
// its box, and every control outside its window.
function clipped() {
    const faults = [];
    for (const section of document.querySelectorAll('section')) {
        const window = section.getBoundingClientRect();
        for (const element of section.querySelectorAll('.control, .menu-item, .window-caption')) {
            if (element.getClientRects().length === 0)
                continue; // hidden
            const name = `${section.querySelector('h2').textContent} ${element.id || element.textContent}`;
            if (element.tagName !== 'INPUT' && (element.scrollWidth > element.clientWidth
                || element.scrollHeight > element.clientHeight))
                faults.push(`${name}: ${element.scrollWidth}×${element.scrollHeight} in ${element.clientWidth}×${element.clientHeight}`);
            const box = element.getBoundingClientRect();
            if (box.left < window.left - 0.5 || box.right > window.right + 0.5 || box.top < window.top - 0.5
                || box.bottom > window.bottom + 0.5)
                faults.push(`${name}: outside its window`);
        }
    }
    return faults;
}

describe('the design', () => {
    test('each window: client area and every control at 15 twips to the pixel, one scale, captions whole', async () => {
        const program = await openProgram(browser);
        const { page } = program;
        await openAll(page);
        for (const design of designs) {
            const shown = await page.evaluate((caption) => {
                const section = [...document.querySelectorAll('section')]
                    .find((s) => s.querySelector('h2').textContent === caption);
                const client = section.querySelector('.client-area');
                const origin = client.getBoundingClientRect();
                const boxes = {};
                for (const element of client.children) {
                    const box = element.getBoundingClientRect();
                    boxes[element.id.replace(/^w\d+-/, '')] = element.getClientRects().length === 0 ? null
                        : [box.left - origin.left, box.top - origin.top, box.width, box.height];
                }
                return { client: [origin.width, origin.height], boxes };
            }, design.caption);
            // The one scale, from the client area's width; all else must follow it.
            const scale = shown.client[0] * 15 / design.client[0];
            assert.ok(scale >= 1, `${design.caption}: scale ${scale}`);
            const near = (pixels, twips, what) => assert.ok(Math.abs(pixels - twips * scale / 15) <= 1,
                `${design.caption} ${what}: ${pixels} px, the design's ${twips} twips at ${scale.toFixed(3)}`);
            near(shown.client[1], design.client[1], 'client height');
            for (const row of design.rows) {
                if (row.kind === 'HiddenTextBox') {
                    assert.equal(shown.boxes[row.name], null, `${row.name} is not shown`);
                    continue;
                }
                const [left, top, width, height] = shown.boxes[row.name];
                near(left, row.left, `${row.name} left`);
                near(top, row.top, `${row.name} top`);
                near(width, row.width, `${row.name} width`);
                near(height, row.height, `${row.name} height`);
            }
        }
        assert.deepEqual(await page.evaluate(clipped), []);
        await finish(program);
    });
});

// Relative luminance and contrast, as WCAG defines them, from the colours
// the browser computed; a background is the first opaque one behind.
function contrastFaults(least) {
    const channels = (colour) => {
        const srgb = colour.match(/^color\(srgb ([\d.e-]+) ([\d.e-]+) ([\d.e-]+)(?: \/ ([\d.e-]+))?\)$/);
        if (srgb)
            return [+srgb[1] * 255, +srgb[2] * 255, +srgb[3] * 255, srgb[4] === undefined ? 1 : +srgb[4]];
        const rgb = colour.match(/^rgba?\(([\d.]+),? ([\d.]+),? ([\d.]+)(?:[,/] ?([\d.]+))?\)$/);
        if (!rgb)
            throw new Error(`a colour not understood: ${colour}`);
        return [+rgb[1], +rgb[2], +rgb[3], rgb[4] === undefined ? 1 : +rgb[4]];
    };
    const luminance = ([r, g, b]) => {
        const linear = (c) => (c / 255 <= 0.04045 ? c / 255 / 12.92 : ((c / 255 + 0.055) / 1.055) ** 2.4);
        return 0.2126 * linear(r) + 0.7152 * linear(g) + 0.0722 * linear(b);
    };
    const background = (element) => {
        const layers = [];
        for (let at = element; at; at = at.parentElement) {
            const colour = channels(getComputedStyle(at).backgroundColor);
            if (colour[3] > 0)
                layers.push(colour);
            if (colour[3] >= 1)
                break;
        }
        let under = layers.at(-1)?.[3] >= 1 ? layers.pop()
            : channels(getComputedStyle(document.documentElement).backgroundColor)[3] > 0
                ? channels(getComputedStyle(document.documentElement).backgroundColor)
                : (matchMedia('(prefers-color-scheme: dark)').matches ? [0, 0, 0, 1] : [255, 255, 255, 1]);
        for (const layer of layers.reverse())
            under = under.map((c, i) => (i < 3 ? layer[i] * layer[3] + c * (1 - layer[3]) : 1));
        return under;
    };
    const faults = [];
    const texts = document.querySelectorAll('.control, .menu-item, .window-caption, .page-note, dialog h2, dialog p, dialog button');
    for (const element of texts) {
        if (element.getClientRects().length === 0 || (element.textContent === '' && element.value === undefined))
            continue;
        const style = getComputedStyle(element);
        const back = background(element);
        let fore = channels(style.color);
        fore = fore.map((c, i) => (i < 3 ? c * fore[3] + back[i] * (1 - fore[3]) : 1));
        const [light, dark] = [luminance(fore), luminance(back)].sort((a, b) => b - a);
        const ratio = (light + 0.05) / (dark + 0.05);
        if (ratio < least)
            faults.push(`${element.id || element.textContent}: ${ratio.toFixed(2)} (${style.color} on ${back})`);
    }
    return faults;
}

// Each control's outline, border, shadow and background, focused and as
// the focus has just left it; run in the page.
function markings(id) {
    const marking = (element) => {
        const style = getComputedStyle(element);
        return [style.outlineStyle, style.outlineWidth, style.outlineColor, style.borderTopColor,
            style.borderTopWidth, style.boxShadow, style.backgroundColor].join(' | ');
    };
    return { id: document.activeElement.id, focused: marking(document.activeElement),
        left: id ? marking(document.getElementById(id)) : null };
}

describe('low vision', () => {
    // Each setting with the contrast its texts must have against their backgrounds.
    const settings = [
        { name: 'light', contrast: 4.5 },
        { name: 'dark', contrast: 4.5 },
        { name: 'moreContrast', contrast: 7 },
        { name: 'forcedColours', contrast: 7 },
    ];
    for (const setting of settings) {
        test(`${setting.name}: texts at ${setting.contrast}:1, the focus marked on every control`, async (t) => {
            const program = await openWithMedia(browser, mediaSettings[setting.name]);
            const { page } = program;
            assert.ok(program.holds, `the browser takes ${mediaSettings[setting.name].query}`);
            await openByKeyboard(page, ParallelCaption);
            await page.keyboard.press('Enter');
            await page.waitForFunction(() => document.querySelector('dialog[open]') !== null, { timeout: patience });
            assert.deepEqual(await page.evaluate(contrastFaults, setting.contrast), [], 'with a message box up');
            await page.keyboard.press('Enter');
            await focusSettles(page, ParallelCaption, 'Text1');
            assert.deepEqual(await page.evaluate(contrastFaults, setting.contrast), []);

            // Around the window by Tab: each control, focused, is marked
            // otherwise than when the focus has just left it.
            let previous = await page.evaluate(markings, null);
            for (let step = 0; step < 14; ++step) {
                await page.keyboard.press('Tab');
                const now = await page.evaluate(markings, previous.id);
                assert.notEqual(previous.focused, now.left, `${previous.id} focused looks as it does unfocused`);
                assert.ok(/solid|auto|double|dashed|dotted/.test(now.focused.split(' | ')[0])
                    && parseFloat(now.focused.split(' | ')[1]) >= 2, `${now.id}: ${now.focused}`);
                previous = now;
            }
            await finish(program);
        });
    }
});

describe('room', () => {
    // 200 % zoom is a viewport of half the width and height at twice the
    // device pixels: the page lays out in the same CSS pixels as a zoomed one.
    const rooms = [
        { name: 'at 200 % zoom', viewport: { width: 700, height: 450, deviceScaleFactor: 2 } },
        { name: 'at 320 CSS pixels wide', viewport: { width: 320, height: 640 }, noScrolling: true },
    ];
    for (const room of rooms) {
        test(`${room.name}: nothing clipped${room.noScrolling ? ', no scrolling sideways' : ''}`, async () => {
            const program = await openProgram(browser, room.viewport);
            const { page } = program;
            await openAll(page);
            assert.deepEqual(await page.evaluate(clipped), []);
            if (room.noScrolling) {
                const widths = await page.evaluate(() => [document.scrollingElement.scrollWidth, innerWidth]);
                assert.ok(widths[0] <= widths[1], `the page is ${widths[0]} pixels wide in ${widths[1]}`);
            }
            await finish(program);
        });
    }

    test('every target for a finger or a mouse is 24 by 24 CSS pixels or more', async () => {
        const program = await openProgram(browser);
        const { page } = program;
        await openAll(page);
        await page.keyboard.press('F10');
        await page.keyboard.press('ArrowDown'); // the Action menu open, its items shown
        await page.waitForFunction(() => document.activeElement.textContent === 'Calculate', { timeout: patience });
        const small = await page.evaluate(() => [...document.querySelectorAll('button, input')]
            .filter((element) => element.getClientRects().length > 0)
            .map((element) => ({ name: element.id || element.getAttribute('aria-label') || element.textContent,
                box: element.getBoundingClientRect() }))
            .filter(({ box }) => box.width < 24 || box.height < 24)
            .map(({ name, box }) => `${name}: ${box.width}×${box.height}`));
        assert.deepEqual(small, []);
        await page.keyboard.press('Escape');
        await page.keyboard.press('Escape');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.querySelector('dialog[open] button') !== null, { timeout: patience });
        const ok = await page.evaluate(() => {
            const box = document.querySelector('dialog[open] button').getBoundingClientRect();
            return [box.width >= 24, box.height >= 24];
        });
        assert.deepEqual(ok, [true, true], 'OK');
        await page.keyboard.press('Enter');
        await finish(program);
    });
});
