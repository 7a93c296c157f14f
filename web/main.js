// Start-up: the window is already painted from HTML and CSS, and laid out by the page's
// first script (early.js), which has kept any click made since; here the page takes its
// language, the core arrives, the buttons are wired to the drill, its worked solution and
// the student's progress (kept in the browser's storage), the graph follows the canvas's
// size, and a worksheet's link (?seed=S&exercise=K) opens that sheet's exercise.
// Nothing here takes the focus from where the student has put it.

import {AnswerBox} from './answerBox.js';
import {CanvasSurface} from './canvasSurface.js';
import {startEarly} from './early.js';
import {chosenLanguage, programLanguage, rememberLanguage, rememberedLanguage} from './languageChoice.js';
import {translated, useLanguage} from './languages.js';
import {keepForOffline} from './offline.js';
import {progressPanel} from './progressPanel.js';
import {browserProgressStore, today} from './progressStore.js';
import {loadCore} from './resources.js';
import {solutionSteps} from './solutionSteps.js';

const fontLoad = '10px "Distancia Tiempo Sans"';

// The decimal separator of the browser's language, as the desktop takes its regional
// settings'.
function decimalSeparator() {
    const parts = new Intl.NumberFormat().formatToParts(1.5);
    return parts.find((part) => part.type === 'decimal')?.value ?? '.';
}

// A whole number written plainly, or null.
function wholeNumber(text) {
    return /^[0-9]{1,10}$/.test(text) ? Number(text) : null;
}

// The worksheet's exercise the address asks for: {seed, exercise}; null for none; a
// notice when it cannot be shown.
function sheetExercise(core, query) {
    const params = new URLSearchParams(query);
    if (!params.has('seed') && !params.has('exercise'))
        return null;
    const seed = wholeNumber(params.get('seed') ?? '');
    const exercise = wholeNumber(params.get('exercise') ?? '1');
    if (seed === null || seed < core.smallestSeed || seed > core.largestSeed) {
        // TRANSLATORS: a worksheet's link with a bad seed; %1 and %2 are the limits.
        // xgettext:qt-format
        return {notice: translated('El enlace no es válido: la semilla de la hoja ha de ser un número '
                + 'entero de %1 a %2. Se muestran ejemplos al azar.', core.smallestSeed, core.largestSeed)};
    }
    if (exercise === null || exercise < 1 || exercise > core.largestExerciseCount) {
        // TRANSLATORS: a worksheet's link with a bad exercise number; %1 is the largest.
        // xgettext:qt-format
        return {notice: translated('El enlace no es válido: el ejercicio ha de ser un número entero de 1 a '
                + '%1. Se muestran ejemplos al azar.', core.largestExerciseCount)};
    }
    return {seed, exercise};
}

const early = startEarly();

// Notices add up: a link may hold both a language and a worksheet the page cannot show.
function showNotice(text) {
    const notice = document.getElementById('notice');
    notice.textContent = notice.hidden ? text : `${notice.textContent} ${text}`;
    notice.hidden = false;
    early.layout.changed();
}

// Longer codes than any language's are cut, so that a notice keeps to its place.
const longestShownCode = 20;

// A code as the link has it, cut to the characters a reader sees as one each, so that
// no emoji or accent is cut in half.
function shownCode(code) {
    const characters = 'Segmenter' in Intl
        ? [...new Intl.Segmenter().segment(code)].map((part) => part.segment) : [...code];
    return characters.length > longestShownCode
        ? `${characters.slice(0, longestShownCode).join('')}…` : code;
}

// Says what a button has just done, for a screen reader, without moving the focus. The
// region is emptied first, so that the same words twice are said twice.
function announce(text) {
    const region = document.getElementById('announcement');
    region.textContent = '';
    requestAnimationFrame(() => { region.textContent = text; });
}

// The language the page opens in, and the page's choice of language, which switches the
// page's texts and what the core has written (retranslate: the graph, its description and
// the answers not typed over) at once and is remembered for the next visit.
function startLanguage(retranslate) {
    const select = document.getElementById('Language');
    const codes = [...select.options].map((option) => option.value);
    const {code, unknown} = chosenLanguage(codes, location.search, rememberedLanguage(),
                                           navigator.languages ?? [navigator.language]);
    select.value = code;
    let shown = code;
    select.addEventListener('change', () => {
        const wanted = select.value;
        useLanguage(wanted).then((switched) => {
            if (!switched)
                return;
            shown = wanted;
            rememberLanguage(wanted);
            // The address keeps saying the language shown, for a reload or a shared link.
            const address = new URL(location.href);
            if (address.searchParams.has('lang')) {
                address.searchParams.set('lang', wanted);
                history.replaceState(history.state, '', address);
            }
            retranslate();
            early.layout.changed();
        }, () => {
            select.value = shown;
        });
    });
    // A catalogue that cannot be had leaves the page in Spanish.
    const opened = useLanguage(code).catch(() => {
        select.value = shown = programLanguage;
        return useLanguage(programLanguage);
    });
    return opened.then(() => {
        if (unknown !== undefined) {
            // TRANSLATORS: %1 is the code of a language as the link has it (?lang=...).
            // xgettext:qt-format
            showNotice(translated('El enlace pide un idioma que la página no tiene, «%1».', shownCode(unknown)));
        }
    });
}

