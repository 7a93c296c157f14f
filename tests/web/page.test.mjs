// The page in headless Chromium, served with the strict Content-Security-Policy: its
// layout, both buttons, typed answers with their marks, notes and undo, 5 MB pasted, the
// worksheet's link, its languages, offline use, the one-file page from disk, and on every
// page no console error or warning and no request beyond the page's own files.

import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {createServer} from 'node:http';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, it} from 'node:test';
import {fileURLToPath, pathToFileURL} from 'node:url';
import {PredefinedNetworkConditions} from 'puppeteer-core';

import {contentSecurityPolicy, serve} from '../../scripts/serve-web.mjs';
import {chosenLanguage} from '../../web/languageChoice.js';
import {solutionTexts, withoutAccessKey} from '../../web/translatable.js';
import {accessibilityViolations} from './axe.mjs';
import {launchBrowser, newExample, paths, watch, watchedPage} from './browser.mjs';
import {nativeExamples} from './examples.mjs';
import {keptProgress, progressKey} from './keptProgress.mjs';

const focusOrder = ['Picture1', 'Command1', 'Text1', 'Command2', 'Text2', 'Text3'];

// A CSS colour's red, green and blue, and WCAG's contrast between two such.
const channels = (css) => css.match(/\d+/g).slice(0, 3).map(Number);
function contrast(a, b) {
    const luminance = (rgb) => rgb.map((channel) => {
        const c = channel / 255;
        return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    }).reduce((sum, c, n) => sum + c * [0.2126, 0.7152, 0.0722][n], 0);
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
}

const catalogue = (code) =>
    (code === 'es' ? {} : JSON.parse(readFileSync(join(paths.site, `${code}.json`), 'utf8')));
// What the page shows for a msgid in a language, its placeholders as given.
const inLanguage = (code, msgid) => catalogue(code)[msgid] ?? msgid;

const boxes = (page) => page.evaluate(() => ['Text1', 'Text2', 'Text3'].map((id) => document.getElementById(id).value));
const description = (page) => page.$eval('#Picture1', (canvas) => canvas.getAttribute('aria-label'));
const frame = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));
const area = (page, selector) =>
    page.$eval(selector, (element) => element.getBoundingClientRect().toJSON());
const centre = async (page, selector) => {
    const box = await area(page, selector);
    return [box.x + box.width / 2, box.y + box.height / 2];
};
const shownNote = (page) => page.$eval('#note', (note) => (note.hidden ? null : note.textContent));
// Until the page has heard of the caret's last move, which it does in a task of its own.
const settled = (page) => page.evaluate(() => new Promise((done) => setTimeout(done, 0)));
const marks = (page, selector) => page.$$eval(selector, (all) => all.length);
// The lines of an answer box's layer of marks.
const markRows = (box) => `.answer:has(> #${box}) > .marks > div`;
// Until the core has shown the example a link asks for.
const linkedExample = (page) => page.waitForFunction(
    () => document.getElementById('Picture1').getAttribute('aria-label').startsWith('Tramo'));
// Until the core has made its first example, the boxes blanked.
const firstExample = (page) =>
    page.waitForFunction(() => document.getElementById('Text1').value === ' ');

// On the worksheet's exercise 17/2, once shown: the velocities typed over, the second
// wrong (9,99), and "Calcula" pressed.
async function markedVelocitiesOneWrong(page) {
    const velocities = examples.get('17/2/,').answers[1].split('\n');
    await firstExample(page);
    await page.click('#Text2', {clickCount: 3});
    await page.keyboard.press('Backspace');
    await page.type('#Text2', `${velocities[0]}\nveloc 2 = 9,99\n${velocities[2]}`);
    await page.click('#Command2');
}

let browser;
let server;
let site;
let examples;
const pages = [];
// The window's design as the page has it from the core, and the page's texts by the
// element that shows them.
let design;
let pageTexts;

async function open(query = '', options = {}) {
    const opened = await watchedPage(browser, {locale: 'es-ES', ...options});
    pages.push(opened);
    // The graph's pixels, copied out to a canvas made for reading back, on every page it opens.
    await opened.page.evaluateOnNewDocument(() => {
        window.readBack = (canvas) => {
            const copy = document.createElement('canvas');
            copy.width = canvas.width;
            copy.height = canvas.height;
            const context = copy.getContext('2d', {willReadFrequently: true});
            context.drawImage(canvas, 0, 0);
            return context;
        };
    });
    await opened.page.goto(`${site}${query}`, {waitUntil: 'load'});
    return opened;
}

before(async () => {
    examples = nativeExamples();
    server = await serve(paths.site);
    site = `http://127.0.0.1:${server.address().port}/`;
    browser = await launchBrowser();
    const {page} = await open();
    ({design, pageTexts} = await page.evaluate(async () => ({
        design: (await import('./windowDesign.js')).windowDesign,
        pageTexts: (await import('./languages.js')).pageTexts,
    })));
});

after(async () => {
    await browser?.close();
    server?.close();
});

describe('the window', () => {
    // The viewport's room beyond the window's at each scale, across and down: from one
    // and a half times its size, the smallest the window is shown at.
    for (const [scale, roomX, roomY] of [[1.5, 0, 0], [2, 0, 0], [3, 630, 359]]) {
        it(`puts the controls at their places, ${scale} times the size`, async () => {
            const pixels = (twips) => twips / design.twipsPerPixel * scale;
            const [width, height] = [pixels(design.clientWidth) + roomX, pixels(design.clientHeight) + roomY];
            const {page} = await open('', {width: Math.ceil(width), height: Math.ceil(height)});
            const offset = (Math.ceil(width) - pixels(design.clientWidth)) / 2;
            for (const {name, kind, left, top, width: w, height: h} of design.controls) {
                // An answer box's place is its frame's, around the text.
                const box = await page.$eval(`#${name}`, (element, framed) =>
                    (framed ? element.parentElement : element).getBoundingClientRect().toJSON(),
                                             kind === 'answerBox');
                const expected = {x: offset + pixels(left), y: pixels(top), width: pixels(w), height: pixels(h)};
                for (const key of Object.keys(expected)) {
                    // To Chromium's unit of layout, a 64th of a pixel.
                    assert.ok(Math.abs(box[key] - expected[key]) <= 1 / 64,
                              `${name} ${key}: ${box[key]} against ${expected[key]}`);
                }
            }
        });
    }

    it('stacks the controls where the window cannot be shown at one and a half times its size', async () => {
        const [width, height] = [design.clientWidth, design.clientHeight].map((twips) =>
            Math.ceil(twips / design.twipsPerPixel * 1.5));
        for (const [viewportWidth, viewportHeight, position] of [[width, height, 'absolute'],
                                                                 [width - 1, height, 'relative'],
                                                                 [width, height - 1, 'relative']]) {
            const {page} = await open('', {width: viewportWidth, height: viewportHeight});
            assert.equal(await page.$eval('#Command1', (button) => getComputedStyle(button).position),
                         position, `${viewportWidth} by ${viewportHeight}`);
        }
    });

    it('stacks the controls in one column on a phone, the answers before "Calcula", and Tab goes as they read', async () => {
        const {page} = await open('', {width: 360, height: 740, ratio: 3});
        const order = ['Label1', 'Label6', 'Picture1', 'Command1', 'Label2', 'Text2', 'Label4', 'Text3',
                       'Label5', 'Text1', 'Command2', 'Label7', 'Label3'];
        const tops = await page.evaluate((ids) => ids.map((id) => {
            const box = document.getElementById(id).getBoundingClientRect();
            return {id, top: box.top, bottom: box.bottom, right: box.right,
                    font: parseFloat(getComputedStyle(document.getElementById(id)).fontSize)};
        }), order);
        for (let i = 1; i < tops.length; ++i)
            assert.ok(tops[i].top > tops[i - 1].top, `${tops[i].id} under ${tops[i - 1].id}`);
        for (const control of tops) {
            assert.ok(control.right <= 360, `${control.id} within the screen`);
            assert.ok(control.bottom - control.top >= control.font, `${control.id} high enough for a line`);
            assert.ok(control.font >= 16, `${control.id} text readable`);
        }
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Picture1');
        for (const id of ['Command1', 'Text2', 'Text3', 'Text1', 'Command2']) {
            await page.keyboard.press('Tab');
            assert.equal(await page.evaluate(() => document.activeElement.id), id);
        }
        await page.touchscreen.tap(...await centre(page, '#Command1'));
        await firstExample(page);
    });

    it('changes layout under the student\'s typing without taking the focus or the caret away', async () => {
        const {page} = await open('', {width: 1280, height: 800});
        await page.type('#Text1', 'recorrido 25');
        await page.evaluate(() => document.getElementById('Text1').setSelectionRange(3, 5));
        for (const [width, height] of [[360, 740], [1280, 800]]) {
            await page.setViewport({width, height});
            await frame(page);
            await frame(page);
            assert.deepEqual(await page.evaluate(() => {
                const box = document.activeElement;
                return [box.id, box.selectionStart, box.selectionEnd];
            }), ['Text1', 3, 5], `${width} pixels wide`);
        }
        await page.keyboard.type('X');
        assert.equal((await boxes(page))[0], 'recXrido 25');
    });

    it('shows the window\'s title, captions and texts as the desktop has them, spaces, colours and all', async () => {
        const {page} = await open();
        assert.equal(await page.title(), design.title);
        const written = design.controls.filter((control) => ['button', 'label'].includes(control.kind));
        assert.equal(written.length, 9);
        const grey = channels(await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor));
        for (const {name, text, textColour} of written) {
            const shown = await page.$eval(`#${name}`, (element) =>
                ({text: element.innerText, colour: getComputedStyle(element).color}));
            assert.equal(shown.text, text, name);
            if (!textColour) {
                assert.equal(shown.colour, 'rgb(0, 0, 0)', name);
                continue;
            }
            // The window's own colour where it reads on the grey, else its nearest darker shade that does.
            const [own, colour] = [textColour, shown.colour].map(channels);
            const lighter = colour.map((channel, n) => Math.min(own[n], channel + (own[n] ? 1 : 0)));
            assert.ok(contrast(colour, grey) >= 4.5, `${name}: ${shown.colour}`);
            assert.ok(colour.every((channel, n) => channel <= own[n] && (own[n] > 0 || channel === 0)), shown.colour);
            assert.ok(String(lighter) === String(colour) || contrast(lighter, grey) < 4.5, `${name}: ${shown.colour} not the nearest`);
        }
    });

    it('opens with the graph focused, the boxes empty, and moves the focus in the desktop order', async () => {
        const {page} = await open();
        assert.deepEqual(await boxes(page), ['', '', '']);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Picture1');
        for (const id of focusOrder.slice(1)) {
            await page.keyboard.press('Tab');
            assert.equal(await page.evaluate(() => document.activeElement.id), id);
        }
    });

    it('names the controls as the desktop does for screen readers, the graph by its description', async () => {
        const {page} = await open('?seed=2026&exercise=1');
        const nodes = async () => {
            const found = [];
            const walk = (node) => {
                found.push({role: node.role, name: node.name, description: node.description});
                (node.children ?? []).forEach(walk);
            };
            walk(await page.accessibility.snapshot({interestingOnly: true}));
            return found;
        };
        await firstExample(page);
        const {description: spoken} = examples.get('2026/1/,');
        const before = await nodes();
        for (const [role, name] of [['image', spoken], ['button', 'Nuevo Ejemplo'], ['button', 'Calcula'],
                                    ['textbox', 'Distancia total recorrida'], ['textbox', 'Velocidad en cada tramo'],
                                    ['textbox', 'Distancia al origen y tiempo']])
            assert.ok(before.some((node) => node.role === role && node.name === name), `${role} "${name}"`);
        await page.type('#Text1', '3');
        await page.click('#Command2');
        const total = (await nodes()).find((node) => node.name === 'Distancia total recorrida' && node.role === 'textbox');
        // The verdict, then the answer worked out.
        assert.equal(total.description, 'Línea 1: incorrecta (tu respuesta: 3). La distancia total suma lo que '
                     + 'recorre el móvil en cada tramo: 4 m + 5 m + 9 m = 18 m.');
    });
});

