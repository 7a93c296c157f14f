// Marks a text for xgettext where it is defined away from where it is translated.
export const translatable = (msgid) => msgid;

// TRANSLATORS: over the graph while the page's program is still on its way (a slow network).
export const gettingReadyNote = translatable('Preparando el programa…');

// What a page whose scripts cannot run says over the graph. No script can choose its
// language, so the page's build writes it in every language the page has.
// TRANSLATORS: shown when the browser runs none of the page's scripts; keep the names in
// parentheses as they are, they are what the site's administrator must write.
export const scriptsBlockedNote = translatable('Esta página no ha podido poner en marcha su programa. '
    + 'Necesita JavaScript y, si el sitio que la sirve tiene una política de seguridad de contenidos '
    + '(Content-Security-Policy), que esta permita los scripts de la página (\'unsafe-inline\') y '
    + 'WebAssembly (\'wasm-unsafe-eval\'). Abierta desde el disco no necesita nada más.');

// The worked solution's button and the buttons of its panel, with the desktop's very msgids;
// the mark of a button's access key (&) is the desktop's alone.
export const solutionTexts = {
    open: translatable('Cómo se resuelve'),
    previous: translatable('&Anterior'),
    next: translatable('&Siguiente'),
    close: translatable('&Cerrar'),
};

// A desktop text without the mark of its access key, where "&&" stands for "&" itself.
export const withoutAccessKey = (text) => text.replace(/&(&?)/g, '$1');

// "Mi progreso": its button beside the window, which names its panel too.
export const progressTexts = {
    // TRANSLATORS: the page's button, and the heading of its panel, that shows what the
    // student has got right and wrong lately, skill by skill.
    open: translatable('Mi progreso'),
};
