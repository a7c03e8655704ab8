// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// The keys as a student presses them: Enter and Esc wherever the focus is,
// the menu bar's keys, and F6 between windows.

import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import {
    boxText, dismiss, finish, focused, focusSettles, fromBar, HelpPrompt, initialTexts, launch, menuFocus, messageBox,
    NotVerdict, openByKeyboard, openProgram, openWindows, ParallelCaption, PerpendCaption, pressWith,
    relationWindows, SelectCaption, tabTo, texts, typeInto, patience,
} from './page.mjs';

let browser;
before(async () => { browser = await launch(); });
after(async () => { await browser?.close(); });

describe('keys', () => {
    // With Text1 changed to 5, the key pressed with the focus on a control;
    // what happens, by the window's design.
    const cases = [
        { focus: 'Text5', key: 'Enter', then: 'a verdict' },
        { focus: 'Text10', key: 'Enter', then: 'a verdict' },
        { focus: 'Command1', key: 'Enter', then: 'a verdict' },
        { focus: 'Command3', key: 'Enter', then: 'the default values' },
        { focus: 'Command4', key: 'Enter', then: 'closed' },
        { focus: 'Text5', key: 'Escape', then: 'nothing' },
        { focus: 'Command2', key: 'Escape', then: 'nothing' },
    ];
    for (const caption of relationWindows) {
        for (const c of cases) {
            test(`${caption}: ${c.key} on ${c.focus} gives ${c.then}`, async () => {
                const program = await openProgram(browser);
                const { page } = program;
                await openByKeyboard(page, caption);
                await typeInto(page, caption, 'Text1', '5');
                await tabTo(page, caption, 'Text1', c.focus);
                await page.keyboard.press(c.key);
                if (c.then === 'a verdict') {
                    assert.equal((await messageBox(page)).title, NotVerdict[caption]);
                    await dismiss(page);
                    await focusSettles(page, caption, c.focus);
                } else if (c.then === 'the default values') {
                    await page.waitForFunction(() => [...document.querySelectorAll('[id$="-Text1"]')]
                        .some((box) => box.value === '4'), { timeout: patience });
                    assert.deepEqual(await texts(page, caption), initialTexts[caption]);
                } else if (c.then === 'closed') {
                    assert.deepEqual(await openWindows(page), [SelectCaption]);
                } else {
                    assert.equal(await boxText(page, caption, 'Text1'), '5');
                    assert.deepEqual(await openWindows(page), [SelectCaption, caption]);
                    assert.deepEqual((await focused(page)).control, c.focus);
                }
                if (c.then !== 'closed')
                    assert.equal(await page.$('dialog'), null);
                await finish(program);
            });
        }
    }

    test('the menu bar: F10 and Alt+M, Left and Right wrapping, Space opens, Esc twice back where the focus was',
        async () => {
            const program = await openProgram(browser);
            const { page } = program;
            await openByKeyboard(page, ParallelCaption);
            await tabTo(page, ParallelCaption, 'Text1', 'Text3');
            for (const enter of [() => page.keyboard.press('F10'), () => pressWith(page, 'Alt', 'KeyM')]) {
                await enter();
                assert.equal(await menuFocus(page), 'Action');
                await page.keyboard.press('ArrowLeft');
                assert.equal(await menuFocus(page), 'Help');
                await page.keyboard.press('ArrowRight');
                assert.equal(await menuFocus(page), 'Action');
                await page.keyboard.press(' ');
                await page.waitForFunction(() => document.activeElement.textContent === 'Calculate', { timeout: patience });
                await page.keyboard.press('ArrowUp');
                assert.equal(await menuFocus(page), 'Close');
                await page.keyboard.press('Escape');
                assert.equal(await menuFocus(page), 'Action');
                await page.keyboard.press('Escape');
                await focusSettles(page, ParallelCaption, 'Text3');
            }
            // Help on the bar runs at once, and the focus comes back to the box.
            await fromBar(page, 'Help');
            assert.deepEqual(await messageBox(page), { title: 'How to use...', prompt: HelpPrompt[ParallelCaption],
                icon: 'Information', modal: true });
            await dismiss(page);
            await focusSettles(page, ParallelCaption, 'Text3');
            await finish(program);
        });

    test('F6 and Shift+F6 go round the open windows, each in front with its focus as it was', async () => {
        const program = await openProgram(browser);
        const { page } = program;
        await openByKeyboard(page, PerpendCaption);
        await page.keyboard.press('F6');
        await focusSettles(page, SelectCaption, 'Command1');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Enter');
        await focusSettles(page, ParallelCaption, 'Text1');
        await tabTo(page, ParallelCaption, 'Text1', 'Text2');
        const inFront = () => page.evaluate(() => [...document.querySelectorAll('section')]
            .sort((a, b) => Number(b.style.zIndex) - Number(a.style.zIndex))[0].querySelector('h2').textContent);
        // In the order they opened: selection, perpendicularity, parallel.
        const steps = [
            ['F6', SelectCaption, 'Command2'], ['F6', PerpendCaption, 'Text8'], ['F6', ParallelCaption, 'Text2'],
            ['Shift+F6', PerpendCaption, 'Text8'], ['Shift+F6', SelectCaption, 'Command2'],
            ['Shift+F6', ParallelCaption, 'Text2'],
        ];
        for (const [key, caption, name] of steps) {
            if (key === 'F6')
                await page.keyboard.press('F6');
            else
                await pressWith(page, 'Shift', 'F6');
            await focusSettles(page, caption, name);
            assert.equal(await inFront(), caption);
        }
        // From within the menu bar, too, leaving it closed.
        await page.keyboard.press('F10');
        await page.keyboard.press('ArrowDown');
        await page.waitForFunction(() => document.activeElement.textContent === 'Calculate', { timeout: patience });
        await page.keyboard.press('F6');
        await focusSettles(page, SelectCaption, 'Command2');
        assert.equal(await page.$('[role=menu]:not([hidden])'), null);
        assert.match(await page.$eval('.page-note', (note) => note.textContent), /F6 and Shift\+F6/);
        await finish(program);
    });
});

