// Where the page's core and catalogues come from: the site's files beside the page. The
// one-file page has them inside itself instead (embeddedResources.js).

// The core's module: an ES module exporting createCore().
export const loadCore = () => import('./core.js').then((module) => module.default());

function jsonOf(response) {
    if (!response.ok)
        throw new Error(`${response.url}: ${response.status}`);
    return response.json();
}

// A language's catalogue: its msgids and their translations.
export const loadCatalogue = (code) => fetch(`${code}.json`).then(jsonOf);
