#pragma once

class Drill;
class Form1;
class PictureBox;
class QAbstractButton;
class Translations;

// The graph's context menu (right click, the Menu key or Shift+F10) with the teacher's
// tools, each entry made by the class of its job: copy and save the graph, make a
// worksheet or a quiz, zoom, choose the language. Copying and saving wait for the first
// graph, which `newExample` draws. The student's drill needs none of them.
void addGraphMenu(Form1& window, PictureBox& picture, const Drill& drill,
    QAbstractButton& newExample, Translations& translations);
