// The page's core scenarios in each engine, Chromium, Firefox ESR and WebKitGTK: opened,
// "Nuevo Ejemplo" drawing, typed answers marked after "Calcula", a marked line's note to
// the caret, Ctrl+Z after the program wrote, a paste cut to what fits, a worksheet's
// link, the worked solution stepped on the graph, the student's progress counted and shown,
// offline use, the choice of language, and axe-core's audit against the WCAG's levels A and
// AA. Every engine must show the native core's examples and answers, and all three the same
// texts, marks and notes and the same graph, to the smoothing of its line's edges.

import assert from 'node:assert/strict';
import {readFileSync} from 'node:fs';
import {join} from 'node:path';
import {after, before, describe, it} from 'node:test';

import {serve} from '../../scripts/serve-web.mjs';
import {accessibilityViolations} from './axe.mjs';
import {paths} from './browser.mjs';
import {engines} from './engines.mjs';
import {nativeExamples} from './examples.mjs';

// Spanish words and a decimal comma in every engine, as a browser set to es-ES gives,
// on pages of twice the desktop window's size.
const locale = 'es-ES';
const separator = ',';
const viewport = {width: 1180, height: 694};

const examples = nativeExamples();
const catalogue = (code) => JSON.parse(readFileSync(join(paths.site, `${code}.json`), 'utf8'));

const boxes = (page) => page.evaluate(
    () => ['Text1', 'Text2', 'Text3'].map((id) => document.getElementById(id).value));
const description = (page) => page.evaluate(
    () => document.getElementById('Picture1').getAttribute('aria-label'));
const verdicts = (page, box) => page.evaluate(
    (id) => [...document.querySelectorAll(`.answer:has(> #${id}) > .marks > div`)]
        .map((row) => row.className), box);
const firstExample = (page) => page.waitFor(
    () => document.getElementById('Text1').value === ' '
        && document.getElementById('Picture1').getAttribute('aria-label').startsWith('Tramo'));
const labelReads = (page, text) => page.waitFor(
    (wanted) => document.getElementById('Label1').textContent === wanted, text);
const describedFrom = (page, opening) => page.waitFor(
    (wanted) => document.getElementById('Picture1').getAttribute('aria-label').startsWith(wanted), opening);
const shownNote = (page) => page.evaluate(() => {
    const note = document.getElementById('note');
    return note.hidden ? null : note.textContent;
});
// Until the note by a box reads as `pattern` (a regular expression's source), or is
// hidden for null.
const noteReads = (page, pattern) => page.waitFor((wanted) => {
    const note = document.getElementById('note');
    return wanted === null ? note.hidden : !note.hidden && new RegExp(wanted).test(note.textContent);
}, pattern);

// The graph read back from a copy, so that the page's own canvas is left alone: the
// colours it has, and its line (the desktop's red) column by column, as the mean row of
// its ink or null, to compare engines that smooth its edges each their own way.
const drawnGraph = (page) => page.evaluate(() => {
    const canvas = document.getElementById('Picture1');
    const copy = document.createElement('canvas');
    copy.width = canvas.width;
    copy.height = canvas.height;
    const context = copy.getContext('2d', {willReadFrequently: true});
    context.drawImage(canvas, 0, 0);
    const pixels = context.getImageData(0, 0, copy.width, copy.height).data;
    const colours = new Set();
    for (let i = 0; i < pixels.length; i += 4)
        colours.add(`${pixels[i]},${pixels[i + 1]},${pixels[i + 2]}`);
    const line = Array.from({length: copy.width}, (_, x) => {
        let ink = 0;
        let rows = 0;
        for (let y = 0; y < copy.height; ++y) {
            const [red, green, blue] = pixels.subarray(4 * (y * copy.width + x));
            if (red >= 250 && green < 250 && blue <= green) {
                ink += 1 - green / 255;
                rows += (1 - green / 255) * y;
            }
        }
        return ink > 0 ? rows / ink : null;
    });
    return {colours: [...colours], line};
});

const typedOver = async (page, box, text) => {
    await page.focus(`#${box}`);
    await page.press('a', ['Control']);
    await page.type(text);
};

const sheet = (seed, exercise) => examples.get(`${seed}/${exercise}/${separator}`);

