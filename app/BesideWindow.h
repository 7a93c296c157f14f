#pragma once

class QWidget;

// Moves a small window beside the main one, to its right or else below it, where the
// screen has room for all of it; otherwise it stays where it is, over the main window.
void placeBesideWindow(QWidget& dialog, const QWidget& window);
