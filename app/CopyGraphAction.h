#pragma once

#include "TranslatedAction.h"

class PictureBox;

// The graph menu's entry that copies the picture, as it shows, to the clipboard; also
// Ctrl+C while the graph has the focus.
class CopyGraphAction : public TranslatedAction {
    Q_OBJECT

public:
    explicit CopyGraphAction(PictureBox& picture);

private:
    PictureBox& m_picture;
};
