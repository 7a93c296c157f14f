#pragma once

#include "TranslatedAction.h"

class Drill;
class PictureBox;

// The graph menu's entry that saves the graph for a teacher's own material: as the image
// the picture box shows, or drawn again as a vector PDF (see GraphExport.h).
class SaveGraphAction : public TranslatedAction {
    Q_OBJECT

public:
    SaveGraphAction(QWidget& window, PictureBox& picture, const Drill& drill);

private:
    void saveAs();

    QWidget& m_window;
    PictureBox& m_picture;
    const Drill& m_drill;
};
