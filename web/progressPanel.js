// "Mi progreso": what the student has got right lately in each skill, as a table with a
// bar and a level a row, the mistakes made most, and since when it counts, from the core's
// keeper, in a panel over the graph (in the column, under its button). It is written again
// after each "Calcula" while open and in the language chosen; Escape or Cerrar closes it
// and gives the focus back to its button. From it the student downloads the table as CSV,
// prints it on a sheet with room for a name (or saves that as PDF), or starts again, once
// they have said so. Everything stays in the browser.

import {translated} from './languages.js';
import {today} from './progressStore.js';
import {progressTexts, solutionTexts, withoutAccessKey} from './translatable.js';

// While the panel is open, printing prints its sheet alone (page.css).
const openClass = 'progress-open';
// Spreadsheets read the accents of a CSV file as UTF-8 only after this mark.
const byteOrderMark = '\uFEFF';
// Long enough for any browser to have taken the file the link points at.
const downloadMilliseconds = 60000;

// A day as the keeper writes it (year-month-day), in the page's language; as written if it
// is not one.
function shownDay(day) {
    const [year, month, date] = day.split('-').map(Number);
    if (!year || !month || !date)
        return day;
    return new Intl.DateTimeFormat(document.documentElement.lang, {dateStyle: 'long'})
        .format(new Date(year, month - 1, date));
}

// Numbers follow the browser's language, as the core's do.
const percentFormat = () => new Intl.NumberFormat(undefined, {style: 'percent'});

function element(name, text = '', attributes = {}) {
    const made = document.createElement(name);
    made.textContent = text;
    for (const [attribute, value] of Object.entries(attributes))
        made.setAttribute(attribute, value);
    return made;
}

// A skill's row: its name, its last attempts right as words, a bar and a percentage (its
// share, which the bar draws in a pattern, not a colour), and its level.
function skillRow(row, percent) {
    const attempts = element('td');
    // TRANSLATORS: in "Mi progreso", how many of a skill's last attempts were right: %1
    // right of the last %2.
    // xgettext:qt-format
    attempts.append(element('span', translated('%1 de %2', row.recentRight, row.recentAttempts), {class: 'count'}));
    if (row.percent !== null) {
        const bar = element('span', '', {class: 'bar', 'aria-hidden': 'true'});
        const fill = element('span', '', {class: 'fill'});
        fill.style.width = `${row.percent}%`;
        bar.append(fill);
        attempts.append(' ', bar, ' ', element('span', percent.format(row.percent / 100), {class: 'percent'}));
    }
    const tableRow = element('tr');
    tableRow.append(element('th', row.name, {scope: 'row'}), attempts, element('td', row.levelName));
    return tableRow;
}

