// Finishes the site once its other files are in place: writes index.html with the window's
// controls made from the core's design and the style sheet inside, so that nothing holds up
// the window's first paint, with the page's first script inside too (early.js, bundled),
// with what shows over the graph until the program is ready (the note for scripts that
// cannot run in every language), with a choice of Spanish and the languages given, each
// named in its own words by its catalogue (the site's CODE.json), and with the files the
// page needs before it works asked for at once; fills in the service worker's list of
// files, each with a digest of its contents, and its version; and writes the one-file page,
// with the font, the icon and its script (the page's modules bundled with the catalogues
// and the core, WebAssembly embedded) inlined too, for opening from disk or uploading to a
// virtual classroom.
//
// Usage: node assemble.mjs SITE_DIR SOURCE_DIR ONE_FILE_SCRIPT.js ONE_FILE_PAGE.html DESIGN.json
//            EARLY_SCRIPT.js LANGUAGE...

import {createHash} from 'node:crypto';
import {readdirSync, readFileSync, writeFileSync} from 'node:fs';
import {createRequire} from 'node:module';
import {join, posix} from 'node:path';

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

// Emscripten's own JavaScript parser (Debian's node-acorn), found where emscripten finds it.
const require = createRequire(import.meta.url);
const acorn = require('acorn');
const walk = require('acorn-walk');

const stringValue = (node) => (node?.type === 'Literal' && typeof node.value === 'string' ? node.value : null);
const isImportMetaUrl = (node) => node?.type === 'MemberExpression' && node.object.type === 'MetaProperty'
    && node.object.meta.name === 'import' && node.property.name === 'url';

// main.js and the modules it imports, at once or later (the core), and the WebAssembly they
// fetch by an address made from their own (new URL('core.wasm', import.meta.url)).
function pageModules() {
    const modules = new Set();
    const webAssembly = new Set();
    const visit = (name) => {
        if (modules.has(name))
            return;
        modules.add(name);
        const sibling = (address) => posix.normalize(posix.join(posix.dirname(name), address));
        const imported = (node) => node.source && visit(sibling(stringValue(node.source)));
        const tree = acorn.parse(readFileSync(join(site, name), 'utf8'), {ecmaVersion: 'latest', sourceType: 'module'});
        walk.simple(tree, {
            ImportDeclaration: imported,
            ExportNamedDeclaration: imported,
            ExportAllDeclaration: imported,
            ImportExpression: (node) => stringValue(node.source) !== null && imported(node),
            NewExpression: (node) => {
                const address = stringValue(node.arguments[0]);
                if (node.callee.name === 'URL' && address?.endsWith('.wasm') && isImportMetaUrl(node.arguments[1]))
                    webAssembly.add(sibling(address));
            },
        });
    };
    visit('main.js');
    return {modules: [...modules], webAssembly: [...webAssembly]};
}

// What the page needs before it works, asked for as soon as the page's head arrives
// instead of one round trip after another as each module names the next: main.js and its
// modules, and the core's WebAssembly, fetched as emscripten fetches it (credentials of
// the same origin) so that its fetch takes the preloaded response. Not the font: the
// style inside the page asks for it as early, and Chromium holds the first paint back
// for a font preloaded.
function preloadsHtml() {
    const {modules, webAssembly} = pageModules();
    return [
        ...modules.map((name) => `<link rel="modulepreload" href="${name}">`),
        ...webAssembly.map((name) =>
            `<link rel="preload" href="${name}" as="fetch" type="application/wasm" crossorigin>`),
    ].map((link) => `${link}\n`).join('');
}

function writeIndex() {
    const style = customPropertiesCss(design) + readFileSync(join(source, 'page.css'), 'utf8');
    let page = readFileSync(join(source, 'index.html'), 'utf8');
    page = replaceOnce(page, /@PRELOADS@\n/, preloadsHtml());
    page = replaceOnce(page, /<link rel="stylesheet" href="page.css">/, `<style>\n${style}</style>`);
    page = replaceOnce(page, /@TITLE@/, titleHtml(design));
    page = replaceOnce(page, /@CONTROLS@/,
                       controlsHtml(design, graphOverlayHtml(gettingReadyNote, everyLanguage(scriptsBlockedNote))));
    page = replaceOnce(page, /@EARLY@/, inlineScript(earlyScript));
    page = replaceOnce(page, /@LANGUAGES@/, languageOptionsHtml(design, ownNames));
    writeFileSync(join(site, 'index.html'), page);
}

function writeServiceWorker() {
    const sha256 = (name) => createHash('sha256').update(readFileSync(join(site, name))).digest('hex');
    const files = Object.fromEntries(readdirSync(site).filter((name) => name !== 'sw.js').sort()
        .map((name) => [name, sha256(name)]));
    const digest = createHash('sha256');
    for (const [name, fileDigest] of Object.entries(files))
        digest.update(name).update(fileDigest);
    const worker = readFileSync(join(source, 'sw.js'), 'utf8')
        .replace('@VERSION@', `distancia-tiempo-${digest.digest('hex').slice(0, 16)}`)
        .replace('@FILES@', JSON.stringify({'./': files['index.html'], ...files}, null, 4));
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
    // It has everything inside.
    page = replaceOnce(page, /(<link rel="(?:module)?preload"[^>]*>\n)+/, '');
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
