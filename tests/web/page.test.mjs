// The page in headless Chromium, served with the strict Content-Security-Policy: its
// layout, both buttons, typed answers with their marks and undo, the worksheet's link,
// its languages, offline use, the one-file page from disk, a megabyte pasted, and on
// every page no console error or warning and no request beyond the page's own files.

import assert from 'node:assert/strict';
import {execFileSync} from 'node:child_process';
import {createHash} from 'node:crypto';
import {cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from 'node:fs';
import {tmpdir} from 'node:os';
import {join} from 'node:path';
import {after, before, describe, it} from 'node:test';
import {fileURLToPath, pathToFileURL} from 'node:url';

import {serve} from '../../scripts/serve-web.mjs';
import {chosenLanguage} from '../../web/languageChoice.js';
import {launchBrowser, newExample, paths, watch, watchedPage} from './browser.mjs';
import {nativeExamples} from './examples.mjs';

const focusOrder = ['Picture1', 'Command1', 'Text1', 'Command2', 'Text2', 'Text3'];

const boxes = (page) => page.$$eval('textarea', (all) => all.map((box) => box.value));
const description = (page) => page.$eval('#Picture1', (canvas) => canvas.getAttribute('aria-label'));
const frame = (page) => page.evaluate(() => new Promise((done) => requestAnimationFrame(done)));
const area = (page, selector) =>
    page.$eval(selector, (element) => element.getBoundingClientRect().toJSON());
const centre = async (page, selector) => {
    const box = await area(page, selector);
    return [box.x + box.width / 2, box.y + box.height / 2];
};
const shownNote = (page) => page.$eval('#note', (note) => (note.hidden ? null : note.textContent));
const marks = (page, selector) => page.$$eval(selector, (all) => all.length);
// The lines of an answer box's layer of marks.
const markRows = (box) => `.answer:has(> #${box}) > .marks > div`;
// Until the core has shown the example a link asks for.
const linkedExample = (page) => page.waitForFunction(
    () => document.getElementById('Picture1').getAttribute('aria-label').startsWith('Tramo'));
// Until the core has made its first example, the boxes blanked.
const firstExample = (page) =>
    page.waitForFunction(() => document.getElementById('Text1').value === ' ');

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
    await opened.page.goto(`${site}${query}`, {waitUntil: 'load'});
    // The graph's pixels, copied out to a canvas made for reading back.
    await opened.page.evaluate(() => {
        window.readBack = (canvas) => {
            const copy = document.createElement('canvas');
            copy.width = canvas.width;
            copy.height = canvas.height;
            const context = copy.getContext('2d', {willReadFrequently: true});
            context.drawImage(canvas, 0, 0);
            return context;
        };
    });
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
    // The viewport's room beyond the window's at each scale, across and down.
    for (const [scale, roomX, roomY] of [[1, 0, 0], [2, 0, 0], [3, 630, 359]]) {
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
                    assert.ok(Math.abs(box[key] - expected[key]) < 0.01,
                              `${name} ${key}: ${box[key]} against ${expected[key]}`);
                }
            }
        });
    }

    it('stacks the controls below the window\'s width at its original size, not at it', async () => {
        const width = design.clientWidth / design.twipsPerPixel;
        for (const [viewport, position] of [[width, 'absolute'], [width - 1, 'relative']]) {
            const {page} = await open('', {width: viewport, height: 740});
            assert.equal(await page.$eval('#Command1', (button) => getComputedStyle(button).position),
                         position, `${viewport} pixels wide`);
        }
    });

    it('stacks the controls in one column in their focus order on a phone, and answers a tap', async () => {
        const {page} = await open('', {width: 360, height: 740, ratio: 3});
        const order = ['Label1', 'Label6', 'Picture1', 'Command1', 'Label5', 'Text1', 'Command2',
                       'Label2', 'Text2', 'Label4', 'Text3', 'Label7', 'Label3'];
        const tops = await page.evaluate((ids) => ids.map((id) => {
            const box = document.getElementById(id).getBoundingClientRect();
            return {id, top: box.top, bottom: box.bottom, right: box.right,
                    font: parseFloat(getComputedStyle(document.getElementById(id)).fontSize)};
        }), order);
        await page.touchscreen.tap(...await centre(page, '#Command1'));
        await firstExample(page);
        for (let i = 1; i < tops.length; ++i)
            assert.ok(tops[i].top > tops[i - 1].top, `${tops[i].id} under ${tops[i - 1].id}`);
        for (const control of tops) {
            assert.ok(control.right <= 360, `${control.id} within the screen`);
            assert.ok(control.bottom - control.top >= control.font, `${control.id} high enough for a line`);
            assert.ok(control.font >= 16, `${control.id} text readable`);
        }
    });

    it('shows the window\'s title, captions and texts as the desktop has them, spaces, colours and all', async () => {
        const {page} = await open();
        assert.equal(await page.title(), design.title);
        const written = design.controls.filter((control) => ['button', 'label'].includes(control.kind));
        assert.equal(written.length, 9);
        for (const {name, text, textColour} of written) {
            const shown = await page.$eval(`#${name}`, (element) =>
                ({text: element.innerText, colour: getComputedStyle(element).color}));
            assert.deepEqual(shown, {text, colour: textColour ?? 'rgb(0, 0, 0)'}, name);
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
        assert.equal(total.description, 'Línea 1: incorrecta (tu respuesta: 3).');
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
    for (const ratio of [1, 2]) {
        it(`is drawn crisp at a device-pixel ratio of ${ratio}, and again after a resize`, async () => {
            const {page} = await open('?seed=2026&exercise=1', {width: 590, height: 347, ratio});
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
            const before = await axis(page);
            assert.equal(before.width, design.pictureAreaWidth * ratio);
            assert.deepEqual(before.blue, Array.from({length: ratio}, (_, i) => 133 * ratio + i));
            await page.setViewport({width: 1180, height: 694, deviceScaleFactor: ratio});
            await page.waitForFunction((w) => document.getElementById('Picture1').width === w, {},
                                    2 * design.pictureAreaWidth * ratio);
            await frame(page);
            const resized = await axis(page);
            assert.deepEqual(resized.blue, Array.from({length: 2 * ratio}, (_, i) => 266 * ratio + i));
        });
    }
});

describe('typed answers', () => {
    const link = '?seed=17&exercise=2';

    it('are marked right and wrong in the desktop colours, with a note on hover and touch, and a summary for screen readers', async () => {
        const {page} = await open(link);
        const {answers} = examples.get('17/2/,');
        const velocities = answers[1].split('\n');
        await firstExample(page);
        await page.click('#Text2', {clickCount: 3});
        await page.keyboard.press('Backspace');
        await page.type('#Text2', `${velocities[0]}\nveloc 2 = 9,99\n${velocities[2]}`);
        await page.click('#Command2');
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
                     /^Línea 1: correcta .* Línea 2: incorrecta \(tu respuesta: 9,99\)\. Línea 3: correcta/);

        const secondLine = await area(page, `${markRows('Text2')}:nth-child(2)`);
        await page.mouse.move(secondLine.x + 10, secondLine.y + secondLine.height / 2);
        // The core's note on the line, which quotes what was typed.
        const note = await shownNote(page);
        assert.match(note, /Tu respuesta: 9,99 /);
        await page.mouse.move(5, 5);
        assert.equal(await shownNote(page), null);
        await page.touchscreen.tap(secondLine.x + 10, secondLine.y + secondLine.height / 2);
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

    it('take no more than fits, say so, and stay responsive under a megabyte pasted', async () => {
        const {page} = await open(link);
        await firstExample(page);
        const line = 'distan 1= 5 m ; t= 4 s\n';
        for (const [paste, lengths] of [
            [line.repeat(Math.ceil((1 << 20) / line.length)), null],
            ['9'.repeat(1 << 20), [500]],
        ]) {
            await page.focus('#Text3');
            await press(page, ['Control'], 'KeyA');
            await page.keyboard.sendCharacter(paste);
            const text = (await boxes(page))[2];
            assert.equal(text.length, lengths ? lengths[0] : 10000);
            assert.ok(text.split('\n').every((row) => row.length <= 500));
            assert.equal(await shownNote(page),
                         'No cabe más: cada cuadro admite hasta 10\u00a0000 caracteres, y 500 por línea.');
        }
        await page.click('#Command2');
        assert.equal(await page.$eval(markRows('Text3'), (row) => row.className), 'wrong');
        await page.click('#Text1', {clickCount: 3});
        await page.keyboard.type('7');
        assert.equal((await boxes(page))[0], '7');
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
    const catalogue = (code) =>
        (code === 'es' ? {} : JSON.parse(readFileSync(join(paths.site, `${code}.json`), 'utf8')));
    // What the page shows for a msgid in a language, its placeholders as given.
    const inLanguage = (code, msgid) => catalogue(code)[msgid] ?? msgid;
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
            ['?lang=', null, ['eu'], {code: 'eu', unknown: ''}],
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

    for (const [width, height] of [[590, 347], [360, 740]]) {
        it(`fit every text of every language in its control, ${width} pixels wide`, async () => {
            for (const code of ['es', ...translated]) {
                const {page} = await open(`?lang=${code}&seed=2147483647&exercise=999`, {width, height});
                await describedIn(page, code);
                await page.click('#Command2');
                const overflowing = await page.evaluate(() => [
                    ...document.querySelectorAll('#Form1 > .label, button, #LanguageChoice, #Language, textarea'),
                ].filter((control) => control.scrollWidth > control.clientWidth
                    || control.scrollHeight > control.clientHeight).map((control) => control.id));
                assert.deepEqual(overflowing, [], `${code}: ${overflowing}`);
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
            // From the graph, by the keyboard: past the six controls to the choice, then
            // two languages down.
            await page.focus('#Picture1');
            for (let n = 0; n < 6; ++n)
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

    it('keeps every one of its files in the service worker\'s cache', () => {
        const worker = readFileSync(join(paths.site, 'sw.js'), 'utf8');
        const files = readdirSync(paths.site).filter((name) => name !== 'sw.js').sort();
        const digest = (name) => sha256(readFileSync(join(paths.site, name)));
        assert.deepEqual(Object.entries(workerFiles(worker)),
                         [['./', digest('index.html')], ...files.map((name) => [name, digest(name)])]);
        assert.match(worker, /^const version = 'distancia-tiempo-[0-9a-f]{16}';$/m);
    });
});

describe('every page opened above', () => {
    it('showed no console error or warning and asked for nothing beyond its own files', async () => {
        for (const {page, problems} of pages) {
            await page.close();
            assert.deepEqual(problems, []);
        }
    });
});
