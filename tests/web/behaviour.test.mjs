// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// The program in Chromium and Firefox, from the single file on disk, by the keyboard
// and the mouse as a student uses it.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
    boxText, control, dismiss, focused, focusSettles, finish, launch, messageBox, openByKeyboard, openProgram, openWindows,
    ParallelCaption, PerpendCaption, SelectCaption, tabOrders, typeInto, patience,
} from './page.mjs';

// The message boxes Calculate shows, as the user reads them.
const Parallel = { prompt: 'The given (defined) lines are parallel!', title: 'Lines are Parallel!' };
const NotParallel = { prompt: 'The given (defined) lines are NOT parallel.', title: 'Lines NOT Parallel.' };
const Perpendicular = { prompt: 'The given (defined) lines are perpendicular!', title: 'Lines are Perpendicular.' };
const NotPerpendicular = {
    prompt: 'The given (defined) lines are NOT perpendicular.', title: 'Lines NOT Perpendicular.',
};
const DivisionTitle = 'Arithmetic Error: Division by Zero';
const OverflowTitle = 'Arithmetic Error: Overflow';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

describe('Calculate', () => {
    // Each case: the window, the boxes typed into, then Enter in the last
    // of them; the box shown and the slopes written.
    const cases = [
        { name: 'the parallel worked example', window: ParallelCaption, edits: { Text5: '6' },
            box: Parallel, slopes: ['2.5', '2.5'] },
        { name: 'a second line of slope 2', window: ParallelCaption, edits: { Text8: '20' },
            box: NotParallel, slopes: ['2.5', '2'] },
        { name: 'the perpendicular worked example', window: PerpendCaption, edits: { Text8: '8' },
            box: Perpendicular, slopes: ['2.5', '-0.4'] },
        { name: 'reciprocals that are not exact in binary', window: PerpendCaption,
            edits: { Text1: '0', Text2: '49', Text3: '0', Text4: '1', Text5: '0', Text6: '1', Text7: '0', Text8: '-49' },
            box: NotPerpendicular, slopes: ['0.02040816326530612', '-49'] },
        { name: 'a vertical line I: nothing written', window: ParallelCaption,
            edits: { Text1: '5', Text2: '5', Text3: '1', Text4: '2' },
            box: { title: DivisionTitle }, icon: 'Warning', slopes: ['2.5', '2.5'] },
        { name: 'a product past the double range: both slopes written', window: PerpendCaption,
            edits: { Text1: '1e100', Text2: '2e100', Text3: '0', Text4: '1e300',
                Text5: '1e100', Text6: '2e100', Text7: '0', Text8: '-1e300' },
            box: { title: OverflowTitle }, icon: 'Warning', slopes: ['1e+200', '-1e+200'] },
    ];
    for (const c of cases) {
        test(c.name, async () => {
            const program = await openProgram(browser);
            const { page } = program;
            await openByKeyboard(page, c.window);
            for (const [name, text] of Object.entries(c.edits))
                await typeInto(page, c.window, name, text);
            const last = Object.keys(c.edits).at(-1);
            await focusSettles(page, c.window, last);
            await page.keyboard.press('Enter');
            const shown = await messageBox(page);
            assert.equal(shown.title, c.box.title);
            if (c.box.prompt)
                assert.equal(shown.prompt, c.box.prompt);
            assert.equal(shown.icon, c.icon ?? 'Information');
            assert.ok(shown.modal);
            await dismiss(page);
            await focusSettles(page, c.window, last); // back where Enter was pressed
            assert.deepEqual([await boxText(page, c.window, 'Text9'), await boxText(page, c.window, 'Text10')],
                c.slopes);
            await finish(program);
        });
    }
});

