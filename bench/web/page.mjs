// The page's figures, each as a ratio against a baseline measured in the same run, the
// two taking turns and their medians compared, so that the ratios hold on a busy machine:
// the site's weight compressed against its budget; what a first visit costs the server
// until the page is kept for offline use, against every file of the site sent once;
// navigation to first paint against a bare static page with the same thirteen controls
// (bare.html); on a school's slow network, navigation to the graph drawn by a click on
// "Nuevo Ejemplo" made as soon as the button shows, against the bare page's first paint
// there; "Nuevo Ejemplo" to the graph drawn against the drawing calls of the core's last
// example made straight from JavaScript; and the memory of the page (JavaScript heap and
// WebAssembly memory) after 2,000 clicks against after 100.
//
// Usage: node bench/web/page.mjs SITE_DIR

import {cpSync, mkdtempSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import {get} from 'node:http';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {brotliCompressSync, constants} from 'node:zlib';

import {launchBrowser, PredefinedNetworkConditions, watchedPage} from '../../tests/web/browser.mjs';
import {serve} from '../../scripts/serve-web.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.argv[2];
const firstPaintRuns = 31;
const clickRuns = 101;
const clickBatch = 20;
const budgetBytes = 150 * 1024;
const slowRuns = 7;
// The longest a page may take on the slow network before the run counts as failed.
const slowTimeoutMs = 60000;

function median(values) {
    const sorted = [...values].sort((a, b) => a - b);
    return sorted[Math.floor(sorted.length / 2)];
}

function report(what, ratio, goal, detail = '') {
    console.log(`${what.padEnd(64)} ${ratio.toFixed(3).padStart(6)}x  (goal ${goal})${detail ? `  ${detail}` : ''}`);
}

function pageWeight() {
    let total = 0;
    for (const name of readdirSync(site)) {
        const bytes = readFileSync(join(site, name));
        total += brotliCompressSync(bytes, {params: {[constants.BROTLI_PARAM_QUALITY]: 11}}).length;
    }
    report('site, every file brotli-compressed / 150 KB', total / budgetBytes, '<= 1.0',
           `${(total / 1024).toFixed(1)} KB`);
}

// What the server has sent so far, headers included, as it sent it.
function countSent(server) {
    const sockets = new Set();
    server.on('connection', (socket) => sockets.add(socket));
    return () => [...sockets].reduce((sum, socket) => sum + socket.bytesWritten, 0);
}

function fetchOnce(url) {
    return new Promise((done, failed) => get(url, {headers: {'Accept-Encoding': 'gzip'}}, (response) => {
        response.resume().on('end', done);
    }).on('error', failed));
}

// A page of a context of its own (no cache, no service worker), in Spanish, at the
// window's size; on a school's slow network if asked: Chromium's slow 3G (2 s before each
// request's first byte, 50 KB/s each way), on a processor four times slower.
async function freshPage(browser, {slow = false} = {}) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width: 590, height: 347});
    const session = await page.createCDPSession();
    await session.send('Emulation.setUserAgentOverride',
                       {userAgent: await browser.userAgent(), acceptLanguage: 'es-ES,es'});
    if (slow) {
        await page.emulateNetworkConditions(PredefinedNetworkConditions['Slow 3G']);
        await page.emulateCPUThrottling(4);
    }
    return {context, page};
}

// A first visit until the service worker has installed, against the least that leaves
// the page working offline: every file of the site sent once (the page itself as ./),
// both counted at the server.
async function firstVisit(browser, address, sent) {
    const {context, page} = await freshPage(browser);
    let start = sent();
    await page.goto(`${address}site/`, {waitUntil: 'load'});
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    const visit = sent() - start;
    await context.close();

    start = sent();
    for (const name of readdirSync(site))
        await fetchOnce(`${address}site/${name === 'index.html' ? '' : name}`);
    const once = sent() - start;
    report('first visit until kept offline, over the wire / every file once', visit / once, '<= 1.0',
           `${(visit / 1024).toFixed(1)} KB against ${(once / 1024).toFixed(1)} KB`);
}

