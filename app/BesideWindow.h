#pragma once

class QWidget;

// Shows a small window beside the main one the first time, sized to what it holds: to its
// right or else below it, where the screen has room for all of it, otherwise over it. When
// it is already open, brings it to the front where the student left it.
void showBesideWindow(QWidget& dialog, const QWidget& window);
