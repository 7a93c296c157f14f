#pragma once

#include "AnswerHeadings.h"
#include "Catalogue.h"
#include "GraphRenderer.h"
#include "Rgb.h"

#include <optional>
#include <string_view>

// The window as every front end shows it: its inside, its thirteen controls in their
// places and in keyboard order, and the texts they show, in Spanish (each text is also
// its key in a catalogue). The desktop window and the web page are both laid out from
// this table, so they cannot drift apart.

// A place on the window, in twips from the top-left corner of its inside.
struct TwipsRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    friend bool operator==(const TwipsRect&, const TwipsRect&) = default;
};

inline constexpr int clientWidthTwips = 8850;
inline constexpr int clientHeightTwips = 5205;

inline constexpr std::string_view formTitle =
    // TRANSLATORS: the program's name: "M.U.(r)" is uniform rectilinear motion.
    translatable("M.U.(r) Distancia/ Tiempo");
// The title above the graph, and the graph's name for screen readers.
inline constexpr std::string_view graphTitle = translatable("Gráfica distancia/tiempo");
inline constexpr std::string_view newExampleCaption =
    // TRANSLATORS: button that makes a new example; two short words, wrapped on a small button.
    translatable("Nuevo Ejemplo");
inline constexpr std::string_view calculateCaption =
    // TRANSLATORS: button that shows the answers ("Work it out"); one short word.
    translatable("Calcula");
inline constexpr std::string_view topicText
    = translatable("Cinemática: movimiento rectilíneo uniforme");
inline constexpr std::string_view graphText
    = translatable("La gráfica corresponde a un M.R.U realizado en varias etapas");
inline constexpr std::string_view instructionsText =
    // TRANSLATORS: the instructions, on three lines under the graph; name the two buttons
    // as translated.
    translatable("Pulsa en\"Nuevo Ejemplo\" para obtener una gráfica. A partir de ella  calcula "
                 "los datos que correponden a  las ventanas de la derecha. Pulsando \"Calcula\" "
                 "tendrás los resultados correctos y podrás ver si coinciden con los obtenidos "
                 "por ti.");

inline constexpr Rgb titleColour{255, 0, 0};

enum class ControlKind { Graph, Button, AnswerBox, Label };

struct ControlDesign {
    std::string_view name;
    ControlKind kind;
    TwipsRect place;
    // A button's caption, a label's text, the graph's name; none for an answer box, whose
    // name is its heading's text.
    std::string_view text = {};
    // A heading's answer box.
    std::string_view heads = {};
    // A colour of its own for the text; otherwise the toolkit's.
    std::optional<Rgb> textColour = {};
};

// In keyboard order, which is also the order the desktop creates them in: the graph,
// "Nuevo Ejemplo", the total, "Calcula", the velocities, the distances and times; labels
// take no focus.
inline constexpr ControlDesign windowControls[] = {
    {"Picture1", ControlKind::Graph, {1080, 840, graphPictureWidth, graphPictureHeight},
        graphTitle},
    {"Command1", ControlKind::Button, {0, 1200, 975, 615}, newExampleCaption},
    {"Text1", ControlKind::AnswerBox, {6120, 3240, 2535, 495}},
    {"Label1", ControlKind::Label, {2400, 120, 2295, 255}, graphTitle, {}, titleColour},
    {"Label2", ControlKind::Label, {6360, 600, 1095, 375}, velocitiesHeading, "Text2"},
    {"Command2", ControlKind::Button, {120, 2160, 735, 615}, calculateCaption},
    {"Text2", ControlKind::AnswerBox, {6120, 1080, 1695, 735}},
    {"Text3", ControlKind::AnswerBox, {6120, 2160, 2655, 735}},
    {"Label3", ControlKind::Label, {0, 4920, 3255, 255}, topicText},
    {"Label4", ControlKind::Label, {6120, 1920, 2055, 255}, distancesAndTimesHeading, "Text3"},
    {"Label5", ControlKind::Label, {6360, 3000, 2055, 255}, totalDistanceHeading, "Text1"},
    {"Label6", ControlKind::Label, {1080, 360, 4575, 375}, graphText},
    {"Label7", ControlKind::Label, {360, 3960, 5895, 615}, instructionsText},
};