describe('the buttons', () => {
    it('"Calcula" does nothing before the first example, and Enter in a box clicks no button', async () => {
        const {page} = await open();
        await page.click('#Command2');
        await page.focus('#Text2');
        await page.keyboard.press('Enter');
        await frame(page);
        assert.deepEqual(await boxes(page), ['', '\n', '']);
        assert.equal(await description(page), 'Gráfica distancia/tiempo');
    });

    it('"Nuevo Ejemplo" blanks the boxes and draws and describes a new example; "Calcula" writes its answers', async () => {
        const {page} = await open();
        await page.type('#Text1', 'algo');
        await newExample(page);
        assert.deepEqual(await boxes(page), [' ', ' ', ' ']);
        const colours = await page.$eval('#Picture1', (canvas) => {
            const pixels = readBack(canvas).getImageData(0, 0, canvas.width, canvas.height).data;
            const seen = new Set();
            for (let i = 0; i < pixels.length; i += 4)
                seen.add(`${pixels[i]},${pixels[i + 1]},${pixels[i + 2]}`);
            return [...seen];
        });
        for (const colour of ['255,255,192', '0,0,255', '255,0,0', '0,0,0'])
            assert.ok(colours.includes(colour), `the graph has ${colour}`);
        await page.click('#Command2');
        const [total, velocities, distances] = await boxes(page);
        assert.match(total, /^recorrido total= \d+,0 m$/);
        assert.match(velocities, /^veloc 1 = \d,\d\d m\/s\nveloc 2 = -?\d,\d\d\nveloc 3 = -\d,\d\d$/);
        assert.match(distances, /^distan 1= \d+,00 m ; t= \d+ s\n/);
    });
});

describe('the graph', () => {
    // The graph at twice the window's size, then three times, at each device-pixel ratio.
    for (const ratio of [1, 2]) {
        it(`is drawn crisp at a device-pixel ratio of ${ratio}, and again after a resize`, async () => {
            const size = (scale) => ({width: scale * design.clientWidth / design.twipsPerPixel,
                                      height: Math.ceil(scale * design.clientHeight / design.twipsPerPixel)});
            const {page} = await open('?seed=2026&exercise=1', {...size(2), ratio});
            await linkedExample(page);
            const axis = (p) => p.$eval('#Picture1', (canvas, areaWidth) => {
                // The time axis runs along y = 2000 twips, logical pixel 133.
                const unit = canvas.width / areaWidth;
                const context = readBack(canvas);
                const x = Math.round(100 * unit);
                const column = [...context.getImageData(x, 0, 1, canvas.height).data];
                const blue = [];
                for (let y = 0; y < canvas.height; ++y)
                    if (column[4 * y] === 0 && column[4 * y + 1] === 0 && column[4 * y + 2] === 255)
                        blue.push(y);
                return {unit, width: canvas.width, blue};
            }, design.pictureAreaWidth);
            const axisRows = (scale) => Array.from({length: scale * ratio}, (_, i) => 133 * scale * ratio + i);
            const before = await axis(page);
            assert.equal(before.width, 2 * design.pictureAreaWidth * ratio);
            assert.deepEqual(before.blue, axisRows(2));
            await page.setViewport({...size(3), deviceScaleFactor: ratio});
            await page.waitForFunction((w) => document.getElementById('Picture1').width === w, {},
                                       3 * design.pictureAreaWidth * ratio);
            await frame(page);
            assert.deepEqual((await axis(page)).blue, axisRows(3));
        });
    }
});

describe('typed answers', () => {
    const link = '?seed=17&exercise=2';

    it('are marked right and wrong in the desktop colours, with a note on hover, on which the pointer may rest, and on touch, and a summary for screen readers', async () => {
        const {page} = await open(link);
        const {answers} = examples.get('17/2/,');
        await markedVelocitiesOneWrong(page);
        assert.deepEqual(await boxes(page), answers);
        const rows = await page.$$eval(markRows('Text2'), (all) => all.map((row) => ({
            mark: row.className, colour: getComputedStyle(row).backgroundColor})));
        assert.deepEqual(rows, [
            {mark: 'right', colour: design.rightMarkTint},
            {mark: 'wrong', colour: design.wrongMarkTint},
            {mark: 'right', colour: design.rightMarkTint},
        ]);
        const summary = await page.$eval('#Text2', (box) =>
            document.getElementById(box.getAttribute('aria-describedby')).textContent);
        assert.match(summary,
                     /^Línea 1: correcta .* Línea 2: incorrecta \(tu respuesta: 9,99\)\. La velocidad del tramo 2 es .* = 0,22 m\/s\. Línea 3: correcta/);

        const secondLine = await area(page, `${markRows('Text2')}:nth-child(2)`);
        const onLine = [secondLine.x + 10, secondLine.y + secondLine.height / 2];
        await page.mouse.move(...onLine);
        // The core's note on the line, which quotes what was typed.
        const note = await shownNote(page);
        assert.match(note, /Tu respuesta: 9,99 /);
        // Straight down onto the note and about on it, which stays until the pointer
        // leaves both.
        await page.mouse.move(onLine[0], (await area(page, '#note')).y + 4, {steps: 4});
        await page.mouse.move(...await centre(page, '#note'), {steps: 4});
        assert.equal(await shownNote(page), note);
        await page.mouse.move(5, 5);
        assert.equal(await shownNote(page), null);
        // Escape closes it, the focus on a button, until the pointer comes again.
        await page.mouse.move(...onLine);
        await page.keyboard.press('Escape');
        assert.equal(await shownNote(page), null);
        await page.mouse.move(onLine[0] + 5, onLine[1]);
        assert.equal(await shownNote(page), null);
        await page.mouse.move(5, 5);
        await page.mouse.move(...onLine);
        assert.equal(await shownNote(page), note);
        await page.mouse.move(5, 5);
        await page.touchscreen.tap(...onLine);
        assert.equal(await shownNote(page), note);
    });

    const press = async (page, modifiers, key) => {
        for (const modifier of modifiers)
            await page.keyboard.down(modifier);
        await page.keyboard.press(key);
        for (const modifier of [...modifiers].reverse())
            await page.keyboard.up(modifier);
    };

    it('come back with Ctrl+Z whatever the program wrote since, and Ctrl+Y redoes', async () => {
        const {page} = await open(link);
        const {answers} = examples.get('17/2/,');
        await firstExample(page);
        await page.click('#Text1', {clickCount: 3});
        await page.keyboard.type('40');
        await page.click('#Command2');
        assert.equal(await marks(page, `${markRows('Text1')}.wrong`), 1);
        await page.click('#Command2');
        assert.equal(await marks(page, `${markRows('Text1')}.wrong`), 1, 'the same answers again keep the marks');
        await page.click('#Command1');
        await page.click('#Command2');
        const secondAnswer = (await boxes(page))[0];
        assert.notEqual(secondAnswer, answers[0]);

        await page.focus('#Text1');
        await press(page, ['Control'], 'KeyZ');
        assert.equal((await boxes(page))[0], '40');
        assert.equal(await marks(page, markRows('Text1')), 0);
        assert.equal(await page.$eval('#Text1', (box) => box.hasAttribute('aria-describedby')), false);
        await press(page, ['Control'], 'KeyY');
        assert.equal((await boxes(page))[0], secondAnswer);
        await press(page, ['Control'], 'KeyZ');
        assert.equal((await boxes(page))[0], '40');
        await press(page, ['Control', 'Shift'], 'KeyZ');
        assert.equal((await boxes(page))[0], secondAnswer);

        await press(page, ['Control'], 'KeyZ');
        await page.click('#Command2');
        assert.equal(await marks(page, `${markRows('Text1')}.wrong`), 1, 'the typed text is read again');
    });

    it('lose their tints and signs on edit and with the next example', async () => {
        const {page} = await open(link);
        await firstExample(page);
        await page.type('#Text2', '0,58\n7\n-2,25');
        await page.click('#Command2');
        // A tick is the corner of a dark green border; a cross two dark red bars.
        const signs = await page.$$eval(markRows('Text2'), (rows, right, wrong) => rows.map((row) => {
            const [before, after] = ['::before', '::after'].map((part) => getComputedStyle(row, part));
            return after.borderBottomColor === right && after.borderBottomWidth !== '0px' ? 'tick'
                : before.backgroundColor === wrong && after.backgroundColor === wrong ? 'cross'
                : 'none';
        }), design.rightMarkSign, design.wrongMarkSign);
        assert.deepEqual(signs, ['tick', 'cross', 'tick']);
        await page.focus('#Text2');
        await page.keyboard.type('1');
        assert.equal(await marks(page, markRows('Text2')), 0);

        await page.click('#Command2');
        await page.click('#Text2', {clickCount: 3});
        await page.keyboard.type('40');
        await page.click('#Command2');
        assert.equal(await marks(page, markRows('Text2')), 3);
        await page.click('#Command1');
        await frame(page);
        assert.equal(await marks(page, '.marks > *'), 0);
    });

    it('show a marked line\'s note to the caret moved by keys, by its line as the page scrolls, until Escape', async () => {
        // A view lower than the page, which scrolls.
        const {page} = await open(link, {width: 590, height: 300});
        await markedVelocitiesOneWrong(page);
        await page.evaluate(() => {
            window.escapes = 0;
            document.addEventListener('keydown', (event) => { window.escapes += event.key === 'Escape'; });
        });
        const row = (line) => area(page, `${markRows('Text2')}:nth-child(${line})`);
        const caret = () => page.$eval('#Text2', (box) => [box.selectionStart, box.selectionEnd]);
        const key = async (name, modifiers = []) => {
            await press(page, modifiers, name);
            await settled(page);
        };

        await page.focus('#Text2');
        await key('Home', ['Control']);
        const firstNote = await shownNote(page);
        assert.ok(firstNote && !/9,99/.test(firstNote), firstNote);
        await key('ArrowDown');
        const note = await shownNote(page);
        assert.match(note, /Tu respuesta: 9,99 /);
        // Just below its line, from the box's left edge, as the page scrolls either way.
        const base = await page.$eval('#Text2', (box) => {
            box.scrollIntoView({block: 'center'});
            return scrollY;
        });
        const unscrolled = await row(2);
        for (const scrolled of [0, 40, -40]) {
            await page.evaluate((y) => window.scrollTo(0, y), base + scrolled);
            await frame(page);
            const [line, shown, box] = [await row(2), await area(page, '#note'), await area(page, '#Text2')];
            assert.equal(line.y, unscrolled.y - scrolled);
            assert.ok(Math.abs(shown.y - (line.y + line.height)) < 1, `${shown.y} below ${line.y + line.height}`);
            // As far left as it must go to be seen whole.
            const viewWidth = await page.evaluate(() => document.documentElement.clientWidth);
            const left = Math.min(box.x, viewWidth - shown.width - 4);
            assert.ok(Math.abs(shown.x - left) < 1, `${shown.x} at ${left}`);
        }

        const [before, at] = [(await boxes(page))[1], await caret()];
        await key('Escape');
        assert.equal(await shownNote(page), null);
        assert.deepEqual([(await boxes(page))[1], await caret()], [before, at]);
        assert.equal(await page.evaluate(() => window.escapes), 0, 'Escape went no further');
        // Closed while the caret stays on its line; the next line's, and back, shows it again.
        await key('ArrowRight');
        assert.equal(await shownNote(page), null);
        await key('ArrowDown');
        assert.notEqual(await shownNote(page), null);
        assert.notEqual(await shownNote(page), note);
        await key('ArrowUp');
        assert.equal(await shownNote(page), note);
        await key('Tab');
        assert.equal(await shownNote(page), null);
    });

    it('reach every typed line on a phone, by finger and by caret, with the marks in step', async () => {
        const {page} = await open(link, {width: 360, height: 740, ratio: 3});
        const {answers} = examples.get('17/2/,');
        await firstExample(page);
        // Whether a box is scrolled so that its first line, or its last, is in sight whole,
        // to a pixel's rounding; and until it is.
        const sighted = (box, last) => {
            const margin = parseFloat(getComputedStyle(box).paddingTop) + 1;
            return last ? box.scrollTop + box.clientHeight >= box.scrollHeight - margin : box.scrollTop <= margin;
        };
        const inSight = async (box, last) => page.evaluate(sighted, await page.$(box), last);
        const brought = async (box, last) => page.waitForFunction(sighted, {}, await page.$(box), last);
        // A finger drawn down the box until its first line is in sight, or up it until its last.
        const swipe = async (box, last) => {
            for (let tries = 0; tries < 5 && !await inSight(box, last); ++tries) {
                await page.$eval(box, (shown) => shown.scrollIntoView({block: 'nearest'}));
                const {x, y, width, height} = await area(page, box);
                const [from, to] = last ? [y + height - 4, y + 4] : [y + 4, y + height - 4];
                await page.touchscreen.touchStart(x + width / 2, from);
                await page.touchscreen.touchMove(x + width / 2, to);
                await page.touchscreen.touchEnd();
            }
            assert.ok(await inSight(box, last), `${box} swiped to its ${last ? 'last' : 'first'} line`);
            // Until the page, which a swipe may have flung, is still.
            await page.waitForFunction(() => new Promise((done) => {
                const scrolls = () => [scrollY, ...[...document.querySelectorAll('textarea')]
                    .map((shown) => shown.scrollTop)].join();
                const before = scrolls();
                requestAnimationFrame(() => requestAnimationFrame(() => done(scrolls() === before)));
            }));
        };
        // Each layer's scroll and room.
        const layers = () => page.$eval('#Text3', (box) => [box, box.parentElement.querySelector('.marks')]
            .map((shown) => [shown.scrollTop, shown.scrollHeight, shown.clientWidth]));

        await page.click('#Text1', {clickCount: 3});
        await page.keyboard.type('1\n2\n3\n4\n5\n6');
        await brought('#Text1', true);
        await press(page, ['Control'], 'Home');
        await brought('#Text1', false);
        for (let n = 0; n < 5; ++n)
            await page.keyboard.press('ArrowDown');
        await brought('#Text1', true);
        await swipe('#Text1', false);
        await swipe('#Text1', true);

        // Text three times its size, until the marked answers run past the box.
        await page.$eval('#Form1', (form) => { form.style.fontSize = '48px'; });
        await page.click('#Text3', {clickCount: 3});
        await page.keyboard.sendCharacter(answers[2].replaceAll('\r\n', '\n'));
        await page.click('#Command2');
        assert.ok(await marks(page, `${markRows('Text3')}.right`) > 0);
        for (const last of [false, true]) {
            await swipe('#Text3', last);
            const [box, marked] = await layers();
            assert.deepEqual(marked, box);
        }
        assert.ok((await layers())[0][0] > 0, 'the box scrolled');
    });

    // The box holds "12\n34" with the caret after "1"; thirty lines of 600 digits come.
    // Of those, what fits: 499 on the caret's line, then whole lines of 500, up to
    // 10,000 characters in all.
    const longLines = ('9'.repeat(600) + '\n').repeat(30);
    const fitted = `1${'9'.repeat(499)}\n${('9'.repeat(500) + '\n').repeat(18)}${'9'.repeat(477)}2\n34`;
    const cutNote = 'No cabe más: cada cuadro admite hasta 10\u00a0000 caracteres, y 500 por línea.';

    it('take no more than fits, however the engine delivers the text, and say so', async () => {
        const {page} = await open(link);
        await firstExample(page);
        // Typing, pasting, dropping and a word replaced come in `data` in every engine, before
        // they go in and while they can be stopped; they might come in `dataTransfer`, or
        // neither, as in an editable element; an input method's text cannot be stopped.
        const deliveries = [
            ['insertText', 'data', true],
            ['insertFromPaste', 'data', true],
            ['insertFromPaste', 'dataTransfer', true],
            ['insertFromPaste', null, true],
            ['insertFromPaste', 'data', false],
            ['insertFromDrop', 'data', true],
            ['insertFromDrop', 'dataTransfer', true],
            ['insertReplacementText', 'data', true],
            ['insertReplacementText', 'dataTransfer', true],
            ['insertCompositionText', 'data', false],
        ];
        for (const [inputType, carrier, cancelable] of deliveries) {
            for (const [text, expected, note] of [[longLines, fitted, cutNote], ['é', '1é2\n34', null]]) {
                const shown = await page.$eval('#Text3', (box, type, held, stoppable, sent) => {
                    box.value = '12\n34';
                    box.focus();
                    box.setSelectionRange(1, 1);
                    const dataTransfer = held === 'dataTransfer' ? new DataTransfer() : null;
                    dataTransfer?.setData('text/plain', sent);
                    const init = {inputType: type, data: held === 'data' ? sent : null, dataTransfer, bubbles: true};
                    // As an engine does: the event, then the text in unless stopped, then input.
                    if (box.dispatchEvent(new InputEvent('beforeinput', {...init, cancelable: stoppable}))) {
                        box.setRangeText(sent, box.selectionStart, box.selectionEnd, 'end');
                        box.dispatchEvent(new InputEvent('input', init));
                    }
                    return {text: box.value, caret: [box.selectionStart, box.selectionEnd]};
                }, inputType, carrier, cancelable, text);
                const at = expected.length - 4;
                assert.deepEqual(shown, {text: expected, caret: [at, at]}, `${inputType} ${carrier} ${cancelable}`);
                assert.equal(await shownNote(page), note, `${inputType} ${carrier} ${cancelable}`);
            }
        }
    });

    it('take no more than fits of 5 MB typed, pasted, dropped or composed, say so, and stay responsive', async () => {
        const {page} = await open(link);
        await page.browserContext().overridePermissions(new URL(site).origin, ['clipboard-read', 'clipboard-write',
                                                                               'clipboard-sanitized-write']);
        await firstExample(page);
        const session = await page.createCDPSession();
        const fiveMegabytes = 5 << 20;
        const ways = [
            ['typed in one go', fiveMegabytes, (text) => page.keyboard.sendCharacter(text)],
            ['pasted', fiveMegabytes, async (text) => {
                await page.evaluate((copied) => navigator.clipboard.writeText(copied), text);
                await page.keyboard.press('KeyV', {commands: ['Paste']});
            }],
            ['dropped', fiveMegabytes, async (text) => {
                const [x, y] = await centre(page, '#Text3');
                const data = {items: [{mimeType: 'text/plain', data: text}], dragOperationsMask: 1};
                for (const type of ['dragEnter', 'dragOver', 'drop'])
                    await session.send('Input.dispatchDragEvent', {type, x, y, data});
            }],
            // An input method composes words, and an engine takes its time over a long
            // composition before the page hears of it: a little more than fits.
            ['composed by an input method', 11000, async (text) => {
                await session.send('Input.imeSetComposition', {text, selectionStart: text.length,
                                                               selectionEnd: text.length});
                await session.send('Input.insertText', {text});
            }],
        ];
        const line = 'distan 1= 5 m ; t= 4 s\n';
        for (const [way, size, deliver] of ways) {
            for (const [text, kept] of [[line.repeat(Math.ceil(size / line.length)), 10000], ['9'.repeat(size), 500]]) {
                await page.focus('#Text3');
                await press(page, ['Control'], 'KeyA');
                await page.keyboard.press('Backspace');
                await deliver(text);
                assert.equal((await boxes(page))[2], text.slice(0, kept), way);
                assert.equal(await shownNote(page), cutNote, way);
            }
        }
        await page.click('#Command2');
        assert.equal(await page.$eval(markRows('Text3'), (row) => row.className), 'wrong');
        await page.click('#Text1', {clickCount: 3});
        await page.keyboard.type('7');
        assert.equal((await boxes(page))[0], '7');
    });

    it('count text typed before the page\'s script ran: held to the room, read, and one Ctrl+Z away', async () => {
        const opened = await watchedPage(browser, {locale: 'es-ES'});
        pages.push(opened);
        const {page} = opened;
        // The page's script held back, as on a slow network, while its boxes are typed in.
        await page.setBypassServiceWorker(true);
        await page.setRequestInterception(true);
        let release;
        const held = new Promise((done) => { release = done; });
        page.on('request', (request) => {
            if (new URL(request.url()).pathname === '/main.js')
                held.then(() => request.continue());
            else
                request.continue();
        });
        const loaded = page.goto(site, {waitUntil: 'load'});
        await page.waitForSelector('#Text3');
        await page.type('#Text1', '40');
        await page.focus('#Text3');
        await page.keyboard.sendCharacter('9'.repeat(600));
        assert.equal((await boxes(page))[2].length, 600);
        release();
        await loaded;
        await page.waitForFunction(() => document.getElementById('Text3').value.length === 500);
        assert.equal(await shownNote(page), cutNote);

        await page.click('#Command1');
        await firstExample(page);
        for (const [box, typed] of [['#Text1', '40'], ['#Text3', '9'.repeat(500)]]) {
            await page.focus(box);
            await press(page, ['Control'], 'KeyZ');
            assert.equal(await page.$eval(box, (shown) => shown.value), typed);
        }
        await page.click('#Command2');
        assert.equal(await marks(page, `${markRows('Text1')}.wrong`), 1);
    });
});

