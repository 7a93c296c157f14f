// The window's controls as the page's HTML, and its measures and colours as the style
// sheet's custom properties, from the core's design (page_design's JSON); each control
// carries its place in twips, and page.css scales them. Also the page's own controls that
// take turns with the window's: the worked solution's button and panel, and "Mi progreso"'s;
// and the page's choice of language.

import {progressTexts, solutionTexts, withoutAccessKey} from './translatable.js';

// The grey of the desktop's window, behind the page.
const windowBackground = [239, 239, 239];
// WCAG's least contrast for text of ordinary size.
const textContrast = 4.5;

const escaped = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;');
const attribute = (text) => escaped(text).replaceAll('"', '&quot;');

// The order the controls are read in on the window: the focusable ones in keyboard
// order, each heading just before its box, and the labels of no box where they lie from
// top to bottom, those above the graph before it and the others after.
function windowOrder(controls) {
    const graph = controls.find((control) => control.kind === 'graph');
    const free = controls.filter((control) => control.kind === 'label' && !control.heads)
        .sort((a, b) => a.top - b.top);
    const headings = (name) => controls.filter((control) => control.heads === name);
    return [
        ...free.filter((label) => label.top < graph.top),
        ...controls.filter((control) => control.kind !== 'label')
            .flatMap((control) => [...headings(control.name), control]),
        ...free.filter((label) => label.top >= graph.top),
    ];
}

// The order the controls stack in, in one column: as on the window, except that the
// answer boxes come as the window shows them from the top, and the buttons that follow
// the first box in keyboard order ("Calcula") come after the last, so that a student
// reading down meets the questions before the button that judges them.
function stackedOrder(controls) {
    const order = windowOrder(controls);
    const boxes = order.filter((control) => control.kind === 'answerBox');
    const heading = (box) => order.find((control) => control.heads === box.name);
    const firstBox = order.indexOf(heading(boxes[0]) ?? boxes[0]);
    const judges = order.filter((control, n) => n > firstBox && control.kind === 'button');
    const answers = [...boxes].sort((a, b) => a.top - b.top)
        .flatMap((box) => [heading(box), box].filter(Boolean));
    const rest = order.filter((control) => !answers.includes(control) && !judges.includes(control));
    return [...rest.slice(0, firstBox), ...answers, ...judges, ...rest.slice(firstBox)];
}

// The worked solution's button and "Mi progreso"'s, one above the other in the room the
// window leaves below the total's box, clear of the notice; all read after the window's
// controls. The solution's panel, while it is open, covers the instructions at the bottom
// left and any notice beside them; the progress's covers the graph, its headings and the
// instructions, down to the notice, and leaves the buttons and the answer boxes to use (the
// two panels take turns). In the column, the solution's panel comes
// right under the graph it works on, and the buttons after "Calcula", once the student has
// had a go, the progress's panel right under its button.
const solutionButton = {name: 'Solution', kind: 'solutionButton', text: solutionTexts.open,
                        left: 6360, top: 3825, width: 2295, height: 360};
const solutionPanel = {name: 'SolutionPanel', kind: 'solutionPanel',
                       left: 0, top: 3900, width: 6255, height: 1305};
const progressButton = {name: 'Progress', kind: 'progressButton', text: progressTexts.open,
                        left: 6360, top: 4230, width: 2295, height: 360};
const progressPanel = {name: 'ProgressPanel', kind: 'progressPanel',
                       left: 1050, top: 120, width: 5010, height: 4500};

function pageControlsInStack(order) {
    const lastButton = order.findLastIndex((control) => control.kind === 'button');
    return order.flatMap((control, n) => [control,
        ...(control.kind === 'graph' ? [solutionPanel] : []),
        ...(n === lastButton ? [solutionButton, progressButton, progressPanel] : [])]);
}

// The panel's buttons, as written before the page's language is known.
const stepButton = (id, msgid) => `<button id="${id}" type="button">${escaped(withoutAccessKey(msgid))}</button>`;

// "Mi progreso"'s panel, whose texts its script writes as it opens: its heading with since
// when it counts and its closing button, the name and date that only its printed sheet
// shows, the table of skills, the mistakes made most, its other buttons, and the question
// asked before starting again.
const progressPanelContents = '<div class="top"><h2 id="ProgressHeading" tabindex="-1"></h2>'
    + '<p id="ProgressSince"></p><button id="ProgressClose" type="button"></button></div><p class="sheet-only"><span id="ProgressName"></span><span class="blank"></span>'
    + '<span id="ProgressDate"></span></p>'
    + '<table><caption id="ProgressCaption"></caption><thead><tr>'
    + '<th id="ProgressSkillHeading" scope="col"></th><th id="ProgressRecentHeading" scope="col"></th>'
    + '<th id="ProgressLevelHeading" scope="col"></th></tr></thead><tbody></tbody></table>'
    + '<h3 id="ProgressMistakesHeading"></h3><ol id="ProgressMistakes"></ol><p id="ProgressNoMistakes"></p>'
    + '<div class="actions">'
    + ['ProgressExport', 'ProgressPrint', 'ProgressStartAgain']
        .map((id) => `<button id="${id}" type="button"></button>`).join('')
    + '</div><dialog id="ProgressConfirm" aria-labelledby="ProgressConfirmText"><p id="ProgressConfirmText"></p>'
    + '<div class="actions"><button id="ProgressConfirmYes" type="button"></button>'
    + '<button id="ProgressConfirmNo" type="button"></button></div></dialog>';

