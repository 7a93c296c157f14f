// What the page does before its modules arrive, which on a slow network is seconds after
// the window shows: it says that its scripts run (so the note for a page whose scripts
// are blocked stays away), lays itself out, and keeps the clicks on its buttons for the
// core to answer once it is ready. The page's build runs this inline in its head, before
// the first paint; main.js starts it itself where that was not allowed to run.

import {followLayout} from './layout.js';

export function startEarly() {
    if (window.distanciaTiempoStart)
        return window.distanciaTiempoStart;
    document.documentElement.classList.add('scripted');
    const clicks = [];
    const keep = (event) => {
        const button = event.target.closest?.('button');
        if (button)
            clicks.push(button);
    };
    addEventListener('click', keep, true);
    window.distanciaTiempoStart = {
        layout: followLayout(),
        // The buttons clicked so far, in order; from now on the page answers clicks itself.
        takeClicks() {
            removeEventListener('click', keep, true);
            return clicks.splice(0);
        },
    };
    return window.distanciaTiempoStart;
}