describe('the worksheet link', () => {
    it('opens the sheet\'s exercise, and "Nuevo Ejemplo" goes on with the next ones', async () => {
        const {page} = await open('?seed=2026&exercise=3');
        await linkedExample(page);
        assert.equal(await description(page), examples.get('2026/3/,').description);
        for (const exercise of [4, 5, 6]) {
            await page.click('#Command1');
            assert.equal(await description(page), examples.get(`2026/${exercise}/,`).description);
        }
        await page.click('#Command2');
        assert.deepEqual(await boxes(page), examples.get('2026/6/,').answers);
        assert.equal(await page.$eval('#notice', (notice) => notice.hidden), true);
    });

    it('opens an exercise late in the largest sheet of the largest seed', async () => {
        const {page} = await open('?seed=2147483647&exercise=999');
        await linkedExample(page);
        assert.equal(await page.$eval('#notice', (notice) => notice.hidden), true);
        // Every third example is at rest, on a sheet as in the window.
        assert.match(await description(page), /Tramo 2: .* en reposo/);
    });

    it('uses the decimal separator of the browser\'s language', async () => {
        const {page} = await open('?seed=2026&exercise=1', {locale: 'en-GB'});
        await linkedExample(page);
        assert.equal(await description(page), examples.get('2026/1/.').description);
    });

    const badLinks = ['?seed=0&exercise=1', '?seed=2147483648&exercise=1', '?seed=abc',
                      '?seed=-5&exercise=2', '?seed=1e3&exercise=1', '?seed=12&exercise=0',
                      '?seed=12&exercise=1001', '?seed=12&exercise=2.5', '?exercise=4',
                      '?seed=%F0%9F%98%80&exercise=<b>1</b>'];
    for (const query of badLinks) {
        it(`shows a notice and the ordinary drill for ${query}`, async () => {
            const {page} = await open(query);
            await page.waitForFunction(() => !document.getElementById('notice').hidden);
            assert.match(await page.$eval('#notice', (notice) => notice.textContent),
                         /^El enlace no es válido: .* Se muestran ejemplos al azar\.$/);
            assert.equal(await description(page), 'Gráfica distancia/tiempo');
            await newExample(page);
        });
    }
});

