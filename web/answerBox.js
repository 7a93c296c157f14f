// An answer box as the core's TextBox, on a textarea, behaving as the desktop's box
// does. The program fills it whole and reads what the student typed, counting what was
// typed before the page's script ran. Marked lines are tinted right or wrong, with a tick
// or a cross at their right end; the tints and signs sit on a layer behind the transparent
// textarea that wraps and scrolls the text just as the textarea does, so marking moves no
// text, and they go at the first edit. A marked line shows its note while the pointer is
// on it, after a touch, and while the caret is in it; the note stays while the pointer is
// on the note itself, closes with Escape, and follows its line as the page or the box
// scrolls. Whatever the program writes, the student's last typed text stays one Ctrl+Z
// away, and Ctrl+Y or Ctrl+Shift+Z redoes. Once the core has arrived, a box holds only what
// fits in the room the core gives a box, as the desktop's does, so that no paste can hold
// up the page: an insertion that can be stopped is cut before it goes in, any other (an
// input method's) is cut right after, and a note by the box says so.

// The note's distance from the edges of the page's view; and how far it starts left of
// the pointer, so that the pointer goes from the line straight down onto it.
const noteMargin = 4;
const underPointer = 8;

// The text an insertion that can be stopped brings: every engine gives a textarea's in
// `data`, as they may give an editable element's in `dataTransfer`; undefined when the
// event does not tell.
function insertedText(event) {
    if (event.inputType === 'insertLineBreak' || event.inputType === 'insertParagraph')
        return '\n';
    if (event.data !== null)
        return event.data;
    if (event.dataTransfer?.types.includes('text/plain'))
        return event.dataTransfer.getData('text/plain');
    return undefined;
}

function isHighSurrogate(text, at) {
    const code = text.charCodeAt(at);
    return code >= 0xd800 && code <= 0xdbff;
}

// The one stretch of `before` that `after` replaced: {start, end} in `before`, and the
// text put there, which ends where the caret stands, as an insertion leaves it; pairs of
// surrogates are kept whole.
function change(before, after, caret) {
    let tail = 0;
    const longestTail = Math.min(before.length, after.length - caret);
    while (tail < longestTail && before[before.length - 1 - tail] === after[after.length - 1 - tail])
        ++tail;
    if (tail > 0 && isHighSurrogate(after, after.length - tail - 1))
        --tail;
    let head = 0;
    const longestHead = Math.min(before.length, after.length) - tail;
    while (head < longestHead && before[head] === after[head])
        ++head;
    if (head > 0 && isHighSurrogate(after, head - 1))
        --head;
    return {start: head, end: before.length - tail, inserted: after.slice(head, after.length - tail)};
}

// The line of `text` that position `at` is on, from 0.
function lineAt(text, at) {
    let line = 0;
    for (let found = text.indexOf('\n'); found !== -1 && found < at; found = text.indexOf('\n', found + 1))
        ++line;
    return line;
}

function withLineFeeds(text) {
    return text.replace(/\r\n?|\u2029/g, '\n');
}

function keyOf(event) {
    if (!(event.ctrlKey || event.metaKey) || event.altKey)
        return null;
    const key = event.key.toLowerCase();
    if (key === 'z')
        return event.shiftKey ? 'redo' : 'undo';
    return key === 'y' && !event.shiftKey ? 'redo' : null;
}

export class AnswerBox {
    constructor(textarea, note) {
        this.textarea = textarea;
        this.layer = textarea.parentElement.querySelector('.marks');
        this.note = note;
        this.marks = [];
        // The student has changed the text since the program last wrote it; text already
        // there was typed before the page's script ran.
        this.edited = textarea.value !== '';
        // The student's last typed text that the program wrote over, for Ctrl+Z, and the
        // program's text that Ctrl+Z took away, for Ctrl+Y.
        this.typed = null;
        this.undone = null;
        // The core's room in a box, once it has arrived: {fitted, note}.
        this.room = null;
        // The text before an insertion that went in unmeasured, to be measured once in.
        this.unmeasured = null;
        // What the note shows while this box has it: {line, by} for a marked line's, shown
        // by 'pointer', 'touch' or 'caret', or {line: null} for the text cut; and where.
        this.shown = null;
        this.notePlace = null;
        // The marked line whose note Escape closed, and what had shown it: {line, by}. It
        // shows again once what showed it has shown another line's, or the pointer left.
        this.dismissed = null;
        this.description = document.createElement('span');
        this.description.id = `${textarea.id}-verdicts`;
        this.description.hidden = true;
        textarea.after(this.description);

        textarea.addEventListener('beforeinput', (event) => this.beforeInput(event));
        textarea.addEventListener('input', () => this.afterInput());
        textarea.addEventListener('keydown', (event) => this.keyDown(event));
        // A note the pointer showed closes with Escape wherever the focus is.
        document.addEventListener('keydown', (event) => {
            if (event.key === 'Escape' && !event.isComposing)
                this.closeNote();
        });
        textarea.addEventListener('scroll', () => {
            this.layer.scrollTop = textarea.scrollTop;
            this.placeNote();
        });
        textarea.addEventListener('pointermove', (event) => this.showNoteAt(event));
        textarea.addEventListener('pointerdown', (event) => this.showNoteAt(event));
        // A note stays while the pointer goes from its line onto it, and back.
        textarea.addEventListener('pointerleave', (event) => {
            if (event.pointerType !== 'touch' && !note.contains(event.relatedTarget))
                this.pointerLeft();
        });
        note.addEventListener('pointerleave', (event) => {
            if (event.relatedTarget !== textarea)
                this.pointerLeft();
        });
        textarea.addEventListener('focus', () => this.showNoteAtCaret());
        textarea.addEventListener('selectionchange', () => this.showNoteAtCaret());
        textarea.addEventListener('blur', () => {
            this.dismissed = null;
            this.hideNote();
        });
        window.addEventListener('resize', () => this.placeNote());
    }