describe('keyboard', () => {
    for (const [caption, order] of Object.entries(tabOrders)) {
        test(`Tab and Shift+Tab in ${caption} follow the tab indices and wrap`, async () => {
            const program = await openProgram(browser);
            const { page } = program;
            if (caption !== SelectCaption)
                await openByKeyboard(page, caption);
            // A box the focus comes to, as the window opens or by a key, has
            // its whole text selected, as on the desktop.
            const wholeSelected = () => page.evaluate(() => {
                const box = document.activeElement;
                return box.tagName !== 'INPUT' || (box.selectionStart === 0 && box.selectionEnd === box.value.length);
            });
            assert.ok(await wholeSelected(), `${order[0]} as the window opens`);
            for (const name of [...order.slice(1), order[0]]) {
                await page.keyboard.press('Tab');
                assert.deepEqual(await focused(page), { ...(await focused(page)), window: caption, control: name });
                assert.ok(await wholeSelected(), name);
            }
            for (const name of [...order].reverse()) {
                await page.keyboard.down('Shift');
                await page.keyboard.press('Tab');
                await page.keyboard.up('Shift');
                assert.deepEqual(await focused(page), { ...(await focused(page)), window: caption, control: name });
                assert.ok(await wholeSelected(), name);
            }
            await finish(program);
        });
    }

    test('a text box selects its text when the window opens; Text1 takes 8 characters, Text3 more', async () => {
        const program = await openProgram(browser);
        const { page } = program;
        await openByKeyboard(page, ParallelCaption);
        assert.deepEqual(await page.evaluate(() => [document.activeElement.selectionStart,
            document.activeElement.selectionEnd]), [0, 1]);
        await page.keyboard.type('123456789');
        assert.equal(await boxText(page, ParallelCaption, 'Text1'), '12345678');
        await typeInto(page, ParallelCaption, 'Text3', '1234567890');
        assert.equal(await boxText(page, ParallelCaption, 'Text3'), '1234567890');
        await finish(program);
    });

    test('Enter on a focused button presses that button, not the default one; Esc does nothing', async () => {
        const program = await openProgram(browser);
        const { page } = program;
        await openByKeyboard(page, ParallelCaption);
        for (let i = 0; i < 5; ++i)
            await page.keyboard.press('Tab');
        await focusSettles(page, ParallelCaption, 'Command2'); // Clear all
        await page.keyboard.press('Escape');
        assert.deepEqual(await openWindows(page), [SelectCaption, ParallelCaption]);
        assert.equal(await boxText(page, ParallelCaption, 'Text1'), '4');
        await page.keyboard.press('Enter');
        await page.waitForFunction(() => document.querySelector('[id$="-Text1"]')?.value === '', { timeout: patience });
        assert.equal(await page.$('dialog[open]'), null);
        for (const name of ['Text1', 'Text2', 'Text3', 'Text4', 'Text5', 'Text6', 'Text7', 'Text8'])
            assert.equal(await boxText(page, ParallelCaption, name), '');
        assert.equal(await boxText(page, ParallelCaption, 'Text9'), '2.5');
        await finish(program);
    });

    test('the menu bar: F10 enters it, arrows move, Enter runs, Esc leaves with the focus back', async () => {
        const program = await openProgram(browser);
        const { page } = program;
        await openByKeyboard(page, ParallelCaption);
        await page.keyboard.press('Tab');
        await focusSettles(page, ParallelCaption, 'Text2');
        const menuFocus = () => page.evaluate(() => ({
            item: document.activeElement.getAttribute('role') === 'menuitem' ? document.activeElement.textContent : null,
            expanded: document.querySelector('[aria-haspopup=menu]').getAttribute('aria-expanded'),
        }));
        await page.keyboard.press('F10');
        assert.deepEqual(await menuFocus(), { item: 'Action', expanded: 'false' });
        await page.keyboard.press('ArrowRight');
        assert.deepEqual(await menuFocus(), { item: 'Read Me!!', expanded: 'false' });
        await page.keyboard.press('ArrowLeft');
        await page.keyboard.press('ArrowDown');
        assert.deepEqual(await menuFocus(), { item: 'Calculate', expanded: 'true' });
        await page.keyboard.press('ArrowDown');
        assert.deepEqual(await menuFocus(), { item: 'Clear all', expanded: 'true' });
        await page.keyboard.press('Escape');
        assert.deepEqual(await menuFocus(), { item: 'Action', expanded: 'false' });
        await page.keyboard.press('Escape');
        await focusSettles(page, ParallelCaption, 'Text2');

        // Clear all answers in the window: the focus is back on Text2 as it runs.
        await page.keyboard.press('F10');
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('ArrowDown');
        await page.keyboard.press('Enter');
        await focusSettles(page, ParallelCaption, 'Text2');
        assert.equal(await boxText(page, ParallelCaption, 'Text1'), '');

        // Read Me!! runs at once from the bar, in a box.
        await page.keyboard.press('F10');
        await page.keyboard.press('ArrowRight');
        await page.keyboard.press('Enter');
        assert.deepEqual(await messageBox(page), {
            title: 'Caution', icon: 'Warning', modal: true,
            prompt: 'Caution: x(2) - x(1) should not result in zero or an Overflow error will occur.',
        });
        await dismiss(page);
        await focusSettles(page, ParallelCaption, 'Text2');
        await finish(program);
    });

    test('Calculate from the Action menu shows what Enter shows', async () => {
        const program = await openProgram(browser);
        const { page } = program;
        await openByKeyboard(page, ParallelCaption);
        await typeInto(page, ParallelCaption, 'Text8', '20');
        await page.keyboard.press('F10');
        await page.keyboard.press('Enter'); // opens Action, Calculate focused
        await page.waitForFunction(() => document.activeElement.textContent === 'Calculate', { timeout: patience });
        await page.keyboard.press('Enter');
        assert.equal((await messageBox(page)).prompt, NotParallel.prompt);
        await dismiss(page);
        await focusSettles(page, ParallelCaption, 'Text8');
        assert.equal(await boxText(page, ParallelCaption, 'Text10'), '2');
        await finish(program);
    });
});