describe('the languages', () => {
    const root = fileURLToPath(new URL('../..', import.meta.url));
    const translated = ['ca', 'gl', 'eu', 'en'];
    const shownTexts = (page) => page.evaluate((texts) => texts.map(([selector, attribute]) => {
        const element = document.querySelector(selector);
        return attribute ? element.getAttribute(attribute) : element.textContent;
    }), pageTexts);
    // Until the graph's spoken description opens with its first stage in the language.
    const describedIn = (page, code) => {
        const stage = inLanguage(code, 'Tramo 1: de 0 s a %1 s, se aleja del origen hasta %2 m.');
        const pattern = `^${stage.replace(/[.*+?^${}()|[\]\\]/g, '\\$&').replace(/%[12]/g, '[0-9.,]+')}`;
        return page.waitForFunction((opening) => new RegExp(opening).test(
            document.getElementById('Picture1').getAttribute('aria-label')), {}, pattern);
    };

    it('are the choice\'s, es and the catalogues of po/LINGUAS, each holding every text the page shows', async () => {
        const linguas = readFileSync(join(root, 'po/LINGUAS'), 'utf8').split('\n').filter((line) => line);
        assert.deepEqual(linguas, translated);
        const {page} = await open();
        // Each named in its own language by its catalogue, or by its code until it says.
        assert.deepEqual(await page.$$eval('#Language option', (all) => all.map((option) =>
                                               [option.value, option.lang, option.textContent])),
                         [['es', 'es', design.ownLanguageName], ...translated.map((code) =>
                             [code, code, catalogue(code)[design.ownLanguageName] ?? code])]);
        for (const code of translated) {
            for (const [, , msgid] of pageTexts)
                assert.ok(catalogue(code)[msgid], `${code}: ${msgid}`);
        }
    });

    it('take their msgids from the template, and their Spanish texts from the page as written', () => {
        const work = mkdtempSync(join(tmpdir(), 'distancia-tiempo-msgids-'));
        try {
            const used = join(work, 'page.pot');
            const scripts = readdirSync(join(root, 'web')).filter((name) => name.endsWith('.js'))
                .map((name) => join(root, 'web', name));
            execFileSync('xgettext', ['--language=JavaScript', '--from-code=UTF-8', '--keyword',
                                      '--keyword=translatable', '--keyword=translated', `--output=${used}`,
                                      ...scripts]);
            // Fails naming any msgid of the page that the template lacks.
            execFileSync('msgcmp', ['--use-untranslated', join(root, 'po/distancia-tiempo.pot'), used],
                         {stdio: 'pipe'});
        } finally {
            rmSync(work, {recursive: true, force: true});
        }
        const html = readFileSync(join(paths.site, 'index.html'), 'utf8');
        for (const [, , msgid] of pageTexts)
            assert.ok(html.includes(msgid), msgid);
    });

    it('follow the link first, then the choice remembered, then the browser\'s languages, then Spanish', () => {
        const codes = ['es', ...translated];
        for (const [query, remembered, preferred, expected] of [
            ['?lang=ca', 'eu', ['en-GB'], {code: 'ca'}],
            ['?seed=3&lang=GL-es', null, [], {code: 'gl'}],
            ['', 'eu', ['en-GB'], {code: 'eu'}],
            ['', null, ['fr-FR', 'ca-ES-valencia', 'en'], {code: 'ca'}],
            ['', 'xx', ['en-US'], {code: 'en'}],
            ['', null, ['fr', 'de'], {code: 'es'}],
            ['?lang=xx', 'gl', ['en'], {code: 'gl', unknown: 'xx'}],
            ['?lang=', null, ['eu'], {code: 'eu'}],
            ['?lang=%20%20', null, ['eu'], {code: 'eu'}],
            ['?lang=<b>pt</b>', null, [], {code: 'es', unknown: '<b>pt</b>'}],
        ])
            assert.deepEqual(chosenLanguage(codes, query, remembered, preferred), expected, `${query} ${remembered} ${preferred}`);
    });

    for (const code of ['es', ...translated]) {
        for (const [how, query, languages] of [['the link', `?lang=${code}&`, 'es-ES,es'],
                                               ['the browser\'s language', '?', `fr-FR,${code}-ES,es`]]) {
            it(`speak ${code} chosen by ${how}: the page's texts, the core's, and its answers judged right`, async () => {
                const {page} = await open(`${query}seed=2026&exercise=1`, {languages});
                await describedIn(page, code);
                assert.equal(await page.evaluate(() => document.documentElement.lang), code);
                assert.equal(await page.$eval('#Language', (select) => select.value), code);
                assert.equal(await page.title(), inLanguage(code, 'M.U.(r) Distancia/ Tiempo'));
                // The graph's description aside, which the core has written.
                const graph = pageTexts.findIndex(([, attribute]) => attribute === 'aria-label');
                const besides = (texts) => texts.filter((text, n) => n !== graph);
                assert.deepEqual(besides(await shownTexts(page)),
                                 besides(pageTexts.map(([, , msgid]) => inLanguage(code, msgid))));
                if (code === 'es')
                    assert.equal(await page.$eval('#notice', (notice) => notice.hidden), true);

                await page.click('#Command2');
                const answers = await boxes(page);
                assert.ok(answers[0].startsWith(inLanguage(code, 'recorrido total= %1 m').split('%1')[0]),
                          answers[0]);
                if (code === 'es')
                    assert.deepEqual(answers, examples.get('2026/1/,').answers);
                // Each answer text typed back as the student's own is right.
                for (const [n, answer] of answers.entries()) {
                    await page.focus(`#Text${n + 1}`);
                    await page.keyboard.down('Control');
                    await page.keyboard.press('KeyA');
                    await page.keyboard.up('Control');
                    await page.keyboard.sendCharacter(answer.replaceAll('\r\n', '\n'));
                }
                await page.click('#Command2');
                const verdicts = await page.$$eval('.marks > div', (all) => all.map((row) => row.className));
                assert.equal(verdicts.length, answers.join('\n').split('\n').filter((line) => line.trim()).length);
                assert.ok(verdicts.every((verdict) => verdict === 'right'), verdicts.join());
            });
        }
    }

    // The smallest window, and a phone.
    for (const [width, height] of [[885, 521], [360, 740]]) {
        it(`fit every text of every language in its control, ${width} pixels wide`, async () => {
            for (const code of ['es', ...translated]) {
                const {page} = await open(`?lang=${code}&seed=2147483647&exercise=999`, {width, height});
                await describedIn(page, code);
                await page.click('#Command2');
                // And every step of the worked solution, whose panel covers the instructions.
                await page.click('#Solution');
                for (let step = 1; step <= 10; ++step) {
                    await frame(page);
                    const overflowing = await page.evaluate(() => [
                        ...document.querySelectorAll('#Form1 > .label, button, #LanguageChoice, #Language, '
                                                     + 'textarea, #SolutionPanel, #SolutionPanel > *'),
                    ].filter((control) => control.scrollWidth > control.clientWidth
                        || control.scrollHeight > control.clientHeight).map((control) => control.id));
                    assert.deepEqual(overflowing, [], `${code}, step ${step}: ${overflowing}`);
                    await page.keyboard.press('PageDown');
                }
            }
        });
    }

    it('switch at once on the page\'s choice, and are remembered', async () => {
        const {page} = await open('?seed=2026&exercise=1');
        await linkedExample(page);
        // The answers shown, then one box typed over.
        await page.click('#Command2');
        await (await page.$$('textarea'))[2].type('3');
        const typed = await boxes(page);
        try {
            // From the graph, by the keyboard: past the window's six controls, "Cómo se
            // resuelve" and "Mi progreso" to the choice, then two languages down.
            await page.focus('#Picture1');
            for (let n = 0; n < 8; ++n)
                await page.keyboard.press('Tab');
            assert.equal(await page.evaluate(() => document.activeElement.id), 'Language');
            await page.keyboard.press('ArrowDown');
            await page.keyboard.press('ArrowDown');
            await page.waitForFunction((text) => document.getElementById('Label1').textContent === text,
                                       {}, inLanguage('gl', 'Gráfica distancia/tiempo'));
            assert.equal(await page.evaluate(() => document.documentElement.lang), 'gl');
            // The description and the answers not typed over change at once; what was typed stays.
            await describedIn(page, 'gl');
            const [total, velocities, distances] = await boxes(page);
            assert.ok(total.startsWith(inLanguage('gl', 'recorrido total= %1 m').split('%1')[0]), total);
            assert.notEqual(total, typed[0]);
            assert.equal(velocities, typed[1]);
            assert.equal(distances, typed[2]);

            await page.reload({waitUntil: 'load'});
            await describedIn(page, 'gl');
            assert.equal(await page.$eval('#Language', (select) => select.value), 'gl');

            // The link's language wins, but is not remembered; one the page lacks is said.
            await page.goto(`${site}?lang=en`, {waitUntil: 'load'});
            await page.waitForFunction((text) => document.getElementById('Label1').textContent === text,
                                       {}, inLanguage('en', 'Gráfica distancia/tiempo'));
            await page.goto(`${site}?lang=${'x'.repeat(100)}`, {waitUntil: 'load'});
            await page.waitForFunction(() => !document.getElementById('notice').hidden);
            assert.equal(await page.$eval('#notice', (notice) => notice.textContent),
                         inLanguage('gl', 'El enlace pide un idioma que la página no tiene, «%1».')
                             .replace('%1', `${'x'.repeat(20)}…`));
            assert.equal(await page.$eval('#Label1', (label) => label.textContent),
                         inLanguage('gl', 'Gráfica distancia/tiempo'));
        } finally {
            await page.evaluate(() => localStorage.clear());
        }
    });
});

