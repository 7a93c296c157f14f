// Start-up: the window is already painted from HTML and CSS; here the core arrives, the
// buttons are wired to the drill, the graph follows the canvas's size, and a worksheet's
// link (?seed=S&exercise=K) opens that sheet's exercise.

import {AnswerBox} from './answerBox.js';
import {CanvasSurface} from './canvasSurface.js';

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
// notice in Spanish when it cannot be shown.
function sheetExercise(core, query) {
    const params = new URLSearchParams(query);
    if (!params.has('seed') && !params.has('exercise'))
        return null;
    const seed = wholeNumber(params.get('seed') ?? '');
    const exercise = wholeNumber(params.get('exercise') ?? '1');
    if (seed === null || seed < core.smallestSeed || seed > core.largestSeed) {
        return {notice: 'El enlace no es válido: la semilla de la hoja ha de ser un número '
                + `entero de ${core.smallestSeed} a ${core.largestSeed}. Se muestran ejemplos al azar.`};
    }
    if (exercise === null || exercise < 1 || exercise > core.largestExerciseCount) {
        return {notice: 'El enlace no es válido: el ejercicio ha de ser un número entero de 1 a '
                + `${core.largestExerciseCount}. Se muestran ejemplos al azar.`};
    }
    return {seed, exercise};
}

function showNotice(text) {
    const notice = document.getElementById('notice');
    notice.textContent = text;
    notice.hidden = false;
}

function start() {
    const canvas = document.getElementById('Picture1');
    const note = document.getElementById('note');
    const boxes = ['Text1', 'Text2', 'Text3'].map(
        (id) => new AnswerBox(document.getElementById(id), note));
    const surface = new CanvasSurface(canvas);

    // The core is fetched once the window has been painted, and clicks made while it is
    // on its way are answered when it arrives.
    const painted = new Promise((done) => requestAnimationFrame(() => setTimeout(done, 0)));
    const coreLoaded = painted.then(() => import('./core.js')).then((module) => module.default());
    const ready = Promise.all([coreLoaded, document.fonts.load(fontLoad)]).then(([core]) => {
        const jsSurface = core.DrawingSurface.implement(surface);
        const jsBoxes = boxes.map((box) => core.TextBox.implement(box));
        const sheet = sheetExercise(core, location.search);
        if (sheet?.notice)
            showNotice(sheet.notice);
        // The everyday drill is the worksheet of a seed taken from the clock.
        const seed = sheet?.seed ?? core.seedFromClock();
        const drill = core.Drill.forSheet(jsSurface, ...jsBoxes, decimalSeparator(), seed);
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
        'Este navegador no ha podido cargar el programa. Prueba con uno más reciente.'));
}

// Offline after one visit. The one-file page comes without a manifest and a service
// worker, and so does a page opened from disk.
const withServiceWorker = document.querySelector('link[rel="manifest"]')
    && ['http:', 'https:'].includes(location.protocol) && 'serviceWorker' in navigator;
if (withServiceWorker)
    navigator.serviceWorker.register('sw.js').catch(() => {});
start();
