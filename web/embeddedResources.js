// The one-file page's core and catalogues, inside it: the build bundles this module in
// place of resources.js, with the core whose WebAssembly is embedded in its script and
// the catalogues of every language (catalogues.js, which the build writes).

import createCore from './core.js';
import catalogues from './catalogues.js';

export const loadCore = () => createCore();

export const loadCatalogue = (code) => Promise.resolve(catalogues[code]);