describe('the worked solution', () => {
    const link = '?seed=2026&exercise=1';
    const stepCount = 10;
    const heading = (step) => `Paso ${step} de ${stepCount}`;
    // The colours the graph and its marks are drawn in, unblended: the background, the axes,
    // the motion, the ticks' text, the guides, the run and the rise.
    const [runColour, riseColour] = ['0,128,0', '160,0,160'];
    const pure = ['255,255,192', '0,0,255', '255,0,0', '0,0,0', '90,90,90', runColour, riseColour];

    const shown = (page) => page.evaluate(() => {
        const byId = (id) => document.getElementById(id);
        return {
            open: !byId('SolutionPanel').hidden,
            expanded: byId('Solution').getAttribute('aria-expanded'),
            heading: byId('SolutionHeading').textContent,
            sentence: byId('SolutionSentence').textContent,
            previous: !byId('SolutionPrevious').disabled,
            next: !byId('SolutionNext').disabled,
            focused: document.activeElement.id,
            description: byId('Picture1').getAttribute('aria-label'),
        };
    });
    const stepShown = (page, step) => page.waitForFunction(
        (text) => document.getElementById('SolutionHeading').textContent === text, {}, heading(step));
    const announced = (page, text) => page.waitForFunction(
        (wanted) => document.getElementById('announcement').textContent === wanted, {}, text);

    // The graph's pixels by their digest, the colours in it, and the rise's columns: where
    // they are, and the colours down the rows the rise spans but for its top, where it meets
    // the motion's line, whose edges are smoothed.
    const graph = (page) => page.$eval('#Picture1', async (canvas, rise, areaWidth) => {
        const {data} = readBack(canvas).getImageData(0, 0, canvas.width, canvas.height);
        const digest = new Uint8Array(await crypto.subtle.digest('SHA-256', data));
        const colour = (x, y) => {
            const i = 4 * (y * canvas.width + x);
            return `${data[i]},${data[i + 1]},${data[i + 2]}`;
        };
        const colours = new Set();
        const riseRows = new Map();
        for (let y = 0; y < canvas.height; ++y) {
            for (let x = 0; x < canvas.width; ++x) {
                colours.add(colour(x, y));
                if (colour(x, y) === rise)
                    riseRows.set(x, [...riseRows.get(x) ?? [], y]);
            }
        }
        const pen = Math.max(1, Math.round(canvas.width / areaWidth));
        const columns = [...riseRows.keys()].sort((a, b) => a - b);
        const along = new Set();
        for (const [x, rows] of riseRows) {
            for (let y = Math.min(...rows) + 2 * pen; y <= Math.max(...rows); ++y)
                along.add(colour(x, y));
        }
        return {digest: String(digest), colours: [...colours], pen, columns, along: [...along]};
    }, riseColour, design.pictureAreaWidth);

    for (const [how, opening] of [
        ['a click', (page) => page.click('#Solution')],
        ['Enter', async (page) => { await page.focus('#Solution'); await page.keyboard.press('Enter'); }],
        ['Space', async (page) => { await page.focus('#Solution'); await page.keyboard.press('Space'); }],
    ]) {
        it(`waits for the first example, then opens by ${how} at its first step with "Siguiente" focused, and says it`, async () => {
            const {page} = await open();
            const button = () => page.$eval('#Solution', (element) =>
                [element.disabled, element.getAttribute('aria-controls'), element.textContent]);
            assert.deepEqual(await button(), [true, 'SolutionPanel', 'Cómo se resuelve']);
            await page.waitForFunction(() => document.documentElement.classList.contains('ready'));
            await page.click('#Solution');
            assert.deepEqual(await shown(page), {...await shown(page), open: false, expanded: 'false'});

            await newExample(page);
            assert.equal((await button())[0], false);
            await opening(page);
            await stepShown(page, 1);
            const state = await shown(page);
            assert.deepEqual({...state, sentence: undefined, description: undefined},
                             {open: true, expanded: 'true', heading: heading(1), sentence: undefined,
                              previous: false, next: true, focused: 'SolutionNext', description: undefined});
            assert.match(state.sentence, /^Tramo 1: sus extremos se leen en los ejes\. /);
            assert.ok(state.description.endsWith(` ${heading(1)}. ${state.sentence}`), state.description);
            await announced(page, `${heading(1)}. ${state.sentence}`);
            assert.deepEqual(await page.$$eval('#SolutionPanel button', (all) => all.map((one) => one.textContent)),
                             ['Anterior', 'Siguiente', 'Cerrar']);
            assert.equal(await page.$eval('#SolutionPanel', (panel) =>
                document.getElementById(panel.getAttribute('aria-labelledby')).textContent), heading(1));
        });
    }

    it('steps by its buttons and by the arrow and Page keys from the panel and the graph, each step said, to either end', async () => {
        const {page} = await open(link);
        await linkedExample(page);
        await page.click('#Solution');
        const press = (key, on) => async () => {
            await page.focus(on);
            await page.keyboard.press(key);
        };
        for (const [what, act, step, focused] of [
            ['"Siguiente"', () => page.click('#SolutionNext'), 2, 'SolutionNext'],
            ['ArrowRight in the panel', press('ArrowRight', '#SolutionClose'), 3, 'SolutionClose'],
            ['PageDown on the graph', press('PageDown', '#Picture1'), 4, 'Picture1'],
            ['ArrowLeft on the graph', press('ArrowLeft', '#Picture1'), 3, 'Picture1'],
            ['PageUp in the panel', press('PageUp', '#SolutionNext'), 2, 'SolutionNext'],
            // The focused button gives its focus to the other at either end.
            ['"Anterior" by the keyboard', press('Enter', '#SolutionPrevious'), 1, 'SolutionNext'],
            ['ArrowLeft at the first step', press('ArrowLeft', '#SolutionNext'), 1, 'SolutionNext'],
            ['PageDown nine times', async () => {
                for (let n = 0; n < 9; ++n)
                    await page.keyboard.press('PageDown');
            }, 10, 'SolutionPrevious'],
            ['"Anterior" from the last step', press('Enter', '#SolutionPrevious'), 9, 'SolutionPrevious'],
            ['"Siguiente" to the last step', press('Space', '#SolutionNext'), 10, 'SolutionPrevious'],
        ]) {
            await act();
            await stepShown(page, step);
            const state = await shown(page);
            assert.deepEqual([state.previous, state.next, state.focused], [step > 1, step < stepCount, focused], what);
            await announced(page, `${heading(step)}. ${state.sentence}`);
        }
        assert.match((await shown(page)).sentence, /^Distancia total: .* = 18 m\.$/);
    });

    for (const [ratio, how, closing, focused] of [
        [1, 'Escape in the panel', (page) => page.keyboard.press('Escape'), 'Solution'],
        [2, '"Cerrar"', (page) => page.click('#SolutionClose'), 'Solution'],
        [1, 'Escape on the graph', async (page) => {
            await page.focus('#Picture1');
            await page.keyboard.press('Escape');
        }, 'Picture1'],
    ]) {
        it(`draws a step's run and rise in pure colours at a device-pixel ratio of ${ratio}, and ${how} gives back the graph alone`, async () => {
            const {page} = await open(link, {ratio});
            await linkedExample(page);
            const plain = {graph: await graph(page), description: await description(page)};
            assert.ok(!plain.graph.colours.includes(riseColour) && !plain.graph.colours.includes(runColour));
            await page.click('#Solution');
            await page.click('#SolutionNext');
            await stepShown(page, 2);
            const marked = await graph(page);
            assert.ok(marked.colours.includes(runColour) && marked.colours.includes(riseColour), marked.colours.join(' '));
            // Crisp: the rise two of the window's pixels wide, and nothing blended down it.
            assert.equal(marked.pen, 2 * ratio);
            assert.deepEqual(marked.columns, Array.from({length: 2 * marked.pen}, (_, n) => marked.columns[0] + n));
            assert.deepEqual(marked.along.filter((colour) => !pure.includes(colour)), []);

            await closing(page);
            await page.waitForFunction(() => document.getElementById('SolutionPanel').hidden);
            assert.deepEqual({graph: await graph(page), description: await description(page)}, plain);
            const state = await shown(page);
            assert.deepEqual([state.expanded, state.focused], ['false', focused]);
        });
    }

    it('closes for "Nuevo Ejemplo", and opens again at the first step of the new example', async () => {
        const {page} = await open(link);
        await linkedExample(page);
        await page.click('#Solution');
        await page.click('#SolutionNext');
        await stepShown(page, 2);
        await page.click('#Command1');
        await page.waitForFunction(() => document.getElementById('SolutionPanel').hidden);
        assert.equal(await description(page), examples.get('2026/2/,').description);
        assert.equal((await shown(page)).expanded, 'false');
        assert.ok(!(await graph(page)).colours.includes(riseColour));
        await page.click('#Solution');
        await stepShown(page, 1);
        assert.ok((await description(page)).startsWith(`${examples.get('2026/2/,').description} ${heading(1)}. `));
    });

    it('speaks the language chosen while it is open, at the same step', async () => {
        const {page} = await open(link);
        await linkedExample(page);
        await page.click('#Solution');
        await page.click('#SolutionNext');
        await stepShown(page, 2);
        try {
            await page.select('#Language', 'en');
            await page.waitForFunction(() => document.documentElement.lang === 'en');
            const state = await shown(page);
            assert.equal(state.heading, inLanguage('en', 'Paso %1 de %2').replace('%1', '2').replace('%2', '10'));
            assert.ok(state.description.endsWith(` ${state.heading}. ${state.sentence}`), state.description);
            assert.deepEqual(await page.$$eval('#SolutionPanel button', (all) => all.map((one) => one.textContent)),
                             [solutionTexts.previous, solutionTexts.next, solutionTexts.close].map((msgid) =>
                                 withoutAccessKey(inLanguage('en', msgid))));
            assert.equal(await page.$eval('#Solution', (button) => button.textContent),
                         inLanguage('en', solutionTexts.open));
            assert.ok((await graph(page)).colours.includes(riseColour));
        } finally {
            await page.evaluate(() => localStorage.clear());
        }
    });

    it('comes right under the graph on a phone, reached by finger and by Tab, nothing cut', async () => {
        const {page} = await open(link, {width: 360, height: 740, ratio: 3});
        await linkedExample(page);
        await page.tap('#Solution');
        for (let step = 1; step <= stepCount; ++step) {
            await stepShown(page, step);
            const {places, cut, small} = await page.evaluate(() => {
                const box = (id) => document.getElementById(id).getBoundingClientRect().toJSON();
                const parts = [...document.querySelectorAll('#SolutionPanel, #SolutionPanel *')];
                return {
                    places: {graph: box('Picture1'), panel: box('SolutionPanel'), next: box('Command1')},
                    cut: parts.filter((part) => part.scrollWidth > part.clientWidth
                        || part.scrollHeight > part.clientHeight).map((part) => part.id || part.className),
                    small: [...document.querySelectorAll('#SolutionPanel button')]
                        .filter((button) => button.getBoundingClientRect().height < 44).map((button) => button.id),
                };
            });
            assert.ok(places.graph.bottom <= places.panel.top && places.panel.bottom <= places.next.top,
                      JSON.stringify(places));
            assert.ok(places.panel.right <= 360, `step ${step}: ${places.panel.right}`);
            assert.deepEqual([cut, small], [[], []], `step ${step}`);
            if (step < stepCount)
                await page.tap('#SolutionNext');
        }
        assert.equal(await page.evaluate(() => document.documentElement.classList.contains('stacked')), true);
        for (const [key, id] of [['Tab', 'SolutionClose'], ['Tab', 'Command1']]) {
            await page.keyboard.press(key);
            assert.equal(await page.evaluate(() => document.activeElement.id), id);
        }
    });

    it('rings the focus plainly on its controls', async () => {
        const {page} = await open(link, {width: 1280, height: 800});
        await linkedExample(page);
        const window = channels(await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor));
        await page.focus('#Text3');
        await page.keyboard.press('Tab');
        await page.keyboard.press('Enter');
        await stepShown(page, 1);
        for (const id of ['SolutionNext', 'SolutionClose', 'Solution']) {
            if (id === 'Solution')
                await page.keyboard.press('Escape');
            else if (id !== 'SolutionNext')
                await page.keyboard.press('Tab');
            const ring = await page.evaluate(() => {
                const style = getComputedStyle(document.activeElement);
                return {id: document.activeElement.id, width: parseFloat(style.outlineWidth),
                        style: style.outlineStyle, colour: style.outlineColor};
            });
            assert.equal(ring.id, id);
            assert.ok(ring.style !== 'none' && ring.width >= 2, `${id}: ${JSON.stringify(ring)}`);
            assert.ok(contrast(channels(ring.colour), window) >= 3, `${id}: ${ring.colour}`);
        }
    });
});

