// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// The built page in a real Chromium or Firefox, driven by real key presses and clicks:
// what the tests and the screenshots share.

import puppeteer from 'puppeteer-core';
import { pathToFileURL } from 'node:url';
import path from 'node:path';
import assert from 'node:assert/strict';

const here = path.dirname(new URL(import.meta.url).pathname);
export const singleFile = process.env.SLOPOMETER_PAGE
    ?? path.resolve(here, '../../build/web/slopometer.html');

// The browsers every test runs in; run.sh names one per run in
// SLOPOMETER_BROWSER. Each says how it takes the low-vision settings: Chromium
// emulates them on a page (CDP), Firefox has no such call over WebDriver
// BiDi, so it is launched with the preferences a user would set instead.
export const browsers = {
    chromium: {
        launch: (media) => puppeteer.launch({
            executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
            args: ['--no-sandbox', '--headless=new', '--disable-gpu', '--disable-background-networking',
                '--no-first-run', '--no-default-browser-check'],
        }),
        // Through CDP itself: puppeteer's emulateMediaFeatures knows neither
        // prefers-contrast nor forced-colors.
        emulate: async (page, media) => {
            const session = await page.createCDPSession();
            await session.send('Emulation.setEmulatedMedia', { features: media.chromium });
            page.slopometerMediaSession = session; // kept while the page lives
        },
    },
    firefox: {
        launch: (media) => puppeteer.launch({
            browser: 'firefox',
            executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
            headless: true,
            extraPrefsFirefox: media?.firefox ?? {},
        }),
        emulate: async () => {},
    },
};
// How long a wait for the page may take before it counts as a fault: long,
// for a machine under load; a page that works ends the wait at once.
export const patience = 20000;

export const browserName = process.env.SLOPOMETER_BROWSER ?? 'chromium';
const engine = browsers[browserName];

export async function launch(media) {
    return engine.launch(media);
}

// The low-vision settings, each as the two browsers take it. Firefox's
// prefers-contrast: more comes with forced colours of high contrast, as its
// users get it; it has no setting for it alone.
export const mediaSettings = {
    light: { query: '(prefers-color-scheme: light)',
        chromium: [{ name: 'prefers-color-scheme', value: 'light' }],
        firefox: { 'layout.css.prefers-color-scheme.content-override': 1 } },
    dark: { query: '(prefers-color-scheme: dark)',
        chromium: [{ name: 'prefers-color-scheme', value: 'dark' }],
        firefox: { 'layout.css.prefers-color-scheme.content-override': 0 } },
    moreContrast: { query: '(prefers-contrast: more)',
        chromium: [{ name: 'prefers-contrast', value: 'more' }],
        firefox: { 'browser.display.document_color_use': 2, 'browser.display.foreground_color': '#000000',
            'browser.display.background_color': '#ffffff' } },
    forcedColours: { query: '(forced-colors: active)',
        chromium: [{ name: 'forced-colors', value: 'active' }],
        firefox: { 'browser.display.document_color_use': 2, 'browser.display.foreground_color': '#ffffff',
            'browser.display.background_color': '#000000' } },
};

// A browser for one setting: Chromium's shared one, emulating it on the
// page; Firefox launched with it. The page is then asked whether it holds.
export async function openWithMedia(shared, media, size = {}) {
    const browser = browserName === 'firefox' ? await launch(media) : shared;
    const program = await openProgram(browser, size, (page) => engine.emulate(page, media));
    const holds = await program.page.evaluate((query) => matchMedia(query).matches, media.query);
    return { ...program, holds, close: async () => {
        await program.page.close();
        if (browser !== shared)
            await browser.close();
    } };
}

