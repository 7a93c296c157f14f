#pragma once

#include <QStyledItemDelegate>

// Draws a table cell's share as a bar beside its text: an outlined box filled in a hatch
// as far as the share, in the text's own colour, so that it reads without colour and in
// high contrast. The share in percent is the item's ShareRole; an item without one shows
// its text alone. Screen readers read the text.
class ShareBarDelegate : public QStyledItemDelegate {
    Q_OBJECT

public:
    static constexpr int ShareRole = Qt::UserRole;

    explicit ShareBarDelegate(QObject* parent);

    void paint(QPainter* painter, const QStyleOptionViewItem& option,
        const QModelIndex& index) const override;
    QSize sizeHint(const QStyleOptionViewItem& option, const QModelIndex& index) const override;
};
