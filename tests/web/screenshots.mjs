// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// Pictures of the page as a student sees it: each window, a message box,
// the menu open, the dark scheme and forced colours, and a narrow viewport.
//   node tests/web/screenshots.mjs [FOLDER]   (default: build/web/screenshots)

import path from 'node:path';
import { mkdir } from 'node:fs/promises';
import { focusSettles, launch, messageBox, openProgram } from './page.mjs';

const folder = path.resolve(process.argv[2] ?? new URL('../../build/web/screenshots', import.meta.url).pathname);
await mkdir(folder, { recursive: true });
const browser = await launch();
const shot = (page, name) => page.screenshot({ path: path.join(folder, `${name}.png`) });

for (const [suffix, features] of [['', []], ['-dark', [{ name: 'prefers-color-scheme', value: 'dark' }]],
    ['-more-contrast', [{ name: 'prefers-contrast', value: 'more' }]],
    ['-forced-colors', [{ name: 'forced-colors', value: 'active' }]]]) {
    const { page } = await openProgram(browser, { width: 1400, height: 620 });
    // Straight to the browser: puppeteer's own call knows fewer of its media features.
    await (await page.createCDPSession()).send('Emulation.setEmulatedMedia', { features });
    await shot(page, `select${suffix}`);
    await page.keyboard.press('Tab');
    await page.keyboard.press('Enter');
    await focusSettles(page, 'Parallel Lines', 'Text1');
    await shot(page, `parallel${suffix}`);
    await page.keyboard.press('Enter');
    await messageBox(page);
    await shot(page, `parallel-verdict${suffix}`);
    await page.keyboard.press('Enter');
    await focusSettles(page, 'Parallel Lines', 'Text1');
    await (await page.$('[id$="-Command1"]')).click();
    await focusSettles(page, 'Line Perpendicularity', 'Text8');
    await page.keyboard.press('F10');
    await page.keyboard.press('ArrowDown');
    await page.waitForFunction(() => document.activeElement.textContent === 'Calculate');
    await shot(page, `perpend-menu${suffix}`);
    await page.keyboard.press('Escape');
    await page.keyboard.press('ArrowRight');
    await page.keyboard.press('Enter');
    await messageBox(page);
    await shot(page, `perpend-caution${suffix}`);
    await page.close();
}
const { page } = await openProgram(browser, { width: 360, height: 1400 });
await page.keyboard.press('Enter');
await focusSettles(page, 'Line Perpendicularity', 'Text8');
await page.screenshot({ path: path.join(folder, 'narrow.png'), fullPage: true });
await browser.close();
console.log(`screenshots in ${folder}`);
