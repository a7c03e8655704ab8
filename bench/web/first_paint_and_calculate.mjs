// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// The page in headless Chromium, from the single file on disk: navigation
// to the first window painted, beside a minimal page that paints one window
// of the same size (minimal_page.html), in alternating runs; and Calculate,
// from the button's click to its message box open. Prints medians; asserts
// nothing.
//   node bench/web/first_paint_and_calculate.mjs [paint runs] [calculate runs]

import { pathToFileURL } from 'node:url';
import path from 'node:path';
import { launch, singleFile } from '../../tests/web/page.mjs';

const here = path.dirname(new URL(import.meta.url).pathname);
const minimalPage = path.resolve(here, 'minimal_page.html');
const paintRuns = Number(process.argv[2] ?? 30);
const calculateRuns = Number(process.argv[3] ?? 300);

const median = (values) => {
    const sorted = [...values].sort((a, b) => a - b);
    const middle = Math.floor(sorted.length / 2);
    return sorted.length % 2 ? sorted[middle] : (sorted[middle - 1] + sorted[middle]) / 2;
};

// Before the page's own code: watch for the first window's section, and
// when it is in the document, note the end of the frame that paints it (a
// task posted from the frame's animation callback runs once that frame is
// out). Run from the browser's side, outside the page's content security
// policy.
function watchFirstWindow() {
    const seen = () => {
        requestAnimationFrame(() => setTimeout(() => { window.firstWindowPainted = performance.now(); }, 0));
    };
    const observer = new MutationObserver(() => {
        if (document.querySelector('section') !== null) {
            observer.disconnect();
            seen();
        }
    });
    observer.observe(document, { childList: true, subtree: true });
}

async function firstPaint(browser, file) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({ width: 1400, height: 900 });
    await page.evaluateOnNewDocument(watchFirstWindow);
    await page.goto(pathToFileURL(file).href);
    await page.waitForFunction(() => window.firstWindowPainted !== undefined
        && performance.getEntriesByName('first-contentful-paint').length > 0, { timeout: 10000 });
    const times = await page.evaluate(() => ({
        window: window.firstWindowPainted,
        contentful: performance.getEntriesByName('first-contentful-paint')[0]?.startTime ?? NaN,
    }));
    await context.close();
    return times;
}

// Clicks the parallel window's Calculate button and notes when its box's
// showModal is called, in the same task; then OK, and again.
async function calculateTimes(browser, runs) {
    const page = await browser.newPage();
    await page.setViewport({ width: 1400, height: 900 });
    await page.goto(pathToFileURL(singleFile).href);
    await page.waitForFunction(() => document.querySelector('section [id$="-Command2"]') !== null);
    await page.evaluate(() => document.querySelector('section [id$="-Command2"]').click());
    await page.waitForFunction(() => document.querySelectorAll('section').length === 2);
    return page.evaluate(async (runs) => {
        const window = [...document.querySelectorAll('section')]
            .find((s) => s.querySelector('h2').textContent === 'Parallel Lines');
        const calculate = window.querySelector('[id$="-Command1"]');
        const showModal = HTMLDialogElement.prototype.showModal;
        let opened = 0;
        HTMLDialogElement.prototype.showModal = function () {
            showModal.call(this);
            opened = performance.now();
        };
        const times = [];
        for (let run = 0; run < runs; ++run) {
            opened = 0;
            const start = performance.now();
            calculate.click();
            if (opened === 0 || document.querySelector('dialog[open]') === null)
                throw new Error('Calculate showed no box');
            times.push(opened - start);
            document.querySelector('dialog[open] button').click();
            await new Promise((resolve) => setTimeout(resolve, 0));
        }
        return times;
    }, runs);
}

const browser = await launch();
try {
    // One of each first, unmeasured: the browser's own start-up.
    await firstPaint(browser, singleFile);
    await firstPaint(browser, minimalPage);
    const program = [], minimal = [], programContentful = [], minimalContentful = [];
    for (let run = 0; run < paintRuns; ++run) {
        const order = run % 2 ? [minimalPage, singleFile] : [singleFile, minimalPage];
        for (const file of order) {
            const times = await firstPaint(browser, file);
            (file === singleFile ? program : minimal).push(times.window);
            (file === singleFile ? programContentful : minimalContentful).push(times.contentful);
        }
    }
    const p = median(program), m = median(minimal);
    console.log(`first window painted, median of ${paintRuns} alternating runs:`);
    console.log(`  Slopometer (${path.relative(process.cwd(), singleFile)})  ${p.toFixed(1)} ms`);
    console.log(`  minimal page (bench/web/minimal_page.html)  ${m.toFixed(1)} ms`);
    console.log(`  ratio  ${(p / m).toFixed(2)}`);
    // The browser's own first-contentful-paint: the program's page note may
    // come before its window; both are as presented, later than the frame.
    console.log(`first-contentful-paint entry, median: Slopometer ${median(programContentful).toFixed(1)} ms,`
        + ` minimal page ${median(minimalContentful).toFixed(1)} ms`);
    const calculate = await calculateTimes(browser, calculateRuns);
    const sorted = [...calculate].sort((a, b) => a - b);
    // The page's clock (not isolated across origins) is clamped to 100 µs,
    // with a jitter that leaves the mean of many runs true: the median is
    // one of those steps, the mean finer.
    const mean = calculate.reduce((sum, time) => sum + time, 0) / calculate.length;
    console.log(`Calculate to its box open (parallel window, default example), ${calculateRuns} runs:`
        + ` median ${(median(calculate) * 1000).toFixed(0)} µs, mean ${(mean * 1000).toFixed(0)} µs,`
        + ` 90th percentile ${(sorted[Math.floor(sorted.length * 0.9)] * 1000).toFixed(0)} µs`);
} finally {
    await browser.close();
}
