#include "ShareBarDelegate.h"

#include <QApplication>
#include <QPainter>

#include <algorithm>

namespace {

// The bar's length, in the width of the font's average character, and its gaps.
constexpr int barLengthInCharacters = 12;
constexpr int margin = 4;

int barLength(const QStyleOptionViewItem& option)
{
    return option.fontMetrics.averageCharWidth() * barLengthInCharacters;
}

} // namespace

ShareBarDelegate::ShareBarDelegate(QObject* parent)
    : QStyledItemDelegate(parent)
{
}

void ShareBarDelegate::paint(
    QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    const QVariant share = index.data(ShareRole);
    if (!share.isValid()) {
        QStyledItemDelegate::paint(painter, option, index);
        return;
    }
    QStyleOptionViewItem item = option;
    initStyleOption(&item, index);
    const QString text = item.text;
    item.text.clear();
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &item, painter, widget);

    const QColor ink = item.palette.color(
        option.state & QStyle::State_Selected ? QPalette::HighlightedText : QPalette::Text);
    const int height = option.fontMetrics.height() * 2 / 3;
    const QRect bar(option.rect.left() + margin,
        option.rect.top() + (option.rect.height() - height) / 2, barLength(option), height);
    painter->save();
    painter->setPen(ink);
    painter->setBrush(Qt::NoBrush);
    painter->drawRect(bar.adjusted(0, 0, -1, -1));
    const int filled = bar.width() * std::clamp(share.toInt(), 0, 100) / 100;
    painter->fillRect(
        QRect(bar.topLeft(), QSize(filled, bar.height())), QBrush(ink, Qt::BDiagPattern));
    painter->drawText(option.rect.adjusted(bar.width() + 2 * margin, 0, -margin, 0),
        Qt::AlignVCenter | Qt::AlignLeft, text);
    painter->restore();
}

QSize ShareBarDelegate::sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    QSize size = QStyledItemDelegate::sizeHint(option, index);
    if (index.data(ShareRole).isValid())
        size.rwidth() += barLength(option) + 2 * margin;
    return size;
}
