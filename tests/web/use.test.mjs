// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// The program as a student meets it, by the keyboard and the mouse: boxes
// that take what they should, strange input, message boxes that stay up,
// windows that come and go, and a page that keeps nothing and asks for
// nothing. Its keys are in keys.test.mjs.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
    boxNames, boxText, browserName, control, dismiss, EasterEgg, finish, first, focused, focusSettles, fromBar, HelpPrompt,
    initialTexts, insertText, launch, messageBox, openByKeyboard, openProgram, openWindows, ParallelCaption,
    PerpendCaption, pressWith, ReadMe, relationWindows, SelectCaption, texts, typeInto, patience,
} from './page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

describe('text boxes', () => {
    for (const caption of relationWindows) {
        test(`${caption}: 8 characters in the limited boxes, typed or pasted; Text3 and the results take more`,
            async () => {
                const program = await openProgram(browser);
                const { page } = program;
                await openByKeyboard(page, caption);
                for (const name of boxNames) {
                    const unlimited = ['Text3', 'Text9', 'Text10'].includes(name);
                    await typeInto(page, caption, name, '123456789');
                    assert.equal(await boxText(page, caption, name), unlimited ? '123456789' : '12345678', name);
                    await pressWith(page, 'Control', 'KeyA');
                    await insertText(page, 'abcdefghijkl');
                    assert.equal(await boxText(page, caption, name), unlimited ? 'abcdefghijkl' : 'abcdefgh', name);
                }
                await finish(program);
            });
    }

    test('a paste of 2,000,000 digits into Text3 and each result box, and Calculate with it', async (t) => {
        const program = await openProgram(browser);
        const { page } = program;
        await openByKeyboard(page, ParallelCaption);
        // y(1) of line I: 3, then a tail of zeros and a last 1 that rounds away.
        const long = `3.${'0'.repeat(1_999_997)}1`;
        for (const [name, text] of [['Text9', '9'.repeat(2_000_000)], ['Text10', '8'.repeat(2_000_000)],
            ['Text3', long]]) {
            await typeInto(page, ParallelCaption, name, '');
            const start = performance.now();
            await insertText(page, text);
            const length = await page.evaluate(() => document.activeElement.value.length);
            t.diagnostic(`${name}: 2,000,000 characters pasted in ${Math.round(performance.now() - start)} ms`);
            assert.equal(length, 2_000_000, name);
        }
        const start = performance.now();
        await page.keyboard.press('Enter');
        assert.equal((await messageBox(page)).title, 'Lines NOT Parallel.');
        t.diagnostic(`Calculate over them: ${Math.round(performance.now() - start)} ms`);
        await dismiss(page);
        assert.equal(await boxText(page, ParallelCaption, 'Text9'), '4.25'); // (20 - 3) / (8 - 4)
        assert.equal(await boxText(page, ParallelCaption, 'Text10'), '2.5');
        assert.equal((await boxText(page, ParallelCaption, 'Text3')).length, 2_000_000);
        await finish(program);
    });

    test('other scripts, emoji, right-to-left text and a lone surrogate read as the desktop reads them', async () => {
        const program = await openProgram(browser);
        const { page } = program;
        await openByKeyboard(page, ParallelCaption);
        // Typed into y(2) of line II; the number the text begins with, as
        // the desktop reads it, gives slope II = (y(2) - 12) / (10 - 6).
        const cases = [
            { text: '٣', slope: '-3' }, // an Arabic-Indic digit is not a digit here
            { text: '５', slope: '-3' }, // nor a full-width one
            { text: '中文', slope: '-3' },
            { text: 'שלום', slope: '-3' },
            { text: '\u200F5', slope: '-3' }, // a right-to-left mark before the digit
            { text: '3\u202E1', slope: '-2.25' }, // a right-to-left override after the 3
            { text: '😀', slope: '-3' },
            { text: '7😀', slope: '-1.25' },
            // The lone surrogate ends the number. Chromium gets it as U+FFFD:
            // CDP's JSON carries no half characters; Firefox gets it whole.
            { text: '1\uD8002', slope: '-2.75', pasted: true,
                held: browserName === 'chromium' ? '1\uFFFD2' : '1\uD8002' },
        ];
        for (const c of cases) {
            if (c.pasted) {
                // Keys cannot make half a character: put in as a paste.
                await typeInto(page, ParallelCaption, 'Text8', '');
                await insertText(page, c.text);
            } else {
                await typeInto(page, ParallelCaption, 'Text8', c.text);
            }
            assert.equal(await boxText(page, ParallelCaption, 'Text8'), c.held ?? c.text, 'the box holds what was put in');
            await page.keyboard.press('Enter');
            assert.equal((await messageBox(page)).title, 'Lines NOT Parallel.', c.text);
            await dismiss(page);
            assert.equal(await boxText(page, ParallelCaption, 'Text10'), c.slope, JSON.stringify(c.text));
        }
        await finish(program);
    });

    test('keys held down: a digit repeats up to the limit; Enter opens and closes box after box, then all is well',
        async () => {
            const program = await openProgram(browser);
            const { page } = program;
            await openByKeyboard(page, PerpendCaption);
            await typeInto(page, PerpendCaption, 'Text7', '');
            for (let repeat = 0; repeat < 30; ++repeat)
                await page.keyboard.down('7');
            await page.keyboard.up('7');
            assert.equal(await boxText(page, PerpendCaption, 'Text7'), '77777777');
            await typeInto(page, PerpendCaption, 'Text7', '12');

            // Each repeat lands on a box's OK or, once it has gone, on the
            // box that Calculate opens anew: boxes open while others close.
            await typeInto(page, PerpendCaption, 'Text8', '8');
            for (let repeat = 0; repeat < 15; ++repeat)
                await page.keyboard.down('Enter');
            await page.keyboard.up('Enter');
            assert.ok(await page.evaluate(() => document.querySelectorAll('dialog').length <= 1));
            if (await page.$('dialog[open]'))
                await dismiss(page);
            await focusSettles(page, PerpendCaption, 'Text8');
            await page.keyboard.press('Enter');
            assert.equal((await messageBox(page)).title, 'Lines are Perpendicular.');
            assert.equal(await page.evaluate(() => document.querySelectorAll('dialog').length), 1);
            await dismiss(page);
            assert.deepEqual(await texts(page, PerpendCaption), initialTexts[PerpendCaption]);
            await finish(program);
        });

    test('Text11 is not seen, not focused, not typed into; Help counts to the Easter egg, and anew once reopened',
        async () => {
            const program = await openProgram(browser);
            const { page } = program;
            await openByKeyboard(page, PerpendCaption);
            // Clicked where its design puts it: the click finds no box there.
            const spot = await page.evaluate(() => {
                const section = [...document.querySelectorAll('section')].at(-1);
                const client = section.querySelector('.client-area').getBoundingClientRect();
                const scale = client.width * 15 / 7155;
                return { x: client.left + (5400 + 495 / 2) * scale / 15, y: client.top + (2520 + 285 / 2) * scale / 15 };
            });
            await page.mouse.click(spot.x, spot.y);
            await page.keyboard.type('5');
            const counter = () => page.evaluate(() => {
                const box = [...document.querySelectorAll('section')].at(-1).querySelector('[id$="-Text11"]');
                return { value: box.value, shown: box.getClientRects().length > 0, focused: document.activeElement === box };
            });
            assert.deepEqual(await counter(), { value: '0', shown: false, focused: false });

            const helpTitles = async (times) => {
                const seen = [];
                for (let use = 0; use < times; ++use) {
                    await fromBar(page, 'Help');
                    const box = await messageBox(page);
                    assert.equal(box.icon, 'Information');
                    seen.push(box.prompt);
                    await dismiss(page);
                    await page.waitForFunction(() => document.activeElement.getAttribute('role') !== 'menuitem'
                        && document.activeElement.closest('section') !== null, { timeout: patience });
                }
                return seen;
            };
            assert.deepEqual(await helpTitles(3), Array(3).fill(HelpPrompt[PerpendCaption]));
            await (await control(page, PerpendCaption, 'Command4')).click();
            await (await control(page, SelectCaption, 'Command1')).click();
            await focusSettles(page, PerpendCaption, 'Text8');
            assert.deepEqual(await counter(), { value: '0', shown: false, focused: false });
            assert.deepEqual(await helpTitles(9), [...Array(7).fill(HelpPrompt[PerpendCaption]), EasterEgg, EasterEgg]);
            await finish(program);
        });
});