    setText(text) {
        const plain = withLineFeeds(text);
        const value = this.textarea.value;
        if (plain === value && (this.marks.length > 0 || this.edited || this.typed !== null)) {
            // Nothing changes, so there is nothing new to undo and the marks stay.
            this.edited = false;
            return;
        }
        if (this.edited)
            this.typed = value;
        this.textarea.value = plain;
        this.edited = false;
        this.undone = null;
        this.clearMarks();
        // A note on the text that was there would mislead.
        this.hideNote();
    }

    // Takes the core's room: fitted(text, selectionStart, selectionEnd, inserted) gives
    // {text, cut}, the part of an insertion that fits; note() the note that says so. What
    // was typed before it came is held to it too.
    useRoom(room) {
        this.room = room;
        if (this.textarea.value !== '')
            this.cutToFit('');
    }

    typedText() {
        return this.edited ? this.textarea.value : '';
    }

    markLines(marks, summary) {
        this.marks = marks;
        this.description.textContent = summary;
        this.textarea.setAttribute('aria-describedby', this.description.id);
        const rows = this.textarea.value.split('\n').map((line) => {
            const row = document.createElement('div');
            row.textContent = line || '\u200b';
            return row;
        });
        for (const mark of marks)
            rows[mark.line]?.classList.add(mark.right ? 'right' : 'wrong');
        this.layer.replaceChildren(...rows);
        this.layer.scrollTop = this.textarea.scrollTop;
        this.showNoteAtCaret();
    }

    studentChanged() {
        this.edited = true;
        this.undone = null;
        this.clearMarks();
    }

    keyDown(event) {
        if (event.key === 'Escape' && !event.isComposing && this.closeNote()) {
            // In the box, Escape closes the note and does nothing else.
            event.preventDefault();
            event.stopPropagation();
            return;
        }
        const action = keyOf(event);
        if (action && this.history(action))
            event.preventDefault();
    }

    // Closes the note by this box, if any; true when it did.
    closeNote() {
        if (!this.ownsNote())
            return false;
        if (this.shown.line !== null)
            this.dismissed = this.shown;
        this.hideNote();
        return true;
    }

    // Ctrl+Z right after the program wrote brings the student's last typed text back, and
    // Ctrl+Y then brings the program's text again; true when it did. Otherwise the
    // browser's own undo and redo run on the student's typing.
    history(action) {
        const box = this.textarea;
        if (action === 'undo' && !this.edited && this.typed !== null) {
            this.undone = box.value;
            box.value = this.typed;
            this.typed = null;
            this.edited = true;
            this.clearMarks();
            return true;
        }
        if (action === 'redo' && this.undone !== null) {
            this.typed = box.value;
            box.value = this.undone;
            this.undone = null;
            this.edited = false;
            return true;
        }
        return false;
    }

    beforeInput(event) {
        if (event.inputType === 'historyUndo' || event.inputType === 'historyRedo') {
            if (this.history(event.inputType === 'historyUndo' ? 'undo' : 'redo'))
                event.preventDefault();
            return;
        }
        this.hideNote();
        this.unmeasured = null;
        if (this.room === null || !event.inputType.startsWith('insert'))
            return;
        const box = this.textarea;
        const inserted = event.cancelable ? insertedText(event) : undefined;
        if (inserted === undefined) {
            this.unmeasured = box.value;
            return;
        }
        const [start, end] = [box.selectionStart, box.selectionEnd];
        const fits = this.room.fitted(box.value, start, end, inserted);
        if (!fits.cut)
            return;
        event.preventDefault();
        this.studentChanged();
        this.putFitted(fits.text, start, end);
    }