// Navigation start to first contentful paint.
async function firstPaint(browser, url, options) {
    const {context, page} = await freshPage(browser, options);
    await page.goto(url, {waitUntil: 'load'});
    const paint = await page.evaluate(() => new Promise((done) => {
        const found = () => performance.getEntriesByName('first-contentful-paint')[0];
        if (found())
            done(found().startTime);
        else
            new PerformanceObserver(() => found() && done(found().startTime)).observe({type: 'paint', buffered: true});
    }));
    await context.close();
    return paint;
}

async function firstFrames(browser, address) {
    const page = [];
    const bare = [];
    for (let run = 0; run < firstPaintRuns; ++run) {
        page.push(await firstPaint(browser, `${address}site/`));
        bare.push(await firstPaint(browser, `${address}bare.html`));
    }
    report('first paint, the page / a bare page with the 13 controls', median(page) / median(bare), '<= 1.2',
           `${median(page).toFixed(1)} ms against ${median(bare).toFixed(1)} ms`);
}

// Navigation start to the graph drawn by a click on "Nuevo Ejemplo" made as soon as the
// button has been painted, in a fresh context on the slow network.
async function workingButton(browser, url) {
    const {context, page} = await freshPage(browser, {slow: true});
    await page.evaluateOnNewDocument((timeout) => {
        const afterPaint = (then) => requestAnimationFrame(() => setTimeout(then, 0));
        const button = () => performance.getEntriesByName('first-contentful-paint').length > 0
            && document.getElementById('Command1');
        const drawn = () => document.getElementById('Picture1').getAttribute('aria-label').startsWith('Tramo')
            && document.getElementById('Text1').value === ' ';
        window.graphDrawn = new Promise((done, failed) => {
            const untilDrawn = () => (drawn() ? done(performance.now()) : afterPaint(untilDrawn));
            const clickWhenPainted = () => {
                const painted = button();
                if (!painted)
                    return afterPaint(clickWhenPainted);
                painted.click();
                return untilDrawn();
            };
            clickWhenPainted();
            setTimeout(() => failed(new Error(
                `a click on "Nuevo Ejemplo" made once it showed drew no graph in ${timeout / 1000} s`)), timeout);
        });
    }, slowTimeoutMs);
    await page.goto(url, {waitUntil: 'domcontentloaded', timeout: slowTimeoutMs});
    const drawn = await page.evaluate(() => window.graphDrawn);
    await context.close();
    return drawn;
}

// The page cannot work before two round trips, its own and then its files' side by side,
// and some 80 KB at 50 KB/s: about 2.6 times the bare page's one round trip; the goal
// leaves the rest for the processor.
async function slowNetwork(browser, address) {
    const page = [];
    const bare = [];
    for (let run = 0; run < slowRuns; ++run) {
        page.push(await workingButton(browser, `${address}site/`));
        bare.push(await firstPaint(browser, `${address}bare.html`, {slow: true}));
    }
    report('slow 3G, CPU 4x slower: a click\'s graph drawn / a bare page painted', median(page) / median(bare), '<= 3.0',
           `${(median(page) / 1000).toFixed(2)} s against ${(median(bare) / 1000).toFixed(2)} s`);
}

