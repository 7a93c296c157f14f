#include "Worksheet.h"

#include "Answers.h"
#include "GraphRenderer.h"
#include "PageWriter.h"
#include "Placeholders.h"
#include "PrintedPage.h"
#include "SeededExamples.h"
#include "SolutionSteps.h"
#include "WrappedText.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using Style = PageWriter::TextStyle;

// Page layout, in twips.
constexpr int sideMargin = printedSideMargin;
constexpr int topMargin = printedTopMargin;
constexpr int footerFromBottom = 720;
constexpr int bottomMargin = 1440;
constexpr int gapAfterBlock = printedBlockGap;
constexpr int answerColumnGap = 300;
constexpr int answerLineSpacing = 300;
// The key is a table, a row per exercise: its number, then the three answer texts side by
// side, each as wide as its heading or its longest line, whichever is wider.
constexpr int keyColumnLefts[] = {0, 850, 3350, 6500};
constexpr int keyRuleGap = 40;

constexpr std::string_view title = translatable("Gráficas distancia/tiempo: hoja de ejercicios");
constexpr std::string_view instructions =
    // TRANSLATORS: the worksheet's instructions under its title: two lines, each within
    // the width of the Spanish first line, parted by a line break.
    translatable("Lee cada gráfica y calcula la velocidad de cada tramo, la distancia al origen y\n"
                 "el tiempo al final de cada tramo, y la distancia total recorrida.");
constexpr int instructionLines = 2;
// TRANSLATORS: the title of the worksheet's answer key.
constexpr std::string_view keyTitle = translatable("Soluciones");
// TRANSLATORS: the title of the worksheet's pages of solutions worked step by step.
constexpr std::string_view solutionsTitle = translatable("Soluciones paso a paso");
constexpr Style stepStyle = Style::Footnote;
// TRANSLATORS: the footer of every page of a worksheet: its seed, the page and the pages.
constexpr std::string_view footer
    = translatable("Hoja de ejercicios · semilla %1 · página %2 de %3");
// TRANSLATORS: the heading of an exercise on a worksheet.
constexpr std::string_view exerciseHeading = translatable("Ejercicio %1");
// TRANSLATORS: the heading of the answer key's column of exercise numbers; keep it short.
constexpr std::string_view exerciseColumn = translatable("Ejercicio");

std::vector<std::string> linesOf(const std::string& text, std::string_view lineEnd = "\r\n")
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find(lineEnd, start)) != std::string::npos;
         start = end + lineEnd.size())
        lines.push_back(text.substr(start, end - start));
    lines.push_back(text.substr(start));
    return lines;
}

class Layout {
public:
    Layout(const Worksheet& sheet, PageWriter& pages, const PageProgress& progress)
        : m_sheet(sheet)
        , m_pages(pages)
        , m_progress(progress)
        , m_size(pages.pageSize())
        , m_titleHeight(pages.lineHeight(Style::Title)
              + instructionLines * pages.lineHeight(Style::Body) + gapAfterBlock)
        , m_exerciseHeight(pages.lineHeight(Style::Heading) + graphPictureHeight + gapAfterBlock)
        , m_keyHeaderHeight(pages.lineHeight(Style::Body) + keyRuleGap)
        , m_keyRowHeight(3 * pages.lineHeight(Style::Body))
        , m_exercisesPerPage(perPage(m_exerciseHeight))
        , m_keyRowsPerPage(std::max(1, (usableHeight() - m_keyHeaderHeight) / m_keyRowHeight))
        , m_solutionHeight(sheet.withSolutions ? solutionHeight() : 0)
        , m_solutionsPerPage(sheet.withSolutions ? perPage(m_solutionHeight) : 0)
        , m_pageCount(pagesFor(m_exercisesPerPage) + pagesFor(m_keyRowsPerPage)
              + (sheet.withSolutions ? pagesFor(m_solutionsPerPage) : 0))
    {
    }

