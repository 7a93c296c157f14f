// The three engines the page's core scenarios run in: Debian's Chromium and Firefox ESR
// through Puppeteer (Firefox over WebDriver BiDi), and WebKitGTK through its WebDriver.
// Each is launched speaking a locale, with pages of a size, and its pages answer the same
// few commands.

import {mkdtempSync, rmSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';

import puppeteer from 'puppeteer-core';

import {launchBrowser, watch, watchedPage} from './browser.mjs';
import {launchWebKit, localeEnvironment} from './webdriver.mjs';

// A Puppeteer page with the commands of a WebKitGTK page, and the problems it showed.
class PuppeteerPage {
    // `size(viewport)` sizes the page as its engine can.
    constructor(page, problems, size = (viewport) => page.setViewport(viewport)) {
        this.page = page;
        this.problems = problems;
        this.size = size;
    }

    setViewport(viewport) {
        return this.size(viewport);
    }

    goto(url) {
        return this.page.goto(url, {waitUntil: 'load'});
    }

    reload() {
        return this.page.reload({waitUntil: 'load'});
    }

    click(selector) {
        return this.page.click(selector);
    }

    focus(selector) {
        return this.page.focus(selector);
    }

    evaluate(fn, ...args) {
        return this.page.evaluate(fn, ...args);
    }

    waitFor(fn, ...args) {
        return this.page.waitForFunction(fn, {}, ...args);
    }

    type(text) {
        return this.page.keyboard.type(text);
    }

    async press(key, modifiers = []) {
        for (const modifier of modifiers)
            await this.page.keyboard.down(modifier);
        await this.page.keyboard.press(key);
        for (const modifier of [...modifiers].reverse())
            await this.page.keyboard.up(modifier);
    }

    close() {
        return this.page.close();
    }
}

async function launchChromium({locale, viewport}) {
    const browser = await launchBrowser();
    return {
        async newPage() {
            const {page, problems} = await watchedPage(browser, {...viewport, locale, languages: locale});
            return new PuppeteerPage(page, problems);
        },
        close: () => browser.close(),
    };
}

// The pages' language from the browser's preference, their number formats from the system
// locale it is started in: Debian 12's first Firefox ESR (140) has no locale override in
// WebDriver BiDi.
async function launchFirefox({locale, viewport}) {
    const folder = mkdtempSync(join(tmpdir(), 'distancia-tiempo-firefox-'));
    const browser = await puppeteer.launch({
        browser: 'firefox',
        protocol: 'webDriverBiDi',
        executablePath: process.env.FIREFOX ?? '/usr/bin/firefox-esr',
        headless: true,
        env: localeEnvironment(locale, folder),
        extraPrefsFirefox: {'intl.accept_languages': locale, 'intl.regional_prefs.use_os_locales': true},
    });
    browser.on('disconnected', () => rmSync(folder, {recursive: true, force: true}));
    // The browsing contexts open, by their ids.
    const contexts = async () => (await browser.connection.send('browsingContext.getTree', {maxDepth: 0}))
        .result.contexts.map((context) => context.context);
    return {
        async newPage() {
            const before = await contexts();
            const page = await browser.newPage();
            const problems = watch(page);
            // Sized by WebDriver BiDi's own command: Puppeteer's setViewport also overrides
            // the screen's orientation, which Firefox ESR 140 does not know.
            const context = (await contexts()).find((id) => !before.includes(id));
            const size = (wanted) => browser.connection.send('browsingContext.setViewport', {context, viewport: wanted});
            await size(viewport);
            return new PuppeteerPage(page, problems, size);
        },
        close: () => browser.close(),
    };
}

export const engines = [
    {name: 'Chromium', launch: launchChromium},
    {name: 'Firefox ESR', launch: launchFirefox},
    {name: 'WebKitGTK', launch: launchWebKit},
];
