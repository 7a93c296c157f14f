// The floor of the toolkit: a bare window with the same thirteen plain widgets in the
// same places, a light-yellow area among them, in the toolkit's default font.
#include "FirstPaintProbe.h"

#include <QApplication>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("M.U.(r) Distancia/ Tiempo"));
    window.resize(590, 347);

    auto* area = new QWidget(&window);
    area->setGeometry(72, 56, 305, 193);
    area->setAutoFillBackground(true);
    QPalette palette = area->palette();
    palette.setColor(QPalette::Window, QColor(255, 255, 192));
    area->setPalette(palette);

    (new QPushButton(QStringLiteral("Nuevo Ejemplo"), &window))->setGeometry(0, 80, 65, 41);
    (new QPlainTextEdit(&window))->setGeometry(408, 216, 169, 33);
    (new QLabel(QStringLiteral("Gráfica distancia/tiempo"), &window))->setGeometry(160, 8, 153, 17);
    auto* heading = new QLabel(QStringLiteral("Velocidad en cada tramo"), &window);
    heading->setGeometry(424, 40, 73, 25);
    heading->setWordWrap(true);
    (new QPushButton(QStringLiteral("Calcula"), &window))->setGeometry(8, 144, 49, 41);
    (new QPlainTextEdit(&window))->setGeometry(408, 72, 113, 49);
    (new QPlainTextEdit(&window))->setGeometry(408, 144, 177, 49);
    (new QLabel(QStringLiteral("Cinemática: movimiento rectilíneo uniforme"), &window))
        ->setGeometry(0, 328, 217, 17);
    (new QLabel(QStringLiteral("Distancia al origen y  tiempo"), &window))
        ->setGeometry(408, 128, 137, 17);
    (new QLabel(QStringLiteral("Distancia total recorrida"), &window))
        ->setGeometry(424, 200, 137, 17);
    (new QLabel(
         QStringLiteral("La gráfica corresponde a un M.R.U realizado en varias etapas"), &window))
        ->setGeometry(72, 24, 305, 25);
    auto* instructions = new QLabel(
        QStringLiteral(
            "Pulsa en\"Nuevo Ejemplo\" para obtener una gráfica. A partir de ella  calcula "
            "los datos que correponden a  las ventanas de la derecha. Pulsando \"Calcula\" "
            "tendrás los resultados correctos y podrás ver si coinciden con los obtenidos por ti."),
        &window);
    instructions->setGeometry(24, 264, 393, 41);
    instructions->setWordWrap(true);

    FirstPaintProbe probe(&window);
    window.show();
    return QApplication::exec();
}