// Each scenario drives a page of the engine on the served site and returns what the
// engines must agree on.
const scenarios = [
    ['opens, and "Nuevo Ejemplo" blanks the boxes and draws and describes an example', async (page, site) => {
        await page.goto(site);
        assert.equal(await page.evaluate(() => document.title), 'M.U.(r) Distancia/ Tiempo');
        assert.deepEqual(await boxes(page), ['', '', '']);
        await page.click('#Command1');
        await firstExample(page);
        assert.deepEqual(await boxes(page), [' ', ' ', ' ']);
        const {colours} = await drawnGraph(page);
        for (const colour of ['255,255,192', '0,0,255', '255,0,0', '0,0,0'])
            assert.ok(colours.includes(colour), `the graph has ${colour}`);
    }],

    ['marks typed answers right and wrong after "Calcula", and writes the answers', async (page, site) => {
        await page.goto(`${site}?seed=17&exercise=2`);
        await firstExample(page);
        const {answers} = sheet(17, 2);
        const velocities = answers[1].split('\n');
        await typedOver(page, 'Text2', `${velocities[0]}\nveloc 2 = 9${separator}99\n${velocities[2]}`);
        await typedOver(page, 'Text3', answers[2]);
        await page.click('#Command2');
        assert.deepEqual(await boxes(page), answers);
        const marks = [await verdicts(page, 'Text2'), await verdicts(page, 'Text3')];
        assert.deepEqual(marks[0], ['right', 'wrong', 'right']);
        assert.ok(marks[1].length > 0 && marks[1].every((verdict) => verdict === 'right'), marks[1].join());
        return {marks};
    }],

    ['brings the typed text back with Ctrl+Z after the program wrote, and Ctrl+Y redoes', async (page, site) => {
        await page.goto(`${site}?seed=17&exercise=2`);
        await firstExample(page);
        const total = sheet(17, 2).answers[0];
        await typedOver(page, 'Text1', '40');
        await page.click('#Command2');
        assert.equal((await boxes(page))[0], total);
        assert.deepEqual(await verdicts(page, 'Text1'), ['wrong']);
        await page.focus('#Text1');
        await page.press('z', ['Control']);
        assert.equal((await boxes(page))[0], '40');
        assert.deepEqual(await verdicts(page, 'Text1'), []);
        await page.press('y', ['Control']);
        assert.equal((await boxes(page))[0], total);
    }],

    // Browser zoom on a 1280 by 800 screen from 100 % to 200 %, as the viewports it leaves
    // in CSS pixels.
    ['lays out the window or its column by the room it has, its text growing with the zoom', async (page, site) => {
        await page.goto(`${site}?seed=2026&exercise=1`);
        await firstExample(page);
        const zooms = [1, 1.25, 1.5, 2];
        const shown = [];
        for (const zoom of zooms) {
            await page.setViewport({width: Math.round(1280 / zoom), height: Math.round(800 / zoom)});
            // Laid out again on the next frame after the browser's resize.
            await page.evaluate(() => new Promise((done) =>
                requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(done, 0)))));
            shown.push(await page.evaluate(() => ({
                stacked: document.documentElement.classList.contains('stacked'),
                font: parseFloat(getComputedStyle(document.getElementById('Text2')).fontSize),
                across: document.documentElement.scrollWidth - innerWidth,
            })));
        }
        await page.setViewport(viewport);
        const onScreen = shown.map(({font}, n) => font * zooms[n]);
        for (let n = 1; n < zooms.length; ++n)
            assert.ok(onScreen[n] >= onScreen[n - 1] - 0.01, `text on the screen: ${onScreen}`);
        assert.ok(onScreen.at(-1) >= 2 * onScreen[0], `200 % against 100 %: ${onScreen}`);
        assert.ok(shown.every(({across}) => across <= 0), JSON.stringify(shown));
        return {stacked: shown.map(({stacked}) => stacked)};
    }],

    ['shows a marked line\'s note while the caret is in it, until Escape', async (page, site) => {
        await page.goto(`${site}?seed=17&exercise=2`);
        await firstExample(page);
        const velocities = sheet(17, 2).answers[1].split('\n');
        await typedOver(page, 'Text2', `${velocities[0]}\nveloc 2 = 9${separator}99\n${velocities[2]}`);
        await page.click('#Command2');
        await page.focus('#Text2');
        await page.evaluate(() => document.getElementById('Text2').setSelectionRange(0, 0));
        await page.press('ArrowDown');
        await noteReads(page, `Tu respuesta: 9${separator}99 `);
        const note = await shownNote(page);
        const answers = await boxes(page);
        await page.press('Escape');
        await noteReads(page, null);
        assert.deepEqual(await boxes(page), answers);
        return {note};
    }],

    ['cuts a megabyte pasted with Ctrl+V to what fits, and says so', async (page, site) => {
        await page.goto(`${site}?seed=17&exercise=2`);
        await firstExample(page);
        const line = 'distan 1= 5 m ; t= 4 s\n';
        const copied = line.repeat(Math.ceil((1 << 20) / line.length));
        // Copied from a textarea of its own, as from another page.
        await page.evaluate((text) => {
            const source = document.createElement('textarea');
            source.id = 'source';
            source.value = text;
            document.body.append(source);
        }, copied);
        await page.focus('#source');
        await page.press('a', ['Control']);
        await page.press('c', ['Control']);
        await page.evaluate(() => document.getElementById('source').remove());
        await page.focus('#Text3');
        await page.press('a', ['Control']);
        await page.press('v', ['Control']);
        await noteReads(page, '^No cabe más');
        assert.equal((await boxes(page))[2], copied.slice(0, 10000));
        return {note: await shownNote(page)};
    }],

    ['opens the worksheet\'s exercise a link names, and goes on with the next', async (page, site) => {
        await page.goto(`${site}?seed=2026&exercise=3`);
        await firstExample(page);
        assert.equal(await description(page), sheet(2026, 3).description);
        const {line} = await drawnGraph(page);
        assert.ok(line.some((row) => row !== null), 'the line is drawn');
        await page.click('#Command1');
        assert.equal(await description(page), sheet(2026, 4).description);
        await page.click('#Command2');
        assert.deepEqual(await boxes(page), sheet(2026, 4).answers);
        return {line};
    }],

    ['switches the language at once on the page\'s choice, and keeps it', async (page, site) => {
        const galician = catalogue('gl');
        await page.goto(`${site}?seed=2026&exercise=1`);
        await firstExample(page);
        await page.click('#Command2');
        try {
            // Two languages down the choice, Spanish first.
            await page.focus('#Language');
            await page.press('ArrowDown');
            await page.press('ArrowDown');
            await labelReads(page, galician['Gráfica distancia/tiempo']);
            assert.equal(await page.evaluate(() => document.documentElement.lang), 'gl');
            const stage = galician['Tramo 1: de 0 s a %1 s, se aleja del origen hasta %2 m.'].split('%1')[0];
            await describedFrom(page, stage);
            const total = galician['recorrido total= %1 m'].split('%1')[0];
            const answers = await boxes(page);
            assert.ok(answers[0].startsWith(total), answers[0]);
            const described = await description(page);
            await page.reload();
            await labelReads(page, galician['Gráfica distancia/tiempo']);
            await describedFrom(page, stage);
            assert.equal(await description(page), described);
            return {description: described, answers};
        } finally {
            await page.evaluate(() => localStorage.clear());
        }
    }],

    ['works the solution on the graph: opens at the first step, steps by a key, draws its marks, and closes', async (page, site) => {
        await page.goto(`${site}?seed=2026&exercise=1`);
        await firstExample(page);
        const headingReads = (text) => page.waitFor(
            (wanted) => document.getElementById('SolutionHeading').textContent === wanted, text);
        await page.click('#Solution');
        await headingReads('Paso 1 de 10');
        assert.equal(await page.evaluate(() => document.activeElement.id), 'SolutionNext');
        await page.press('ArrowRight');
        await headingReads('Paso 2 de 10');
        const sentence = await page.evaluate(() => document.getElementById('SolutionSentence').textContent);
        // The run in green and the rise in purple.
        const {colours} = await drawnGraph(page);
        const marks = ['0,128,0', '160,0,160'].filter((colour) => colours.includes(colour));
        assert.deepEqual(marks, ['0,128,0', '160,0,160']);
        await page.press('Escape');
        await page.waitFor(() => document.getElementById('SolutionPanel').hidden);
        assert.equal(await page.evaluate(() => document.activeElement.id), 'Solution');
        assert.equal(await description(page), sheet(2026, 1).description);
        return {sentence, marks};
    }],

    ['counts typed answers at "Calcula" in "Mi progreso", a table with a bar a skill, kept in the browser', async (page, site) => {
        await page.goto(`${site}?seed=17&exercise=2`);
        await firstExample(page);
        // Counted afresh, on a page that has read no progress.
        await page.evaluate(() => localStorage.clear());
        await page.reload();
        await firstExample(page);
        try {
            const velocities = sheet(17, 2).answers[1].split('\n');
            await typedOver(page, 'Text2', `${velocities[0]}\nveloc 2 = 9${separator}99\n${velocities[2]}`);
            await page.click('#Command2');
            await page.click('#Progress');
            await page.waitFor(() => document.querySelectorAll('#ProgressPanel tbody tr').length === 5);
            const shown = await page.evaluate(() => ({
                focused: document.activeElement.id,
                rows: [...document.querySelectorAll('#ProgressPanel tbody tr')].map((row) =>
                    [row.cells[0].textContent, row.querySelector('.count').textContent,
                     row.querySelector('.fill')?.style.width ?? null, row.cells[2].textContent]),
                kept: localStorage.getItem('distancia-tiempo.progreso').split('\n').slice(2, 7),
            }));
            assert.deepEqual(shown.rows[1], ['Velocidad al alejarse', '1 de 2', '50%', 'casi']);
            assert.deepEqual(shown.rows[3], ['Velocidad de vuelta', '1 de 1', '100%', 'casi']);
            await page.press('Escape');
            await page.waitFor(() => document.getElementById('ProgressPanel').hidden);
            assert.equal(await page.evaluate(() => document.activeElement.id), 'Progress');
            return shown;
        } finally {
            await page.evaluate(() => localStorage.clear());
        }
    }],

    ['breaks no WCAG 2.2 A or AA rule, before and after typed answers are marked', async (page, site) => {
        await page.goto(`${site}?seed=17&exercise=2`);
        await firstExample(page);
        const violations = await accessibilityViolations(page, 'before the answers');
        await typedOver(page, 'Text1', '40');
        await page.click('#Command2');
        assert.deepEqual(await verdicts(page, 'Text1'), ['wrong']);
        violations.push(...await accessibilityViolations(page, 'with the answers marked'));
        assert.ok(violations.length === 0, `\n${violations.join('\n')}`);
    }],
];

