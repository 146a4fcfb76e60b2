/*
 * Keeps every node in nodes_ in the order added, and stores each node's 1-based position in its
 * item data so that a clicked or Enter-chosen item maps back to its number. keys_ maps a node's
 * key to that number: Add uses it to find a parent, and Key searches it in reverse.
 */
#include "platform/TreeView.h"

#include "platform/vbrt.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace vb {

namespace {
// The role under which each item keeps its index; an item without it reads as 0.
constexpr int IndexRole = Qt::UserRole + 1;
}

TreeView::TreeView(QWidget* parent)
    : QTreeWidget(parent)
{
    setHeaderHidden(true);
    setColumnCount(1);
    setSortingEnabled(false);
    setRootIsDecorated(true);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    connect(this, &QTreeWidget::itemClicked, this, [this](QTreeWidgetItem* item, int) { nodeChosen(item); });
}

void TreeView::nodeChosen(const QTreeWidgetItem* item)
{
    const int index = indexOf(item);
    // Index 0 comes from a null item or one without a stored index, and is not passed on.
    if (index > 0 && NodeClick)
        NodeClick(index);
}

void TreeView::keyPressEvent(QKeyEvent* event)
{
    // Enter is taken only when an item is current; otherwise the base class handles the key.
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && currentItem()) {
        nodeChosen(currentItem());
        return;
    }
    QTreeWidget::keyPressEvent(event);
}

void TreeView::Clear()
{
    clear();
    // clear() deletes the items, so the pointers in nodes_ and the numbers in keys_ must go with
    // them.
    nodes_.clear();
    keys_.clear();
}

int TreeView::Add(const QString& relativeKey, const QString& key, const QString& caption)
{
    // The repeat check comes before any item is made, so a failing Add leaves the tree as it was.
    if (!key.isEmpty() && keys_.contains(key))
        throw VbError(InvalidCall, QStringLiteral("Key is not unique in collection"));
    QTreeWidgetItem* item = nullptr;
    if (relativeKey.isEmpty()) {
        item = new QTreeWidgetItem(this);
    } else {
        auto it = keys_.find(relativeKey);
        if (it == keys_.end())
            throw VbError(InvalidCall, QStringLiteral("Element not found"));
        // keys_ holds 1-based numbers, hence the -1: e.g. the third node added has the value 3 and
        // sits at nodes_[2].
        item = new QTreeWidgetItem(nodes_[size_t(*it - 1)]);
    }
    item->setText(0, caption);
    nodes_.push_back(item);
    const int index = int(nodes_.size());
    item->setData(0, IndexRole, index);
    if (!key.isEmpty())
        keys_.insert(key, index);
    return index;
}

void TreeView::EnsureVisible(int index)
{
    QTreeWidgetItem* item = node(index);
    if (!item)
        throw VbError(SubscriptOutOfRange);
    for (QTreeWidgetItem* p = item->parent(); p; p = p->parent())
        p->setExpanded(true);
    scrollToItem(item);
}

QTreeWidgetItem* TreeView::node(int index) const
{
    if (index < 1 || index > Count())
        return nullptr;
    return nodes_[size_t(index - 1)];
}

int TreeView::indexOf(const QTreeWidgetItem* item) const
{
    return item ? item->data(0, IndexRole).toInt() : 0;
}

QString TreeView::Text(int index) const
{
    QTreeWidgetItem* item = node(index);
    return item ? item->text(0) : QString();
}

QString TreeView::Key(int index) const
{
    // The hash's values are searched; the result is empty for a node added without a key or for an
    // index no node has.
    return keys_.key(index);
}

int TreeView::Parent(int index) const
{
    QTreeWidgetItem* item = node(index);
    return item ? indexOf(item->parent()) : 0;
}

bool TreeView::Expanded(int index) const
{
    QTreeWidgetItem* item = node(index);
    return item && item->isExpanded();
}

} // namespace vb
