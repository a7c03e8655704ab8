// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// F10 and Alt+M as a keyboard sends them: a browser with its own window on
// an X server (run.sh starts one, with a window manager), the keys sent
// through the X server, so the browser's own shortcuts see them first, as
// they do a student's. A headless browser, or a key sent through the
// browser's debugger, goes straight to the page and would hide a browser
// that keeps F10 for its own menu. Each key is followed by an arrow that
// only the page's menu bar answers: had the browser's own menu taken the
// focus, the arrow would be its.
//   DISPLAY=… SLOPOMETER_BROWSER=chromium|firefox node --test menu_keys.headed.mjs

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { execFileSync } from 'node:child_process';
import puppeteer from 'puppeteer-core';
import { browserName, finish, focusSettles, openByKeyboard, openProgram, ParallelCaption, patience } from './page.mjs';

const size = { width: 1280, height: 800 };
const launchers = {
    chromium: () => puppeteer.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium', headless: false,
        args: ['--no-sandbox', '--disable-gpu', '--disable-background-networking', '--no-first-run',
            '--no-default-browser-check', '--window-position=0,0', '--window-size=1366,900'],
    }),
    firefox: () => puppeteer.launch({
        browser: 'firefox', executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr', headless: false,
        args: ['--width=1366', '--height=900'],
    }),
};

// A key through the X server, to whichever window has the focus.
const key = (name) => execFileSync('xdotool', ['key', '--clearmodifiers', name]);

async function menuItemFocused(page, item) {
    await page.waitForFunction((item) => document.activeElement?.getAttribute('role') === 'menuitem'
        && document.activeElement.textContent === item && document.hasFocus(), { timeout: patience }, item);
}

let browser;
before(async () => { browser = await launchers[browserName](); });
after(async () => { await browser?.close(); });

test(`${browserName} with its own window: F10 and Alt+M enter the page's menu bar, not the browser's`, async () => {
    const program = await openProgram(browser, size);
    const { page } = program;
    await page.bringToFront();
    await openByKeyboard(page, ParallelCaption);
    for (const entry of ['F10', 'alt+m']) {
        key(entry);
        await menuItemFocused(page, 'Action');
        key('Right');
        await menuItemFocused(page, 'Read Me!!');
        key('Escape');
        await focusSettles(page, ParallelCaption, 'Text1');
    }
    await finish(program);
});
