// Refreshes the README's pictures of the page, at a desktop's width and a phone's, from
// the built site in headless Chromium: a worksheet's exercise with typed answers marked
// and the note of a wrong one showing.
//
// Usage: node scripts/screenshot-web.mjs [SITE_DIR]   (after make web)

import {dirname, join} from 'node:path';
import {fileURLToPath} from 'node:url';

import {launchBrowser, paths, watchedPage} from '../tests/web/browser.mjs';
import {serve} from './serve-web.mjs';

const docs = join(dirname(fileURLToPath(import.meta.url)), '../docs');
const server = await serve(process.argv[2] ?? paths.site);
const browser = await launchBrowser();
try {
    for (const [name, width, height, ratio] of [['web-desktop', 1024, 620, 1], ['web-phone', 390, 844, 2]]) {
        const {page} = await watchedPage(browser, {width, height, ratio, locale: 'es-ES'});
        await page.goto(`http://127.0.0.1:${server.address().port}/?seed=2026&exercise=1`, {waitUntil: 'load'});
        await page.waitForFunction(() => document.getElementById('Text1').value === ' ');
        await page.type('#Text2', 'v1 = 0,25 m/s\nv2 = 0,8\nv3 = -9/4');
        await page.click('#Command2');
        const line = await page.$eval('.answer:has(> #Text2) > .marks > div:nth-child(2)', (row) => row.getBoundingClientRect().toJSON());
        await page.mouse.move(line.x + line.width / 2, line.y + line.height / 2);
        await page.screenshot({path: join(docs, `${name}.png`), fullPage: true});
        await page.close();
    }
} finally {
    await browser.close();
    server.close();
}
