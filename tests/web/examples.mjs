// What the native core gives for a table of seeds, from the native build's transcript.

import {execFileSync} from 'node:child_process';

import {paths} from './browser.mjs';

// Per worksheet exercise ("seed/exercise/separator"): its description and answers.
export function nativeExamples() {
    const transcript = execFileSync(paths.transcript, {encoding: 'utf8', maxBuffer: 64 << 20});
    const examples = new Map();
    for (const block of transcript.split(/^(?=seed )/m)) {
        const [, seed, exercise, separator] = block.match(/^seed (\d+) exercise (\d+) separator (.)/);
        const description = block.match(/^description: (.*)$/m)[1];
        const nothingTyped = block.split('typed nothing\n')[1].split('typed answers\n')[0];
        const [, total, velocities, distances] = nothingTyped.replaceAll('\r\n', '\n')
            .split(/^Text\d: /m).map((text) => text.replace(/\n$/, ''));
        examples.set(`${seed}/${exercise}/${separator}`,
                     {description, answers: [total, velocities, distances]});
    }
    return examples;
}
