// The page's languages: Spanish, its texts as written, and the others of the page's
// choice of language, each from its catalogue (the msgids and their translations, made at
// build time from the program's gettext catalogues).
// It picks the words only: numbers follow the browser's language.

import {programLanguage} from './languageChoice.js';
import {loadCatalogue} from './resources.js';
import {gettingReadyNote, progressTexts, solutionTexts, translatable} from './translatable.js';
import {windowDesign} from './windowDesign.js';

// The chosen language's translations; a text it lacks stays Spanish.
let translations = {};

// The text in the chosen language, its numbered placeholders (%1, %2…) filled in with
// the values given, in whatever order the translation has them.
export function translated(msgid, ...values) {
    return (translations[msgid] ?? msgid).replace(
        /%([1-9])/g, (placeholder, n) => (n <= values.length ? String(values[n - 1]) : placeholder));
}

// The page's texts, by the element and attribute that show them: the window's, which are
// the desktop window's very msgids, so that one text has one translation everywhere, and
// the page's own.
export const pageTexts = [
    ...windowDesign.controls.filter((control) => control.text).map((control) =>
        [`#${control.name}`, control.kind === 'graph' ? 'aria-label' : null, control.text]),
    // TRANSLATORS: the page's description for search engines and for the installed app.
    ['meta[name="description"]', 'content', translatable(
        'Gráficas distancia/tiempo de un movimiento rectilíneo uniforme en tres tramos, para practicar')],
    // TRANSLATORS: the label of the page's choice of language; keep the word "Idioma" too if
    // it is not a close cognate, so that whoever does not read the language can find the way back.
    ['#LanguageLabel', null, translatable('Idioma')],
    ['#Solution', null, solutionTexts.open],
    ['#Progress', null, progressTexts.open],
    ['#loading', null, gettingReadyNote],
];

function catalogue(code) {
    return code === programLanguage ? Promise.resolve({}) : loadCatalogue(code);
}

// Shows the page in a language: loads its catalogue and puts its texts in place. A later
// call wins over one still loading.
let latest = 0;
export async function useLanguage(code) {
    const call = ++latest;
    const loaded = await catalogue(code);
    if (call !== latest)
        return false;
    translations = loaded;
    document.documentElement.lang = code;
    document.title = translated(windowDesign.title);
    for (const [selector, attribute, msgid] of pageTexts) {
        const element = document.querySelector(selector);
        if (attribute)
            element.setAttribute(attribute, translated(msgid));
        else
            element.textContent = translated(msgid);
    }
    return true;
}
