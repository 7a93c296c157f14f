#include "QuizFile.h"

#include "GraphRenderer.h"
#include "ImageSurface.h"
#include "PngPictures.h"
#include "QtConversions.h"
#include "Twips.h"
#include "WindowFont.h"
#include "WindowLook.h"

#include <QBuffer>
#include <QImageWriter>

namespace {

constexpr int pictureScale = 2;

// The picture box's drawing area, inside its border, at the original size.
const QSize pictureSize(twipsToPixels(graphPictureWidth) - 2 * pictureBorderPixels,
    twipsToPixels(graphPictureHeight) - 2 * pictureBorderPixels);

// The window's graph on an image of its own, one picture after another.
class GraphPngs final : public PngPictures {
public:
    GraphPngs()
        : m_surface(toQColor(pictureBackground), windowFont())
    {
        m_surface.fit(pictureSize * pictureScale, pictureScale);
    }

    DrawingSurface& startPicture() override
    {
        m_surface.clearSurface();
        return m_surface;
    }

    // The image alone: no time, text or other chunk that would change the file's bytes.
    Picture finishPicture() override
    {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter(&buffer, "png").write(m_surface.image());
        return {png.toStdString(), pictureSize.width(), pictureSize.height()};
    }

private:
    ImageSurface m_surface;
};

} // namespace

// A failed write stops the writing but is no cancel: the file's own error then tells why.
FileWriteResult writeQuizFile(
    const QString& path, const Quiz& quiz, const QuestionProgress& progress)
{
    return writeFileSafely(path, [&](QIODevice& device) {
        GraphPngs pictures;
        bool written = true;
        bool cancelled = false;
        const auto write = [&](std::string_view text) {
            const auto size = static_cast<qint64>(text.size());
            written = written && device.write(text.data(), size) == size;
        };
        writeQuiz(quiz, pictures, write, [&](int done, int count) {
            cancelled = progress && !progress(done, count);
            return written && !cancelled;
        });
        return !cancelled;
    });
}
