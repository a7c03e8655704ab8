// Copyright (c) 2026 The Slopometer developers
// SPDX-License-Identifier: MIT

// The program as a folder on a web server: the page asks for its own style
// sheet and script and for nothing else, ever, and its policy refuses any
// connection, even to its own server.

import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { createServer } from 'node:http';
import { readFile } from 'node:fs/promises';
import path from 'node:path';
import {
    dismiss, finish, fromBar, launch, messageBox, openByKeyboard, openProgram, PerpendCaption,
} from './page.mjs';

const folder = process.env.SLOPOMETER_FOLDER
    ?? path.resolve(path.dirname(new URL(import.meta.url).pathname), '../../build/web/folder');
const types = { '.html': 'text/html', '.css': 'text/css', '.js': 'text/javascript' };
const ownFiles = ['slopometer.css', 'slopometer.js'];

// A plain static server of the folder, as a teacher's would be, which
// notes every address asked of it.
const asked = [];
const server = createServer(async (request, response) => {
    asked.push(request.url);
    const name = path.basename(new URL(request.url, 'http://server').pathname);
    try {
        const body = await readFile(path.join(folder, name));
        response.writeHead(200, { 'Content-Type': types[path.extname(name)] ?? 'application/octet-stream' });
        response.end(body);
    } catch {
        response.writeHead(404).end();
    }
});

let browser;
let address;
before(async () => {
    await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
    address = `http://127.0.0.1:${server.address().port}/slopometer.html`;
    browser = await launch();
});
after(async () => {
    await browser?.close();
    server.close();
});

test('the folder: its own two files and nothing else, for a verdict and a help box', async () => {
    const program = await openProgram(browser, { address, ownFiles });
    const { page } = program;
    await openByKeyboard(page, PerpendCaption);
    await page.keyboard.press('Enter');
    assert.equal((await messageBox(page)).prompt, 'The given (defined) lines are perpendicular!');
    await dismiss(page);
    await fromBar(page, 'Help');
    await dismiss(page);
    assert.deepEqual([...new Set(asked)].sort(), ['/slopometer.css', '/slopometer.html', '/slopometer.js']);
    await finish(program);
});

test('the folder\'s policy refuses a connection, even to its own server', async () => {
    const program = await openProgram(browser, { address, ownFiles });
    const refused = await program.page.evaluate(() => fetch('slopometer.css').then(() => false, () => true));
    assert.equal(refused, true, 'a fetch of the page\'s own style sheet went through');
    await program.page.close();
    // The browser reports the refusal, this test's own, on the console.
    assert.deepEqual(program.problems.filter((problem) => !/Content.Security.Policy|connect-src/.test(problem)), []);
});
