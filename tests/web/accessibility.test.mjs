// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// axe-core's WCAG 2.2 A and AA rules on each window and on a message box,
// in the light and the dark colour scheme.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { readFile } from 'node:fs/promises';
import { createRequire } from 'node:module';
import { focusSettles, finish, launch, mediaSettings, messageBox, openWithMedia, patience } from './page.mjs';

const axeSource = await readFile(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');
const tags = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa'];

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

// The violations in what the page shows now, each with the elements at fault.
async function violations(page) {
    // Evaluated by the browser's debugger, which the page's policy does not bind.
    await page.evaluate(axeSource);
    const results = await page.evaluate((tags) => window.axe.run(document, { runOnly: { type: 'tag', values: tags } }),
        tags);
    return results.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
}

for (const scheme of ['light', 'dark']) {
    test(`every window and a message box, ${scheme}`, async () => {
        const program = await openWithMedia(browser, mediaSettings[scheme]);
        const { page } = program;
        assert.ok(program.holds, `the page is ${scheme}`);
        assert.deepEqual(await violations(page), [], 'the selection window');
        await page.keyboard.press('Enter');
        await focusSettles(page, 'Line Perpendicularity', 'Text8');
        await page.keyboard.press('Enter');
        await messageBox(page);
        assert.deepEqual(await violations(page), [], 'a message box over the perpendicularity window');
        await page.keyboard.press('Enter');
        await focusSettles(page, 'Line Perpendicularity', 'Text8');
        await (await page.$('[id$="-Command2"]')).click(); // the selection window's Parallel Slopometer
        await focusSettles(page, 'Parallel Lines', 'Text1');
        await page.keyboard.press('F10');
        await page.keyboard.press('ArrowDown');
        await page.waitForFunction(() => document.activeElement.textContent === 'Calculate', { timeout: patience });
        assert.deepEqual(await violations(page), [], 'the three windows, the Action menu open');
        await finish(program);
    });
}
