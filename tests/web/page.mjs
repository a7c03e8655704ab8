// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// The built page in a real Chromium, driven by real key presses and clicks:
// what the tests and the screenshots share.

import puppeteer from 'puppeteer-core';
import { pathToFileURL } from 'node:url';
import path from 'node:path';

const here = path.dirname(new URL(import.meta.url).pathname);
export const singleFile = process.env.SLOPOMETER_PAGE
    ?? path.resolve(here, '../../build/web/slopometer.html');

export async function launch() {
    return puppeteer.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        args: ['--no-sandbox', '--headless=new', '--disable-gpu', '--disable-background-networking',
            '--no-first-run', '--no-default-browser-check'],
    });
}

// A page with the program started: the selection window up, its first
// button focused. Whatever goes wrong in the page (an error, a request for
// anything but the file itself, a refused policy) is kept in problems.
export async function openProgram(browser, { width = 1400, height = 900 } = {}) {
    const page = await browser.newPage();
    await page.setViewport({ width, height });
    const problems = [];
    const address = pathToFileURL(singleFile).href;
    page.on('pageerror', (error) => problems.push(`error: ${error.message}`));
    page.on('console', (message) => {
        if (message.type() === 'error' || message.type() === 'warning')
            problems.push(`console: ${message.text()}`);
    });
    page.on('request', (request) => {
        if (request.url() !== address)
            problems.push(`request: ${request.url().slice(0, 80)}`);
    });
    await page.goto(address);
    await focusSettles(page, 'Selection Screen', 'Command1');
    return { page, problems };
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
    }, { timeout: 5000 }, caption, control);
}

// Waits for a message box with the focus on its OK, and reads it.
export async function messageBox(page) {
    await page.waitForFunction(() => {
        const dialog = document.querySelector('dialog[open]');
        return dialog !== null && document.activeElement?.closest('dialog') === dialog
            && document.activeElement.textContent === 'OK';
    }, { timeout: 5000 });
    return page.evaluate(() => {
        const dialog = document.querySelector('dialog[open]');
        const byId = (attribute) => document.getElementById(dialog.getAttribute(attribute))?.textContent;
        return {
            title: byId('aria-labelledby'),
            prompt: byId('aria-describedby'),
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
