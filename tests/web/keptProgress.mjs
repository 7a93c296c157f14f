// A student's progress as the core keeps it in the browser's storage, for the page's tests
// and pictures: each skill's counts and last attempts (1 right, 0 wrong), the third never
// practised, and four mistakes by their count, each with the example where it was last
// made; counted since 5 March 2026.

export const progressKey = 'distancia-tiempo.progreso';

export const keptProgress = ['distancia-tiempo progreso 1', 'desde 2026-03-05',
                             'habilidad 0 12 3 1011111111', 'habilidad 1 4 6 0101010110', 'habilidad 2 0 0',
                             'habilidad 3 1 1 01', 'habilidad 4 7 0 1111111',
                             'error 6 5 2 2 16 7 22 9 25 0', 'error 11 4 0 0 16 7 22 9 25 0',
                             'error 5 3 2 1 16 7 22 9 25 0', 'error 4 1 1 0 16 7 22 9 25 0', ''].join('\n');