describe('message boxes', () => {
    test('nothing else takes input while one is up; Esc and a click outside leave it up', async () => {
        const program = await openProgram(browser);
        const { page } = program;
        await openByKeyboard(page, ParallelCaption);
        // The selection window's button for the other window, clicked where it shows.
        const other = await (await control(page, SelectCaption, 'Command1')).boundingBox();
        assert.equal(await page.evaluate((x, y) => document.elementFromPoint(x, y).textContent,
            other.x + 5, other.y + 5), 'Perpendicular Slopometer');
        await page.keyboard.press('Enter');
        await messageBox(page);
        await page.mouse.click(other.x + 5, other.y + 5);
        await page.mouse.click(2, 890);
        await page.keyboard.press('Escape');
        await page.keyboard.press('Escape');
        assert.deepEqual(await openWindows(page), [SelectCaption, ParallelCaption]);
        assert.equal((await messageBox(page)).title, Parallel.title);
        await dismiss(page);
        await focusSettles(page, ParallelCaption, 'Text1');
        await finish(program);
    });

    // The mouse's ways to a box: a button's click and a menu item's click
    // reach the program by other listeners than the keys do. Each box holds
    // the command until OK is clicked: its slopes are written before the
    // box, and the window takes the focus back only after it.
    test('by the mouse: Calculate clicked, then Action and Calculate clicked, each box waits for OK', async () => {
        const { page, problems } = await openProgram(browser);
        await openByKeyboard(page, PerpendCaption);
        const clickOk = async () => {
            await page.evaluate(() => document.querySelector('dialog[open] button').click());
            await page.waitForFunction(() => document.querySelector('dialog[open]') === null, { timeout: patience });
        };
        const menuEntry = (text) => page.evaluateHandle((caption, text) => {
            const window = [...document.querySelectorAll('section')]
                .find((s) => s.querySelector('h2').textContent === caption);
            return [...window.querySelectorAll('[role=menuitem]')].find((item) => item.textContent === text);
        }, PerpendCaption, text);
        await typeInto(page, PerpendCaption, 'Text8', '8');
        await (await control(page, PerpendCaption, 'Command1')).click();
        assert.equal((await messageBox(page)).title, Perpendicular.title);
        assert.deepEqual([await boxText(page, PerpendCaption, 'Text9'), await boxText(page, PerpendCaption, 'Text10')],
            ['2.5', '-0.4']);
        // Waiting: the program stays put inside the command while the box is up.
        await new Promise((resolve) => setTimeout(resolve, 200));
        assert.equal(await page.evaluate(() => document.querySelectorAll('dialog[open]').length), 1);
        await clickOk();
        await focusSettles(page, PerpendCaption, 'Command1');
        await typeInto(page, PerpendCaption, 'Text1', '5');
        await typeInto(page, PerpendCaption, 'Text2', '5');
        await (await menuEntry('Action')).asElement().click();
        await (await menuEntry('Calculate')).asElement().click();
        assert.equal((await messageBox(page)).title, DivisionTitle);
        await clickOk();
        await (await control(page, PerpendCaption, 'Command1')).click();
        assert.equal((await messageBox(page)).title, DivisionTitle);
        await clickOk();
        await focusSettles(page, PerpendCaption, 'Command1');
        assert.deepEqual(problems, []);
        await page.close();
    });

    test('Help in the perpendicularity window: seven times its text, then the hidden message', async () => {
        const program = await openProgram(browser);
        const { page } = program;
        await openByKeyboard(page, PerpendCaption);
        const titles = [];
        for (let use = 0; use < 9; ++use) {
            await focusSettles(page, PerpendCaption, 'Text8');
            await page.keyboard.press('F10');
            await page.keyboard.press('End');
            await page.waitForFunction(() => document.activeElement.textContent === 'Help', { timeout: patience });
            await page.keyboard.press('Enter');
            titles.push((await messageBox(page)).title);
            await dismiss(page);
        }
        assert.deepEqual(titles, [...Array(7).fill('How to use...'), 'Easter egg!', 'Easter egg!']);
        await finish(program);
    });
});

