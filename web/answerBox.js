// An answer box as the core's TextBox, on a textarea, behaving as the desktop's box
// does. The program fills it whole and reads what the student typed. Marked lines are
// tinted right or wrong, with a tick or a cross at their right end and a note shown on
// hover and on touch; the tints and signs sit on a layer behind the transparent textarea
// that wraps the text just as the textarea does, so marking moves no text, and they go
// at the first edit. Whatever the program writes, the student's last typed text stays
// one Ctrl+Z away, and Ctrl+Y or Ctrl+Shift+Z redoes. Once the core has arrived, a box
// takes only what fits in the room the core gives a box, as the desktop's does, so that no
// paste can hold up the page; what does not fit is left out, and a note by the box says so.

// The inputs that put text in, and where their text comes from.
const insertions = {
    insertText: (event) => event.data ?? '',
    insertReplacementText: (event) =>
        event.dataTransfer?.getData('text/plain') ?? event.data ?? '',
    insertFromPaste: (event) => event.dataTransfer?.getData('text/plain') ?? '',
    insertFromDrop: (event) => event.dataTransfer?.getData('text/plain') ?? '',
    insertLineBreak: () => '\n',
    insertParagraph: () => '\n',
};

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
        // The student has changed the text since the program last wrote it.
        this.edited = false;
        // The student's last typed text that the program wrote over, for Ctrl+Z, and the
        // program's text that Ctrl+Z took away, for Ctrl+Y.
        this.typed = null;
        this.undone = null;
        // The core's room in a box, once it has arrived: {fitted, note}.
        this.room = null;
        this.description = document.createElement('span');
        this.description.id = `${textarea.id}-verdicts`;
        this.description.hidden = true;
        textarea.after(this.description);

        textarea.addEventListener('beforeinput', (event) => this.beforeInput(event));
        textarea.addEventListener('input', () => this.studentChanged());
        textarea.addEventListener('keydown', (event) => {
            const action = keyOf(event);
            if (action && this.history(action))
                event.preventDefault();
        });
        textarea.addEventListener('scroll', () => { this.layer.scrollTop = textarea.scrollTop; });
        textarea.addEventListener('pointermove', (event) => this.showNoteAt(event));
        textarea.addEventListener('pointerdown', (event) => this.showNoteAt(event));
        textarea.addEventListener('pointerleave', (event) => {
            if (event.pointerType !== 'touch')
                this.hideNote();
        });
        textarea.addEventListener('blur', () => this.hideNote());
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
    }

    // Takes the core's room: fitted(text, selectionStart, selectionEnd, inserted) gives
    // {text, cut}, the part of an insertion that fits; note() the note that says so.
    useRoom(room) {
        this.room = room;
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
    }

    studentChanged() {
        this.edited = true;
        this.undone = null;
        this.clearMarks();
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
        const inserted = insertions[event.inputType]?.(event);
        if (inserted === undefined || this.room === null)
            return;
        const box = this.textarea;
        const fits = this.room.fitted(box.value, box.selectionStart, box.selectionEnd, inserted);
        if (!fits.cut || !event.cancelable)
            return;
        event.preventDefault();
        box.setRangeText(fits.text, box.selectionStart, box.selectionEnd, 'end');
        this.studentChanged();
        this.sayTextWasCut();
    }

    sayTextWasCut() {
        const box = this.textarea.getBoundingClientRect();
        this.showNote(this.room.note(), box.left, box.bottom + 2, 'cut');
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

    // The note of the marked line under the pointer or finger, if any.
    showNoteAt(event) {
        const row = [...this.layer.children].find((line) => {
            const area = line.getBoundingClientRect();
            return event.clientY >= area.top && event.clientY < area.bottom;
        });
        const mark = row && this.marks.find((m) => this.layer.children[m.line] === row);
        if (mark) {
            const below = event.pointerType === 'touch' ? -32 : 16;
            this.showNote(mark.note, event.clientX + 8, Math.max(4, event.clientY + below), 'mark');
        } else if (this.noteShown === 'mark') {
            this.hideNote();
        }
    }

    // The one note of the page, by this box: a line's note, or that text was cut.
    showNote(text, left, top, kind) {
        this.note.textContent = text;
        this.note.hidden = false;
        const fitted = Math.min(left, window.innerWidth - this.note.offsetWidth - 4);
        this.note.style.left = `${Math.max(4, fitted)}px`;
        this.note.style.top = `${top}px`;
        this.noteShown = kind;
        this.note.dataset.owner = this.textarea.id;
    }

    hideNote() {
        if (this.note.dataset.owner === this.textarea.id) {
            this.note.hidden = true;
            delete this.note.dataset.owner;
        }
        this.noteShown = null;
    }
}