describe('the progress', () => {
    const link = '?seed=17&exercise=2';
    const kept = keptProgress;
    // What the table shows of the progress kept: each skill, its last attempts right, their share, its level.
    const keptRows = [
        ['Leer los extremos de cada tramo', '9 de 10', '90 %', 'dominado'],
        ['Velocidad al alejarse', '5 de 10', '50 %', 'casi'],
        ['Velocidad parado', '0 de 0', '', 'sin practicar'],
        ['Velocidad de vuelta', '1 de 2', '50 %', 'casi'],
        ['Distancia total', '7 de 7', '100 %', 'dominado'],
    ];
    const keptMistakes = [
        'Has dado el camino recorrido (9 m de ida y 9 m de vuelta), pero al final el móvil ha vuelto al origen: está a 0 m.',
        'Has sumado las distancias al origen del final de cada tramo, no lo que recorre el móvil en cada uno.',
        'Has dado lo que avanza el móvil en el tramo (2 m), no su distancia al origen.',
    ];
    const untouched = keptRows.map(([skill]) => [skill, '0 de 0', '', 'sin practicar']);
    const key = progressKey;
    const today = '2026-03-05';
    const notices = {
        setAside: 'No se pudo leer tu progreso guardado: se ha apartado y se empieza de nuevo.',
        newer: 'Tu progreso lo guardó una versión más nueva del programa: se ha apartado y se empieza de nuevo.',
        cannotWrite: 'No se puede guardar tu progreso en este equipo: se cuenta solo mientras el programa esté abierto.',
    };

    const ready = (page) => page.waitForFunction(() => document.documentElement.classList.contains('ready'));
    const stored = (page) => page.evaluate((name) => localStorage.getItem(name), key);
    const notice = (page) => page.$eval('#notice', (element) => (element.hidden ? null : element.textContent));
    const shownPanel = (page) => page.evaluate(() => {
        const text = (element) => element?.textContent.replace(/\s/g, ' ') ?? '';
        return {
            open: !document.getElementById('ProgressPanel').hidden,
            expanded: document.getElementById('Progress').getAttribute('aria-expanded'),
            rows: [...document.querySelectorAll('#ProgressPanel tbody tr')].map((row) =>
                [text(row.querySelector('th')), text(row.querySelector('.count')),
                 text(row.querySelector('.percent')), text(row.cells[2])]),
            fills: [...document.querySelectorAll('#ProgressPanel .fill')].map((fill) => fill.style.width),
            mistakes: [...document.querySelectorAll('#ProgressMistakes:not([hidden]) > li')].map(text),
            none: !document.getElementById('ProgressNoMistakes').hidden,
            since: text(document.getElementById('ProgressSince')),
            focused: document.activeElement.id,
        };
    });
    // Until the table shows the skill's last attempts right as given.
    const rowReads = (page, skill, count) => page.waitForFunction((name, wanted) =>
        [...document.querySelectorAll('#ProgressPanel tbody tr')].some((row) =>
            row.cells[0].textContent === name && row.querySelector('.count').textContent === wanted), {}, skill, count);

    // A page on `query` whose browser keeps `progress` (null for nothing) when it opens, on
    // `today` at noon; `before(page)` runs in the page ahead of its scripts each time it loads.
    async function withProgress(progress, {query = link, before = null, ...options} = {}) {
        const opened = await open(query, options);
        const {page} = opened;
        await page.evaluateOnNewDocument((day) => {
            const noon = new Date(`${day}T12:00:00`).getTime();
            const RealDate = Date;
            window.Date = class extends RealDate {
                constructor(...given) {
                    super(...(given.length > 0 ? given : [noon]));
                }

                static now() {
                    return noon;
                }
            };
        }, today);
        if (before)
            await page.evaluateOnNewDocument(before);
        // Once the page has read what it found, so that it reads the progress given afresh.
        await ready(page);
        await page.evaluate((name, text) => {
            localStorage.clear();
            if (text !== null)
                localStorage.setItem(name, text);
        }, key, progress);
        await page.reload({waitUntil: 'load'});
        await ready(page);
        return opened;
    }

    // The velocities of exercise 17/2 typed over, the second wrong, and "Calcula" pressed:
    // its stages 1 and 2 move away, stage 3 comes back.
    const typedVelocities = markedVelocitiesOneWrong;

    after(async () => {
        const {page} = await open();
        await page.evaluate(() => localStorage.clear());
    });

    it('shows each skill\'s last attempts right as a count, a patterned bar and a percentage, its level, the mistakes made most and since when', async () => {
        const {page} = await withProgress(kept);
        await page.click('#Progress');
        assert.deepEqual(await shownPanel(page), {
            open: true, expanded: 'true', rows: keptRows, fills: ['90%', '50%', '50%', '100%'],
            mistakes: keptMistakes, none: false, since: 'Desde el 5 de marzo de 2026', focused: 'ProgressHeading',
        });
        const table = await page.$eval('#ProgressPanel table', (element) => ({
            caption: element.caption.textContent,
            columns: [...element.tHead.rows[0].cells].map((cell) => [cell.scope, cell.textContent]),
            rowHeads: [...element.tBodies[0].rows].map((row) => [row.cells[0].tagName, row.cells[0].scope]),
        }));
        assert.deepEqual(table, {
            caption: 'Lo que aciertas en tus últimos intentos de cada habilidad',
            columns: [['col', 'Habilidad'], ['col', 'Bien en los últimos intentos'], ['col', 'Nivel']],
            rowHeads: keptRows.map(() => ['TH', 'row']),
        });
        // The bar reads without colour: a frame, a hatch, and the percentage in words beside it.
        const bar = await page.$eval('#ProgressPanel .bar', (element) => ({
            frame: getComputedStyle(element).borderTopStyle,
            hatch: getComputedStyle(element.firstChild).backgroundImage,
            hidden: element.getAttribute('aria-hidden'),
        }));
        assert.deepEqual({...bar, hatch: bar.hatch.startsWith('repeating-linear-gradient')},
                         {frame: 'solid', hatch: true, hidden: 'true'});
        assert.equal(await notice(page), null);
    });

    it('counts the lines of each "Calcula" after typed answers, nothing without, keeps them across a reload, and shows them while open', async () => {
        const {page} = await withProgress(null);
        await firstExample(page);
        await page.click('#Progress');
        // Untyped answers count nothing, and nothing is kept.
        await page.click('#Command2');
        assert.deepEqual((await shownPanel(page)).rows, untouched);
        assert.equal(await stored(page), null);
        await page.reload({waitUntil: 'load'});
        await page.click('#Progress');
        await typedVelocities(page);
        await rowReads(page, 'Velocidad al alejarse', '1 de 2');
        const counted = [
            untouched[0],
            ['Velocidad al alejarse', '1 de 2', '50 %', 'casi'],
            untouched[2],
            ['Velocidad de vuelta', '1 de 1', '100 %', 'casi'],
            untouched[4],
        ];
        assert.deepEqual((await shownPanel(page)).rows, counted);
        // As the core keeps them: stage 1 right and stage 2 wrong, the way back right.
        assert.match(await stored(page), /^distancia-tiempo progreso 1\ndesde 2026-03-05\n/);
        assert.match(await stored(page), /\nhabilidad 1 1 1 10\n.*\nhabilidad 3 1 0 1\n/s);

        await page.reload({waitUntil: 'load'});
        await ready(page);
        await page.click('#Progress');
        assert.deepEqual((await shownPanel(page)).rows, counted);
        assert.equal(await notice(page), null);
    });

    // Stores the core cannot read, and what it says of them.
    for (const [what, text, said] of [
        ['a corrupt', 'distancia-tiempo progreso 1\nhabilidad 9 x\n', notices.setAside],
        ['an empty', '', notices.setAside],
        ['a huge', `distancia-tiempo progreso 1\n${'habilidad 0 1 0 1\n'.repeat(5000)}`, notices.setAside],
        ['a binary', '\u0000\uFFFD\uD800'.repeat(100), notices.setAside],
        ['a newer version\'s', 'distancia-tiempo progreso 2\nhabilidad 0 1 0 1\n', notices.newer],
    ]) {
        it(`sets ${what} store aside, says so once, and counts anew`, async () => {
            const {page} = await withProgress(text);
            await page.waitForFunction(() => !document.getElementById('notice').hidden);
            assert.equal(await notice(page), said);
            const keys = await page.evaluate(() => Object.keys(localStorage).sort());
            assert.deepEqual(keys, [`${key}.apartado.${today}`]);
            assert.equal(await page.evaluate((name) => localStorage.getItem(name), keys[0]), text);
            await page.click('#Progress');
            assert.deepEqual((await shownPanel(page)).rows, untouched);
            await page.reload({waitUntil: 'load'});
            await ready(page);
            assert.equal(await notice(page), null);
        });
    }

    // Storage that refuses: writing (full, say), or everything (disabled, a private window).
    for (const [what, refuse, atStart] of [
        ['writing', () => {
            Storage.prototype.setItem = () => { throw new DOMException('Full', 'QuotaExceededError'); };
        }, null],
        ['anything', () => {
            for (const name of ['getItem', 'setItem', 'removeItem'])
                Storage.prototype[name] = () => { throw new DOMException('Denied', 'SecurityError'); };
        }, null],
    ]) {
        it(`says once that it cannot keep the progress where the storage refuses ${what}, and counts all the same`, async () => {
            const {page} = await withProgress(null, {before: refuse});
            await firstExample(page);
            assert.equal(await notice(page), atStart);
            await typedVelocities(page);
            const cannotWrite = atStart ? `${atStart} ${notices.cannotWrite}` : notices.cannotWrite;
            await page.waitForFunction((text) => document.getElementById('notice').textContent === text, {}, cannotWrite);
            await page.click('#Command1');
            await page.type('#Text1', '1');
            await page.click('#Command2');
            await page.click('#Progress');
            await rowReads(page, 'Velocidad al alejarse', '1 de 2');
            await rowReads(page, 'Distancia total', '0 de 1');
            assert.equal(await notice(page), cannotWrite);
        });
    }

    it('starts again once the student says so, asked in a dialog with "Cancelar" focused', async () => {
        const {page} = await withProgress(kept);
        await page.click('#Progress');
        const dialog = () => page.evaluate(() => ({
            open: document.getElementById('ProgressConfirm').open,
            focused: document.activeElement.id,
            modal: document.getElementById('ProgressConfirm').matches(':modal'),
        }));
        for (const [answer, act] of [['Escape', () => page.keyboard.press('Escape')],
                                     ['Cancelar', () => page.click('#ProgressConfirmNo')]]) {
            await page.click('#ProgressStartAgain');
            assert.deepEqual(await dialog(), {open: true, focused: 'ProgressConfirmNo', modal: true});
            assert.equal(await page.$eval('#ProgressConfirm', (element) =>
                document.getElementById(element.getAttribute('aria-labelledby')).textContent),
                         '¿Borrar todo tu progreso y empezar a contar desde hoy? No se puede deshacer.');
            await act();
            assert.deepEqual(await dialog(), {open: false, focused: 'ProgressStartAgain', modal: false}, answer);
            assert.deepEqual((await shownPanel(page)).rows, keptRows, `kept after ${answer}`);
        }
        await page.evaluate((name) => localStorage.setItem(name, ''), key);
        await page.click('#ProgressStartAgain');
        await page.click('#ProgressConfirmYes');
        const shown = await shownPanel(page);
        assert.deepEqual({...shown, focused: undefined},
                         {open: true, expanded: 'true', rows: untouched, fills: [], mistakes: [], none: true,
                          since: 'Desde el 5 de marzo de 2026', focused: undefined});
        assert.equal(await stored(page), `distancia-tiempo progreso 1\ndesde ${today}\n`
            + [0, 1, 2, 3, 4].map((skill) => `habilidad ${skill} 0 0 \n`).join(''));
    });

    it('downloads its table as CSV, in the page\'s language, and nothing leaves the browser', async () => {
        const {page} = await withProgress(kept);
        const folder = mkdtempSync(join(tmpdir(), 'distancia-tiempo-csv-'));
        try {
            const session = await page.createCDPSession();
            await session.send('Browser.setDownloadBehavior', {behavior: 'allow', downloadPath: folder, eventsEnabled: true});
            const downloaded = new Promise((done) => session.on('Browser.downloadProgress', (event) => {
                if (event.state === 'completed')
                    done();
            }));
            await page.click('#Progress');
            await page.click('#ProgressExport');
            await downloaded;
            assert.deepEqual(readdirSync(folder), [`distancia-tiempo-progreso-${today}.csv`]);
            assert.equal(readFileSync(join(folder, readdirSync(folder)[0]), 'utf8'), [
                '\uFEFFHabilidad,Bien,Mal,Últimos intentos,Últimos bien,Porcentaje,Nivel',
                'Leer los extremos de cada tramo,12,3,10,9,90,dominado',
                'Velocidad al alejarse,4,6,10,5,50,casi',
                'Velocidad parado,0,0,0,0,,sin practicar',
                'Velocidad de vuelta,1,1,2,1,50,casi',
                'Distancia total,7,0,7,7,100,dominado',
                '',
            ].join('\r\n'));
        } finally {
            rmSync(folder, {recursive: true, force: true});
        }
    });

    it('prints its sheet alone, with a line for the name and the day, from its button', async () => {
        const {page} = await withProgress(kept, {width: 1280, height: 800});
        await page.click('#Progress');
        await page.evaluate(() => {
            window.printed = 0;
            window.print = () => { window.printed += 1; };
        });
        await page.click('#ProgressPrint');
        assert.equal(await page.evaluate(() => window.printed), 1);
        const seen = () => page.evaluate(() => {
            const shown = (element) => element.getClientRects().length > 0;
            return {
                form: [...document.querySelectorAll('#Form1 > *')].filter(shown).map((element) => element.id),
                panel: [...document.querySelectorAll('#ProgressPanel *')].filter((element) => element.id && shown(element))
                    .map((element) => element.id),
                date: document.getElementById('ProgressDate').textContent,
                line: getComputedStyle(document.querySelector('#ProgressPanel .blank')).borderBottomStyle,
            };
        });
        const onScreen = await seen();
        await page.emulateMediaType('print');
        try {
            assert.deepEqual(await seen(), {
                form: ['ProgressPanel'],
                panel: ['ProgressHeading', 'ProgressSince', 'ProgressName', 'ProgressDate', 'ProgressCaption',
                        'ProgressSkillHeading', 'ProgressRecentHeading', 'ProgressLevelHeading',
                        'ProgressMistakesHeading', 'ProgressMistakes'],
                date: 'Fecha: 5 de marzo de 2026',
                line: 'solid',
            });
            // On one page.
            const {height} = await area(page, '#ProgressPanel');
            assert.ok(height < 900, `${height} pixels`);
        } finally {
            await page.emulateMediaType(null);
        }
        assert.ok(onScreen.form.length > 10 && !onScreen.panel.includes('ProgressName'), JSON.stringify(onScreen));
    });

    it('closes on Escape with the focus back on its button, takes turns with the worked solution, and speaks the language chosen', async () => {
        const {page} = await withProgress(kept);
        await firstExample(page);
        await page.click('#Progress');
        await page.focus('#ProgressExport');
        await page.keyboard.press('Escape');
        assert.deepEqual(await shownPanel(page).then(({open, expanded, focused}) => [open, expanded, focused]),
                         [false, 'false', 'Progress']);
        await page.click('#Solution');
        await page.click('#Progress');
        assert.equal(await page.$eval('#SolutionPanel', (panel) => panel.hidden), true);
        await page.click('#Solution');
        assert.equal((await shownPanel(page)).open, false);
        await page.click('#Progress');
        try {
            await page.select('#Language', 'en');
            await page.waitForFunction(() => document.documentElement.lang === 'en');
            const shown = await shownPanel(page);
            assert.equal(shown.since, inLanguage('en', 'Desde el %1').replace('%1', 'March 5, 2026'));
            assert.deepEqual(shown.rows.map(([skill, , , level]) => [skill, level]),
                             keptRows.map(([skill, , , level]) => [inLanguage('en', skill), inLanguage('en', level)]));
            assert.equal(await page.$eval('#ProgressHeading', (heading) => heading.textContent),
                         inLanguage('en', 'Mi progreso'));
        } finally {
            await page.evaluate(() => localStorage.clear());
        }
    });

    // The smallest window, and a phone.
    for (const [width, height] of [[885, 521], [360, 740]]) {
        it(`fits every text of every language, ${width} pixels wide, in its place`, async () => {
            for (const code of ['es', 'ca', 'gl', 'eu', 'en']) {
                const {page} = await withProgress(kept, {query: `?lang=${code}&seed=17&exercise=2`, width, height});
                await page.waitForFunction((lang) => document.documentElement.lang === lang, {}, code);
                await page.click('#Progress');
                await frame(page);
                await frame(page);
                const shown = await page.evaluate(() => ({
                    stacked: document.documentElement.classList.contains('stacked'),
                    cut: [...document.querySelectorAll('#ProgressPanel, #ProgressPanel *')].filter((part) =>
                        part.scrollWidth > part.clientWidth + 1 || part.scrollHeight > part.clientHeight + 1)
                        .map((part) => part.id || part.tagName),
                    right: document.getElementById('ProgressPanel').getBoundingClientRect().right,
                    after: document.getElementById('ProgressPanel').getBoundingClientRect().top
                        >= document.getElementById('Progress').getBoundingClientRect().bottom,
                    small: [...document.querySelectorAll('#ProgressPanel button')].filter((button) =>
                        button.getClientRects().length > 0 && button.getBoundingClientRect().height < 44)
                        .map((button) => button.id),
                }));
                assert.deepEqual(shown.cut, [], code);
                assert.ok(shown.right <= width, `${code}: ${shown.right}`);
                if (width === 360)
                    assert.deepEqual([shown.stacked, shown.after, shown.small], [true, true, []], code);
                else if (code === 'es')
                    assert.equal(shown.stacked, false, 'the panel fits the window');
            }
        });
    }

    it('reads in order on a phone, right under its button, and Tab goes through it', async () => {
        const {page} = await withProgress(kept, {width: 360, height: 740, ratio: 3});
        await page.tap('#Progress');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'ProgressHeading');
        for (const id of ['ProgressClose', 'ProgressExport', 'ProgressPrint', 'ProgressStartAgain']) {
            await page.keyboard.press('Tab');
            assert.equal(await page.evaluate(() => document.activeElement.id), id);
        }
    });

    for (const [size, viewport] of [['a desktop', {width: 1280, height: 800}], ['a phone', {width: 360, height: 740}]]) {
        it(`breaks no WCAG 2.2 A or AA rule with the panel open, and asking to start again, on ${size}`, async () => {
            const {page} = await withProgress(kept, viewport);
            await page.click('#Progress');
            const violations = await accessibilityViolations(page, 'with the panel open');
            await page.click('#ProgressStartAgain');
            violations.push(...await accessibilityViolations(page, 'asking to start again'));
            assert.ok(violations.length === 0, `\n${violations.join('\n')}`);
        });
    }
});

