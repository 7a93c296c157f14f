#include "ProgressPdf.h"

#include "PdfPageWriter.h"
#include "PrintedPage.h"
#include "Progress.h"
#include "ProgressTexts.h"
#include "QtCatalogue.h"
#include "WrappedText.h"

#include <QDate>

#include <algorithm>
#include <array>
#include <optional>
#include <string>
#include <vector>

namespace {

using Style = PageWriter::TextStyle;

// TRANSLATORS: on the printed progress, before the line where the student writes their name.
constexpr std::string_view nameLabel = translatable("Nombre:");
// TRANSLATORS: on the printed progress; %1 is the day it was printed, as numbers.
constexpr std::string_view printedOn = translatable("Fecha: %1");

// Page layout, in twips.
constexpr int sideMargin = printedSideMargin;
constexpr int topMargin = printedTopMargin;
constexpr int gapAfterBlock = printedBlockGap;
constexpr int columnGap = 240;
constexpr int ruleGap = 60;
constexpr int barLength = 1800;
constexpr int shortestBar = 600;
constexpr std::size_t columnCount = 4;
constexpr std::size_t shareColumn = 2;
// The bar's filled part is hatched with upright lines this far apart.
constexpr int hatchSpacing = 50;

std::string utf8(const QString& text)
{
    return text.toStdString();
}

class ProgressPage {
public:
    ProgressPage(PageWriter& pages, const Progress& progress, const TextFormat& format)
        : m_pages(pages)
        , m_view(progressView(progress, format))
        , m_right(pages.pageSize().width - sideMargin)
    {
    }

    void write(const QDate& today)
    {
        m_pages.startPage();
        line(utf8(translated(progressTitle)), Style::Title);
        m_y += gapAfterBlock / 2;
        const std::string name = utf8(translated(nameLabel));
        m_pages.writeText(sideMargin, m_y, name, Style::Body);
        const int nameEnd = sideMargin + m_pages.textWidth(name, Style::Body) + columnGap;
        const int writingLine = m_y + m_pages.lineHeight(Style::Body);
        m_pages.drawRule(nameEnd, writingLine, m_right, writingLine);
        m_y += m_pages.lineHeight(Style::Body) + gapAfterBlock / 2;
        line(utf8(translated(printedOn).arg(dayText(today))), Style::Body);
        line(utf8(sinceText(m_view.since)), Style::Body);
        m_y += gapAfterBlock;
        table();
        m_y += gapAfterBlock;
        mistakes();
    }

private:
    void line(const std::string& text, Style style)
    {
        m_pages.writeText(sideMargin, m_y, text, style);
        m_y += m_pages.lineHeight(style);
    }

    // Each column as wide as its widest text, heading included; the share's column holds
    // the bar before its percent, as long as the page leaves room for, up to its length.
    void table()
    {
        std::vector<std::array<std::string, columnCount>> rows;
        rows.push_back({utf8(translated(skillHeading)), utf8(translated(recentHeading)),
            utf8(translated(shareHeading)), utf8(translated(levelHeading))});
        for (const ProgressRow& row : m_view.rows)
            rows.push_back({row.name, utf8(recentText(row)), utf8(shareText(row)), row.levelName});
        std::array<int, columnCount> widths{};
        for (std::size_t index = 0; index < rows.size(); ++index)
            for (std::size_t column = 0; column < columnCount; ++column)
                widths[column] = std::max(
                    widths[column], m_pages.textWidth(rows[index][column], styleOf(index)));
        int textWidths = 0;
        for (const int width : widths)
            textWidths += width + columnGap;
        const int bar = std::clamp(m_right - sideMargin - textWidths, shortestBar, barLength);
        widths[shareColumn] += bar + columnGap;

        const int rowHeight = m_pages.lineHeight(Style::Heading) + 2 * ruleGap;
        for (std::size_t index = 0; index < rows.size(); ++index) {
            int x = sideMargin;
            for (std::size_t column = 0; column < columnCount; ++column) {
                int textX = x;
                if (index > 0 && column == shareColumn) {
                    drawBar(x, bar, m_view.rows[index - 1].percent);
                    textX += bar + columnGap;
                }
                m_pages.writeText(textX, m_y + ruleGap, rows[index][column], styleOf(index));
                x += widths[column] + columnGap;
            }
            m_y += rowHeight;
            m_pages.drawRule(sideMargin, m_y, m_right, m_y);
        }
    }

    static Style styleOf(std::size_t row) { return row == 0 ? Style::Heading : Style::Body; }

    // An outlined box hatched as far as the share.
    void drawBar(int x, int length, const std::optional<int>& percent)
    {
        const int top = m_y + ruleGap + m_pages.lineHeight(Style::Body) / 6;
        const int bottom = top + m_pages.lineHeight(Style::Body) * 2 / 3;
        const int end = x + length;
        m_pages.drawRule(x, top, end, top);
        m_pages.drawRule(x, bottom, end, bottom);
        m_pages.drawRule(x, top, x, bottom);
        m_pages.drawRule(end, top, end, bottom);
        const int filled = x + length * std::clamp(percent.value_or(0), 0, 100) / 100;
        for (int hatch = x + hatchSpacing; hatch < filled; hatch += hatchSpacing)
            m_pages.drawRule(hatch, top, hatch, bottom);
    }

    void mistakes()
    {
        line(utf8(translated(mistakesHeading)), Style::Heading);
        m_y += ruleGap;
        if (m_view.mostMade.empty())
            line(utf8(translated(noMistakes)), Style::Body);
        for (std::size_t index = 0; index < m_view.mostMade.size(); ++index) {
            const std::string number = std::to_string(index + 1) + ".";
            const int indent = m_pages.textWidth("0.", Style::Body) + columnGap;
            m_pages.writeText(sideMargin, m_y, number, Style::Body);
            for (const std::string& text : wrapped(
                     m_view.mostMade[index], m_right - sideMargin - indent, m_pages, Style::Body)) {
                m_pages.writeText(sideMargin + indent, m_y, text, Style::Body);
                m_y += m_pages.lineHeight(Style::Body);
            }
            m_y += ruleGap;
        }
    }

    PageWriter& m_pages;
    const ProgressView m_view;
    const int m_right;
    int m_y = topMargin;
};

} // namespace

FileWriteResult writeProgressPdf(
    const QString& path, const Progress& progress, const TextFormat& format, const QDate& today)
{
    return writeFileSafely(path, [&](QIODevice& device) {
        PdfPageWriter pages(
            device, PdfPageWriter::regionalPageSize(), Qt::white, translated(progressTitle));
        ProgressPage(pages, progress, format).write(today);
        return pages.finish();
    });
}
