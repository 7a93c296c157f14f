// "Cómo se resuelve": the example's solution worked on the graph a step at a time, as the
// desktop's small window of that name works it, in a panel by the graph. Anterior and
// Siguiente step, as do the arrow keys and Page Up and Page Down from the panel or the
// graph; Escape or Cerrar closes it, the graph shows the example alone again, and the focus
// goes back to the button that opened it. Each step is said to screen readers.

import {translated} from './languages.js';
import {solutionTexts, withoutAccessKey} from './translatable.js';

const back = new Set(['ArrowLeft', 'PageUp']);
const forward = new Set(['ArrowRight', 'PageDown']);
// For the core, no step of the solution.
const noStep = -1;

// Works the drill's solution, whose `stepCount` steps the core draws; `announce` says a text
// to screen readers, and `layoutChanged` has the page measured again as the panel comes and
// goes. The button stays disabled until exampleShown().
export function solutionSteps(drill, stepCount, {canvas, announce, layoutChanged}) {
    const button = document.getElementById('Solution');
    const panel = document.getElementById('SolutionPanel');
    const heading = document.getElementById('SolutionHeading');
    const sentence = document.getElementById('SolutionSentence');
    const previous = document.getElementById('SolutionPrevious');
    const next = document.getElementById('SolutionNext');
    const close = document.getElementById('SolutionClose');
    let step = null;

    const writeTexts = () => {
        heading.textContent = drill.shownStepHeading();
        sentence.textContent = drill.shownStepSentence();
        for (const [control, msgid] of [[previous, solutionTexts.previous], [next, solutionTexts.next],
                                        [close, solutionTexts.close]])
            control.textContent = withoutAccessKey(translated(msgid));
    };

    const show = (wanted) => {
        step = Math.min(Math.max(wanted, 0), stepCount - 1);
        drill.showSolutionStep(step);
        writeTexts();
        // A button that cannot be pressed gives its focus to the other one.
        const focused = document.activeElement;
        previous.disabled = step === 0;
        next.disabled = step === stepCount - 1;
        if (focused === previous && previous.disabled)
            next.focus();
        else if (focused === next && next.disabled)
            previous.focus();
        announce(`${heading.textContent}. ${sentence.textContent}`);
        layoutChanged();
    };

    const hide = () => {
        step = null;
        panel.hidden = true;
        button.setAttribute('aria-expanded', 'false');
        layoutChanged();
    };

    const closeSolution = () => {
        const focusInPanel = panel.contains(document.activeElement);
        drill.showSolutionStep(noStep);
        hide();
        if (focusInPanel)
            button.focus();
    };

    button.addEventListener('click', () => {
        panel.hidden = false;
        button.setAttribute('aria-expanded', 'true');
        show(0);
        next.focus();
    });
    previous.addEventListener('click', () => show(step - 1));
    next.addEventListener('click', () => show(step + 1));
    close.addEventListener('click', closeSolution);

    const stepByKey = (event) => {
        if (step === null || event.altKey || event.ctrlKey || event.metaKey)
            return;
        if (back.has(event.key))
            show(step - 1);
        else if (forward.has(event.key))
            show(step + 1);
        else if (event.key === 'Escape')
            closeSolution();
        else
            return;
        event.preventDefault();
    };
    panel.addEventListener('keydown', stepByKey);
    canvas.addEventListener('keydown', stepByKey);

    return {
        // An example is on the graph, and the drill has left any solution of the last one.
        exampleShown() {
            button.disabled = false;
            if (step !== null)
                hide();
        },
        // The drill has written its step again in the page's language.
        retranslate() {
            if (step !== null)
                writeTexts();
        },
        // Another panel takes the room.
        close() {
            if (step !== null)
                closeSolution();
        },
    };
}