    bool write()
    {
        SeededExamples exercises(m_sheet.seed);
        for (int n = 1; n <= m_sheet.exerciseCount; ++n) {
            const int slot = (n - 1) % m_exercisesPerPage;
            if (slot == 0 && !startPage(n == 1 ? title : std::string_view()))
                return false;
            writeExercise(n, exercises.next(), m_top + slot * m_exerciseHeight);
        }
        SeededExamples answers(m_sheet.seed);
        for (int n = 1; n <= m_sheet.exerciseCount; ++n) {
            const int slot = (n - 1) % m_keyRowsPerPage;
            if (slot == 0) {
                if (!startPage(n == 1 ? keyTitle : std::string_view()))
                    return false;
                writeKeyHeader();
            }
            writeKeyRow(n, answers.next(), m_top + m_keyHeaderHeight + slot * m_keyRowHeight);
        }
        if (m_sheet.withSolutions && !writeSolutions())
            return false;
        return finishPage();
    }

private:
    bool writeSolutions()
    {
        SeededExamples worked(m_sheet.seed);
        for (int n = 1; n <= m_sheet.exerciseCount; ++n) {
            const int slot = (n - 1) % m_solutionsPerPage;
            if (slot == 0 && !startPage(n == 1 ? solutionsTitle : std::string_view()))
                return false;
            writeSolution(n, worked.next(), m_top + slot * m_solutionHeight);
        }
        return true;
    }

    int textWidth() const { return m_size.width - 2 * sideMargin; }

    // The steps in words, each from a new line, wrapped to the page's width.
    std::vector<std::string> stepLines(const ExampleState& example) const
    {
        std::vector<std::string> lines;
        for (std::size_t step = 0; step < solutionStepCount; ++step)
            for (std::string& line : wrapped(solutionStepSentence(example, step, m_sheet.format),
                     textWidth(), m_pages, stepStyle))
                lines.push_back(std::move(line));
        return lines;
    }

    // Every worked exercise takes the room of the one whose steps take the most lines, so
    // that the page count is known before the first page, example by example, keeping none.
    int solutionHeight() const
    {
        std::size_t mostLines = 0;
        SeededExamples examples(m_sheet.seed);
        for (int n = 1; n <= m_sheet.exerciseCount; ++n)
            mostLines = std::max(mostLines, stepLines(examples.next()).size());
        return m_exerciseHeight + static_cast<int>(mostLines) * m_pages.lineHeight(stepStyle);
    }

    void writeSolution(int number, const ExampleState& example, int top)
    {
        m_pages.writeText(sideMargin, top,
            fillPlaceholders(text(exerciseHeading), {std::to_string(number)}), Style::Heading);
        const int graphTop = top + m_pages.lineHeight(Style::Heading);
        DrawingSurface& graph
            = m_pages.graphArea(sideMargin, graphTop, graphPictureWidth, graphPictureHeight);
        drawGraph(example, graph, m_sheet.format);
        drawWorkedGraph(example, graph, m_sheet.format);
        int y = graphTop + graphPictureHeight + gapAfterBlock / 2;
        for (const std::string& line : stepLines(example)) {
            m_pages.writeText(sideMargin, y, line, stepStyle);
            y += m_pages.lineHeight(stepStyle);
        }
    }

    int usableHeight() const { return m_size.height - topMargin - bottomMargin - m_titleHeight; }

    int perPage(int blockHeight) const { return std::max(1, usableHeight() / blockHeight); }

    int pagesFor(int perPage) const { return (m_sheet.exerciseCount + perPage - 1) / perPage; }

