// The student's progress kept in the browser's storage on this device, under one key, for
// the core's keeper (a ProgressStore): nothing of it ever leaves the browser. Storage may
// be missing or refuse any call (disabled, a private window, full, a sandboxed frame).
// Storage that cannot even be read keeps nothing this page could reach, so there is
// nothing to set aside: it reads as empty, and the first write that fails makes the core
// tell the student once that the progress cannot be kept.

export const progressKey = 'distancia-tiempo.progreso';

// Today in the browser's time zone, as the keeper writes a day: year-month-day.
export function today() {
    const now = new Date();
    const twoDigits = (number) => String(number).padStart(2, '0');
    return `${now.getFullYear()}-${twoDigits(now.getMonth() + 1)}-${twoDigits(now.getDate())}`;
}

// Where a store that cannot be read goes, by the day it was put aside; a second one the
// same day takes its place, the latest being the one worth looking at.
export const asideKey = (day) => `${progressKey}.apartado.${day}`;

// `states` are the core's StoredState.
export function browserProgressStore(states) {
    return {
        read() {
            try {
                const text = localStorage.getItem(progressKey);
                return text === null ? {state: states.Nothing, text: ''} : {state: states.Read, text};
            } catch {
                return {state: states.Nothing, text: ''};
            }
        },
        write(text) {
            try {
                localStorage.setItem(progressKey, text);
                return true;
            } catch {
                return false;
            }
        },
        // A copy that does not fit is lost; the original goes all the same, so that the
        // counting can start anew.
        setAside() {
            try {
                const text = localStorage.getItem(progressKey);
                if (text !== null)
                    localStorage.setItem(asideKey(today()), text);
            } catch {
                // Nothing more can be kept.
            }
            try {
                localStorage.removeItem(progressKey);
            } catch {
                // The next write replaces it, if storage lets it.
            }
        },
    };
}
