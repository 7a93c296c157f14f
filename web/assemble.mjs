// Finishes the site once its files are in place: fills in the service worker's list of
// files and its version (a digest of their contents), and writes the one-file page, with
// the style sheet, the font, the icon, the modules and the core (WebAssembly embedded)
// inlined, for opening from disk or uploading to a virtual classroom as one file.
//
// Usage: node assemble.mjs SITE_DIR SOURCE_DIR SINGLE_FILE_CORE.js ONE_FILE_PAGE.html

import {createHash} from 'node:crypto';
import {readdirSync, readFileSync, writeFileSync} from 'node:fs';
import {join} from 'node:path';

const [site, source, singleFileCore, onePage] = process.argv.slice(2);

// The page's modules in the order they are needed; each imports only those before it.
const modules = ['answerBox.js', 'canvasSurface.js', 'main.js'];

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

// One module's text without its imports and export keywords, as the modules then share
// one script; the names they declare at the top are all different.
function inlined(text) {
    return text.split('\n')
        .filter((line) => !/^import .* from '\.\/.*';$/.test(line))
        .map((line) => line.replace(/^export (default [A-Za-z]+;)?/, ''))
        .join('\n');
}

function replaceOnce(text, pattern, replacement) {
    if (!pattern.test(text))
        throw new Error(`assemble.mjs: ${pattern} is not in index.html`);
    return text.replace(pattern, () => replacement);
}

function writeOnePage() {
    const style = readFileSync(join(site, 'page.css'), 'utf8')
        .replace('url("DistanciaTiempoSans.woff2")', `url("${dataUrl('font/woff2', 'DistanciaTiempoSans.woff2')}")`);
    const script = [inlined(readFileSync(singleFileCore, 'utf8')),
                    ...modules.map((name) => inlined(readFileSync(join(site, name), 'utf8')))]
        .join('\n').replaceAll('</script', '<\\/script');
    let page = readFileSync(join(site, 'index.html'), 'utf8');
    page = replaceOnce(page, /<link rel="manifest"[^>]*>\n/, '');
    page = replaceOnce(page, /<link rel="preload"[^>]*>\n/, '');
    page = replaceOnce(page, /href="icon-192.png"/, `href="${dataUrl('image/png', 'icon-192.png')}"`);
    page = replaceOnce(page, /<link rel="stylesheet" href="page.css">/, `<style>\n${style}</style>`);
    page = replaceOnce(page, /<script type="module" src="main.js"><\/script>/,
                       `<script type="module">\n${script}\n</script>`);
    writeFileSync(onePage, page);
}

writeServiceWorker();
writeOnePage();