describe('every student', () => {
    // Browser zoom on a 1280 by 800 screen: the viewport shrinks in CSS pixels as each
    // CSS pixel takes more of the screen's.
    const zooms = [1, 1.1, 1.25, 1.5, 1.75, 2];
    const textControls = '#Form1 > .label, button, #LanguageChoice, #Language, textarea';

    it('gets larger text with each step of zoom up to 200 %, twice as large there, and nothing cut or hidden', async () => {
        const sizes = [];
        for (const zoom of zooms) {
            const {page} = await open('?seed=2026&exercise=1',
                                      {width: Math.round(1280 / zoom), height: Math.round(800 / zoom), ratio: zoom});
            await linkedExample(page);
            await page.click('#Command2');
            const shown = await page.evaluate((selector) => ({
                font: parseFloat(getComputedStyle(document.getElementById('Text2')).fontSize),
                across: document.documentElement.scrollWidth - innerWidth,
                cut: [...document.querySelectorAll(selector)].filter((control) =>
                    control.scrollWidth > control.clientWidth + 1 || control.scrollHeight > control.clientHeight + 1)
                    .map((control) => control.id),
                outside: [...document.querySelectorAll('#Form1 > *:not(#note, #announcement, noscript, [hidden])')]
                    .filter((control) => control.getBoundingClientRect().right > innerWidth + 0.5)
                    .map((control) => control.id || control.className),
            }), textControls);
            assert.deepEqual([shown.across, shown.cut, shown.outside], [0, [], []], `at ${zoom * 100} %`);
            sizes.push(shown.font * zoom);
        }
        for (let n = 1; n < sizes.length; ++n)
            assert.ok(sizes[n] >= sizes[n - 1] - 0.01, `the text on the screen at ${zooms[n] * 100} %: ${sizes}`);
        assert.ok(sizes.at(-1) >= 2 * sizes[0], `200 % against 100 %: ${sizes}`);
    });

    // The standard overrides of text spacing (WCAG 1.4.12).
    const textSpacing = '* { line-height: 1.5 !important; letter-spacing: 0.12em !important; '
        + 'word-spacing: 0.16em !important; } p { margin-bottom: 2em !important; }';
    for (const code of ['es', 'ca', 'gl', 'eu', 'en']) {
        it(`keeps every text whole and apart under a student's text spacing, in ${code}`, async () => {
            const {page} = await open(`?lang=${code}&seed=2026&exercise=1`, {width: 1280, height: 800});
            await page.waitForFunction(() => document.documentElement.classList.contains('ready'));
            await page.evaluate((css) => {
                const style = document.createElement('style');
                style.textContent = css;
                document.head.append(style);
            }, textSpacing);
            await frame(page);
            await frame(page);
            const {cut, overlaps} = await page.evaluate((selector) => {
                const controls = [...document.querySelectorAll(selector)];
                const placed = [...document.querySelectorAll('#Form1 > :is(.label, button, .answer, .graph, #LanguageChoice)')];
                const areas = placed.map((element) => [element.id || element.className, element.getBoundingClientRect()]);
                return {
                    cut: controls.filter((control) => control.scrollWidth > control.clientWidth + 1
                        || control.scrollHeight > control.clientHeight + 1).map((control) => control.id),
                    overlaps: areas.flatMap(([a, one], n) => areas.slice(n + 1).filter(([, other]) =>
                        one.left < other.right - 1 && other.left < one.right - 1
                        && one.top < other.bottom - 1 && other.top < one.bottom - 1).map(([b]) => `${a}/${b}`)),
                };
            }, textControls);
            assert.deepEqual({cut, overlaps}, {cut: [], overlaps: []});
        });
    }

    for (const scheme of ['light', 'dark']) {
        it(`shows marks, focus and the graph in forced colours, ${scheme}`, async () => {
            const {page} = await open('', {width: 1280, height: 800});
            await (await page.createCDPSession()).send('Emulation.setEmulatedMedia', {features: [
                {name: 'forced-colors', value: 'active'}, {name: 'prefers-color-scheme', value: scheme}]});
            await page.goto(`${site}?seed=2026&exercise=1`, {waitUntil: 'load'});
            await linkedExample(page);
            await page.type('#Text2', 'v1 = 0,25 m/s\nv2 = 0,8');
            await page.click('#Command2');
            // Each sign in a colour of its own against its line's, which is the box's.
            const signs = await page.$$eval('.marks > :is(.right, .wrong)', (rows) => rows.map((row) => {
                const part = row.classList.contains('right') ? '::after' : '::before';
                const sign = getComputedStyle(row, part);
                return {verdict: row.className, line: getComputedStyle(row).backgroundColor,
                        box: getComputedStyle(row.closest('.answer')).backgroundColor,
                        sign: row.classList.contains('right') ? sign.borderRightColor : sign.backgroundColor};
            }));
            assert.deepEqual(signs.map((sign) => sign.verdict), ['right', 'wrong']);
            for (const {verdict, sign, line, box} of signs) {
                assert.equal(line, box, `no tint for a ${verdict} line`);
                assert.ok(contrast(channels(sign), channels(box)) >= 3, `${verdict} sign ${sign} on ${box}`);
            }
            // The focus ring, seen against the window.
            await page.focus('#Command2');
            const ring = await page.evaluate(() => {
                const button = document.getElementById('Command2');
                return {width: parseFloat(getComputedStyle(button).outlineWidth),
                        colour: getComputedStyle(button).outlineColor,
                        window: getComputedStyle(document.documentElement).backgroundColor};
            });
            assert.ok(ring.width >= 2 && contrast(channels(ring.colour), channels(ring.window)) >= 3,
                      JSON.stringify(ring));
            // The graph keeps its lines: it is a picture.
            assert.ok(await page.$eval('#Picture1', (canvas) => {
                const pixels = readBack(canvas).getImageData(0, 0, canvas.width, canvas.height).data;
                for (let i = 0; i < pixels.length; i += 4) {
                    if (pixels[i] === 255 && pixels[i + 1] === 0 && pixels[i + 2] === 0)
                        return true;
                }
                return false;
            }));
        });
    }

    it('rings the focus plainly on every control', async () => {
        const {page} = await open('', {width: 1280, height: 800});
        const window = channels(await page.evaluate(() => getComputedStyle(document.documentElement).backgroundColor));
        for (const id of focusOrder.slice(1).concat('Progress', 'Language')) {
            await page.keyboard.press('Tab');
            const ring = await page.evaluate(() => {
                const focused = document.activeElement;
                // A box's ring is its frame's.
                const ringed = focused.closest('.answer') ?? focused;
                const style = getComputedStyle(ringed);
                return {id: focused.id, width: parseFloat(style.outlineWidth), style: style.outlineStyle,
                        colour: style.outlineColor};
            });
            assert.equal(ring.id, id);
            assert.ok(ring.style !== 'none' && ring.width >= 2, `${id}: ${JSON.stringify(ring)}`);
            assert.ok(contrast(channels(ring.colour), window) >= 3, `${id}: ${ring.colour}`);
        }
    });

    it('announces what each button did, leaving the focus where it was', async () => {
        const {page} = await open('?seed=2026&exercise=1');
        await linkedExample(page);
        const announced = (opening) => page.waitForFunction((text) =>
            document.getElementById('announcement').textContent.startsWith(text), {}, opening);
        await page.click('#Command1');
        await announced('Nuevo ejemplo. Tramo 1: ');
        assert.equal(await page.$eval('#announcement', (region) => region.textContent),
                     `Nuevo ejemplo. ${await description(page)}`);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Command1');
        await page.type('#Text2', `${examples.get('2026/2/,').answers[1].split('\n')[0]}\nv2 = 100`);
        await page.click('#Command2');
        await announced('Líneas bien: 1. Líneas mal: 1.');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Command2');
        await page.click('#Command1');
        await page.click('#Command2');
        await announced('Las respuestas correctas están en las tres cajas.');
    });

    it('on a slow network shows it is getting ready, keeps a click and what was typed, and leaves the focus', async () => {
        // A first visit, which no service worker answers.
        const context = await browser.createBrowserContext();
        const {page, problems} = await watchedPage(browser, {context, locale: 'es-ES'});
        await page.emulateNetworkConditions(PredefinedNetworkConditions['Slow 3G']);
        await page.emulateCPUThrottling(4);
        try {
            const opened = page.goto(`${site}?seed=2026&exercise=1`, {waitUntil: 'load', timeout: 120000});
            await page.waitForSelector('#Command1');
            const gettingReady = () => page.$eval('#loading', (note) => getComputedStyle(note).display !== 'none');
            assert.ok(await gettingReady());
            await page.click('#Command1');
            await page.type('#Text2', 'v1 = 3');
            await page.waitForFunction(() => document.documentElement.classList.contains('ready'), {timeout: 120000});
            await opened;
            // The link's exercise, then the click's next one.
            await page.waitForFunction((spoken) => document.getElementById('Picture1').getAttribute('aria-label') === spoken,
                                       {}, examples.get('2026/2/,').description);
            assert.equal(await gettingReady(), false);
            assert.equal(await page.evaluate(() => document.activeElement.id), 'Text2');
            assert.equal((await boxes(page))[1], ' ');
            await page.keyboard.down('Control');
            await page.keyboard.press('KeyZ');
            await page.keyboard.up('Control');
            assert.equal((await boxes(page))[1], 'v1 = 3');
            assert.deepEqual(problems, []);
        } finally {
            await context.close();
        }
    });

    // Links as a student may get them: [query, browser's languages, the notice expected, or null].
    const oddLinks = [
        [`?lang=${'😀'.repeat(30)}`, 'es-ES', `El enlace pide un idioma que la página no tiene, «${'😀'.repeat(20)}…».`],
        ['?lang=', 'es-ES', null],
        ['?lang=%20', 'es-ES', null],
        [`?lang=${'x'.repeat(100)}&seed=abc`, 'eu', null],
    ];
    for (const [query, languages, expected] of oddLinks) {
        it(`says plainly and wholly what is wrong with ${query.slice(0, 40)}`, async () => {
            const {page} = await open(query, {width: 1280, height: 800, languages});
            await page.waitForFunction(() => document.documentElement.classList.contains('ready'));
            await frame(page);
            await frame(page);
            const notice = await page.$eval('#notice', (element) => {
                const area = element.getBoundingClientRect();
                return {text: element.hidden ? null : element.textContent,
                        whole: element.scrollHeight <= element.clientHeight + 1 && area.right <= innerWidth,
                        covered: [...document.querySelectorAll('#Form1 > :is(.label, button, .answer, .graph)')]
                            .filter((other) => {
                                const box = other.getBoundingClientRect();
                                return box.left < area.right && area.left < box.right
                                    && box.top < area.bottom && area.top < box.bottom;
                            }).map((other) => other.id || other.className)};
            });
            if (expected !== null || languages === 'es-ES') {
                assert.equal(notice.text, expected);
                return;
            }
            // A Basque notice of both the language and the seed, shown whole.
            assert.match(notice.text, /«x{20}…».*\S$/);
            assert.deepEqual([notice.whole, notice.covered], [true, []]);
        });
    }

    it('says what it needs where a Content-Security-Policy forbids its inline scripts', async () => {
        const strict = createServer((request, response) => {
            response.writeHead(200, {'Content-Type': 'text/html; charset=utf-8',
                                     'Content-Security-Policy': "default-src 'self'; style-src 'unsafe-inline'; img-src data:; font-src data:"});
            response.end(readFileSync(paths.onePage));
        });
        await new Promise((done) => strict.listen(0, '127.0.0.1', done));
        const page = await browser.newPage();
        try {
            await page.goto(`http://127.0.0.1:${strict.address().port}/`, {waitUntil: 'load'});
            await page.waitForFunction(() => getComputedStyle(document.getElementById('blocked')).visibility === 'visible',
                                       {timeout: 15000});
            const said = await page.$$eval('#blocked > span', (all) => all.map((note) => [note.lang, note.textContent]));
            assert.deepEqual(said.map(([code]) => code), ['es', 'ca', 'gl', 'eu', 'en']);
            for (const [code, text] of said)
                assert.match(text, /'unsafe-inline'.*'wasm-unsafe-eval'/, code);
        } finally {
            await page.close();
            strict.close();
        }
    });
});
const sha256 = (bytes) => createHash('sha256').update(bytes).digest('hex');
// The service worker's files, each with the SHA-256 of its contents, as the build wrote them.
const workerFiles = (worker) => JSON.parse(worker.match(/^const files = ({[^;]*});$/m)[1]);
// The SHA-256 of each file as the page gets it, by name ('failed' for none).
const digestsFrom = (page, names) => page.evaluate(async (all) => Object.fromEntries(await Promise.all(
    all.map(async (name) => {
        const response = await fetch(name).catch(() => null);
        if (!response?.ok)
            return [name, 'failed'];
        const digest = await crypto.subtle.digest('SHA-256', await response.arrayBuffer());
        return [name, Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('')];
    }))), names);

