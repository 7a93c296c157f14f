// The page's languages: Spanish, its texts as written, and the others of the page's
// choice of language, each from its catalogue (CODE.json beside the page, the msgids
// and their translations, made at build time from the program's gettext catalogues).
// The language shown is the one the link asks for (?lang=ca), else the one last chosen in
// this browser, else the first of the browser's preferred languages the page speaks,
// else Spanish. It picks the words only: numbers follow the browser's language.

// Marks a text for xgettext where it is defined away from where it is translated.
export const translatable = (msgid) => msgid;

const original = 'es';
const storageKey = 'distancia-tiempo.language';

// The chosen language's translations; a text it lacks stays Spanish.
let translations = {};

// The text in the chosen language, its numbered placeholders (%1, %2…) filled in with
// the values given, in whatever order the translation has them.
export function translated(msgid, ...values) {
    return (translations[msgid] ?? msgid).replace(
        /%([1-9])/g, (placeholder, n) => (n <= values.length ? String(values[n - 1]) : placeholder));
}

// The page's own texts, by the element and attribute that show them. Those the desktop
// window shows too are its very msgids, so one text has one translation everywhere.
export const pageTexts = [
    ['#Label1', null, translatable('Gráfica distancia/tiempo')],
    ['#Label6', null, translatable('La gráfica corresponde a un M.R.U realizado en varias etapas')],
    ['#Picture1', 'aria-label', translatable('Gráfica distancia/tiempo')],
    ['#Command1', null, translatable('Nuevo Ejemplo')],
    ['#Label5', null, translatable('Distancia total recorrida')],
    ['#Command2', null, translatable('Calcula')],
    ['#Label2', null, translatable('Velocidad en cada tramo')],
    ['#Label4', null, translatable('Distancia al origen y  tiempo')],
    ['#Label7', null, translatable('Pulsa en"Nuevo Ejemplo" para obtener una gráfica. A partir de ella  '
        + 'calcula los datos que correponden a  las ventanas de la derecha. Pulsando "Calcula" tendrás '
        + 'los resultados correctos y podrás ver si coinciden con los obtenidos por ti.')],
    ['#Label3', null, translatable('Cinemática: movimiento rectilíneo uniforme')],
    // TRANSLATORS: the page's description for search engines and for the installed app.
    ['meta[name="description"]', 'content', translatable(
        'Gráficas distancia/tiempo de un movimiento rectilíneo uniforme en tres tramos, para practicar')],
    // TRANSLATORS: the label of the page's choice of language; keep the word "Idioma" too if
    // it is not a close cognate, so that whoever does not read the language can find the way back.
    ['#LanguageLabel', null, translatable('Idioma')],
];
const title = translatable('M.U.(r) Distancia/ Tiempo');

// The primary language subtag of a language tag: "ca" for "ca-ES-valencia".
function primary(tag) {
    return String(tag).toLowerCase().split(/[-_]/)[0];
}

// The language to show, from the codes the page speaks, the link's query, the code last
// chosen (or null) and the browser's preferred languages: {code}, with `unknown`, the
// code as the link has it, when the link asks for one the page does not speak.
export function chosenLanguage(codes, query, remembered, preferred) {
    const speaks = (code) => codes.includes(code);
    const otherwise = [remembered, ...preferred].filter((tag) => tag).map(primary).find(speaks)
        ?? original;
    const asked = new URLSearchParams(query).get('lang');
    if (asked === null)
        return {code: otherwise};
    return speaks(primary(asked)) ? {code: primary(asked)} : {code: otherwise, unknown: asked};
}

// The choice kept in this browser; a browser that keeps nothing (storage turned off)
// simply asks again.
export function rememberedLanguage() {
    try {
        return localStorage.getItem(storageKey);
    } catch {
        return null;
    }
}

export function rememberLanguage(code) {
    try {
        localStorage.setItem(storageKey, code);
    } catch {
        // Not kept: the page still shows the language chosen.
    }
}

function jsonOf(response) {
    if (!response.ok)
        throw new Error(`${response.url}: ${response.status}`);
    return response.json();
}

// The one-file page has every catalogue inside instead.
const fetchCatalogue = (code) => fetch(`${code}.json`).then(jsonOf);

function catalogue(code) {
    return code === original ? Promise.resolve({}) : fetchCatalogue(code);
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
    document.title = translated(title);
    for (const [selector, attribute, msgid] of pageTexts) {
        const element = document.querySelector(selector);
        if (attribute)
            element.setAttribute(attribute, translated(msgid));
        else
            element.textContent = translated(msgid);
    }
    return true;
}
