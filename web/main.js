// Start-up: the window is already painted from HTML and CSS; here the page takes its
// language, the core arrives, the buttons are wired to the drill, the graph follows the
// canvas's size, and a worksheet's link (?seed=S&exercise=K) opens that sheet's exercise.

import {AnswerBox} from './answerBox.js';
import {CanvasSurface} from './canvasSurface.js';
import {chosenLanguage, programLanguage, rememberLanguage, rememberedLanguage} from './languageChoice.js';
import {translated, useLanguage} from './languages.js';
import {keepForOffline} from './offline.js';
import {loadCore} from './resources.js';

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

// Notices add up: a link may hold both a language and a worksheet the page cannot show.
function showNotice(text) {
    const notice = document.getElementById('notice');
    notice.textContent = notice.hidden ? text : `${notice.textContent} ${text}`;
    notice.hidden = false;
}

// Longer codes than any language's are cut, so that a notice keeps to its place.
const longestShownCode = 20;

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
            const named = unknown.length > longestShownCode
                ? `${unknown.slice(0, longestShownCode)}…` : unknown;
            // TRANSLATORS: %1 is the code of a language as the link has it (?lang=...).
            // xgettext:qt-format
            showNotice(translated('El enlace pide un idioma que la página no tiene, «%1».', named));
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
    const language = startLanguage(() => drill?.retranslate());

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
        return drill;
    });
    // A core that failed to load has said so in the notice already.
    const whenReady = (action) => () => ready.then(action, () => {});
    document.getElementById('Command1')
        .addEventListener('click', whenReady((drill) => drill.newExample()));
    document.getElementById('Command2')
        .addEventListener('click', whenReady((drill) => drill.calculate()));

    const refit = () => {
        if (surface.fit())
            ready.then((drill) => drill.redraw(), () => {});
    };
    new ResizeObserver(refit).observe(canvas);
    window.addEventListener('resize', refit);
    canvas.focus();
    ready.catch(() => showNotice(
        translated('Este navegador no ha podido cargar el programa. Prueba con uno más reciente.')));
    return ready;
}

start().then(keepForOffline, () => {});