    afterInput() {
        this.studentChanged();
        if (this.unmeasured !== null) {
            const before = this.unmeasured;
            this.unmeasured = null;
            this.cutToFit(before);
        }
    }

    // Takes out again what went in beyond the room since the box held `before`.
    cutToFit(before) {
        const box = this.textarea;
        const {start, end, inserted} = change(before, box.value, box.selectionEnd);
        const fits = this.room.fitted(before, start, end, inserted);
        if (fits.cut)
            this.putFitted(fits.text, start, start + inserted.length);
    }

    // The fitted text in place of the stretch from `start` to `end`, the caret after it.
    putFitted(text, start, end) {
        this.textarea.setRangeText(text, start, end, 'end');
        this.showNote(this.room.note(), {line: null}, () => {
            const box = this.textarea.getBoundingClientRect();
            return {left: box.left, top: box.bottom + 2};
        });
    }

    clearMarks() {
        if (this.marks.length === 0)
            return;
        this.marks = [];
        this.layer.replaceChildren();
        this.description.textContent = '';
        this.textarea.removeAttribute('aria-describedby');
        this.hideNote();
    }

    // The note of the marked line under the pointer or finger, if any, under the pointer
    // just below the line, or above the line for a finger, which would hide it below.
    showNoteAt(event) {
        const line = this.marks.length === 0 ? -1 : [...this.layer.children].findIndex((row) => {
            const area = row.getBoundingClientRect();
            return event.clientY >= area.top && event.clientY < area.bottom;
        });
        const by = event.pointerType === 'touch' ? 'touch' : 'pointer';
        const across = event.clientX - underPointer - this.textarea.getBoundingClientRect().left;
        if (!this.showLineNote(line, by, across) && this.shownBy(by))
            this.pointerLeft();
    }

    // The note of the marked line the caret is in, below the line, when the pointer or a
    // finger shows none.
    showNoteAtCaret() {
        const box = this.textarea;
        if (document.activeElement !== box || this.shownBy('pointer') || this.shownBy('touch'))
            return;
        const caret = box.selectionDirection === 'backward' ? box.selectionStart : box.selectionEnd;
        if (!this.showLineNote(lineAt(box.value, caret), 'caret', 0) && this.shownBy('caret'))
            this.hideNote();
    }

    pointerLeft() {
        if (this.shownBy('pointer') || this.shownBy('touch'))
            this.hideNote();
        if (this.dismissed?.by !== 'caret')
            this.dismissed = null;
        this.showNoteAtCaret();
    }

    // Shows the note of `line`, if marked and not closed, placed `across` from the box's left
    // edge; false when that line has none to show. A note shown stays where it is, so that
    // the pointer can reach it.
    showLineNote(line, by, across) {
        const mark = this.marks.find((m) => m.line === line);
        if (!mark || (this.dismissed?.line === line && this.dismissed.by === by))
            return false;
        if (this.dismissed?.by === by)
            this.dismissed = null;
        if (this.ownsNote() && this.shown.line === line)
            return true;
        this.showNote(mark.note, {line, by}, () => {
            const box = this.textarea.getBoundingClientRect();
            const row = this.layer.children[line].getBoundingClientRect();
            const top = by === 'touch' ? row.top - this.note.offsetHeight : row.bottom;
            return {left: box.left + across, top: Math.min(Math.max(top, box.top), box.bottom)};
        });
        return true;
    }

    // The one note of the page, by this box, at the point of the page's view place() gives.
    showNote(text, shown, place) {
        this.note.textContent = text;
        this.note.hidden = false;
        this.note.dataset.owner = this.textarea.id;
        this.shown = shown;
        this.notePlace = place;
        this.placeNote();
    }

    // The note goes where its place is now, within the page's view across; it is placed
    // in the page, so that it moves with its line as the page scrolls.
    placeNote() {
        if (!this.ownsNote())
            return;
        const note = this.note;
        note.style.left = '0px';
        const {left, top} = this.notePlace();
        const origin = note.offsetParent.getBoundingClientRect();
        const widest = document.documentElement.clientWidth - note.offsetWidth - noteMargin;
        note.style.left = `${Math.max(noteMargin, Math.min(left, widest)) - origin.left}px`;
        note.style.top = `${top - origin.top}px`;
    }

    ownsNote() {
        return this.shown !== null && this.note.dataset.owner === this.textarea.id;
    }

    shownBy(by) {
        return this.ownsNote() && this.shown.by === by;
    }

    hideNote() {
        if (this.note.dataset.owner === this.textarea.id) {
            this.note.hidden = true;
            delete this.note.dataset.owner;
        }
        this.shown = null;
    }
}
