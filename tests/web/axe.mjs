// axe-core's audit of a page against the WCAG 2.0, 2.1 and 2.2 criteria of levels A and AA,
// run inside the page as it stands, in any of the engines' pages.

import {readFileSync} from 'node:fs';
import {createRequire} from 'node:module';

// Handed to the browser as source through its automation protocol: the page's
// Content-Security-Policy would refuse it as a script element, inline or from elsewhere.
const axeSource = readFileSync(createRequire(import.meta.url).resolve('axe-core/axe.min.js'), 'utf8');

const wcagLevelsAAndAA = ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa', 'wcag22a', 'wcag22aa'];

// Each rule the page breaks now, written out with when, its help, and the elements that
// break it, by their selector and axe's account of what is wrong with each.
export async function accessibilityViolations(page, when) {
    if (!await page.evaluate(() => 'axe' in window))
        await page.evaluate(axeSource);
    const violations = await page.evaluate(async (tags) => {
        const {violations: found} = await window.axe.run(document, {runOnly: {type: 'tag', values: tags}});
        return found.map(({id, impact, help, nodes}) => ({
            id, impact, help,
            nodes: nodes.map((node) => ({target: node.target.join(' '), summary: node.failureSummary})),
        }));
    }, wcagLevelsAAndAA);
    return violations.map(({id, impact, help, nodes}) => [
        `${when}: ${id} (${impact}): ${help}`,
        ...nodes.map(({target, summary}) => `  ${target}\n    ${summary.replaceAll('\n', '\n    ')}`),
    ].join('\n'));
}
