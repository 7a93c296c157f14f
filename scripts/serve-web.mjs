// Serves a folder on this machine only, with the Content-Security-Policy the README gives
// hosts and compressed with gzip as most hosts do, so that the site is tried as it will be
// hosted. Prints the address.
//
// Usage: node scripts/serve-web.mjs FOLDER [PORT]   (port 0 or none: any free port)

import {createHash} from 'node:crypto';
import {readFile} from 'node:fs/promises';
import {extname, join, normalize, sep} from 'node:path';
import {createServer} from 'node:http';
import {pathToFileURL} from 'node:url';
import {gzipSync} from 'node:zlib';

// The policy for a page: its own files only, and of inline scripts only those it holds,
// each allowed by its digest.
export function contentSecurityPolicy(page) {
    const inline = [...page.matchAll(/<script>([^]*?)<\/script>/g)].map(([, script]) =>
        ` 'sha256-${createHash('sha256').update(script).digest('base64')}'`);
    return `default-src 'self'; script-src 'self' 'wasm-unsafe-eval'${inline.join('')}; `
        + "style-src 'self' 'unsafe-inline'";
}

const types = {
    '.html': 'text/html; charset=utf-8',
    '.css': 'text/css; charset=utf-8',
    '.js': 'text/javascript; charset=utf-8',
    '.mjs': 'text/javascript; charset=utf-8',
    '.wasm': 'application/wasm',
    '.json': 'application/json',
    '.webmanifest': 'application/manifest+json',
    '.woff2': 'font/woff2',
    '.png': 'image/png',
    '.txt': 'text/plain; charset=utf-8',
};
// Formats that are compressed already.
const sentAsTheyAre = new Set(['.woff2', '.png']);

// Resolves with the listening server; its address is http://127.0.0.1:PORT/.
export function serve(folder, port = 0) {
    const root = normalize(folder);
    const server = createServer(async (request, response) => {
        try {
            const path = decodeURIComponent(new URL(request.url, 'http://localhost').pathname);
            const file = normalize(join(root, path.endsWith('/') ? `${path}index.html` : path));
            if (!file.startsWith(root + sep))
                throw new Error('outside the folder');
            const body = await readFile(file);
            const gzip = !sentAsTheyAre.has(extname(file))
                && /\bgzip\b/.test(request.headers['accept-encoding'] ?? '');
            response.setHeader('Vary', 'Accept-Encoding');
            if (gzip)
                response.setHeader('Content-Encoding', 'gzip');
            response.writeHead(200, {
                'Content-Type': types[extname(file)] ?? 'application/octet-stream',
                'Content-Security-Policy': contentSecurityPolicy(extname(file) === '.html' ? body.toString() : ''),
                'Cache-Control': 'no-cache',
            });
            response.end(gzip ? gzipSync(body) : body);
        } catch {
            response.writeHead(404, {'Content-Type': 'text/plain; charset=utf-8'}).end('No existe\n');
        }
    });
    return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
    const [folder, port] = process.argv.slice(2);
    const server = await serve(folder, Number(port ?? 0));
    console.log(`The page is at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