// Relative luminance, as WCAG reckons contrast.
function luminance(rgb) {
    const linear = rgb.map((channel) => {
        const c = channel / 255;
        return c <= 0.04045 ? c / 12.92 : ((c + 0.055) / 1.055) ** 2.4;
    });
    return 0.2126 * linear[0] + 0.7152 * linear[1] + 0.0722 * linear[2];
}

function contrast(a, b) {
    const [light, dark] = [luminance(a), luminance(b)].sort((x, y) => y - x);
    return (light + 0.05) / (dark + 0.05);
}

// A text colour of the window as the page shows it: the desktop's own where it reads
// well enough on the window's grey, else the nearest darker shade of it that does (the
// title's pure red becomes rgb(220, 0, 0)).
export function readableColour(css) {
    const rgb = css.match(/\d+/g).map(Number);
    let scale = 1;
    const shade = () => rgb.map((channel) => Math.floor(channel * scale));
    while (contrast(shade(), windowBackground) < textContrast)
        scale -= 1 / 256;
    return `rgb(${shade().join(', ')})`;
}

function style(control) {
    const place = `--left: ${control.left}; --top: ${control.top}; `
        + `--width: ${control.width}; --height: ${control.height}`;
    return control.textColour ? `${place}; color: ${readableColour(control.textColour)}` : place;
}

// `overlay` goes over the graph: what the page shows there until its program is ready.
function element(control, graph, overlay) {
    const {name, text} = control;
    const placed = `id="${name}" style="${style(control)}"`;
    switch (control.kind) {
    case 'graph':
        return `<div class="graph" style="${style(control)}">`
            + `<canvas id="${name}" role="img" tabindex="0" autofocus aria-label="${attribute(text)}"></canvas>`
            + `${overlay}</div>`;
    case 'button':
        return `<button ${placed} type="button">${escaped(text)}</button>`;
    case 'solutionButton':
        // Of use once there is an example to work.
        return `<button ${placed} type="button" disabled aria-expanded="false" `
            + `aria-controls="${solutionPanel.name}">${escaped(text)}</button>`;
    case 'solutionPanel':
        return `<section ${placed} aria-labelledby="SolutionHeading" hidden>`
            + '<h2 id="SolutionHeading"></h2><p id="SolutionSentence"></p><div class="steps">'
            + stepButton('SolutionPrevious', solutionTexts.previous)
            + stepButton('SolutionNext', solutionTexts.next)
            + stepButton('SolutionClose', solutionTexts.close) + '</div></section>';
    case 'progressButton':
        return `<button ${placed} type="button" aria-expanded="false" `
            + `aria-controls="${progressPanel.name}">${escaped(text)}</button>`;
    case 'progressPanel':
        return `<section ${placed} aria-labelledby="ProgressHeading" hidden>${progressPanelContents}</section>`;
    case 'answerBox':
        return `<div class="answer" style="${style(control)}"><div class="marks" aria-hidden="true"></div>`
            + `<textarea id="${name}" spellcheck="false" autocomplete="off"></textarea></div>`;
    default:
        if (control.heads)
            return `<label ${placed} class="label" for="${control.heads}">${escaped(text)}</label>`;
        // The graph's title is the page's heading.
        return text === graph.text ? `<h1 ${placed} class="label">${escaped(text)}</h1>`
                                   : `<p ${placed} class="label">${escaped(text)}</p>`;
    }
}

// The controls in the window's order, each marked with its place in the column's, for
// the script that puts them in that order and for the style sheet until it has.
export function controlsHtml(design, overlay) {
    const graph = design.controls.find((control) => control.kind === 'graph');
    const stacked = pageControlsInStack(stackedOrder(design.controls));
    return [...windowOrder(design.controls), solutionButton, solutionPanel, progressButton, progressPanel]
        .map((control, n) =>
        element(control, graph, overlay)
        .replace(/^<(\w+)/, `$& data-window-order="${n}" data-stacked-order="${stacked.indexOf(control)}"`)
        .replace(/style="/, `$&--stacked-order: ${stacked.indexOf(control)}; `))
        .join('\n');
}

export function customPropertiesCss(design) {
    return `:root {
    --twips-per-pixel: ${design.twipsPerPixel};
    --window: rgb(${windowBackground.join(', ')});
    --window-width: ${design.clientWidth};
    --window-height: ${design.clientHeight};
    --font-pixels: ${design.fontPixels};
    --font-family: "${design.fontFamily}";
    --picture-border: ${design.pictureBorderPixels};
    --picture-background: ${design.pictureBackground};
    --right: ${design.rightMarkTint};
    --wrong: ${design.wrongMarkTint};
    --right-sign: ${design.rightMarkSign};
    --wrong-sign: ${design.wrongMarkSign};
}
`;
}

export const titleHtml = (design) => escaped(design.title);

// What shows over the graph until the program is ready: that it is getting ready (in
// Spanish until the page's language is known), or, where the page's scripts cannot run,
// the note that says what they need, given as [code, text] in every language.
export function graphOverlayHtml(gettingReady, blockedNote) {
    return `<p id="loading">${escaped(gettingReady)}</p><p id="blocked">`
        + blockedNote.map(([code, text]) => `<span lang="${code}">${escaped(text)}</span>`).join('')
        + '</p>';
}

// Spanish, the program's own language, which has no catalogue, then the languages given
// as [code, own name].
export function languageOptionsHtml(design, ownNames) {
    return [['es', design.ownLanguageName], ...ownNames]
        .map(([code, name]) => `<option value="${code}" lang="${code}">${escaped(name)}</option>`).join('');
}
