// Offline after one visit: the service worker keeps the site's files. It is registered
// once the page works, so that its install, which takes what the page has just loaded from
// the browser's cache and fetches only the rest, does not slow down the page's own
// loading. The one-file page comes without a manifest and a service worker, and so does a
// page opened from disk.

export function keepForOffline() {
    const withServiceWorker = document.querySelector('link[rel="manifest"]')
        && ['http:', 'https:'].includes(location.protocol) && 'serviceWorker' in navigator;
    if (withServiceWorker)
        navigator.serviceWorker.register('sw.js').catch(() => {});
}