describe('message boxes', () => {
    // How each box is opened, and what it says, word for word.
    const boxes = [
        { name: 'Read Me!!', window: PerpendCaption, open: (page) => fromBar(page, 'Read Me!!'),
            title: 'Caution', prompt: ReadMe, icon: 'Warning' },
        { name: 'Help', window: ParallelCaption, open: (page) => fromBar(page, 'Help'),
            title: 'How to use...', prompt: HelpPrompt[ParallelCaption], icon: 'Information' },
        { name: 'a verdict', window: PerpendCaption, open: (page) => page.keyboard.press('Enter'),
            title: 'Lines are Perpendicular.', prompt: 'The given (defined) lines are perpendicular!',
            icon: 'Information' },
        { name: 'a vertical line', window: ParallelCaption, edits: { Text2: '4' },
            open: (page) => page.keyboard.press('Enter'), title: 'Arithmetic Error: Division by Zero',
            prompt: 'Arithmetic failure: division by zero. A vertical line, with x(2) equal to x(1), has no slope.',
            icon: 'Warning' },
        { name: 'a number past the double range', window: PerpendCaption, edits: { Text4: '1e999' },
            open: (page) => page.keyboard.press('Enter'), title: 'Arithmetic Error: Overflow',
            prompt: 'Arithmetic failure: overflow. A number or a result is too large to calculate with.',
            icon: 'Warning' },
    ];
    for (const box of boxes) {
        test(`${box.name}: its words and icon, one OK, and no key or click gets past it`, async () => {
            const program = await openProgram(browser);
            const { page } = program;
            await openByKeyboard(page, box.window);
            for (const [name, text] of Object.entries(box.edits ?? {}))
                await typeInto(page, box.window, name, text);
            const before = await texts(page, box.window);
            const focus = await focused(page);
            const other = await (await control(page, SelectCaption, 'Command3')).boundingBox();
            await box.open(page);
            assert.deepEqual(await messageBox(page), { title: box.title, prompt: box.prompt, icon: box.icon,
                modal: true });
            assert.deepEqual(await page.$$eval('dialog[open] button', (buttons) => buttons.map((b) => b.textContent)),
                ['OK']);
            // Keys of every kind, and clicks on another window and on the page.
            for (const key of ['Tab', 'Escape', 'F6', 'F10', 'x', 'Delete'])
                await page.keyboard.press(key);
            await pressWith(page, 'Shift', 'Tab');
            await pressWith(page, 'Alt', 'KeyM');
            await page.mouse.click(other.x + other.width / 2, other.y + other.height / 2); // the selection window's Close
            await page.mouse.click(2, 890);
            assert.equal((await messageBox(page)).title, box.title); // still up, OK focused
            assert.deepEqual(await openWindows(page), [SelectCaption, box.window]);
            assert.deepEqual(await texts(page, box.window), before);
            await dismiss(page);
            await focusSettles(page, box.window, focus.control);
            await finish(program);
        });
    }
});

