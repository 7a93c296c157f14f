// The page's figures, each as a ratio against a baseline measured in the same run, the
// two taking turns and their medians compared, so that the ratios hold on a busy machine:
// the site's weight compressed against its budget; navigation to first paint against a
// bare static page with the same thirteen controls (bare.html); "Nuevo Ejemplo" to the
// graph drawn against the drawing calls of the core's last example made straight from
// JavaScript; and the memory of the page (JavaScript heap and WebAssembly memory) after
// 2,000 clicks against after 100.
//
// Usage: node bench/web/page.mjs SITE_DIR

import {cpSync, mkdtempSync, readdirSync, readFileSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';
import {brotliCompressSync, constants} from 'node:zlib';

import {launchBrowser, watchedPage} from '../../tests/web/browser.mjs';
import {serve} from '../../scripts/serve-web.mjs';

const here = dirname(fileURLToPath(import.meta.url));
const site = process.argv[2];
const firstPaintRuns = 31;
const clickRuns = 101;
const clickBatch = 20;
const budgetBytes = 150 * 1024;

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

// Navigation start to first contentful paint, in a fresh context each time (no cache,
// no service worker).
async function firstPaint(browser, url) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    await page.setViewport({width: 590, height: 347});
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
        for (const method of ['clearSurface', 'drawLine', 'plotPoint', 'printAtCurrent', 'setDescription']) {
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
const address = `http://127.0.0.1:${server.address().port}/`;
const browser = await launchBrowser();
try {
    pageWeight();
    await firstFrames(browser, address);
    await clicks(browser, address);
    await memoryAfterClicks(browser, address);
} finally {
    await browser.close();
    server.close();
    rmSync(folder, {recursive: true, force: true});
}