// A first visit to the site in a folder, served afresh, in a browser context of its own,
// until its service worker is ready; then check(page, the paths asked of the server). The
// page must show no problem.
async function afterFirstVisit(folder, check) {
    const ownServer = await serve(folder);
    const asked = [];
    ownServer.on('request', (request) => asked.push(request.url));
    const context = await browser.createBrowserContext();
    try {
        const page = await context.newPage();
        const problems = watch(page);
        await page.goto(`http://127.0.0.1:${ownServer.address().port}/`, {waitUntil: 'load'});
        await page.evaluate(() => navigator.serviceWorker.ready);
        await check(page, asked);
        assert.deepEqual(problems, []);
    } finally {
        await context.close();
        ownServer.close();
    }
}

describe('offline and from one file', () => {
    it('opens from its cache with the server stopped, once visited', async () => {
        const ownServer = await serve(paths.site);
        const address = `http://127.0.0.1:${ownServer.address().port}/`;
        const {page, problems} = await watchedPage(browser);
        await page.goto(address, {waitUntil: 'load'});
        await page.evaluate(() => navigator.serviceWorker.ready);
        await new Promise((done) => ownServer.close(done));
        ownServer.closeAllConnections?.();
        await page.reload({waitUntil: 'load'});
        await newExample(page);
        // Every file of the site is there, as built; the worker itself is the browser's.
        const names = readdirSync(paths.site).filter((name) => name !== 'sw.js');
        assert.deepEqual(await digestsFrom(page, names),
                         Object.fromEntries(names.map((name) => [name, sha256(readFileSync(join(paths.site, name)))])));
        // Every language's catalogue is kept too.
        await page.goto(`${address}?lang=eu`, {waitUntil: 'load'});
        await page.waitForFunction(() => document.documentElement.lang === 'eu');
        const basque = JSON.parse(readFileSync(join(paths.site, 'eu.json'), 'utf8'));
        assert.equal(await page.$eval('#Command1', (button) => button.textContent), basque['Nuevo Ejemplo']);
        await page.close();
        assert.deepEqual(problems, []);
    });

    it('asks the server for each file once on a first visit, the service worker\'s install included', () =>
        afterFirstVisit(paths.site, (page, asked) => {
            assert.deepEqual(asked.sort(), ['/', ...readdirSync(paths.site)
                .filter((name) => name !== 'index.html').map((name) => `/${name}`)].sort());
        }));

    it('keeps a new version\'s files, not those the browser still has from the last', async () => {
        const folder = mkdtempSync(join(tmpdir(), 'distancia-tiempo-update-'));
        cpSync(paths.site, folder, {recursive: true});
        try {
            await afterFirstVisit(folder, async (page) => {
                // The next version changes a file the last one's worker had fetched.
                const changed = 'FONT-LICENSE.txt';
                const contents = `${readFileSync(join(folder, changed), 'utf8')}\nA new version.\n`;
                writeFileSync(join(folder, changed), contents);
                const worker = readFileSync(join(folder, 'sw.js'), 'utf8');
                writeFileSync(join(folder, 'sw.js'), worker
                    .replace(workerFiles(worker)[changed], sha256(contents))
                    .replace(/^const version = '[^']*';$/m, "const version = 'next-version';"));
                const kept = await page.evaluate(async (name) => {
                    const registration = await navigator.serviceWorker.getRegistration();
                    await registration.update();
                    const next = registration.installing ?? registration.waiting ?? registration.active;
                    await new Promise((done) => {
                        const installed = () => next.state !== 'installing' && done();
                        installed();
                        next.addEventListener('statechange', installed);
                    });
                    return (await (await caches.open('next-version')).match(name))?.text();
                }, changed);
                assert.equal(kept, contents);
            });
        } finally {
            rmSync(folder, {recursive: true, force: true});
        }
    });

    it('works opened from disk as a single file, with no request beyond it', async () => {
        const {page, problems} = await watchedPage(browser, {locale: 'es-ES'});
        const requests = [];
        page.on('request', (request) => requests.push(request.url()));
        await page.goto(pathToFileURL(paths.onePage).href, {waitUntil: 'load'});
        await newExample(page);
        await page.click('#Command2');
        assert.match((await boxes(page))[0], /^recorrido total= /);
        // The catalogues are inside it too.
        const english = `${pathToFileURL(paths.onePage).href}?lang=en`;
        await page.goto(english, {waitUntil: 'load'});
        await page.click('#Command1');
        await page.waitForFunction(() => document.getElementById('Text1').value === ' ');
        await page.click('#Command2');
        assert.match((await boxes(page))[0], /^total distance= /);
        assert.deepEqual(requests.filter((url) => !url.startsWith('data:')),
                         [pathToFileURL(paths.onePage).href, english]);
        await page.close();
        assert.deepEqual(problems, []);
    });
});

describe('the site', () => {
    it('has a manifest whose icons are PNGs of the sizes it names', () => {
        const manifest = JSON.parse(readFileSync(join(paths.site, 'manifest.webmanifest'), 'utf8'));
        assert.equal(manifest.name, 'M.U.(r) Distancia/ Tiempo');
        assert.equal(manifest.display, 'standalone');
        assert.deepEqual(manifest.icons.map((icon) => icon.sizes), ['192x192', '512x512']);
        for (const icon of manifest.icons) {
            const png = readFileSync(join(paths.site, icon.src));
            // The width and height of the image header, after the signature.
            assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes);
        }
    });

    it('tells hosts the Content-Security-Policy that lets its first script run inline, and no other', () => {
        const readme = readFileSync(fileURLToPath(new URL('../../README.md', import.meta.url)), 'utf8');
        const told = readme.match(/^Content-Security-Policy: (.*)$/m)[1];
        const page = readFileSync(join(paths.site, 'index.html'), 'utf8');
        assert.equal(told, contentSecurityPolicy(page), 'README.md gives hosts an outdated policy');
        assert.equal(page.match(/<script>/g).length, 1);
    });

    it('keeps every one of its files in the service worker\'s cache', () => {
        const worker = readFileSync(join(paths.site, 'sw.js'), 'utf8');
        const files = readdirSync(paths.site).filter((name) => name !== 'sw.js').sort();
        const digest = (name) => sha256(readFileSync(join(paths.site, name)));
        assert.deepEqual(Object.entries(workerFiles(worker)),
                         [['./', digest('index.html')], ...files.map((name) => [name, digest(name)])]);
        assert.match(worker, /^const version = 'distancia-tiempo-[0-9a-f]{16}';$/m);
    });
});

describe('accessibility', () => {
    const sizes = [['a desktop', {width: 1280, height: 800}], ['a phone', {width: 360, height: 740}]];

    for (const code of ['es', 'ca', 'gl', 'eu', 'en']) {
        for (const [size, viewport] of sizes) {
            it(`breaks no WCAG 2.2 A or AA rule in ${code} on ${size}, before and after typed answers are marked, and with the worked solution open`, async () => {
                const {page} = await open(`?seed=17&exercise=2&lang=${code}`, viewport);
                await firstExample(page);
                const violations = await accessibilityViolations(page, 'before the answers');

                // One wrong total, and the velocities right but the second.
                const velocities = examples.get('17/2/,').answers[1].split('\n');
                await page.click('#Text1', {clickCount: 3});
                await page.keyboard.type('40');
                await page.click('#Text2', {clickCount: 3});
                await page.keyboard.press('Backspace');
                await page.type('#Text2', `${velocities[0]}\nveloc 2 = 9,99\n${velocities[2]}`);
                await page.click('#Command2');
                const verdicts = (box) => page.$$eval(markRows(box), (rows) => rows.map((row) => row.className));
                assert.deepEqual([await verdicts('Text1'), await verdicts('Text2')],
                                 [['wrong'], ['right', 'wrong', 'right']]);
                // With the note of the wrong velocity shown.
                const wrongLine = await area(page, `${markRows('Text2')}:nth-child(2)`);
                await page.mouse.move(wrongLine.x + 10, wrongLine.y + wrongLine.height / 2);
                assert.notEqual(await shownNote(page), null);
                violations.push(...await accessibilityViolations(page, 'with the answers marked'));
                await page.click('#Solution');
                await page.keyboard.press('ArrowRight');
                await page.waitForFunction(() => document.getElementById('SolutionPrevious').disabled === false);
                violations.push(...await accessibilityViolations(page, 'with the worked solution open'));

                assert.ok(violations.length === 0, `\n${violations.join('\n')}`);
            });
        }
    }
});

describe('every page opened above', () => {
    it('showed no console error or warning and asked for nothing beyond its own files', async () => {
        for (const {page, problems} of pages) {
            await page.close();
            assert.deepEqual(problems, []);
        }
    });
});
