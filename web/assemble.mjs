// Finishes the site once its other files are in place: writes index.html with the window's
// controls made from the core's design and the style sheet inside, so that nothing holds up
// the window's first paint, with the page's first script inside too (early.js, bundled),
// with what shows over the graph until the program is ready (the note for scripts that
// cannot run in every language), and with a choice of Spanish and the languages given, each
// named in its own words by its catalogue (the site's CODE.json); fills in the service worker's list of files and its version (a
// digest of their contents), and writes the one-file page, with the font, the icon and its
// script (the page's modules bundled with the catalogues and the core, WebAssembly
// embedded) inlined too, for opening from disk or uploading to a virtual classroom.
//
// Usage: node assemble.mjs SITE_DIR SOURCE_DIR ONE_FILE_SCRIPT.js ONE_FILE_PAGE.html DESIGN.json
//            EARLY_SCRIPT.js LANGUAGE...

import {createHash} from 'node:crypto';
import {readdirSync, readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

import {gettingReadyNote, scriptsBlockedNote} from './translatable.js';
import {controlsHtml, customPropertiesCss, graphOverlayHtml, languageOptionsHtml, titleHtml}
    from './windowMarkup.mjs';

const [site, source, onePageScript, onePage, designFile, earlyScript, ...languages]
    = process.argv.slice(2);
const design = JSON.parse(readFileSync(designFile, 'utf8'));
const catalogues = Object.fromEntries(languages.map((code) =>
    [code, JSON.parse(readFileSync(join(site, `${code}.json`), 'utf8'))]));

// Each language's name in its own words, or its code while its catalogue lacks the name.
const ownNames = languages.map((code) => [code, catalogues[code][design.ownLanguageName] ?? code]);

// A text in Spanish and in each language that translates it.
const everyLanguage = (msgid) => [['es', msgid], ...languages
    .filter((code) => catalogues[code][msgid]).map((code) => [code, catalogues[code][msgid]])];

const inlineScript = (file) => readFileSync(file, 'utf8').trim().replaceAll('</script', '<\\/script');

function writeIndex() {
    const style = customPropertiesCss(design) + readFileSync(join(source, 'page.css'), 'utf8');
    let page = readFileSync(join(source, 'index.html'), 'utf8');
    page = replaceOnce(page, /<link rel="stylesheet" href="page.css">/, `<style>\n${style}</style>`);
    page = replaceOnce(page, /@TITLE@/, titleHtml(design));
    page = replaceOnce(page, /@CONTROLS@/,
                       controlsHtml(design, graphOverlayHtml(gettingReadyNote, everyLanguage(scriptsBlockedNote))));
    page = replaceOnce(page, /@EARLY@/, inlineScript(earlyScript));
    page = replaceOnce(page, /@LANGUAGES@/, languageOptionsHtml(design, ownNames));
    writeFileSync(join(site, 'index.html'), page);
}

function writeServiceWorker() {
    const files = readdirSync(site).filter((name) => name !== 'sw.js').sort();
    const digest = createHash('sha256');
    for (const name of files)
        digest.update(name).update(readFileSync(join(site, name)));
    const worker = readFileSync(join(source, 'sw.js'), 'utf8')
        .replace('@VERSION@', `distancia-tiempo-${digest.digest('hex').slice(0, 16)}`)
        .replace('@FILES@', JSON.stringify(['./', ...files]));
    writeFileSync(join(site, 'sw.js'), worker);
}

function dataUrl(type, file) {
    return `data:${type};base64,${readFileSync(join(site, file)).toString('base64')}`;
}

function replaceOnce(text, pattern, replacement) {
    if (!pattern.test(text))
        throw new Error(`assemble.mjs: ${pattern} is not in the page`);
    return text.replace(pattern, () => replacement);
}

function writeOnePage() {
    const script = inlineScript(onePageScript);
    let page = readFileSync(join(site, 'index.html'), 'utf8');
    page = replaceOnce(page, /<link rel="manifest"[^>]*>\n/, '');
    page = replaceOnce(page, /href="icon-192.png"/, `href="${dataUrl('image/png', 'icon-192.png')}"`);
    page = replaceOnce(page, /url\("DistanciaTiempoSans.woff2"\)/,
                       `url("${dataUrl('font/woff2', 'DistanciaTiempoSans.woff2')}")`);
    page = replaceOnce(page, /<script type="module" src="main.js"><\/script>/,
                       `<script type="module">\n${script}\n</script>`);
    writeFileSync(onePage, page);
}

writeIndex();
writeServiceWorker();
writeOnePage();
