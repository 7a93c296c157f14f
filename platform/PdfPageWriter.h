#pragma once

#include "PageWriter.h"

#include <QColor>
#include <QPageSize>

#include <memory>

class QIODevice;

// Pages of a PDF document written to a device as they are finished; graphs drawn on it
// stay vector drawings, so they print crisp at any size. One unit is one twip. The same
// pages give the same bytes on every run: no clock, no random order.
class PdfPageWriter final : public PageWriter {
public:
    PdfPageWriter(QIODevice& device, const QPageSize& pageSize, const QColor& graphBackground,
        const QString& title);
    ~PdfPageWriter() override;

    // A4, or Letter where the user's regional settings measure in US units.
    static QPageSize regionalPageSize();

    PageSize pageSize() const override;
    int lineHeight(TextStyle style) const override;
    int textWidth(std::string_view text, TextStyle style) const override;
    void startPage() override;
    void writeText(int x, int y, std::string_view text, TextStyle style) override;
    void drawRule(int x1, int y1, int x2, int y2) override;
    DrawingSurface& graphArea(int x, int y, int width, int height) override;

    // Writes out the last page; false when the device could not take it all.
    bool finish();

private:
    class Graph;
    struct Document;
    std::unique_ptr<Document> m_document;
    std::unique_ptr<Graph> m_graph;
};
