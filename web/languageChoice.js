// Which of the page's languages to show: the one the link asks for (?lang=ca), else the
// one last chosen in this browser, else the first of the browser's preferred languages
// the page speaks, else Spanish, the program's own.

// The program's own language, whose texts are the msgids themselves.
export const programLanguage = 'es';
const storageKey = 'distancia-tiempo.language';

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
        ?? programLanguage;
    // An empty ?lang= asks for nothing.
    const asked = new URLSearchParams(query).get('lang')?.trim();
    if (!asked)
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
