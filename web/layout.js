// Which of the page's two layouts it shows: the desktop window, its controls at their
// places scaled to fill the browser, or one column that reads from top to bottom.
//
// The window is kept only while it can be shown at least one and a half times its
// original size (its text 15 CSS pixels) and every text fits its place. Below that it
// stacks: there the text follows the browser's zoom, which a window scaled to fit the
// browser cannot, and a student's own text spacing or a long notice makes a control grow
// instead of covering its neighbour.
//
// Each layout has its own order in the document, so that Tab goes as the eye reads:
// the window's is the desktop's focus order, and the column's is the order the controls
// stack in (data-stacked-order, from the page's build).

const smallestWindowScale = 1.5;
// A text may pass its box by a rounding of the browser's.
const slack = 1;

const stackedClass = 'stacked';

function windowSize() {
    const style = getComputedStyle(document.documentElement);
    const pixels = (name) => Number(style.getPropertyValue(name)) / Number(style.getPropertyValue('--twips-per-pixel'));
    return {width: pixels('--window-width'), height: pixels('--window-height')};
}

function tooSmall() {
    const {width, height} = windowSize();
    return innerWidth < width * smallestWindowScale || innerHeight < height * smallestWindowScale;
}

// The controls whose text must fit the place the window gives them.
function overflowing(form) {
    const placed = ':scope > .label, :scope > button, #LanguageChoice, #notice, #SolutionPanel, #ProgressPanel';
    return [...form.querySelectorAll(placed)]
        .some((element) => !element.hidden && (element.scrollWidth > element.clientWidth + slack
                                               || element.scrollHeight > element.clientHeight + slack));
}

// Puts the controls in the order of the layout shown. The focused control keeps its
// focus and its selection, though moving an element in the document takes them away.
function arrange(form, stacked) {
    const controls = [...form.querySelectorAll(':scope > [data-stacked-order]')];
    const key = stacked ? 'stackedOrder' : 'windowOrder';
    const wanted = [...controls].sort((a, b) => a.dataset[key] - b.dataset[key]);
    if (wanted.every((control, n) => control === controls[n]))
        return;
    const focused = document.activeElement;
    const selection = focused instanceof HTMLTextAreaElement
        ? [focused.selectionStart, focused.selectionEnd, focused.selectionDirection] : null;
    const after = controls[controls.length - 1].nextSibling;
    for (const control of wanted)
        form.insertBefore(control, after);
    if (focused && focused !== document.activeElement) {
        focused.focus({preventScroll: true});
        if (selection)
            focused.setSelectionRange(...selection);
    }
}

// Chooses the layout for the browser's size and, once the page's font has arrived
// (measure), for whether every text fits the window's places.
// Before the page's body has been read, the layout is chosen for the size alone, and the
// style sheet puts the column in its order to the eye (order: --stacked-order).
export function chooseLayout({measure}) {
    const form = document.getElementById('Form1');
    const root = document.documentElement;
    let stacked = tooSmall();
    if (!stacked && measure) {
        root.classList.remove(stackedClass);
        stacked = overflowing(form);
    }
    root.classList.toggle(stackedClass, stacked);
    if (form && document.readyState !== 'loading')
        arrange(form, stacked);
}

// Keeps choosing as the browser's size or zoom changes, and as style sheets come and
// go (a student's text spacing, say): measured from the first time the page says its
// font has arrived (measured()).
export function followLayout() {
    let measure = false;
    let pending = false;
    const choose = () => {
        if (pending)
            return;
        pending = true;
        requestAnimationFrame(() => {
            pending = false;
            chooseLayout({measure});
        });
    };
    chooseLayout({measure});
    // Once the body has been read, before the page's modules run.
    document.addEventListener('readystatechange', choose, {once: true});
    addEventListener('resize', choose);
    new MutationObserver(choose).observe(document.head, {childList: true, subtree: true, characterData: true});
    return {
        measured() {
            measure = true;
            choose();
        },
        changed: choose,
    };
}