    // Every page keeps room for a title, so that each holds as many blocks as the first.
    bool startPage(std::string_view pageTitle)
    {
        if (!finishPage())
            return false;
        m_pages.startPage();
        m_top = topMargin;
        if (!pageTitle.empty()) {
            m_pages.writeText(sideMargin, m_top, text(pageTitle), Style::Title);
            if (pageTitle == title) {
                int y = m_top + m_pages.lineHeight(Style::Title);
                for (const std::string& line : linesOf(text(instructions), "\n")) {
                    m_pages.writeText(sideMargin, y, line, Style::Body);
                    y += m_pages.lineHeight(Style::Body);
                }
            }
        }
        m_top += m_titleHeight;
        m_footer = fillPlaceholders(text(footer),
            {std::to_string(m_sheet.seed), std::to_string(m_pagesDone + 1),
                std::to_string(m_pageCount)});
        return true;
    }

    bool finishPage()
    {
        if (m_footer.empty())
            return true;
        m_pages.writeText(sideMargin, m_size.height - footerFromBottom, m_footer, Style::Footnote);
        m_footer.clear();
        ++m_pagesDone;
        return !m_progress || m_progress(m_pagesDone, m_pageCount);
    }

    std::string text(std::string_view msgid) const { return m_sheet.format.text(msgid); }

    void writeExercise(int number, const ExampleState& example, int top)
    {
        m_pages.writeText(sideMargin, top,
            fillPlaceholders(text(exerciseHeading), {std::to_string(number)}), Style::Heading);
        const int graphTop = top + m_pages.lineHeight(Style::Heading);
        drawGraph(example,
            m_pages.graphArea(sideMargin, graphTop, graphPictureWidth, graphPictureHeight),
            m_sheet.format);

        // Room to answer under the window's three headings, one line per answer.
        const int left = sideMargin + graphPictureWidth + answerColumnGap;
        const int right = m_size.width - sideMargin;
        int y = graphTop;
        for (const Answer answer : answersFromTheTop()) {
            const AnswerDescription& description = describe(answer);
            m_pages.writeText(left, y, text(description.heading), Style::Body);
            y += m_pages.lineHeight(Style::Body);
            for (std::size_t line = 0; line < description.lines; ++line) {
                y += answerLineSpacing;
                m_pages.drawRule(left, y, right, y);
            }
            y += answerLineSpacing / 2;
        }
    }

    void writeKeyHeader()
    {
        m_pages.writeText(sideMargin + keyColumnLefts[0], m_top, text(exerciseColumn), Style::Body);
        std::size_t column = 1;
        for (const Answer answer : answersFromTheTop())
            m_pages.writeText(sideMargin + keyColumnLefts[column++], m_top,
                text(describe(answer).heading), Style::Body);
        const int ruleY = m_top + m_pages.lineHeight(Style::Body) + keyRuleGap / 2;
        m_pages.drawRule(sideMargin, ruleY, m_size.width - sideMargin, ruleY);
    }

    // Column by column, so that text extraction reads the key in exercise order.
    void writeKeyRow(int number, const ExampleState& example, int top)
    {
        m_pages.writeText(sideMargin, top, std::to_string(number), Style::Body);
        std::size_t column = 1;
        for (const Answer answer : answersFromTheTop()) {
            int y = top;
            for (const std::string& line :
                linesOf(describe(answer).text(example, m_sheet.format))) {
                m_pages.writeText(sideMargin + keyColumnLefts[column], y, line, Style::Body);
                y += m_pages.lineHeight(Style::Body);
            }
            ++column;
        }
    }

    const Worksheet& m_sheet;
    PageWriter& m_pages;
    const PageProgress& m_progress;
    const PageWriter::PageSize m_size;
    const int m_titleHeight;
    const int m_exerciseHeight;
    const int m_keyHeaderHeight;
    const int m_keyRowHeight;
    const int m_exercisesPerPage;
    const int m_keyRowsPerPage;
    const int m_solutionHeight;
    const int m_solutionsPerPage;
    const int m_pageCount;
    int m_pagesDone = 0;
    int m_top = 0;
    std::string m_footer;
};

} // namespace

bool writeWorksheet(const Worksheet& sheet, PageWriter& pages, const PageProgress& progress)
{
    return Layout(sheet, pages, progress).write();
}