async function clicks(browser, address) {
    const {page} = await watchedPage(browser, {locale: 'es-ES'});
    await page.goto(`${address}site/`, {waitUntil: 'load'});
    await page.click('#Command1');
    await page.waitForFunction(() => document.getElementById('Text1').value === ' ');
    const [painted, work] = await page.evaluate(async (runs, batch) => {
        const {CanvasSurface} = await import('./canvasSurface.js');
        const canvas = document.getElementById('Picture1');
        const surface = new CanvasSurface(canvas);
        const button = document.getElementById('Command1');
        const boxes = ['Text1', 'Text2', 'Text3'].map((id) => document.getElementById(id));
        // The calls the core made on its last click, to be made again from JavaScript.
        let calls = [];
        for (const method of ['clearSurface', 'drawLine', 'moveTo', 'plotPoint', 'printAtCurrent', 'setDescription']) {
            const draw = CanvasSurface.prototype[method];
            CanvasSurface.prototype[method] = function (...args) {
                if (this !== surface)
                    calls.push([method, args]);
                return draw.apply(this, args);
            };
        }
        button.addEventListener('click', () => { calls = []; }, {capture: true});
        // The same click on a button of its own, drawing straight from JavaScript.
        const baseline = document.createElement('button');
        baseline.addEventListener('click', () => {
            for (const box of boxes)
                box.value = ' ';
            for (const [method, args] of calls)
                surface[method](...args);
        });
        // After the next frame has been painted.
        const painted = () => new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
        // Reading one pixel back waits for the drawing to be done on the canvas.
        const flushed = () => canvas.getContext('2d').getImageData(0, 0, 1, 1);
        const times = {painted: [[], []], work: [[], []]};
        for (let run = 0; run < runs; ++run) {
            for (const [index, target] of [button, baseline].entries()) {
                let start = performance.now();
                target.click();
                await painted();
                times.painted[index].push(performance.now() - start);

                // The browser's clock counts in steps of 0.1 ms, so the work alone is
                // timed over a batch.
                start = performance.now();
                for (let i = 0; i < batch; ++i) {
                    target.click();
                    await null;
                    flushed();
                }
                times.work[index].push((performance.now() - start) / batch);
                await painted();
            }
        }
        return [times.painted, times.work];
    }, clickRuns, clickBatch);
    report('"Nuevo Ejemplo" to graph painted / the same calls from JavaScript', median(painted[0]) / median(painted[1]), '<= 1.2',
           `${median(painted[0]).toFixed(1)} ms against ${median(painted[1]).toFixed(1)} ms`);
    report('the same, the work alone (click to canvas drawn)', median(work[0]) / median(work[1]), 'reported',
           `${(median(work[0]) * 1000).toFixed(0)} µs against ${(median(work[1]) * 1000).toFixed(0)} µs`);
    await page.close();
}

// The JavaScript heap after a collection, plus the WebAssembly memory, which the core
// can only grow.
async function memoryAfterClicks(browser, address) {
    const {page} = await watchedPage(browser, {locale: 'es-ES'});
    await page.evaluateOnNewDocument(() => {
        const keep = (result) => {
            window.coreMemory = Object.values((result.instance ?? result).exports)
                .find((value) => value instanceof WebAssembly.Memory);
            return result;
        };
        const streaming = WebAssembly.instantiateStreaming;
        WebAssembly.instantiateStreaming = (...args) => streaming(...args).then(keep);
        const plain = WebAssembly.instantiate;
        WebAssembly.instantiate = (...args) => plain(...args).then(keep);
    });
    await page.goto(`${address}site/`, {waitUntil: 'load'});
    await page.click('#Command1');
    await page.waitForFunction(() => document.getElementById('Text1').value === ' ');
    const session = await page.createCDPSession();
    const clickTimes = (count) => page.evaluate(async (n) => {
        for (let i = 0; i < n; ++i) {
            document.getElementById('Command1').click();
            document.getElementById('Command2').click();
            await null;
        }
    }, count);
    const memory = async () => {
        await session.send('HeapProfiler.collectGarbage');
        const {usedSize} = await session.send('Runtime.getHeapUsage');
        return usedSize + await page.evaluate(() => window.coreMemory.buffer.byteLength);
    };
    await clickTimes(100);
    const early = await memory();
    await clickTimes(1900);
    const late = await memory();
    report('memory after 2,000 clicks / after 100 (JS heap + wasm)', late / early, '<= 1.1',
           `${(late / 1048576).toFixed(2)} MB against ${(early / 1048576).toFixed(2)} MB`);
    await page.close();
}

const folder = mkdtempSync(join(tmpdir(), 'distancia-tiempo-bench-'));
cpSync(site, join(folder, 'site'), {recursive: true});
cpSync(join(here, 'bare.html'), join(folder, 'bare.html'));
const server = await serve(folder);
const sent = countSent(server);
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchBrowser();
try {
    pageWeight();
    await firstVisit(browser, address, sent);
    await firstFrames(browser, address);
    await slowNetwork(browser, address);
    await clicks(browser, address);
    await memoryAfterClicks(browser, address);
} finally {
    await browser.close();
    server.close();
    rmSync(folder, {recursive: true, force: true});
}