// Visited once, then opened and used with its server stopped.
async function offline(page) {
    const server = await serve(paths.site);
    const address = `http://127.0.0.1:${server.address().port}/`;
    try {
        await page.goto(address);
        await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    } finally {
        const closed = new Promise((done) => server.close(done));
        server.closeAllConnections();
        await closed;
    }
    await page.reload();
    assert.ok(await page.evaluate(() => navigator.serviceWorker.controller !== null), 'served by the worker');
    await page.click('#Command1');
    await firstExample(page);
    await page.click('#Command2');
    assert.match((await boxes(page))[0], /^recorrido total= /);
    // A catalogue the first visit did not fetch is kept too.
    await page.goto(`${address}?lang=eu`);
    await labelReads(page, catalogue('eu')['Gráfica distancia/tiempo']);
}

// What each engine's scenarios returned, by engine and scenario.
const seen = new Map();
let server;
let site;

before(async () => {
    server = await serve(paths.site);
    site = `http://127.0.0.1:${server.address().port}/`;
});

after(() => server?.close());

for (const engine of engines) {
    describe(engine.name, () => {
        let browser;
        const results = new Map();
        seen.set(engine.name, results);

        before(async () => {
            browser = await engine.launch({locale, viewport});
        });

        after(() => browser?.close());

        // On a page of its own, which must show no problem.
        const onNewPage = async (scenario) => {
            const page = await browser.newPage();
            try {
                const result = await scenario(page);
                assert.deepEqual(page.problems, []);
                return result;
            } finally {
                await page.close();
            }
        };

        for (const [name, scenario] of scenarios)
            it(name, async () => results.set(name, await onNewPage((page) => scenario(page, site))));

        it('opens from its service worker\'s cache with the server stopped, once visited',
           () => onNewPage(offline));
    });
}

// The columns two lines may differ in at their ends (two of the window's pixels, each two
// of the page's), and by how many rows elsewhere.
const lineEnds = 4;
const lineRows = 1;

describe('every engine', () => {
    it('showed what Chromium showed: the same texts and marks, and the graph\'s line within a pixel', () => {
        const [[reference, expected], ...others] = seen;
        for (const [name, results] of others) {
            for (const [scenario, {line, ...shown} = {}] of expected) {
                const {line: drawn, ...alike} = results.get(scenario) ?? {};
                assert.deepEqual(alike, shown, `${name} against ${reference}: ${scenario}`);
                if (!line)
                    continue;
                const uneven = drawn.filter((row, x) => (row === null) !== (line[x] === null));
                assert.ok(uneven.length <= lineEnds, `${name}: the line's columns, ${uneven.length} apart`);
                const furthest = Math.max(...drawn.map((row, x) =>
                    (row === null || line[x] === null ? 0 : Math.abs(row - line[x]))));
                assert.ok(furthest <= lineRows + 1e-9, `${name}: the line ${furthest} rows from ${reference}'s`);
            }
        }
    });
});
