#pragma once

class Drill;
class Form1;
class PictureBox;
class QAbstractButton;
class StudentProgress;
class Translations;

// The graph's context menu (right click, the Menu key or Shift+F10): first the student's
// worked solution ("Cómo se resuelve", also F1) and progress ("Mi progreso", also F2),
// then the teacher's tools, each entry made by the class of its job: copy and save the
// graph, make a worksheet or a quiz, zoom, choose the language. The solution, copying and
// saving wait for the first graph, which `newExample` draws, and a new example closes the
// solution; the progress shown follows each `calculate`. The drill needs none of them.
void addGraphMenu(Form1& window, PictureBox& picture, Drill& drill, QAbstractButton& newExample,
    QAbstractButton& calculate, StudentProgress& progress, Translations& translations);
