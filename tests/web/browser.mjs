// Debian's Chromium, headless, for the page's tests and benchmarks, with what a test
// must watch on every page: console errors and warnings, uncaught errors, and requests
// that fail or leave the page's own files.

import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {dirname, join, resolve} from 'node:path';
import {fileURLToPath} from 'node:url';
import puppeteer from 'puppeteer-core';

// The network profiles of Chromium's DevTools, for the benchmarks.
export {PredefinedNetworkConditions} from 'puppeteer-core';

const root = resolve(dirname(fileURLToPath(import.meta.url)), '../..');
export const paths = {
    site: resolve(root, process.env.WEB_SITE ?? 'build-web/site'),
    onePage: resolve(root, process.env.WEB_ONE_PAGE ?? 'build-web/distancia-tiempo.html'),
    transcript: resolve(root, process.env.NATIVE_TRANSCRIPT ?? 'build/tests/web/core_transcript'),
    server: join(root, 'scripts/serve-web.mjs'),
};

export async function launchBrowser() {
    const profile = mkdtempSync(join(tmpdir(), 'distancia-tiempo-chromium-'));
    const browser = await puppeteer.launch({
        executablePath: process.env.CHROMIUM ?? '/usr/bin/chromium',
        headless: true,
        userDataDir: profile,
        // As root, and in a container whose /dev/shm is small.
        args: ['--no-sandbox', '--disable-dev-shm-usage', '--disable-gpu', '--no-first-run',
               '--disable-background-networking', '--disable-component-update', '--disable-sync',
               '--lang=es-ES'],
    });
    const close = browser.close.bind(browser);
    browser.close = async () => {
        await close();
        rmSync(profile, {recursive: true, force: true});
    };
    return browser;
}

// The problems a page shows from now on, as they come: console errors and warnings,
// uncaught errors, failed requests, and requests for anything but the page's own files.
export function watch(page) {
    const problems = [];
    page.on('console', (message) => {
        if (['error', 'warn', 'warning', 'assert'].includes(message.type()))
            problems.push(`console ${message.type()}: ${message.text()}`);
    });
    page.on('pageerror', (error) => problems.push(`page error: ${error.message}`));
    // A request the browser dropped because the page went on (a test reloading it, or
    // closing it, while a module was still coming) is no fault of the page's.
    page.on('requestfailed', (request) => {
        const reason = request.failure()?.errorText ?? '';
        if (reason !== 'net::ERR_ABORTED')
            problems.push(`failed: ${request.url()} ${reason}`.trim());
    });
    page.on('request', (request) => {
        const url = new URL(request.url());
        if (!['127.0.0.1', ''].includes(url.hostname) && url.protocol !== 'data:')
            problems.push(`request elsewhere: ${request.url()}`);
    });
    return problems;
}

// A new page that records its problems. The browser's preferred languages
// (navigator.languages, as an Accept-Language list) are Spanish unless given; `locale`,
// the language of its number formats, is separate. It opens as the window at twice its size,
// in the browser's context given (a fresh one for a first visit).
export async function watchedPage(browser, {width = 1180, height = 694, ratio = 1, locale,
                                            languages = 'es-ES,es', context = browser} = {}) {
    const page = await context.newPage();
    const problems = watch(page);
    await page.setViewport({width, height, deviceScaleFactor: ratio});
    const session = await page.createCDPSession();
    await session.send('Emulation.setUserAgentOverride',
                       {userAgent: await browser.userAgent(), acceptLanguage: languages});
    if (locale)
        await session.send('Emulation.setLocaleOverride', {locale});
    return {page, problems};
}

// Resolves once the core has answered a click: a new example shows in the boxes.
export async function newExample(page) {
    await page.click('#Command1');
    await page.waitForFunction(() => document.getElementById('Text1').value === ' '
        && document.getElementById('Picture1').getAttribute('aria-label').startsWith('Tramo'));
}
