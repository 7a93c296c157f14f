// An answer box as the core's TextBox: a textarea the program fills whole, that tells
// what the student typed, and whose lines can be tinted right or wrong with a note
// shown on hover and on touch. The tints sit on a layer behind the transparent
// textarea that wraps the text just as the textarea does; they go at the first edit.

const lineEnd = /\r\n/g;

export class AnswerBox {
    constructor(textarea, note) {
        this.textarea = textarea;
        this.layer = textarea.parentElement.querySelector('.marks');
        this.note = note;
        this.marks = [];
        this.edited = false;
        // What the student had typed when the program last replaced it, for Ctrl+Z.
        this.replacedTyping = null;
        this.description = document.createElement('span');
        this.description.id = `${textarea.id}-verdicts`;
        this.description.hidden = true;
        textarea.after(this.description);

        textarea.addEventListener('input', () => this.studentChanged());
        textarea.addEventListener('keydown', (event) => this.undoKey(event));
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
        const plain = text.replace(lineEnd, '\n');
        if (plain === this.textarea.value && this.marks.length > 0)
            return;
        this.replacedTyping = this.edited ? this.textarea.value : null;
        this.textarea.value = plain;
        this.edited = false;
        this.clearMarks();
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
        this.replacedTyping = null;
        this.clearMarks();
    }

    // Ctrl+Z (Cmd+Z on a Mac) right after the program replaced the student's text brings
    // that text back, as the desktop's undo does; otherwise the browser's own undo runs.
    undoKey(event) {
        const undo = (event.ctrlKey || event.metaKey) && !event.shiftKey && !event.altKey
            && event.key.toLowerCase() === 'z';
        if (!undo || this.replacedTyping === null)
            return;
        event.preventDefault();
        this.textarea.value = this.replacedTyping;
        this.studentChanged();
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
        if (!mark) {
            this.hideNote();
            return;
        }
        this.note.textContent = mark.note;
        this.note.hidden = false;
        const offset = event.pointerType === 'touch' ? -32 : 16;
        const left = Math.min(event.clientX + 8, window.innerWidth - this.note.offsetWidth - 4);
        this.note.style.left = `${left}px`;
        this.note.style.top = `${Math.max(4, event.clientY + offset)}px`;
        this.noteOwner = this;
    }

    hideNote() {
        if (this.noteOwner === this) {
            this.note.hidden = true;
            this.noteOwner = null;
        }
    }
}
