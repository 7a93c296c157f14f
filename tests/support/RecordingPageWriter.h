#pragma once

#include "PageWriter.h"
#include "RecordingSurface.h"

#include <memory>
#include <string>
#include <vector>

// Keeps every page as lists of what was written and drawn on it.
class RecordingPageWriter final : public PageWriter {
public:
    struct Text {
        int x;
        int y;
        std::string text;
        TextStyle style;
    };
    struct Graph {
        int x;
        int y;
        int width;
        int height;
        RecordingSurface surface;
    };
    struct Rule {
        int x1;
        int y1;
        int x2;
        int y2;
    };
    struct Page {
        std::vector<Text> texts;
        std::vector<Rule> rules;
        std::vector<std::unique_ptr<Graph>> graphs;
    };

    explicit RecordingPageWriter(PageSize size = {11906, 16838})
        : m_size(size)
    {
    }

    PageSize pageSize() const override { return m_size; }
    int lineHeight(TextStyle style) const override
    {
        return style == TextStyle::Title ? 400 : style == TextStyle::Heading ? 280 : 240;
    }
    // Every character as wide as a digit of the body's type, about.
    int textWidth(std::string_view text, TextStyle) const override
    {
        int characters = 0;
        for (const char byte : text)
            characters += (byte & 0xC0) != 0x80;
        return characters * characterWidth;
    }
    void startPage() override { pages.emplace_back(); }
    void writeText(int x, int y, std::string_view text, TextStyle style) override
    {
        pages.back().texts.push_back({x, y, std::string(text), style});
    }
    void drawRule(int x1, int y1, int x2, int y2) override
    {
        pages.back().rules.push_back({x1, y1, x2, y2});
    }
    DrawingSurface& graphArea(int x, int y, int width, int height) override
    {
        pages.back().graphs.push_back(std::make_unique<Graph>(Graph{x, y, width, height, {}}));
        return pages.back().graphs.back()->surface;
    }

    std::vector<Page> pages;
    static constexpr int characterWidth = 110;

private:
    PageSize m_size;
};