// The panel for the keeper's progress, in the drill's language; `tellNotice` shows what
// the keeper has to say about its store, and `layoutChanged` has the page measured again as
// the panel comes, goes and grows.
export function progressPanel(core, keeper, drill, {tellNotice, layoutChanged}) {
    const byId = (id) => document.getElementById(id);
    const button = byId('Progress');
    const panel = byId('ProgressPanel');
    const heading = byId('ProgressHeading');
    const rows = panel.querySelector('tbody');
    const mistakes = byId('ProgressMistakes');
    const noMistakes = byId('ProgressNoMistakes');
    const confirm = byId('ProgressConfirm');

    const write = () => {
        const view = core.shownProgress(keeper, drill);
        const texts = [
            ['ProgressHeading', translated(progressTexts.open)],
            // TRANSLATORS: on the printed sheet of "Mi progreso", before the line where the
            // student writes their name.
            ['ProgressName', translated('Nombre:')],
            // TRANSLATORS: on the printed sheet of "Mi progreso"; %1 is the day it is printed.
            // xgettext:qt-format
            ['ProgressDate', translated('Fecha: %1', shownDay(today()))],
            // TRANSLATORS: the caption of the table of "Mi progreso".
            ['ProgressCaption', translated('Lo que aciertas en tus últimos intentos de cada habilidad')],
            // TRANSLATORS: a column's heading in the table of "Mi progreso".
            ['ProgressSkillHeading', translated('Habilidad')],
            // TRANSLATORS: a column's heading in the table of "Mi progreso": how many of the
            // last attempts were right, as a count, a bar and a percentage.
            ['ProgressRecentHeading', translated('Bien en los últimos intentos')],
            // TRANSLATORS: a column's heading in the table of "Mi progreso".
            ['ProgressLevelHeading', translated('Nivel')],
            // TRANSLATORS: the heading of the list, in "Mi progreso", of the three mistakes
            // the student has made most often.
            ['ProgressMistakesHeading', translated('Los errores que más cometes')],
            // TRANSLATORS: in "Mi progreso", instead of the list of mistakes, while none is counted.
            ['ProgressNoMistakes', translated('Todavía no hay errores contados.')],
            // TRANSLATORS: in "Mi progreso"; %1 is the day the counting started, a date in words.
            // xgettext:qt-format
            ['ProgressSince', translated('Desde el %1', shownDay(view.since))],
            // TRANSLATORS: a button of "Mi progreso": downloads its table as a CSV file.
            ['ProgressExport', translated('Descargar CSV')],
            // TRANSLATORS: a button of "Mi progreso": the browser's printing, which can also
            // save the sheet as a PDF file.
            ['ProgressPrint', translated('Imprimir o guardar en PDF')],
            // TRANSLATORS: a button of "Mi progreso": forgets what was counted and counts
            // from today, once the student has said so.
            ['ProgressStartAgain', translated('Empezar de nuevo')],
            ['ProgressClose', withoutAccessKey(translated(solutionTexts.close))],
            // TRANSLATORS: asked before "Empezar de nuevo" forgets the student's progress.
            ['ProgressConfirmText', translated('¿Borrar todo tu progreso y empezar a contar desde hoy? '
                + 'No se puede deshacer.')],
            ['ProgressConfirmYes', translated('Empezar de nuevo')],
            ['ProgressConfirmNo', translated('Cancelar')],
        ];
        for (const [id, text] of texts)
            byId(id).textContent = text;
        const percent = percentFormat();
        rows.replaceChildren(...view.rows.map((row) => skillRow(row, percent)));
        mistakes.replaceChildren(...view.mostMade.map((sentence) => element('li', sentence)));
        mistakes.hidden = view.mostMade.length === 0;
        noMistakes.hidden = !mistakes.hidden;
        layoutChanged();
    };

    const isOpen = () => !panel.hidden;

    const show = () => {
        panel.hidden = false;
        button.setAttribute('aria-expanded', 'true');
        document.documentElement.classList.add(openClass);
        write();
        heading.focus();
    };

    const close = () => {
        const focusInPanel = panel.contains(document.activeElement);
        if (confirm.open)
            confirm.close();
        panel.hidden = true;
        button.setAttribute('aria-expanded', 'false');
        document.documentElement.classList.remove(openClass);
        layoutChanged();
        if (focusInPanel)
            button.focus();
    };

    byId('ProgressExport').addEventListener('click', () => {
        const csv = new Blob([byteOrderMark, core.progressCsv(keeper, drill)], {type: 'text/csv;charset=utf-8'});
        const link = document.createElement('a');
        link.href = URL.createObjectURL(csv);
        link.download = `distancia-tiempo-progreso-${today()}.csv`;
        link.click();
        setTimeout(() => URL.revokeObjectURL(link.href), downloadMilliseconds);
    });
    byId('ProgressPrint').addEventListener('click', () => {
        // The sheet's date is the day it is printed.
        write();
        print();
    });
    const cancel = byId('ProgressConfirmNo');
    // Asked with "Cancelar" focused, so that Enter keeps what was counted.
    byId('ProgressStartAgain').addEventListener('click', () => {
        confirm.showModal();
        cancel.focus();
    });
    cancel.addEventListener('click', () => confirm.close());
    byId('ProgressConfirmYes').addEventListener('click', () => {
        keeper.startAgain(today());
        confirm.close();
        write();
        tellNotice();
    });
    byId('ProgressClose').addEventListener('click', close);
    panel.addEventListener('keydown', (event) => {
        // Escape in the question answers the question alone.
        if (event.key !== 'Escape' || confirm.open || event.altKey || event.ctrlKey || event.metaKey)
            return;
        event.preventDefault();
        close();
    });

    return {
        close() {
            if (isOpen())
                close();
        },
        toggle() {
            if (isOpen())
                close();
            else
                show();
        },
        // "Calcula" may have counted answers, and its keeper failed to keep them.
        counted() {
            if (isOpen())
                write();
            tellNotice();
        },
        // The page is in another language.
        retranslate() {
            if (isOpen())
                write();
        },
    };
}