// A page with the program started: the selection window up, its first
// button focused. Whatever goes wrong in the page (an error, a request for
// anything but the page's own files, a refused policy, any console message)
// is kept in problems. The page is the single file, or the address given
// with the files it may ask for beside it.
export async function openProgram(browser, { width = 1400, height = 900, deviceScaleFactor = 1,
    address = pathToFileURL(singleFile).href, ownFiles = [] } = {}, prepare) {
    const page = await browser.newPage();
    await page.setViewport({ width, height, deviceScaleFactor });
    if (prepare)
        await prepare(page);
    const problems = [];
    const allowed = new Set([address, ...ownFiles.map((file) => new URL(file, address).href)]);
    page.on('pageerror', (error) => problems.push(`error: ${error.message}`));
    // The program writes nothing to the console: any message is a fault.
    page.on('console', (message) => problems.push(`console ${message.type()}: ${message.text()}`));
    page.on('request', (request) => {
        // Firefox reports the page's own data: icon as a request; it goes nowhere.
        if (!allowed.has(request.url()) && !request.url().startsWith('data:'))
            problems.push(`request: ${request.url().slice(0, 80)}`);
    });
    await page.goto(address);
    await focusSettles(page, 'Selection Screen', 'Command1');
    return { page, problems };
}

// The end of every test: nothing went wrong in the page meanwhile.
export async function finish({ page, problems, close }) {
    await (close ?? (() => page.close()))();
    assert.deepEqual(problems, []);
}

// The control that has the focus: its window's caption and its name in the
// design table (the element's id ends in it).
export async function focused(page) {
    return page.evaluate(() => {
        const element = document.activeElement;
        const window = element?.closest('section');
        return {
            window: window?.querySelector('h2')?.textContent ?? null,
            control: element?.id?.replace(/^w\d+-/, '') ?? null,
            inDialog: element?.closest('dialog') !== null,
            text: element?.textContent ?? '',
        };
    });
}

// Waits until the focus is on that control of that window.
export async function focusSettles(page, caption, control) {
    await page.waitForFunction((caption, control) => {
        const element = document.activeElement;
        return element?.closest('section')?.querySelector('h2')?.textContent === caption
            && element.id.replace(/^w\d+-/, '') === control;
    }, { timeout: patience }, caption, control);
}

// Waits for a message box with the focus on its OK, and reads it.
export async function messageBox(page) {
    await page.waitForFunction(() => {
        const dialog = document.querySelector('dialog[open]');
        return dialog !== null && document.activeElement?.closest('dialog') === dialog
            && document.activeElement.textContent === 'OK';
    }, { timeout: patience });
    return page.evaluate(() => {
        const dialog = document.querySelector('dialog[open]');
        const byId = (attribute) => document.getElementById(dialog.getAttribute(attribute))?.textContent;
        return {
            title: byId('aria-labelledby'),
            prompt: dialog.querySelector('p')?.textContent,
            icon: dialog.querySelector('[role=img]')?.getAttribute('aria-label'),
            modal: dialog.matches(':modal'),
        };
    });
}

export async function openWindows(page) {
    return page.$$eval('section', (sections) => sections.map((s) => s.querySelector('h2').textContent));
}

export async function boxText(page, caption, control) {
    return page.evaluate((caption, control) => {
        const window = [...document.querySelectorAll('section')]
            .find((s) => s.querySelector('h2').textContent === caption);
        return window.querySelector(`[id$="-${control}"]`).value;
    }, caption, control);
}

// A control of a window, to click.
export async function control(page, caption, name) {
    const handle = await page.evaluateHandle((caption, name) => {
        const window = [...document.querySelectorAll('section')]
            .find((s) => s.querySelector('h2').textContent === caption);
        return window?.querySelector(`[id$="-${name}"]`) ?? null;
    }, caption, name);
    return handle.asElement();
}

export const ParallelCaption = 'Parallel Lines';
export const PerpendCaption = 'Line Perpendicularity';
export const SelectCaption = 'Selection Screen';

// From the selection window by the keyboard alone: Tab to the window's
// button and Enter. The window opens with its first control focused.
export async function openByKeyboard(page, caption) {
    if (caption === ParallelCaption)
        await page.keyboard.press('Tab');
    await focusSettles(page, SelectCaption, caption === ParallelCaption ? 'Command2' : 'Command1');
    await page.keyboard.press('Enter');
    await focusSettles(page, caption, caption === ParallelCaption ? 'Text1' : 'Text8');
}