function start() {
    const canvas = document.getElementById('Picture1');
    const note = document.getElementById('note');
    const boxes = ['Text1', 'Text2', 'Text3'].map(
        (id) => new AnswerBox(document.getElementById(id), note));
    const surface = new CanvasSurface(canvas);
    // Texts of the page's language, for the core, whichever language that is by then.
    const catalogue = {text: (msgid) => translated(msgid)};
    let drill = null;
    let solution = null;
    let progress = null;
    let hasExample = false;
    const language = startLanguage(() => {
        drill?.retranslate();
        solution?.retranslate();
        progress?.retranslate();
    });

    // The core is fetched once the window has been painted, and clicks made while it is
    // on its way are answered when it arrives.
    const painted = new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
    const coreLoaded = painted.then(loadCore);
    const ready = Promise.all([coreLoaded, document.fonts.load(fontLoad), language]).then(([core]) => {
        const jsSurface = core.DrawingSurface.implement(surface);
        const jsBoxes = boxes.map((box) => core.TextBox.implement(box));
        const jsCatalogue = core.Catalogue.implement(catalogue);
        for (const box of boxes)
            box.useRoom({fitted: core.fittedInsertion, note: () => core.textCutNote(jsCatalogue)});
        const sheet = sheetExercise(core, location.search);
        if (sheet?.notice)
            showNotice(sheet.notice);
        // The everyday drill is the worksheet of a seed taken from the clock.
        const seed = sheet?.seed ?? core.seedFromClock();
        drill = core.Drill.forSheet(jsSurface, ...jsBoxes, decimalSeparator(), jsCatalogue, seed);
        // A sheet's link opens showing its exercise.
        for (let n = 0; n < (sheet?.exercise ?? 0); ++n)
            drill.newExample();
        hasExample = sheet?.exercise > 0;
        solution = solutionSteps(drill, core.solutionStepCount,
                                 {canvas, announce, layoutChanged: early.layout.changed});
        if (hasExample)
            solution.exampleShown();
        // Counted from the first "Calcula" with typed answers, and kept from visit to visit.
        const keeper = new core.ProgressKeeper(core.ProgressStore.implement(browserProgressStore(core.StoredState)),
                                               today());
        drill.keepProgressIn(keeper);
        const tellNotice = () => {
            const notice = core.takeProgressNotice(keeper, drill);
            if (notice)
                showNotice(notice);
        };
        tellNotice();
        progress = progressPanel(core, keeper, drill, {tellNotice, layoutChanged: early.layout.changed});
        return drill;
    });
    // Ready, or failed and said so: either way no longer getting ready.
    const settled = () => document.documentElement.classList.add('ready');
    ready.then(settled, settled);
    // A click made before the core arrived happens once it has. A core that failed to
    // load has said so in the notice already.
    const whenReady = (action) => () => ready.then(action, () => {});
    document.getElementById('Command1').addEventListener('click', whenReady((drill) => {
        drill.newExample();
        hasExample = true;
        solution.exampleShown();
        // TRANSLATORS: said to a screen reader after "Nuevo Ejemplo"; %1 is the new graph's description.
        // xgettext:qt-format
        announce(translated('Nuevo ejemplo. %1', canvas.getAttribute('aria-label')));
    }));
    document.getElementById('Command2').addEventListener('click', whenReady((drill) => {
        drill.calculate();
        // "Calcula" does nothing before the first example, and says nothing then.
        if (!hasExample)
            return;
        progress.counted();
        const marks = boxes.flatMap((box) => box.marks);
        const right = marks.filter((mark) => mark.right).length;
        announce(marks.length === 0
            // TRANSLATORS: said to a screen reader after "Calcula" when nothing was typed.
            ? translated('Las respuestas correctas están en las tres cajas.')
            // TRANSLATORS: said to a screen reader after "Calcula" marks typed lines.
            // xgettext:qt-format
            : translated('Líneas bien: %1. Líneas mal: %2. Las respuestas correctas están en las cajas.',
                         right, marks.length - right));
    }));
    // The two panels take turns.
    document.getElementById('Progress').addEventListener('click', whenReady(() => {
        solution.close();
        progress.toggle();
    }));
    document.getElementById('Solution').addEventListener('click', () => progress?.close());
    for (const button of early.takeClicks())
        button.click();

    const refit = () => {
        if (surface.fit())
            ready.then((drill) => drill.redraw(), () => {});
    };
    new ResizeObserver(refit).observe(canvas);
    window.addEventListener('resize', refit);
    document.fonts.load(fontLoad).then(() => early.layout.measured());
    ready.catch(() => showNotice(
        translated('Este navegador no ha podido cargar el programa. Prueba con uno más reciente.')));
    return ready;
}

start().then(keepForOffline, () => {});