describe('the program', () => {
    test('closed from the Action menu and opened again: its initial texts; the version is in the page', async () => {
        const program = await openProgram(browser);
        const { page } = program;
        assert.match(await page.$eval('.page-note', (note) => note.textContent.trim()), /^Slopometer 1\.05\./);
        for (const caption of relationWindows) {
            await (await control(page, SelectCaption, caption === ParallelCaption ? 'Command2' : 'Command1')).click();
            await focusSettles(page, caption, first[caption]);
            await typeInto(page, caption, 'Text2', '77');
            await typeInto(page, caption, 'Text9', 'typed');
            await page.keyboard.press('F10');
            await page.keyboard.press('ArrowUp'); // the Action menu, from its last item
            await page.waitForFunction(() => document.activeElement.textContent === 'Close', { timeout: patience });
            await page.keyboard.press('Enter');
            await page.waitForFunction((caption) => ![...document.querySelectorAll('section h2')]
                .some((h) => h.textContent === caption), { timeout: patience }, caption);
            await (await control(page, SelectCaption, caption === ParallelCaption ? 'Command2' : 'Command1')).click();
            await focusSettles(page, caption, first[caption]);
            assert.deepEqual(await texts(page, caption), initialTexts[caption]);
        }
        await finish(program);
    });

    test('with the selection window closed, a relation window works on; after it, nothing opens until a reload',
        async () => {
            const program = await openProgram(browser);
            const { page } = program;
            await openByKeyboard(page, ParallelCaption);
            await (await control(page, SelectCaption, 'Command3')).click();
            await focusSettles(page, ParallelCaption, 'Text1');
            await page.keyboard.press('Enter');
            assert.equal((await messageBox(page)).title, 'Lines are Parallel!');
            await dismiss(page);
            await (await control(page, ParallelCaption, 'Command4')).click();
            await page.waitForFunction(() => document.activeElement.textContent
                === 'The program has ended. Reload the page to start it again.', { timeout: patience });
            for (const key of ['Enter', 'Tab', 'F6', 'F10', ' '])
                await page.keyboard.press(key);
            await page.mouse.click(200, 200);
            assert.deepEqual(await openWindows(page), []);
            assert.equal(await page.$('dialog'), null);
            await page.reload();
            await focusSettles(page, SelectCaption, 'Command1');
            assert.deepEqual(await openWindows(page), [SelectCaption]);
            await finish(program);
        });

    test('a viewport of 200 by 200 pixels and back: the texts, the focus and the layout as they were', async () => {
        const program = await openProgram(browser);
        const { page } = program;
        await openByKeyboard(page, PerpendCaption);
        await (await control(page, SelectCaption, 'Command2')).click();
        await focusSettles(page, ParallelCaption, 'Text1');
        await typeInto(page, ParallelCaption, 'Text6', '3');
        const boxes = () => page.evaluate(() => [...document.querySelectorAll('section .control')]
            .map((element) => JSON.stringify(element.getBoundingClientRect())));
        const layout = await boxes();
        await page.setViewport({ width: 200, height: 200 });
        await page.waitForFunction(() => innerWidth === 200, { timeout: patience });
        await focusSettles(page, ParallelCaption, 'Text6');
        await page.keyboard.type('4');
        await page.setViewport({ width: 1400, height: 900 });
        await page.waitForFunction(() => innerWidth === 1400, { timeout: patience });
        await focusSettles(page, ParallelCaption, 'Text6');
        assert.equal(await boxText(page, ParallelCaption, 'Text6'), '34');
        assert.deepEqual(await texts(page, PerpendCaption), initialTexts[PerpendCaption]);
        await page.waitForFunction((layout) => JSON.stringify([...document.querySelectorAll('section .control')]
            .map((element) => JSON.stringify(element.getBoundingClientRect()))) === JSON.stringify(layout),
        { timeout: patience }, layout).catch(() => {});
        assert.deepEqual(await boxes(), layout);
        await finish(program);
    });

    test('the page asks for nothing after it loads and keeps nothing', async () => {
        const program = await openProgram(browser);
        const { page } = program;
        await openByKeyboard(page, PerpendCaption);
        await page.keyboard.press('Enter');
        await dismiss(page);
        await fromBar(page, 'Help');
        await dismiss(page);
        const kept = await page.evaluate(async () => ({
            cookies: document.cookie,
            local: localStorage.length,
            session: sessionStorage.length,
            databases: indexedDB.databases ? (await indexedDB.databases()).length : 0,
            // A page from disk cannot register a service worker; where the
            // browser does not even offer it, none is there.
            workers: navigator.serviceWorker
                ? (await navigator.serviceWorker.getRegistrations().catch(() => [])).length : 0,
            resources: performance.getEntriesByType('resource').map((entry) => entry.name.slice(0, 60)),
        }));
        assert.deepEqual(kept, { cookies: '', local: 0, session: 0, databases: 0, workers: 0, resources: [] });
        await finish(program); // and no request, of any kind, was seen
    });
});