describe('windows', () => {
    test('one instance each: opened again, a window comes to the front as it was', async () => {
        const program = await openProgram(browser);
        const { page } = program;
        await openByKeyboard(page, ParallelCaption);
        await page.keyboard.type('7');
        await (await control(page, SelectCaption, 'Command2')).click();
        await focusSettles(page, ParallelCaption, 'Text1');
        assert.deepEqual(await openWindows(page), [SelectCaption, ParallelCaption]);
        assert.equal(await boxText(page, ParallelCaption, 'Text1'), '7');
        const inFront = await page.evaluate(() => [...document.querySelectorAll('section')]
            .sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex))[0].querySelector('h2').textContent);
        assert.equal(inFront, ParallelCaption);

        // Closed and opened again: its initial texts.
        await (await control(page, ParallelCaption, 'Command4')).click();
        assert.deepEqual(await openWindows(page), [SelectCaption]);
        await (await control(page, SelectCaption, 'Command2')).click();
        await focusSettles(page, ParallelCaption, 'Text1');
        assert.equal(await boxText(page, ParallelCaption, 'Text1'), '4');
        await finish(program);
    });

    test('the program ends with its last window, whichever it is', async () => {
        const program = await openProgram(browser);
        const { page } = program;
        await openByKeyboard(page, PerpendCaption);
        await (await control(page, SelectCaption, 'Command3')).click(); // Close
        assert.deepEqual(await openWindows(page), [PerpendCaption]);
        await page.evaluate(() => document.querySelector('section .close-box').click());
        assert.deepEqual(await openWindows(page), []);
        const notice = await page.evaluate(() => document.activeElement.textContent);
        assert.equal(notice, 'The program has ended. Reload the page to start it again.');
        await finish(program);
    });

    test('on a viewport 360 pixels wide, each window is one column in focus order', async () => {
        const program = await openProgram(browser, { width: 360, height: 800 });
        const { page } = program;
        await openByKeyboard(page, PerpendCaption);
        const layout = await page.evaluate(() => {
            const window = [...document.querySelectorAll('section')].at(-1);
            const tops = (names) => names.map((name) => window.querySelector(`[id$="-${name}"]`)
                .getBoundingClientRect().top);
            return {
                pageWidth: document.documentElement.scrollWidth,
                tops: tops(['Text8', 'Text7', 'Text6', 'Text5', 'Command4', 'Command3', 'Command2', 'Command1',
                    'Text4', 'Text3', 'Text2', 'Text1', 'Text9', 'Text10']),
            };
        });
        assert.ok(layout.pageWidth <= 360, `the page is ${layout.pageWidth} pixels wide`);
        assert.deepEqual(layout.tops, [...layout.tops].sort((a, b) => a - b));
        assert.equal(new Set(layout.tops).size, layout.tops.length);
        await finish(program);
    });
});