// Replaces a box's whole text as a student would: click, select all, type.
export async function typeInto(page, caption, name, text) {
    await (await control(page, caption, name)).click();
    await focusSettles(page, caption, name);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    if (text === '')
        await page.keyboard.press('Backspace');
    else
        await page.keyboard.type(text);
}

export async function dismiss(page) {
    await messageBox(page);
    await page.keyboard.press('Enter');
    await page.waitForFunction(() => document.querySelector('dialog[open]') === null, { timeout: patience });
}


// The focus order of each window, as its design table's tab indices give it.
export const tabOrders = {
    [SelectCaption]: ['Command1', 'Command2', 'Command3'],
    [ParallelCaption]: ['Text1', 'Text2', 'Text3', 'Text4', 'Command1', 'Command2', 'Command3', 'Command4',
        'Text5', 'Text6', 'Text7', 'Text8', 'Text9', 'Text10'],
    [PerpendCaption]: ['Text8', 'Text7', 'Text6', 'Text5', 'Command4', 'Command3', 'Command2', 'Command1',
        'Text4', 'Text3', 'Text2', 'Text1', 'Text9', 'Text10'],
};

// From one control of a window to another by Tab alone.
export async function tabTo(page, caption, from, to) {
    const order = tabOrders[caption];
    const steps = (order.indexOf(to) - order.indexOf(from) + order.length) % order.length;
    for (let step = 0; step < steps; ++step)
        await page.keyboard.press('Tab');
    await focusSettles(page, caption, to);
}

// A paste as the page takes it, an insertText into the focused box: in
// Chromium CDP's Input.insertText (what sendCharacter sends); in Firefox,
// whose BiDi has no such input, the document.execCommand('insertText')
// puppeteer's own sendCharacter runs there, given the whole text at once.
// A real Ctrl+V needs a system clipboard, which a headless browser lacks.
export async function insertText(page, text) {
    if (browserName === 'firefox')
        await page.evaluate((text) => document.execCommand('insertText', false, text), text);
    else
        await page.keyboard.sendCharacter(text);
}

export const first = { [ParallelCaption]: 'Text1', [PerpendCaption]: 'Text8' };
export const relationWindows = [ParallelCaption, PerpendCaption];

// The desktop's words, written out.
export const NotVerdict = { [ParallelCaption]: 'Lines NOT Parallel.', [PerpendCaption]: 'Lines NOT Perpendicular.' };
export const HelpPrompt = {
    [ParallelCaption]: 'Defined lines are parallel if their slopes are the same. You define the lines by entering the '
        + 'points, and the program will tell you whether the lines are parallel or not.',
    [PerpendCaption]: 'Lines are perpendicular if the slopes are negative reciprocals of each other. You can check the '
        + 'perpendicularity of two lines by defining them with this program.',
};
export const EasterEgg = 'Greetings from outer space! What have you been doing asking for help so many times! At least you '
    + 'found this Easter egg! :P';
export const ReadMe = 'Caution: x(2) - x(1) should not result in zero or an Overflow error will occur.';
export const initialTexts = {
    [ParallelCaption]: ['4', '8', '10', '20', '6', '10', '12', '22', '2.5', '2.5'],
    [PerpendCaption]: ['4', '8', '10', '20', '6', '16', '12', '8', '2.5', '-0.4'],
};
export const boxNames = ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'Text6', 'Text7', 'Text8', 'Text9', 'Text10'];

export async function texts(page, caption) {
    const all = [];
    for (const name of boxNames)
        all.push(await boxText(page, caption, name));
    return all;
}

export async function pressWith(page, modifier, key) {
    await page.keyboard.down(modifier);
    await page.keyboard.press(key);
    await page.keyboard.up(modifier);
}

export async function menuFocus(page) {
    return page.evaluate(() => (document.activeElement.getAttribute('role') === 'menuitem'
        ? document.activeElement.textContent : null));
}

// Help or Read Me!! from the menu bar by the keyboard: both are on the bar itself.
export async function fromBar(page, item) {
    await page.keyboard.press('F10');
    await page.keyboard.press(item === 'Help' ? 'End' : 'ArrowRight');
    await page.waitForFunction((item) => document.activeElement.textContent === item, { timeout: patience }, item);
    await page.keyboard.press('Enter');
}
