// Keeps every file of the site, so that the page opens without a network once it has
// been visited. The build fills in the list and a version made from the files' contents;
// a new version replaces the old cache whole.

const version = '@VERSION@';
const files = @FILES@;

self.addEventListener('install', (event) => {
    event.waitUntil(caches.open(version).then((cache) => cache.addAll(files)));
});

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
