// The page's first script, inline in its head (see early.js).
import {startEarly} from './early.js';

startEarly();
