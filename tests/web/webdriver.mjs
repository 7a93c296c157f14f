// WebKitGTK for the page's tests, which Puppeteer cannot drive: Debian's WebKitWebDriver
// and its MiniBrowser on an X server without a screen, spoken to in W3C WebDriver over
// HTTP on this machine. One session shows one page at a time; the few commands the tests
// need are named as Puppeteer names them, so that one scenario drives every engine.

import {execFileSync, spawn} from 'node:child_process';
import {mkdtempSync, rmSync} from 'node:fs';
import {createServer} from 'node:net';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {setTimeout as sleep} from 'node:timers/promises';

// As long as Puppeteer waits by default.
const patience = 30000;
const pollInterval = 50;

// WebDriver's code points for the keys that type no character.
const keyCodes = {Enter: '\uE007', Control: '\uE009', Escape: '\uE00C', ArrowRight: '\uE014', ArrowDown: '\uE015'};
const keyCode = (key) => keyCodes[key] ?? key;

async function freePort() {
    const server = createServer();
    await new Promise((done) => server.listen(0, '127.0.0.1', done));
    const {port} = server.address();
    await new Promise((done) => server.close(done));
    return port;
}

// The X display Xvfb picked, as it writes it on the descriptor it is given.
function displayOf(xvfb) {
    return new Promise((resolve, reject) => {
        let written = '';
        xvfb.stdio[3].on('data', (data) => {
            written += data;
            if (written.endsWith('\n'))
                resolve(`:${written.trim()}`);
        });
        xvfb.once('exit', (code) => reject(new Error(`Xvfb stopped (${code})`)));
    });
}

class WebDriverPage {
    constructor(session) {
        this.session = session;
        // WebDriver over HTTP hears nothing of what the page logs or fetches.
        this.problems = [];
    }

    // The window grown or shrunk by what the page lacks or has over `width` by `height`
    // pixels, the browser's own bars keeping their size. The page learns its new size a
    // little after the window, so the size it gives is taken once it has settled.
    async setViewport({width, height}) {
        const [shownWidth, shownHeight] = await this.evaluate(() => [window.innerWidth, window.innerHeight]);
        if (shownWidth === width && shownHeight === height)
            return;
        const outer = await this.session.command('GET', '/window/rect');
        await this.session.command('POST', '/window/rect', {width: outer.width + width - shownWidth,
                                                           height: outer.height + height - shownHeight});
        await this.waitFor((wanted) => window.innerWidth === wanted[0] && window.innerHeight === wanted[1],
                           [width, height]);
    }

    async goto(url) {
        await this.session.command('POST', '/url', {url});
    }

    async reload() {
        await this.session.command('POST', '/refresh', {});
    }

    async click(selector) {
        const found = await this.session.command('POST', '/element', {using: 'css selector', value: selector});
        await this.session.command('POST', `/element/${Object.values(found)[0]}/click`, {});
    }

    async focus(selector) {
        await this.evaluate((wanted) => document.querySelector(wanted).focus(), selector);
    }

    // A function of the page, with arguments given as JSON, or a script's source as
    // Puppeteer takes it; a promise it returns is awaited.
    async evaluate(fn, ...args) {
        const script = typeof fn === 'string' ? fn : `return (${fn}).apply(null, arguments);`;
        return this.session.command('POST', '/execute/sync', {script, args});
    }

    async waitFor(fn, ...args) {
        const deadline = Date.now() + patience;
        while (!await this.evaluate(fn, ...args)) {
            if (Date.now() > deadline)
                throw new Error(`waited ${patience} ms in vain for ${fn}`);
            await sleep(pollInterval);
        }
    }

    // Typed key by key into what has the focus, a line feed as Enter.
    async type(text) {
        const keys = [...text].map((character) => (character === '\n' ? keyCodes.Enter : character));
        await this.keys(keys.flatMap((value) => [{type: 'keyDown', value}, {type: 'keyUp', value}]));
    }

    async press(key, modifiers = []) {
        const held = modifiers.map(keyCode);
        await this.keys([
            ...held.map((value) => ({type: 'keyDown', value})),
            {type: 'keyDown', value: keyCode(key)}, {type: 'keyUp', value: keyCode(key)},
            ...held.reverse().map((value) => ({type: 'keyUp', value})),
        ]);
    }

    async keys(actions) {
        await this.session.command('POST', '/actions', {actions: [{type: 'key', id: 'keyboard', actions}]});
        await this.session.command('DELETE', '/actions');
    }

    // The session's one window stays, showing nothing.
    async close() {
        await this.goto('about:blank');
    }
}

class WebDriverSession {
    // The folder and the processes the session needs go when it closes.
    constructor(work, viewport) {
        this.work = work;
        this.viewport = viewport;
        this.processes = [];
        this.address = null;
        this.id = null;
    }

    async request(method, path, body) {
        const response = await fetch(`${this.address}${path}`, {
            method,
            headers: {'Content-Type': 'application/json; charset=utf-8'},
            body: body === undefined ? undefined : JSON.stringify(body),
        });
        const {value} = await response.json();
        if (!response.ok)
            throw new Error(`${method} ${path}: ${value.error}: ${value.message}`);
        return value;
    }

    command(method, path, body) {
        return this.request(method, `/session/${this.id}${path}`, body);
    }

    // The driver answers once it listens.
    async start() {
        const deadline = Date.now() + patience;
        for (;;) {
            try {
                const {sessionId} = await this.request('POST', '/session', {capabilities: {}});
                this.id = sessionId;
                return;
            } catch (error) {
                if (error.cause?.code !== 'ECONNREFUSED' || Date.now() > deadline)
                    throw error;
                await sleep(pollInterval);
            }
        }
    }

    async newPage() {
        const page = new WebDriverPage(this);
        await page.setViewport(this.viewport);
        return page;
    }

    async close() {
        try {
            if (this.id)
                await this.request('DELETE', `/session/${this.id}`);
        } finally {
            for (const child of this.processes)
                child.kill();
            rmSync(this.work, {recursive: true, force: true});
        }
    }
}

// The environment of a program that speaks `locale` (such as es-ES) as its system locale,
// compiled into `folder`, so that the machine's own locales do not matter.
export function localeEnvironment(locale, folder) {
    const name = locale.replace('-', '_');
    const glibcLocale = `${name}.UTF-8`;
    execFileSync('localedef', ['-i', name, '-f', 'UTF-8', join(folder, glibcLocale)]);
    return {...process.env, LOCPATH: folder, LC_ALL: glibcLocale};
}

// The browser speaks `locale` (such as es-ES): its language and its number formats. Its
// pages are `viewport` in size.
export async function launchWebKit({locale, viewport}) {
    const session = new WebDriverSession(mkdtempSync(join(tmpdir(), 'distancia-tiempo-webkit-')), viewport);
    try {
        const environment = localeEnvironment(locale, session.work);
        const xvfb = spawn('Xvfb', ['-displayfd', '3', '-nolisten', 'tcp', '-screen', '0', '1280x1024x24'],
                           {stdio: ['ignore', 'ignore', 'ignore', 'pipe']});
        session.processes.push(xvfb);
        const display = await displayOf(xvfb);
        const port = await freePort();
        session.processes.unshift(spawn('WebKitWebDriver', [`--port=${port}`], {
            stdio: 'ignore',
            env: {...environment, DISPLAY: display},
        }));
        session.address = `http://127.0.0.1:${port}`;
        await session.start();
        return session;
    } catch (error) {
        await session.close();
        throw error;
    }
}
