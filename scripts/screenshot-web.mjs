// Refreshes the README's pictures of the page from the built site in headless Chromium:
// a worksheet's exercise with typed answers marked and the note of a wrong one showing, at
// a desktop's width, on a phone, at 200 % zoom on a 1280 by 800 screen, and in a dark
// high-contrast theme; a step of the worked solution on the graph; and "Mi progreso" open,
// at a desktop's width and on a phone.
//
// Usage: node scripts/screenshot-web.mjs [SITE_DIR]   (after make web)

import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {launchBrowser, paths, watchedPage} from '../tests/web/browser.mjs';
import {keptProgress, progressKey} from '../tests/web/keptProgress.mjs';
import {serve} from './serve-web.mjs';

const docs = join(dirname(fileURLToPath(import.meta.url)), '../docs');
const server = await serve(process.argv[2] ?? paths.site);
const browser = await launchBrowser();
try {
    const forcedColours = [{name: 'forced-colors', value: 'active'}, {name: 'prefers-color-scheme', value: 'dark'}];
    for (const [name, width, height, ratio, media] of [['web-desktop', 1024, 620, 1, []],
                                                       ['web-phone', 390, 844, 2, []],
                                                       ['web-zoom-200', 640, 400, 2, []],
                                                       ['web-forced-colours', 1024, 620, 1, forcedColours]]) {
        const {page} = await watchedPage(browser, {width, height, ratio, locale: 'es-ES'});
        await (await page.createCDPSession()).send('Emulation.setEmulatedMedia', {features: media});
        await page.goto(`http://127.0.0.1:${server.address().port}/?seed=2026&exercise=1`, {waitUntil: 'load'});
        await page.waitForFunction(() => document.getElementById('Text1').value === ' ');
        await page.type('#Text2', 'v1 = 0,25 m/s\nv2 = 0,8\nv3 = -9/4');
        await page.click('#Command2');
        const line = await page.$eval('.answer:has(> #Text2) > .marks > div:nth-child(2)', (row) => row.getBoundingClientRect().toJSON());
        await page.mouse.move(line.x + line.width / 2, line.y + line.height / 2);
        await page.screenshot({path: join(docs, `${name}.png`), fullPage: true});
        await page.close();
    }
    // The worked solution at its fifth step: the second stage's run and rise.
    const {page} = await watchedPage(browser, {width: 1024, height: 620, locale: 'es-ES'});
    await page.goto(`http://127.0.0.1:${server.address().port}/?seed=2026&exercise=1`, {waitUntil: 'load'});
    await page.waitForFunction(() => document.getElementById('Text1').value === ' ');
    await page.click('#Solution');
    for (let n = 1; n < 5; ++n)
        await page.keyboard.press('ArrowRight');
    await page.waitForFunction(() => document.getElementById('SolutionHeading').textContent === 'Paso 5 de 10');
    await page.screenshot({path: join(docs, 'web-solution-step.png'), fullPage: true});
    await page.close();
    // "Mi progreso" of a student who has practised, kept in the browser.
    for (const [name, width, height, ratio] of [['web-progress', 1024, 620, 1], ['web-progress-phone', 390, 844, 2]]) {
        const {page: shown} = await watchedPage(browser, {width, height, ratio, locale: 'es-ES'});
        const address = `http://127.0.0.1:${server.address().port}/?seed=2026&exercise=1`;
        await shown.goto(address, {waitUntil: 'load'});
        await shown.waitForFunction(() => document.documentElement.classList.contains('ready'));
        await shown.evaluate((key, text) => localStorage.setItem(key, text), progressKey, keptProgress);
        await shown.reload({waitUntil: 'load'});
        await shown.waitForFunction(() => document.documentElement.classList.contains('ready'));
        await shown.click('#Progress');
        await shown.evaluate(() => document.activeElement.blur());
        if (name === 'web-progress-phone')
            await shown.$eval('#Progress', (button) => button.scrollIntoView());
        await shown.screenshot({path: join(docs, `${name}.png`), fullPage: name === 'web-progress'});
        await shown.evaluate(() => localStorage.clear());
        await shown.close();
    }
} finally {
    await browser.close();
    server.close();
}
