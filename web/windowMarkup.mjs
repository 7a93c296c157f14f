// The window's controls as the page's HTML, and its measures and colours as the style
// sheet's custom properties, from the core's design (page_design's JSON); each control
// carries its place in twips, and page.css scales them. Also the page's choice of language.

const escaped = (text) => text.replaceAll('&', '&amp;').replaceAll('<', '&lt;');
const attribute = (text) => escaped(text).replaceAll('"', '&quot;');

// The order the controls are read in, and stack in on a phone: the focusable ones in
// keyboard order, each heading just before its box, and the labels of no box where they
// lie from top to bottom, those above the graph before it and the others after.
function readingOrder(controls) {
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

function style(control) {
    const place = `--left: ${control.left}; --top: ${control.top}; `
        + `--width: ${control.width}; --height: ${control.height}`;
    return control.textColour ? `${place}; color: ${control.textColour}` : place;
}

function element(control, graph) {
    const {name, text} = control;
    const placed = `id="${name}" style="${style(control)}"`;
    switch (control.kind) {
    case 'graph':
        return `<canvas ${placed} role="img" tabindex="0" aria-label="${attribute(text)}"></canvas>`;
    case 'button':
        return `<button ${placed} type="button">${escaped(text)}</button>`;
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

export function controlsHtml(design) {
    const graph = design.controls.find((control) => control.kind === 'graph');
    return readingOrder(design.controls).map((control) => element(control, graph)).join('\n');
}

export function customPropertiesCss(design) {
    return `:root {
    --twips-per-pixel: ${design.twipsPerPixel};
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

// Spanish, the program's own language, which has no catalogue, then the languages given
// as [code, own name].
export function languageOptionsHtml(design, ownNames) {
    return [['es', design.ownLanguageName], ...ownNames]
        .map(([code, name]) => `<option value="${code}" lang="${code}">${escaped(name)}</option>`).join('');
}
