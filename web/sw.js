// Keeps every file of the site, so that the page opens without a network once it has
// been visited. The build fills in the files, each with the SHA-256 of its contents, and
// a version made from them; a new version replaces the old cache whole.

const version = '@VERSION@';
const files = @FILES@;

async function sha256(response) {
    const digest = await crypto.subtle.digest('SHA-256', await response.clone().arrayBuffer());
    return Array.from(new Uint8Array(digest), (byte) => byte.toString(16).padStart(2, '0')).join('');
}

// The worker installs once the page works, so most files are in the browser's HTTP
// cache already and are not fetched again; a copy there from an earlier version of the
// site, or a file the page did not need (the other languages' catalogues, the big
// icon), comes from the server.
async function thisVersion(name) {
    const kept = await fetch(new Request(name, {cache: 'force-cache'}));
    if (kept.ok && await sha256(kept) === files[name])
        return kept;
    const fetched = await fetch(new Request(name, {cache: 'reload'}));
    if (!fetched.ok)
        throw new Error(`${name}: ${fetched.status}`);
    return fetched;
}

// Files of the same contents (the page as ./ and as index.html) are fetched once.
async function install() {
    const sameContents = new Map();
    for (const [name, digest] of Object.entries(files))
        sameContents.set(digest, [...sameContents.get(digest) ?? [], name]);
    const cache = await caches.open(version);
    await Promise.all([...sameContents.values()].map(async (names) => {
        const response = await thisVersion(names[0]);
        await Promise.all(names.map((name) => cache.put(name, response.clone())));
    }));
}

// A failed install leaves its version's cache unused: the worker that would read it never
// takes over, and the next version's deletes it.
self.addEventListener('install', (event) => event.waitUntil(install()));

self.addEventListener('activate', (event) => {
    event.waitUntil(caches.keys().then((names) => Promise.all(
        names.filter((name) => name !== version).map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
    if (event.request.method !== 'GET')
        return;
    event.respondWith(caches.open(version).then((cache) =>
        cache.match(event.request, {ignoreSearch: true}).then((kept) => kept ?? fetch(event.request))));
});
